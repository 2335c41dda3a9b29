# The third-party libraries, all from Debian's packages (packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Lets `target` use the pkg-config modules that follow. Their macros are left out: every file is
# compiled with the flags of the precompiled header.
function(tessary_use_modules target)
  pkg_check_modules(${target}_MODULES REQUIRED QUIET ${ARGN})
  target_include_directories(${target} SYSTEM INTERFACE ${${target}_MODULES_INCLUDE_DIRS})
  target_link_libraries(${target} INTERFACE ${${target}_MODULES_LIBRARIES})
endfunction()

add_library(core_libraries INTERFACE)
tessary_use_modules(core_libraries fmt libcrypto zlib libcurl libutf8proc pugixml)
target_link_libraries(core_libraries INTERFACE $<TARGET_FILE:Boost::json> date-tz)

add_library(media_libraries INTERFACE)
tessary_use_modules(media_libraries sdl2 SDL2_image freetype2 harfbuzz box2d)

add_library(server_libraries INTERFACE)
tessary_use_modules(server_libraries cpp-httplib sqlite3 libpq)
# These decide the layout of the packaged library's classes.
target_compile_options(server_libraries INTERFACE ${server_libraries_MODULES_CFLAGS_OTHER})

set(platform_core_LIBRARIES core_libraries)
set(platform_engine_LIBRARIES media_libraries)
set(tools_boards_LIBRARIES media_libraries)
set(server_LIBRARIES server_libraries)
set(tools_device_server_LIBRARIES server_libraries)
