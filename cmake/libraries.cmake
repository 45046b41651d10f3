# The third-party libraries. Only the platform layer sees their headers.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GIF REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(PACKAGES REQUIRED IMPORTED_TARGET
    bullet egl freetype2 glesv2 gmp imgui libcrypto libcurl libpcre2-8 libzip sdl2 SDL2_mixer stb yaml-cpp zlib)

# The Java bridge needs only the headers to build: it loads the virtual machine when it is first used.
find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)

set(PLATFORM_LIBRARIES PkgConfig::PACKAGES GIF::GIF box2d::box2d nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS})
