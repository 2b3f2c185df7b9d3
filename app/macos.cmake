# macOS: Zandrel.app, a real bundle, against AppKit. The Objective-C++ files use manual
# retain/release, so they build unchanged with g++ on GNUstep; no -fobjc-arc here.
target_sources(zandrel_app PRIVATE platform_macos.mm keyboard_macos.cpp)
target_link_libraries(zandrel_app PUBLIC "-framework AppKit" "-framework Foundation")

# The icon, made from icon/Zandrel.svg by tools/make_icon.py, goes to Contents/Resources.
set(icon ${CMAKE_CURRENT_SOURCE_DIR}/icon/Zandrel.icns)
set_source_files_properties(${icon} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)

add_executable(Zandrel MACOSX_BUNDLE main.mm ${icon})
target_link_libraries(Zandrel PRIVATE zandrel_app zandrel_warnings)
# Info.plist.in takes LSMinimumSystemVersion from CMAKE_OSX_DEPLOYMENT_TARGET.
set_target_properties(Zandrel PROPERTIES
  MACOSX_BUNDLE_INFO_PLIST "${CMAKE_CURRENT_SOURCE_DIR}/Info.plist.in"
  MACOSX_BUNDLE_GUI_IDENTIFIER "app.zandrel.Zandrel"
  MACOSX_BUNDLE_BUNDLE_NAME "Zandrel"
  MACOSX_BUNDLE_ICON_FILE "Zandrel"
  MACOSX_BUNDLE_SHORT_VERSION_STRING "${PROJECT_VERSION}"
  MACOSX_BUNDLE_BUNDLE_VERSION "${PROJECT_VERSION}")

# Signing. The linker signs the arm64 executable by itself, but that seal leaves out the
# Info.plist and the icon, and a bundle whose signature does not cover them is reported as damaged
# once copied. So the whole bundle is signed, as a step of its own after everything in it is
# final, and again whenever the executable, the Info.plist or the icon changes. Ad hoc by
# default; a Developer ID identity signs with the hardened runtime and a secure timestamp, which
# notarization requires. The hardened runtime limits this process (no unsigned libraries, no
# DYLD_ variables, no debugger); it does not stop it starting the inspection tools, which are
# separate programs signed by Apple and run under their own signatures. No entitlements: the app
# runs outside the App Sandbox, whose profile its child tools would inherit.
set(ZANDREL_CODESIGN_IDENTITY "-" CACHE STRING
    "What the bundle is signed with: - for ad hoc, or a Developer ID Application identity")
if(ZANDREL_CODESIGN_IDENTITY STREQUAL "-")
  set(signOptions --timestamp=none)
else()
  set(signOptions --options runtime --timestamp)
endif()
set(signedStamp ${CMAKE_CURRENT_BINARY_DIR}/Zandrel.app.signed)
add_custom_command(OUTPUT ${signedStamp}
  COMMAND codesign --force --sign ${ZANDREL_CODESIGN_IDENTITY} ${signOptions}
          $<TARGET_BUNDLE_DIR:Zandrel>
  COMMAND ${CMAKE_COMMAND} -E touch ${signedStamp}
  DEPENDS Zandrel $<TARGET_BUNDLE_CONTENT_DIR:Zandrel>/Info.plist
          ${CMAKE_CURRENT_SOURCE_DIR}/Info.plist.in ${icon}
  COMMENT "Signing Zandrel.app"
  VERBATIM)
add_custom_target(sign_bundle ALL DEPENDS ${signedStamp})
