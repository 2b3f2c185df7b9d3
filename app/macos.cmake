# macOS: Zandrel.app, a real bundle, against AppKit. The Objective-C++ files use manual
# retain/release, so they build unchanged with g++ on GNUstep; no -fobjc-arc here.
target_link_libraries(zandrel_app PUBLIC "-framework AppKit" "-framework Foundation")

add_executable(Zandrel MACOSX_BUNDLE main.mm)
target_link_libraries(Zandrel PRIVATE zandrel_app zandrel_warnings)
set_target_properties(Zandrel PROPERTIES
  MACOSX_BUNDLE_INFO_PLIST "${CMAKE_CURRENT_SOURCE_DIR}/Info.plist.in"
  MACOSX_BUNDLE_GUI_IDENTIFIER "app.zandrel.Zandrel"
  MACOSX_BUNDLE_BUNDLE_NAME "Zandrel"
  MACOSX_BUNDLE_SHORT_VERSION_STRING "${PROJECT_VERSION}"
  MACOSX_BUNDLE_BUNDLE_VERSION "${PROJECT_VERSION}")

# The linker signs the arm64 executable by itself, but that seal leaves out the Info.plist, and
# a bundle whose signature does not cover it is reported as damaged once copied. Sign the whole
# bundle ad hoc. No entitlements: the app runs outside the App Sandbox, whose profile its child
# tools would inherit.
add_custom_command(TARGET Zandrel POST_BUILD VERBATIM
  COMMAND codesign --force --sign - --timestamp=none "$<TARGET_BUNDLE_DIR:Zandrel>")
