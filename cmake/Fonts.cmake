# The game's one font covers English and Chinese: WenQuanYi Micro Hei from the Debian package
# fonts-wqy-microhei (Apache-2.0, or GPLv3 with the font exception, so it may ship with the game).
# The build ships the collection's first face cut down (fontTools, Debian's python3-fonttools)
# to the characters the game shows plus the GB 2312 character set and Latin-1, which cover the
# names a player types: 1.3 MB instead of 5.2 MB. Without fontTools the whole collection is
# copied. Either way it goes into the build's assets as fonts/wqy-microhei.ttc (the loader reads
# a single face or a collection alike) and is never committed.
set(BUGSUMMER_FONT_SOURCE "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
    CACHE FILEPATH "TrueType collection with Latin and CJK glyphs, shipped as fonts/wqy-microhei.ttc")
set(BUGSUMMER_FONT_PYTHON "/usr/bin/python3" CACHE FILEPATH "Python with fontTools (python3-fonttools), to cut the font down")
set(_font_out "${BUGSUMMER_ASSET_OUT}/fonts/wqy-microhei.ttc")
if(EXISTS "${BUGSUMMER_FONT_SOURCE}")
  file(MAKE_DIRECTORY "${BUGSUMMER_ASSET_OUT}/fonts")
  execute_process(COMMAND "${BUGSUMMER_FONT_PYTHON}" -c "import fontTools" RESULT_VARIABLE _no_fonttools
                  OUTPUT_QUIET ERROR_QUIET)
  if(_no_fonttools EQUAL 0)
    file(GLOB_RECURSE _text_sources CONFIGURE_DEPENDS
         "${CMAKE_SOURCE_DIR}/game/*.cpp" "${CMAKE_SOURCE_DIR}/game/*.h"
         "${CMAKE_SOURCE_DIR}/engine/*.cpp" "${CMAKE_SOURCE_DIR}/engine/*.h")
    file(GLOB_RECURSE _table_texts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/tables/*")
    set(_typed "${CMAKE_BINARY_DIR}/font-typed")
    add_custom_command(OUTPUT "${_font_out}"
      COMMAND "${BUGSUMMER_FONT_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/font_typed_characters.py" "${_typed}/typed.txt"
      COMMAND "${BUGSUMMER_FONT_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/web/subset_font.py"
              --font "${BUGSUMMER_FONT_SOURCE}" --out "${_font_out}"
              --texts "${CMAKE_SOURCE_DIR}/assets/tables" "${CMAKE_SOURCE_DIR}/game" "${CMAKE_SOURCE_DIR}/engine" "${_typed}"
      DEPENDS "${BUGSUMMER_FONT_SOURCE}" "${CMAKE_SOURCE_DIR}/tools/web/subset_font.py"
              "${CMAKE_SOURCE_DIR}/tools/font_typed_characters.py" ${_table_texts} ${_text_sources}
      COMMENT "Cutting the font down to the game's characters and GB 2312" VERBATIM)
    add_custom_target(bs_font DEPENDS "${_font_out}")
    add_dependencies(bs_assets bs_font)
  else()
    message(STATUS "No fontTools (apt-get install python3-fonttools): the whole font collection ships")
    file(COPY_FILE "${BUGSUMMER_FONT_SOURCE}" "${_font_out}" ONLY_IF_DIFFERENT)
  endif()
else()
  message(WARNING "Font ${BUGSUMMER_FONT_SOURCE} not found (apt-get install fonts-wqy-microhei): "
                  "text will be measured with fixed metrics and not drawn")
endif()
