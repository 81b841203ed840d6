# The tests cross-built for Windows: the model's and the window's, and
# render_window, which tests/windows runs under Wine and compares with the
# Linux build. GoogleTest comes from Debian's source package (googletest,
# /usr/src/googletest), built here with the same compilers. The tests are not
# listed by running them while building (they are Windows programs): this
# build's CTest is not used; tests/windows runs each program whole.
set(TAMSEL_GOOGLETEST_SOURCE /usr/src/googletest/googletest
  CACHE PATH "GoogleTest's sources (Debian: googletest)")
set(INSTALL_GTEST OFF)
# It names its targets GTest::gtest and GTest::gtest_main, as an installed one.
add_subdirectory(${TAMSEL_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL)

enable_testing()
include(GoogleTest)
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
add_subdirectory(tests/model)
add_subdirectory(tests/window)

# The tests run on Qt's offscreen platform, which a static Qt links only
# where it is asked for.
foreach(target IN ITEMS window_tests render_window)
  qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
endforeach()

# Qt's Czech texts are built in, as in Tamsel.exe (packaging/windows).
target_link_libraries(window_tests PRIVATE tamsel_windows_resources)
