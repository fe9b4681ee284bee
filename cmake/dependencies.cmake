# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(date REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
# Only the asset baker writes pictures itself.
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 fontconfig libunibreak)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
# OpenAL Soft reaches the sound card through ALSA on Linux; where ALSA is found, the game takes its error lines.
pkg_check_modules(Alsa QUIET IMPORTED_TARGET alsa)
