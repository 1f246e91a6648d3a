# The game's music: tools/music/compose.py writes each scene's piece as a General MIDI file, and
# FluidSynth plays it through a General MIDI sound font into an Ogg Vorbis loop in the packed
# assets (music/<Name>.ogg), which the game streams as it plays. Without FluidSynth, oggenc or a
# sound font the build goes on and the game plays short generated tunes instead.
# Where the pieces go: the packed assets, unless the build says otherwise (the browser build keeps
# them beside the page and fetches them after the game has started). BUGSUMMER_MUSIC_PIECES lists
# the pieces made (empty without the tools).
if(NOT DEFINED BUGSUMMER_MUSIC_OUT)
  set(BUGSUMMER_MUSIC_OUT "${BUGSUMMER_ASSET_OUT}/music")
endif()
set(BUGSUMMER_MUSIC_PIECES "")
# The host's tools, also when the browser build cross-compiles.
find_program(BUGSUMMER_MUSIC_PYTHON python3 NO_CMAKE_FIND_ROOT_PATH)
find_program(BUGSUMMER_FLUIDSYNTH fluidsynth NO_CMAKE_FIND_ROOT_PATH)
find_program(BUGSUMMER_OGGENC oggenc NO_CMAKE_FIND_ROOT_PATH)
find_file(BUGSUMMER_SOUNDFONT NAMES FluidR3_GM.sf2 default-GM.sf2 PATHS /usr/share/sounds/sf2
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH DOC "the General MIDI sound font the music is rendered with")
if(BUGSUMMER_MUSIC_PYTHON AND BUGSUMMER_FLUIDSYNTH AND BUGSUMMER_OGGENC AND BUGSUMMER_SOUNDFONT)
  set(_compose "${CMAKE_SOURCE_DIR}/tools/music/compose.py")
  set(_render "${CMAKE_SOURCE_DIR}/tools/music/render.py")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_compose}")
  # The pieces and their lengths, asked of the composer when the build is configured.
  execute_process(COMMAND "${BUGSUMMER_MUSIC_PYTHON}" "${_compose}" --list OUTPUT_VARIABLE _pieces
                  RESULT_VARIABLE _listed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT _listed EQUAL 0)
    message(FATAL_ERROR "tools/music/compose.py --list failed")
  endif()
  set(_scores "${CMAKE_BINARY_DIR}/music-scores")
  string(REPLACE "\n" ";" _pieces "${_pieces}")
  set(_midis "")
  set(_oggs "")
  foreach(piece IN LISTS _pieces)
    string(REPLACE " " ";" piece "${piece}")
    list(GET piece 0 _name)
    list(GET piece 1 _seconds)
    list(APPEND _midis "${_scores}/${_name}.mid")
    set(_ogg "${BUGSUMMER_MUSIC_OUT}/${_name}.ogg")
    list(APPEND BUGSUMMER_MUSIC_PIECES "${_name}")
    add_custom_command(OUTPUT "${_ogg}"
      COMMAND "${BUGSUMMER_MUSIC_PYTHON}" "${_render}" "${BUGSUMMER_SOUNDFONT}" "${_scores}/${_name}.mid" ${_seconds} "${_ogg}"
      DEPENDS "${_scores}/${_name}.mid" "${_render}"
      COMMENT "Rendering the music ${_name}" VERBATIM)
    list(APPEND _oggs "${_ogg}")
  endforeach()
  add_custom_command(OUTPUT ${_midis}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_scores}" "${BUGSUMMER_MUSIC_OUT}"
    COMMAND "${BUGSUMMER_MUSIC_PYTHON}" "${_compose}" "${_scores}"
    DEPENDS "${_compose}" COMMENT "Writing the music's scores" VERBATIM)
  add_custom_target(bs_music DEPENDS ${_oggs})
  add_dependencies(bs_assets bs_music)
else()
  message(STATUS "No FluidSynth, oggenc or General MIDI sound font: the game plays generated tunes")
endif()
