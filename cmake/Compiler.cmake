set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# Designated initialisers may leave members to their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 sees overlapping copies in plain `"text" + std::string` at -O2 (its bug 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With relative paths, two checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

set(MORVANTELISK_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, or nothing")
if(MORVANTELISK_SANITIZERS)
  add_compile_options(-fsanitize=${MORVANTELISK_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g1 -D_GLIBCXX_ASSERTIONS)
  # The system's own linker: a faster one, as Debian 12 has it, can lay a binary out so that the
  # loader refuses it, by the size of a section.
  add_link_options(-fsanitize=${MORVANTELISK_SANITIZERS})
endif()
