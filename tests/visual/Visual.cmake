# The window's smoke test: its own binary, since it needs the desktop library that the main test
# binary leaves out. Include from tests/CMakeLists.txt: include(visual/Visual.cmake)
if(TARGET bs_engine_desktop)
  add_executable(bugsummer_visual_tests ${CMAKE_CURRENT_SOURCE_DIR}/visual/VisualSmokeTest.cpp
                                        ${CMAKE_CURRENT_SOURCE_DIR}/visual/GallerySmokeTest.cpp
                                        ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  # The gallery test builds the game's own scene, so the game library comes along.
  target_link_libraries(bugsummer_visual_tests PRIVATE bs_game bs_engine_desktop GTest::gtest)
  add_test(NAME visual.smoke COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/visual/smoke.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(visual.smoke PROPERTIES TIMEOUT 180)
endif()
