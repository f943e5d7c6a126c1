# The layouts that the game must find at start, each with the class of its root, as the code reads
# them from "LayoutRoots.inc": a line `{"PATH", "CLASS"},` for each file of assets/layouts, its path
# without ".xml". It is written while configuring, which a change to any layout repeats.
set(layout_folder "${PROJECT_SOURCE_DIR}/assets/layouts")
file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE "${layout_folder}" "${layout_folder}/*.xml")
list(SORT layouts)
set(layout_roots "")
foreach(layout IN LISTS layouts)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${layout_folder}/${layout}")
  file(READ "${layout_folder}/${layout}" text)
  # A comment or a declaration may come before the root. Neither may hold "--" or "?>".
  string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" text "${text}")
  string(REGEX REPLACE "<[?]([^?]|[?][^>])*[?]>" "" text "${text}")
  if(NOT text MATCHES "<([A-Za-z_][A-Za-z0-9_.-]*)")
    message(FATAL_ERROR "${layout_folder}/${layout} has no root element")
  endif()
  set(root "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "[.]xml$" "" name "${layout}")
  string(APPEND layout_roots "{\"${name}\", \"${root}\"},\n")
endforeach()
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/LayoutRoots.inc" CONTENT "${layout_roots}")
