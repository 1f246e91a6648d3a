# The game's one font covers English and Chinese: WenQuanYi Micro Hei from the Debian package
# fonts-wqy-microhei (Apache-2.0, or GPLv3 with the font exception, so it may ship with the game).
# It is copied from the system into the build's assets at configure time and never committed.
set(BUGSUMMER_FONT_SOURCE "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
    CACHE FILEPATH "TrueType collection with Latin and CJK glyphs, shipped as fonts/wqy-microhei.ttc")
if(EXISTS "${BUGSUMMER_FONT_SOURCE}")
  file(MAKE_DIRECTORY "${BUGSUMMER_ASSET_OUT}/fonts")
  file(COPY_FILE "${BUGSUMMER_FONT_SOURCE}" "${BUGSUMMER_ASSET_OUT}/fonts/wqy-microhei.ttc" ONLY_IF_DIFFERENT)
else()
  message(WARNING "Font ${BUGSUMMER_FONT_SOURCE} not found (apt-get install fonts-wqy-microhei): "
                  "text will be measured with fixed metrics and not drawn")
endif()
