# What differs from one publisher's build to another's. Set one with `cmake -D<name>=<value>`; the
# code reads them from "BuildSettings.hpp", which is made from BuildSettings.hpp.in beside this file.

set(MORVANTELISK_RESOURCE_KEY "7E0C93B5AF1D28E64C07B9A3F5D1E82C6A04F97B3D5E1_38KOVO" CACHE STRING
    "Encodes the resources and the save file, which another key cannot read. Empty for none")

configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildSettings.hpp.in"
               "${PROJECT_BINARY_DIR}/generated/BuildSettings.hpp" @ONLY)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE "${PROJECT_BINARY_DIR}/generated")
