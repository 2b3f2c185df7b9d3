// The application's delegate in this process, in a real window server, with its tools answered
// by a stand-in.
#import "app/AppDelegate.h"

#import "tests/app/appkit_test.h"

#include "app/info_text.h"
#include "app/label_text.h"

#include <map>

namespace zandrel {

namespace {

const std::string listingTool = "/usr/sbin/ioreg";
const std::string modelTool = "/usr/sbin/sysctl";

// What each tool path answers in the current test; a tool not in it gives empty text, as one that
// cannot start does.
std::map<std::string, std::string> toolOutputs;

std::string fixedTool(const std::string& path, const std::vector<std::string>&, const ToolLimits&) {
    auto found = toolOutputs.find(path);
    return found == toolOutputs.end() ? std::string() : found->second;
}

// A delegate whose tools answer with `outputs`.
AppDelegate* delegateWithTools(std::map<std::string, std::string> outputs) {
    toolOutputs = std::move(outputs);
    return [[[AppDelegate alloc] initWithToolRunner:fixedTool] autorelease];
}

std::string listingWithSerial(const std::string& serial) {
    return "+-o J316sAP  <class IOPlatformExpertDevice>\n"
           "    {\n"
           "      \"IOPlatformUUID\" = \"5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37\"\n"
           "      \"IOPlatformSerialNumber\" = \"" +
           serial + "\"\n    }\n";
}

std::string osVersionText() {
    return text([[NSProcessInfo processInfo] operatingSystemVersionString]);
}

NSArray* shownLabelsAndButton(NSWindow* window) {
    return [[window contentView] subviews];
}

TEST_F(AppKitTest, LaunchShowsTheFixedSizeWindowWithTheProbedTextsOrThePlaceholders) {
    struct {
        const char* why;
        std::map<std::string, std::string> tools;
        std::string serial;
        std::string info;
    } cases[] = {
        {"every tool answers",
         {{listingTool, listingWithSerial("FVFG42KLQ6L4")}, {modelTool, "MacBookPro18,1\n"}},
         "FVFG42KLQ6L4",
         infoText("5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37", "MacBookPro18,1", osVersionText())},
        {"no tool runs", {}, "未知", infoText("未知", "", osVersionText())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        AppDelegate* delegate = delegateWithTools(c.tools);
        [delegate applicationDidFinishLaunching:nil];

        NSWindow* window = shownWindowTitled(@"Zandrel");
        ASSERT_NE(window, nil);
        // A title bar with close and minimise buttons, and nothing to resize it by.
        EXPECT_EQ([window styleMask], NSWindowStyleMaskTitled | NSWindowStyleMaskClosable |
                                          NSWindowStyleMaskMiniaturizable);
        NSRect content = [window contentRectForFrameRect:[window frame]];
        EXPECT_EQ(content.size.width, 560);
        EXPECT_EQ(content.size.height, 300);
        EXPECT_TRUE(NSEqualRects([[window contentView] bounds], NSMakeRect(0, 0, 560, 300)));

        NSArray* views = shownLabelsAndButton(window);
        ASSERT_EQ([views count], 4u);
        EXPECT_EQ(text([[views objectAtIndex:1] stringValue]), c.serial);
        EXPECT_EQ(text([[views objectAtIndex:2] stringValue]), c.info);
        EXPECT_EQ([[views objectAtIndex:3] target], delegate);
        [window close];
    }
}

// Everything that was on the pasteboard goes, and one plain-text item holds the serial.
void expectPasteboardHoldsOnly(NSPasteboard* pasteboard, const std::string& serial) {
#if defined(GNUSTEP)
    // GNUstep has no pasteboard items; the declared types stand for them.
    NSArray* types = [pasteboard types];
    ASSERT_EQ([types count], 1u);
    EXPECT_TRUE([[types objectAtIndex:0] isEqualToString:NSPasteboardTypeString]);
#else
    // macOS lists a string under its older type names as well, so count the items instead.
    ASSERT_EQ([[pasteboard pasteboardItems] count], 1u);
    EXPECT_EQ([[pasteboard types] indexOfObject:NSPasteboardTypeTIFF], (NSUInteger)NSNotFound);
#endif
    EXPECT_EQ(text([pasteboard stringForType:NSPasteboardTypeString]), serial);
}

TEST_F(AppKitTest, CopySerialLeavesOnlyTheWholeSerialAsPlainText) {
    NSPasteboard* pasteboard = [NSPasteboard generalPasteboard];
    NSArray* earlierTypes = [NSArray arrayWithObjects:NSPasteboardTypeString, NSPasteboardTypeTIFF,
                                                      @"app.zandrel.test.custom", nil];
    [pasteboard declareTypes:earlierTypes owner:nil];
    [pasteboard setString:@"earlier text" forType:NSPasteboardTypeString];
    [pasteboard setData:[NSData dataWithBytes:"II*\0" length:4] forType:NSPasteboardTypeTIFF];
    [pasteboard setData:[NSData dataWithBytes:"x" length:1] forType:@"app.zandrel.test.custom"];

    // Longer than its label shows: the clipboard still gets every character.
    const std::string longSerial = "C02" + std::string(2 * labelCharacterLimit, 'X');
    AppDelegate* delegate = delegateWithTools({{listingTool, listingWithSerial(longSerial)}});
    [delegate applicationDidFinishLaunching:nil];
    NSWindow* window = shownWindowTitled(@"Zandrel");
    ASSERT_NE(window, nil);
    EXPECT_EQ(text([[shownLabelsAndButton(window) objectAtIndex:1] stringValue]),
              labelText(longSerial));

    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        [delegate copySerial];
        expectPasteboardHoldsOnly(pasteboard, longSerial);
    }
    [window close];
}

TEST_F(AppKitTest, DelegateEndsTheProgramWithItsLastWindow) {
    AppDelegate* delegate = [[[AppDelegate alloc] init] autorelease];
    EXPECT_TRUE([delegate applicationShouldTerminateAfterLastWindowClosed:NSApp]);
    EXPECT_TRUE([delegate applicationShouldTerminateAfterLastWindowClosed:nil]);
}

} // namespace

} // namespace zandrel
