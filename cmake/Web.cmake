# The browser build (emcmake cmake -S . -B build-web): the same engine and game compiled to
# WebAssembly with the web backend (canvas, WebGL, OpenAL, IndexedDB, fetch), the tables and the
# subset font in one preloaded package. No tests, benchmarks or cloud service: those run on the
# desktop build.
if(NOT CMAKE_BUILD_TYPE OR CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  set(CMAKE_BUILD_TYPE MinSizeRel)
endif()
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Os -DNDEBUG")
set(CMAKE_C_FLAGS_MINSIZEREL "-Os -DNDEBUG")
set(CMAKE_EXECUTABLE_SUFFIX ".js")

set(BUGSUMMER_WEB_NODE_MODULES "${CMAKE_SOURCE_DIR}/tools/web/node_modules"
    CACHE PATH "npm packages of the web build (./dev web installs them from tools/web/package-lock.json)")
set(BUGSUMMER_FONT_SOURCE "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
    CACHE FILEPATH "TrueType collection with Latin and CJK glyphs; its first face is subset for the web")
set(BUGSUMMER_PYTHON "/usr/bin/python3" CACHE FILEPATH "Python with fontTools (Debian's python3-fonttools)")

# Header-only libraries from the system, seen through a folder of their own so the rest of
# /usr/include (the host's C library) stays out of the WebAssembly build.
set(_sysinc "${CMAKE_BINARY_DIR}/sysinc")
file(MAKE_DIRECTORY "${_sysinc}")
foreach(dir nlohmann stb)
  if(NOT EXISTS "${_sysinc}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${_sysinc}/${dir}" SYMBOLIC)
  endif()
endforeach()

include(cmake/Assets.cmake)
# The music is no part of the preloaded package: the page fetches it once the game runs.
set(BUGSUMMER_MUSIC_OUT "${CMAKE_BINARY_DIR}/music")
include(cmake/Music.cmake)

# ---- the font: the first face of the collection, cut down to the characters the game shows ----
file(GLOB_RECURSE _text_sources CONFIGURE_DEPENDS
     "${CMAKE_SOURCE_DIR}/game/*.cpp" "${CMAKE_SOURCE_DIR}/game/*.h"
     "${CMAKE_SOURCE_DIR}/engine/*.cpp" "${CMAKE_SOURCE_DIR}/engine/*.h")
set(_font_out "${BUGSUMMER_ASSET_OUT}/fonts/wqy-microhei.ttc")
add_custom_command(OUTPUT "${_font_out}"
  COMMAND "${BUGSUMMER_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/web/subset_font.py"
          --font "${BUGSUMMER_FONT_SOURCE}" --out "${_font_out}"
          --texts "${CMAKE_SOURCE_DIR}/assets/tables" "${CMAKE_SOURCE_DIR}/game" "${CMAKE_SOURCE_DIR}/engine"
  DEPENDS "${CMAKE_SOURCE_DIR}/tools/web/subset_font.py" ${BUGSUMMER_TABLES} ${_text_sources}
  COMMENT "Cutting the font down to the game's characters" VERBATIM)
add_custom_target(bs_web_font DEPENDS "${_font_out}")

# ---- crypto-js, wrapped so it lands in the page's own scope -----------------------------------
set(_cryptojs "${BUGSUMMER_WEB_NODE_MODULES}/crypto-js/crypto-js.js")
if(NOT EXISTS "${_cryptojs}")
  message(FATAL_ERROR "${_cryptojs} is missing: run 'npm ci --prefix tools/web' (./dev web does)")
endif()
set(_cryptojs_pre "${CMAKE_BINARY_DIR}/cryptojs.pre.js")
add_custom_command(OUTPUT "${_cryptojs_pre}"
  COMMAND ${CMAKE_COMMAND} -DIN=${_cryptojs} -DOUT=${_cryptojs_pre} -P "${CMAKE_SOURCE_DIR}/tools/web/WrapCryptoJs.cmake"
  DEPENDS "${_cryptojs}" "${CMAKE_SOURCE_DIR}/tools/web/WrapCryptoJs.cmake" VERBATIM)
add_custom_target(bs_web_cryptojs DEPENDS "${_cryptojs_pre}")

# The tool chain's coroutines are its experimental ones under the standard names (tools/web/compat).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# ---- engine and game ------------------------------------------------------------------------
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "engine/(platform/sdl|audio/sdl|net/curl)/")
# Scripts drive the desktop and headless program from its command line; a page has none.
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "engine/platform/headless/Script(Runner)?\\.cpp$")
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "engine/crypto/(Crypto|Md5Hasher)\\.cpp$")
add_library(bs_engine STATIC ${ENGINE_SOURCES})
target_include_directories(bs_engine PUBLIC ${CMAKE_SOURCE_DIR})
# Libraries of others: their own warnings are not ours to mend.
target_include_directories(bs_engine SYSTEM PUBLIC "${_sysinc}")
target_include_directories(bs_engine SYSTEM BEFORE PUBLIC "${CMAKE_SOURCE_DIR}/tools/web/compat")
target_compile_definitions(bs_engine PUBLIC BUGSUMMER_ASSET_DIR="/assets" BUGSUMMER_HAS_WEB=1)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
add_library(bs_game STATIC ${GAME_SOURCES})
target_link_libraries(bs_game PUBLIC bs_engine)
target_include_directories(bs_game PUBLIC ${CMAKE_SOURCE_DIR}/game)
target_compile_definitions(bs_game PUBLIC BUGSUMMER_SAVE_KEY_DEFAULT="${BUGSUMMER_SAVE_KEY}"
                           BUGSUMMER_VERSION="${PROJECT_VERSION}")
