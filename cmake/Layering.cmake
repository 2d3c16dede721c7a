# Layering checks at configure time: a folder's sources may not include what its layer must not see.

# Fails the configure step where a header or source in the calling folder has an #include whose target
# matches `pattern`; an edit to those files re-runs the check before the next build.
function(refuse_includes pattern what)
  file(GLOB sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  refuse_includes_in("${sources}" "${pattern}" "${what}")
endfunction()

# The same over the named files of the calling folder.
function(refuse_includes_in files pattern what)
  foreach(file IN LISTS files)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(STRINGS ${source} hits REGEX "^[ \t]*#[ \t]*include[ \t]*${pattern}")
    if(hits)
      message(FATAL_ERROR "${what}: ${source}: ${hits}")
    endif()
  endforeach()
endfunction()

# Fails the configure step where a source in the calling folder includes a window system's headers: Qt's
# (<QWidget>, <QtCore/...>, <qglobal.h>, "qt/..." of the backend), Win32's (<windows.h> and its kin) or X11's.
function(refuse_platform_includes what)
  refuse_includes("([\"<]Q[A-Zt]|<q[a-z0-9_]*\\.h>|[\"<]qt[0-9]*/|[\"<]([Ww]indows|winuser|windef|wingdi|commctrl|shellapi|objbase|oleacc)\\.h|[\"<]X11/|[\"<]wayland-)" "${what} must not include a platform's headers")
endfunction()

# Fails the configure step, once all is configured, where `target` links or includes Qt from outside the
# checkout, whoever adds it and wherever.
function(refuse_qt_usage target what)
  # A deferred call reads its arguments when it runs: they are spelled out here, as they are now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL refuse_qt_usage_now [[${target}]] [[${what}]])")
endfunction()
function(refuse_qt_usage_now target what)
  set(usage "")
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(value ${target} ${property})
    if(value)
      string(APPEND usage ";${value}")
    endif()
  endforeach()
  # The checkout's own path may spell anything; only what lies outside it counts.
  string(REPLACE "${PROJECT_SOURCE_DIR}" "" outside "${usage}")
  if(outside MATCHES "Qt|/qt[0-9]*(/|;|>|$)")
    message(FATAL_ERROR "${what} must not link or include Qt: ${usage}")
  endif()
endfunction()
