# The window tests: their own binary, since it needs the desktop library that the main test
# binary leaves out. Include from tests/CMakeLists.txt: include(visual/Visual.cmake)
if(TARGET bs_engine_desktop)
  # Every screen's window test is a source of its own in tests/visual/.
  file(GLOB VISUAL_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/visual/*.cpp)
  add_executable(bugsummer_visual_tests ${VISUAL_TEST_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  # The gallery test builds the game's own scene, so the game library comes along.
  target_link_libraries(bugsummer_visual_tests PRIVATE bs_game bs_engine_desktop GTest::gtest)
  # The cloud save's window test runs the service in the test.
  if(TARGET bs_cloud)
    target_link_libraries(bugsummer_visual_tests PRIVATE bs_cloud)
    target_compile_definitions(bugsummer_visual_tests PRIVATE BUGSUMMER_HAS_CLOUD)
  endif()
  set(VISUAL_SMOKE ${CMAKE_CURRENT_SOURCE_DIR}/visual/smoke.sh)
  # The window tests in groups of about the same length, each under a display of its own, so
  # ctest runs them side by side; visual.other takes every test no group names, so a new one
  # always runs.
  set(VISUAL_GROUPS
      "flow|*FlowScreens.*"
      "look|GameWindow*.*"
      "map|*MapVisual.*"
      "fight|*FightScreensVisual.*"
      "capture|CaptureVisual.*:SpeciesGalleryVisual.*"
      "collection|*CollectionVisual.*")
  set(VISUAL_NAMED "")
  foreach(group IN LISTS VISUAL_GROUPS)
    string(REPLACE "|" ";" parts "${group}")
    list(GET parts 0 name)
    list(GET parts 1 filter)
    add_test(NAME visual.${name} COMMAND ${VISUAL_SMOKE} ${CMAKE_BINARY_DIR} tests "${filter}")
    string(APPEND VISUAL_NAMED ":${filter}")
  endforeach()
  string(SUBSTRING "${VISUAL_NAMED}" 1 -1 VISUAL_NAMED)
  add_test(NAME visual.other COMMAND ${VISUAL_SMOKE} ${CMAKE_BINARY_DIR} tests "-${VISUAL_NAMED}")
  add_test(NAME visual.program COMMAND ${VISUAL_SMOKE} ${CMAKE_BINARY_DIR} program)
  # The screens again in a 1280x720 window, as a player on a small laptop sees them: the screen is
  # 1920x1200 so the window can have that size (a window takes at most nine tenths of a screen
  # when it opens), and every shot also keeps the window's own pixels ("...-1280x720.png").
  add_test(NAME visual.window1280 COMMAND ${VISUAL_SMOKE} ${CMAKE_BINARY_DIR} tests
           "*FlowScreens.*:*FightScreensVisual.*:*NoAdHost*:*CollectionVisual.*:*MapVisual.*:CaptureVisual.*:*RewardMoments.*")
  set_tests_properties(visual.window1280 PROPERTIES ENVIRONMENT "BUGSUMMER_XVFB_SCREEN=1920x1200x24;BUGSUMMER_WINDOW=1280x720")
  # Generous: a loaded 2-core machine draws every window test through software GL, under the
  # sanitizers too. The tests wait for the game's state on the game's own clock, never for time.
  get_property(visual_tests DIRECTORY PROPERTY TESTS)
  list(FILTER visual_tests INCLUDE REGEX "^visual\\.")
  set_tests_properties(${visual_tests} PROPERTIES TIMEOUT 1200)
endif()