set_property(SOURCE game/server/ServerAsk.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             BUGSUMMER_SERVER_SALT_DEFAULT="${BUGSUMMER_SERVER_SALT}"
             BUGSUMMER_CFG_URLS_DEFAULT="${BUGSUMMER_CFG_URLS}")
add_dependencies(bs_game bs_assets bs_web_font)

# ---- the page -------------------------------------------------------------------------------
add_executable(bugsummer app/web/WebMain.cpp app/web/CryptoCheck.cpp app/web/HttpCheck.cpp app/web/CloudCheck.cpp)
target_link_libraries(bugsummer PRIVATE bs_game)
add_dependencies(bugsummer bs_web_cryptojs)
target_link_options(bugsummer PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=1
  -sFETCH=1
  -sEXIT_RUNTIME=0
  -sFILESYSTEM=1
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=[ccall,FS]
  -sEXPORTED_FUNCTIONS=[_main,_bs_locate,_bs_crypto_check,_bs_http_check_start,_bs_http_check_result,_bs_fetch_done,_bs_cloud_join,_bs_cloud_make_code,_bs_cloud_choose,_bs_cloud_set_money,_bs_cloud_state,_bs_paths,_bs_field_text,_bs_web_text,_bs_web_composition,_bs_language,_bs_ui_sizes,_bs_past_the_guides,_bs_focused,_bs_toggle]
  -lopenal
  --closure=0
  "--pre-js=${_cryptojs_pre}"
  "--pre-js=${CMAKE_SOURCE_DIR}/engine/crypto/web/crypto.pre.js"
  "--pre-js=${CMAKE_SOURCE_DIR}/engine/platform/web/storage.pre.js"
  "--preload-file=${BUGSUMMER_ASSET_OUT}@/assets"
  "--shell-file=${CMAKE_SOURCE_DIR}/engine/platform/web/shell.html")
set_property(TARGET bugsummer APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/engine/platform/web/storage.pre.js" "${CMAKE_SOURCE_DIR}/engine/platform/web/shell.html"
  "${CMAKE_SOURCE_DIR}/engine/crypto/web/crypto.pre.js" "${CMAKE_SOURCE_DIR}/engine/platform/web/sw.js"
  "${CMAKE_SOURCE_DIR}/engine/platform/web/icon.svg" "${CMAKE_SOURCE_DIR}/engine/platform/web/manifest.en.webmanifest"
  "${CMAKE_SOURCE_DIR}/engine/platform/web/manifest.zh.webmanifest")
# index.html is what a server hands out first; the page itself is emitted next to the program.
string(JOIN "," _music_pieces ${BUGSUMMER_MUSIC_PIECES})
add_custom_command(TARGET bugsummer POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_BINARY_DIR}/bugsummer.html" "${CMAKE_BINARY_DIR}/index.html"
  COMMAND ${CMAKE_COMMAND} "-DSRC=${CMAKE_SOURCE_DIR}/engine/platform/web" "-DDIR=${CMAKE_BINARY_DIR}"
          "-DMUSIC=${_music_pieces}" -P "${CMAKE_SOURCE_DIR}/tools/web/MakeServiceWorker.cmake")
set_target_properties(bugsummer PROPERTIES SUFFIX ".html")
