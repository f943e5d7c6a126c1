# Every .cpp file below the given folders.
function(sources_below result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of everything below the given folders, included from the repository's root.
function(add_folder_library name)
  sources_below(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()

# Sanitized builds are not optimised, so that they compile fast. Code that the tests run millions of
# times asks for it here.
function(optimise_under_sanitizers target)
  if(MORVANTELISK_SANITIZERS)
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()
