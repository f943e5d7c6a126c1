# What differs from one publisher's build to another's. Set one with `cmake -D<name>=<value>`; the
# code reads them from "BuildSettings.hpp", which is made from BuildSettings.hpp.in beside this file.

set(MORVANTELISK_RESOURCE_KEY "7E0C93B5AF1D28E64C07B9A3F5D1E82C6A04F97B3D5E1_38KOVO" CACHE STRING
    "Encodes the resources and the save file, which another key cannot read. Empty for none")

# Declares the setting MORVANTELISK_<name>.
macro(setting name default)
  set(MORVANTELISK_${name} "${default}" CACHE STRING "See cmake/Settings.cmake")
endmacro()

# Guard the player's money against editing. Changing one resets everyone's money.
setting(FIRST_SALT "q7Vm2xKd9LpZ4wRt8")
setting(SECOND_SALT "H3nB6cYe1JsU5gFa0")
setting(SALT_SEED 1304217)

# Accounts with the ad and analytics networks.
setting(ADMOB_APP_ID "")
setting(ADMOB_BANNER_ID "")
setting(ADMOB_INTERSTITIAL_ID "")
setting(ADMOB_REWARDED_ID "")
setting(UNITY_GAME_ID "")
setting(ANALYTICS_TRACKING_ID "")

# Web addresses. Without the feed's nothing is fetched; a button without its link is disabled.
setting(FEED_URL "")
setting(STORE_PAGE_LINK "")
setting(MORE_GAMES_LINK "")
setting(FAN_PAGE_LINK "")
# A link may also be the path of a file: absolute, or from the folder of the resources.
setting(HELP_LINK "pages/help.html")

# The store pages of our other games.
setting(VIRN_LINK "")
setting(FOSTREL_LINK "")
setting(GRIMBEL_LINK "")
setting(QESK_LINK "")
setting(KORVESH_LINK "")
setting(BRELIX_LINK "")
setting(JUNDO_LINK "")
setting(PAXIM_LINK "")
setting(WOLMER_LINK "")

math(EXPR version_code
     "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildSettings.hpp.in"
               "${PROJECT_BINARY_DIR}/generated/BuildSettings.hpp" @ONLY)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE "${PROJECT_BINARY_DIR}/generated")
