# Third-party libraries, each as the target PkgConfig::<name>. Their Debian packages are in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
foreach(library IN ITEMS sdl2 cairo freetype2 harfbuzz fontconfig libpng libjpeg librsvg-2.0 pugixml nlohmann_json libzip libcurl
                         cpp-httplib sqlite3 fmt libutf8proc x11)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()

# Where httplib is built with TLS (Debian 13), its header calls OpenSSL itself, so what includes it links OpenSSL too.
string(FIND "${cpp-httplib_CFLAGS}" "CPPHTTPLIB_OPENSSL_SUPPORT" httplib_tls)
if(NOT httplib_tls EQUAL -1)
    pkg_check_modules(openssl REQUIRED QUIET IMPORTED_TARGET GLOBAL openssl)
    target_link_libraries(PkgConfig::cpp-httplib INTERFACE PkgConfig::openssl)
endif()
