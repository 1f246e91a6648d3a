# Packs the shipped assets into the build tree. Tables are authored under their readable names in
# assets/tables/<folder>/<name>.txt and shipped as ConfigV2/<md5 of the name>.txt, the name by which
# the loader finds them. Fonts and other assets are copied as they are.
set(BUGSUMMER_ASSET_OUT "${CMAKE_BINARY_DIR}/assets" CACHE INTERNAL "")

file(GLOB_RECURSE BUGSUMMER_TABLES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/tables/*.txt")
file(GLOB_RECURSE BUGSUMMER_OTHER_ASSETS CONFIGURE_DEPENDS
     "${CMAKE_SOURCE_DIR}/assets/fonts/*" "${CMAKE_SOURCE_DIR}/assets/data/*")

set(_packed "")
foreach(table ${BUGSUMMER_TABLES})
  get_filename_component(_name "${table}" NAME_WLE)
  string(MD5 _digest "${_name}")
  set(_out "${BUGSUMMER_ASSET_OUT}/ConfigV2/${_digest}.txt")
  add_custom_command(OUTPUT "${_out}"
    COMMAND ${CMAKE_COMMAND} -E copy "${table}" "${_out}"
    DEPENDS "${table}" VERBATIM)
  list(APPEND _packed "${_out}")
endforeach()
foreach(asset ${BUGSUMMER_OTHER_ASSETS})
  file(RELATIVE_PATH _rel "${CMAKE_SOURCE_DIR}/assets" "${asset}")
  set(_out "${BUGSUMMER_ASSET_OUT}/${_rel}")
  add_custom_command(OUTPUT "${_out}"
    COMMAND ${CMAKE_COMMAND} -E copy "${asset}" "${_out}"
    DEPENDS "${asset}" VERBATIM)
  list(APPEND _packed "${_out}")
endforeach()
add_custom_target(bs_assets ALL DEPENDS ${_packed})
