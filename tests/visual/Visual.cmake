# The window's smoke test: its own binary, since it needs the desktop library that the main test
# binary leaves out. Include from tests/CMakeLists.txt: include(visual/Visual.cmake)
if(TARGET bs_engine_desktop)
  # Every screen's window test is a source of its own in tests/visual/.
  file(GLOB VISUAL_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/visual/*.cpp)
  add_executable(bugsummer_visual_tests ${VISUAL_TEST_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  # The gallery test builds the game's own scene, so the game library comes along.
  target_link_libraries(bugsummer_visual_tests PRIVATE bs_game bs_engine_desktop GTest::gtest)
  add_test(NAME visual.smoke COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/visual/smoke.sh ${CMAKE_BINARY_DIR})
  # Generous: a loaded 2-core machine draws every window test through software GL.
  set_tests_properties(visual.smoke PROPERTIES TIMEOUT 900)
endif()
