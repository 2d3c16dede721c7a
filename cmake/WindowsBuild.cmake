# The Windows program, cross-built with MinGW-w64 (cmake/mingw-w64-x86_64.cmake) and tested under Wine:
# the engine, the Win32 side of the toolkit, the windows and the program; nothing of Qt.

# Every cross-built test runs under Wine in this tree's own prefix (tools/wine-run makes it on first use), as
# a console program that always writes something.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR} --home ${PROJECT_BINARY_DIR}/wine --console)
# The prefix has one wineserver, whose desktop belongs to the display of the program that made it, and which
# tools/wine-run starts afresh when a program with a display follows one without: every test that runs under
# this Wine holds the lock, and only what needs no Wine (the analysis) runs beside them.
set(WINE_TEST_LOCK RESOURCE_LOCK wine_prefix)
# The Windows build is the platform's own: wide-character API, no legacy min/max macros.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
# No build folder's name in what is built: the same commit gives the same .exe wherever it is built.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)

add_subdirectory(engine)
add_subdirectory(toolkit)
add_subdirectory(assets)
add_subdirectory(windows)
add_subdirectory(app)

# What is handed out: the one .exe in a zip named by the version, and the installer beside it; both the same
# bytes from the same commit (their times are the last commit's, packaging/windows/source-date-epoch).
set(windows_packaging ${PROJECT_SOURCE_DIR}/packaging/windows)
set(windows_zip ${PROJECT_BINARY_DIR}/taviron-${PROJECT_VERSION}-windows.zip)
add_custom_command(OUTPUT ${windows_zip}
  COMMAND python3 ${windows_packaging}/make-zip.py ${windows_zip} $<TARGET_FILE:taviron>
  DEPENDS taviron ${windows_packaging}/make-zip.py
  COMMENT "Packing taviron-${PROJECT_VERSION}-windows.zip" VERBATIM)
set(windows_msi ${PROJECT_BINARY_DIR}/taviron-${PROJECT_VERSION}-windows.msi)
set(windows_icon ${PROJECT_SOURCE_DIR}/assets/images/taviron.ico)
add_custom_command(OUTPUT ${windows_msi}
  COMMAND ${windows_packaging}/make-msi.sh ${PROJECT_VERSION} $<TARGET_FILE:taviron> ${windows_icon} ${SITE_ADDRESS}
          ${windows_msi}
  DEPENDS taviron ${windows_icon} ${windows_packaging}/make-msi.sh ${windows_packaging}/taviron.wxs
  COMMENT "Building the installer taviron-${PROJECT_VERSION}-windows.msi" VERBATIM)
add_custom_target(windows_packages ALL DEPENDS ${windows_zip} ${windows_msi})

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

# The start-up benchmark's baseline under the same Wine (bench/wine-startup.sh); a benchmark, never a test.
add_executable(bench_bare_window_win32 WIN32 bench/Win32BareWindow.cpp)
target_link_options(bench_bare_window_win32 PRIVATE -municode -s)
