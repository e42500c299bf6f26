# Every library comes from Debian's packages (scripts/setup installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)
find_package(RapidJSON QUIET)

# mbed TLS 2.28 ships neither a CMake config nor a pkg-config file.
find_path(MBEDTLS_INCLUDE_DIR mbedtls/aes.h REQUIRED)
find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)

pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
# libcurl is opened at run time, on the first transfer (engine/net/CurlLibrary): only its header is needed.
pkg_check_modules(LIBCURL REQUIRED libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
# SDL_image likewise, on the first picture (desktop/ImageLibrary); linked only by the tools and
# tests that read or write pictures themselves.
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
# SDL_mixer is opened at run time, on the first sound (desktop/MixerLibrary): only its header is needed.
pkg_check_modules(SDL2_MIXER REQUIRED SDL2_mixer)
find_path(RAPIDJSON_INCLUDE rapidjson/document.h REQUIRED)

add_library(marivell_deps INTERFACE)
add_library(marivell::deps ALIAS marivell_deps)
target_include_directories(marivell_deps INTERFACE ${MBEDTLS_INCLUDE_DIR} ${RAPIDJSON_INCLUDE} ${LIBCURL_INCLUDE_DIRS})
target_link_libraries(marivell_deps INTERFACE ${MBEDCRYPTO_LIBRARY}
  PkgConfig::LIBZIP PkgConfig::PUGIXML ${CMAKE_DL_LIBS})

# SDL2 (text measuring in the platform layer, window and sound in the desktop program) is linked
# privately: its compile flags must not reach the rest of the code.
add_library(marivell_sdl INTERFACE)
add_library(marivell::sdl ALIAS marivell_sdl)
target_link_libraries(marivell_sdl INTERFACE PkgConfig::SDL2 ${CMAKE_DL_LIBS})
target_include_directories(marivell_sdl INTERFACE ${SDL2_MIXER_INCLUDE_DIRS} ${SDL2_IMAGE_INCLUDE_DIRS})
add_library(marivell_sdl_image INTERFACE)
add_library(marivell::sdl_image ALIAS marivell_sdl_image)
target_link_libraries(marivell_sdl_image INTERFACE marivell_sdl PkgConfig::SDL2_IMAGE)

# cpp-httplib must be compiled with the flags its pkg-config file gives.
add_library(marivell_httplib INTERFACE)
add_library(marivell::httplib ALIAS marivell_httplib)
target_link_libraries(marivell_httplib INTERFACE PkgConfig::HTTPLIB)
