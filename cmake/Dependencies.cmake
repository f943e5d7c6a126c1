find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf harfbuzz)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
find_package(CURL REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)

set(font_folders /usr/share/fonts/truetype/roboto/unhinted /usr/share/fonts/truetype/dejavu)
find_file(MORVANTELISK_FONT RobotoCondensed-Bold.ttf PATHS ${font_folders} REQUIRED)
find_file(MORVANTELISK_FALLBACK_FONT DejaVuSans.ttf PATHS ${font_folders} REQUIRED)
