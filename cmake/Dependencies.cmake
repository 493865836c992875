find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo fontconfig)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)

# Their pkg-config files define feature macros, which would keep the shared precompiled header from being used.
set_target_properties(PkgConfig::SDL PkgConfig::PANGO PkgConfig::RSVG PROPERTIES INTERFACE_COMPILE_OPTIONS "")

foreach(package box2d BZip2 CLI11 CURL fmt glm nlohmann_json OpenSSL SQLite3 Threads)
    find_package(${package} REQUIRED)
endforeach()
