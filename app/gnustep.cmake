# Linux: the same AppKit code against GNUstep, compiled by g++.
find_program(GNUSTEP_CONFIG gnustep-config REQUIRED)
execute_process(COMMAND ${GNUSTEP_CONFIG} --objc-flags
                OUTPUT_VARIABLE gnustepObjcFlags OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${GNUSTEP_CONFIG} --gui-libs
                OUTPUT_VARIABLE gnustepGuiLibs OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${GNUSTEP_CONFIG} --variable=GNUSTEP_SYSTEM_HEADERS
                OUTPUT_VARIABLE gnustepHeaders OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(gnustepObjcFlags UNIX_COMMAND "${gnustepObjcFlags}")
separate_arguments(gnustepGuiLibs UNIX_COMMAND "${gnustepGuiLibs}")
# CMake writes the dependency files and picks the optimisation and warnings itself; the header
# folders come back below as system folders, so GNUstep's own warnings do not drown ours.
list(FILTER gnustepObjcFlags EXCLUDE REGEX "^(-MMD|-MP|-g|-O[0-9s]?|-Wall|-I.*)$")

add_library(gnustep_gui INTERFACE)
target_include_directories(gnustep_gui SYSTEM INTERFACE ${gnustepHeaders})
# g++ ignores CMake's Objective-C++ standard setting, hence -std by hand. A C++ member of an
# Objective-C class is constructed and destroyed only with -fobjc-call-cxx-cdtors. GNUstep's own
# headers declare classes with block-typed members, on which g++ warns -Wsubobject-linkage 16
# times in every Objective-C++ file; the warning says nothing about our code.
target_compile_options(gnustep_gui INTERFACE
  $<$<COMPILE_LANGUAGE:OBJCXX>:${gnustepObjcFlags};-std=gnu++20;-fobjc-call-cxx-cdtors;-Wno-subobject-linkage>)
target_link_libraries(gnustep_gui INTERFACE ${gnustepGuiLibs})

# The AppKit methods GNUstep lacks, the label cell and push button that mend what it does
# differently, its start-up, and the X server's keyboard (its key codes, and its layout, asked of
# the X server GNUstep's backend is connected to).
target_sources(zandrel_app PRIVATE
  appkit_compat_gnustep.mm label_cell_gnustep.mm push_button_gnustep.mm platform_gnustep.mm
  keyboard_x11.mm)
find_package(X11 REQUIRED)
target_link_libraries(zandrel_app PUBLIC gnustep_gui X11::X11)

add_executable(Zandrel main.mm)
target_link_libraries(Zandrel PRIVATE zandrel_app zandrel_warnings)

# The application icon, from the same artwork as the macOS one (app/icon), built into the binary
# for startPlatform: a GNUstep program outside an app folder has no resources to load it from.
set(iconPng ${CMAKE_CURRENT_SOURCE_DIR}/icon/Zandrel-128.png)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${iconPng})
file(READ ${iconPng} iconHex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," iconBytes "${iconHex}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/application_icon_png.cpp CONTENT
"// Made by app/gnustep.cmake from app/icon/Zandrel-128.png.
#include <cstddef>
extern const unsigned char applicationIconPng[] = {${iconBytes}};
extern const std::size_t applicationIconPngSize = sizeof applicationIconPng;
")
target_sources(zandrel_app PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/application_icon_png.cpp)
