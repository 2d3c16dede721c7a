# The Windows program, cross-built with MinGW-w64 (cmake/mingw-w64-x86_64.cmake) and tested under Wine:
# the engine, the Win32 side of the toolkit, the windows and the program; nothing of Qt.

# Every cross-built test runs under Wine in this tree's own prefix (tools/wine-run makes it on first use), as
# a console program that always writes something.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR} --home ${PROJECT_BINARY_DIR}/wine --console)
# The Windows build is the platform's own: wide-character API, no legacy min/max macros.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)

add_subdirectory(engine)
add_subdirectory(toolkit)
add_subdirectory(assets)
add_subdirectory(windows)
add_subdirectory(app)

if(BUILD_TESTING)
  # GoogleTest from Debian's sources, built for Windows alongside the tests.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  include(GoogleTest)
  # The tests are listed when CTest runs, under Wine, not while building: a build needs no Wine.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
  add_subdirectory(tests/engine)
  add_subdirectory(tests/windows-wine)
  add_subdirectory(tests/behaviour)
  # clang-tidy over the Win32 sources and the shared ones as this build compiles them.
  add_subdirectory(tests/style)
endif()

# What is handed out: the one .exe, in a zip named by the version.
set(windows_zip ${PROJECT_BINARY_DIR}/taviron-${PROJECT_VERSION}-windows.zip)
add_custom_command(OUTPUT ${windows_zip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${windows_zip} --format=zip taviron.exe
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS taviron
  COMMENT "Packing taviron-${PROJECT_VERSION}-windows.zip")
add_custom_target(windows_zip ALL DEPENDS ${windows_zip})

# The start-up benchmark's baseline under the same Wine (bench/wine-startup.sh); a benchmark, never a test.
add_executable(bench_bare_window_win32 WIN32 bench/Win32BareWindow.cpp)
target_link_options(bench_bare_window_win32 PRIVATE -municode -s)
