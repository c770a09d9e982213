# Third-party libraries, each as the target PkgConfig::<name>. Their Debian packages are in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
foreach(library IN ITEMS sdl2 cairo freetype2 harfbuzz fontconfig libpng libjpeg librsvg-2.0 pugixml nlohmann_json libzip libcurl
                         cpp-httplib sqlite3 fmt libutf8proc)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()
