// The serial window in this process, in a real window server: what it holds, the keys it takes,
// and what it draws.
#import "app/SerialWindow.h"

#import "app/ns_string.h"
#import "tests/app/appkit_test.h"
#import "tools/window_picture.h"

#include "app/command_keys.h"

#include "app/info_text.h"
#include "app/label_text.h"
#include "app/window_layout.h"
#include "tests/app/ink.h"

#import <objc/runtime.h>

#if defined(GNUSTEP)
#import "app/label_cell_gnustep.h"
#endif

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

// Counts the copySerial messages it is sent, where the delegate would copy.
@interface ZandrelCopyCounter : NSObject {
  @public
    int copies;
}
- (void)copySerial;
@end

@implementation ZandrelCopyCounter
- (void)copySerial {
    ++copies;
}
@end

namespace zandrel {

namespace {

using namespace windowLayout;

// Where a label of the row lies in the content.
Frame labelFrame(Row row) {
    return {labelLeft, row.y, labelWidth, row.height};
}

NSRect nsRect(Frame frame) {
    return NSMakeRect(frame.x, frame.y, frame.width, frame.height);
}

struct LabelExpectation {
    std::string text;
    NSRect frame;
    NSFont* font;
    NSColor* colour;
};

void expectLabel(NSView* view, const LabelExpectation& expected) {
    ASSERT_TRUE([view isKindOfClass:[NSTextField class]]);
    NSTextField* label = (NSTextField*)view;
    SCOPED_TRACE(expected.text);
    EXPECT_EQ(text([label stringValue]), expected.text);
    EXPECT_TRUE(NSEqualRects([label frame], expected.frame))
        << text(NSStringFromRect([label frame]));
    EXPECT_TRUE([[label font] isEqual:expected.font]) << text([[label font] fontName]);
    EXPECT_EQ([[label font] pointSize], [expected.font pointSize]);
    EXPECT_TRUE([[label textColor] isEqual:expected.colour]);
    EXPECT_EQ([label lineBreakMode], NSLineBreakByTruncatingTail);
    EXPECT_FALSE([[label cell] wraps]); // one line, cut at the end
    EXPECT_EQ([label autoresizingMask], (NSUInteger)NSViewWidthSizable);
    EXPECT_FALSE([label isEditable]);
    EXPECT_FALSE([label isSelectable]);
    EXPECT_FALSE([label drawsBackground]);
}

TEST_F(AppKitTest, ContentHoldsTheLabelsAndTheButtonInOrder) {
    NSWindow* window = [makeSerialWindow() autorelease];
    NSObject* target = [[[NSObject alloc] init] autorelease];
    NSView* container = makeSerialContent(window, "C02XK1ZHJGH5", "5E0AF4A1-7C3B", "",
                                          "Version 14.2.1 (Build 23C71)", target);

    EXPECT_TRUE(NSEqualRects([container frame], NSMakeRect(0, 0, contentWidth, contentHeight)));
    EXPECT_EQ([container autoresizingMask],
              static_cast<NSUInteger>(NSViewWidthSizable | NSViewHeightSizable));
    NSArray* views = [container subviews];
    ASSERT_EQ([views count], 4u);
    NSFont* caption = [NSFont systemFontOfSize:12 weight:NSFontWeightMedium];
    NSFont* serial = [NSFont monospacedSystemFontOfSize:30 weight:NSFontWeightSemibold];
    NSFont* info = [NSFont monospacedSystemFontOfSize:12 weight:NSFontWeightRegular];
    ASSERT_EQ([caption pointSize], 12);
    ASSERT_EQ([serial pointSize], 30);
    ASSERT_FALSE([caption isEqual:[NSFont monospacedSystemFontOfSize:12
                                                              weight:NSFontWeightMedium]]);
    ASSERT_FALSE([info isEqual:[NSFont systemFontOfSize:12 weight:NSFontWeightRegular]]);

    const LabelExpectation captionLabel = {"设备序列号 Serial Number",
                                           nsRect(labelFrame(captionRow)), caption,
                                           [NSColor secondaryLabelColor]};
    const LabelExpectation serialLabel = {"C02XK1ZHJGH5", nsRect(labelFrame(serialRow)), serial,
                                          [NSColor labelColor]};
    const LabelExpectation infoLabel = {
        "Hardware UUID : 5E0AF4A1-7C3B\nModel         : \nOS            : Version 14.2.1 "
        "(Build 23C71)",
        nsRect(labelFrame(infoRow)), info, [NSColor secondaryLabelColor]};
    expectLabel([views objectAtIndex:0], captionLabel);
    expectLabel([views objectAtIndex:1], serialLabel);
    expectLabel([views objectAtIndex:2], infoLabel);

    ASSERT_TRUE([[views objectAtIndex:3] isKindOfClass:[NSButton class]]);
    NSButton* button = [views objectAtIndex:3];
    EXPECT_EQ(text([button title]), "复制序列号");
    EXPECT_EQ([button bezelStyle], NSBezelStylePush);
    EXPECT_TRUE(NSEqualRects([button frame], nsRect(copyButtonFrame)));
    EXPECT_EQ([button autoresizingMask], 0u);
    EXPECT_EQ([button target], target);
    EXPECT_TRUE(sel_isEqual([button action], @selector(copySerial)));
    EXPECT_EQ([button tag], 0);
}

// A key press as the platform delivers it: `characters` are what the key gives with the modifiers
// held (with Command, the layout's Command keys), `charactersIgnoringModifiers` what it gives
// alone.
NSEvent* keyPress(NSWindow* window, const char* characters, const char* charactersAlone,
                  NSEventModifierFlags modifiers, unsigned short keyCode) {
    return [NSEvent keyEventWithType:NSEventTypeKeyDown
                            location:NSZeroPoint
                       modifierFlags:modifiers
                           timestamp:0
                        windowNumber:[window windowNumber]
                             context:nil
                          characters:toNSString(characters)
         charactersIgnoringModifiers:toNSString(charactersAlone)
                           isARepeat:NO
                             keyCode:keyCode];
}

// What the application does with a key press for its key window: offers it as a key equivalent,
// and when that is not taken, sends it to the window, which hands it to its first responder.
void deliverKey(NSWindow* window, NSEvent* event) {
    if (![window performKeyEquivalent:event])
        [window sendEvent:event];
}

// A serial window with sample texts, key and in front, whose copy button's target counts copies.
NSWindow* keyWindowCopyingTo(ZandrelCopyCounter* counter) {
    NSWindow* window = [makeSerialWindow() autorelease];
    [window setContentView:makeSerialContent(window, "C02XK1ZHJGH5", "5E0AF4A1-7C3B",
                                             "MacBookPro18,1", "Version 14.2.1", counter)];
    [window makeKeyAndOrderFront:nil];
    return window;
}

// The keys a Mac user presses first, which no menu holds: the window answers them itself, whether
// AppKit offers them as key equivalents or as key presses, and leaves every other key to AppKit.
TEST_F(AppKitTest, TheWindowTakesCommandQWAndCAsTheMenusWouldAndNoOtherKey) {
    const NSEventModifierFlags command = NSEventModifierFlagCommand;
    const NSEventModifierFlags capsLock = NSEventModifierFlagCapsLock;
    const AnsiKeyCodes& keys = platformAnsiKeyCodes;
    const unsigned short other = keys.a + 1; // at none of the places of Q, W, C and A
    struct {
        const char* why;
        const char* characters;
        const char* charactersAlone;
        unsigned short keyCode;
        NSEventModifierFlags modifiers;
        int copies;
        bool closed;
    } cases[] = {
        {"Command-C clicks the copy button", "c", "c", keys.c, command, 1, false},
        {"Command-W closes the window", "w", "w", keys.w, command, 0, true},
        {"Command-Q closes the window", "q", "q", keys.q, command, 0, true},
        {"Command-C with Caps Lock on", "C", "C", keys.c, command | capsLock, 1, false},
        {"Command-Q with Caps Lock on", "Q", "Q", keys.q, command | capsLock, 0, true},
        {"Russian: Command-Q", "q", "й", keys.q, command, 0, true},
        {"Russian: Command-C", "c", "с", keys.c, command, 1, false},
        {"Hebrew: Command-Q", "q", "/", keys.q, command, 0, true},
        {"Dvorak: Command-, at the ANSI W", ",", ",", keys.w, command, 0, false},
        {"Dvorak - QWERTY Command: the key marked C", "i", "c", other, command, 0, false},
        {"Dvorak - QWERTY Command: the key at the ANSI C", "c", "j", keys.c, command, 1, false},
        {"AZERTY: Command-Q, at the ANSI A", "q", "q", keys.a, command, 0, true},
        {"AZERTY: Command-A, at the ANSI Q", "a", "a", keys.q, command, 0, false},
        {"C alone", "c", "c", keys.c, 0, 0, false},
        {"Q alone", "q", "q", keys.q, 0, 0, false},
        {"W alone", "w", "w", keys.w, 0, 0, false},
        {"Q alone with Caps Lock on", "Q", "Q", keys.q, capsLock, 0, false},
        {"Control-C", "c", "c", keys.c, NSEventModifierFlagControl, 0, false},
        {"Command-Shift-C", "C", "c", keys.c, command | NSEventModifierFlagShift, 0, false},
        {"Command-Option-Q", "œ", "q", keys.q, command | NSEventModifierFlagOption, 0, false},
        {"Command-X", "x", "x", other, command, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ZandrelCopyCounter* counter = [[[ZandrelCopyCounter alloc] init] autorelease];
        NSWindow* window = keyWindowCopyingTo(counter);
        deliverKey(window,
                   keyPress(window, c.characters, c.charactersAlone, c.modifiers, c.keyCode));
        EXPECT_EQ(counter->copies, c.copies);
        EXPECT_EQ(![window isVisible], c.closed);
        [window close];
    }
}

// The copy button takes no keyboard focus, as an AppKit push button takes none with full keyboard
// access off (a Mac's default): Space, with or without Command, and Tab to move the focus, then
// Space, leave it alone. Only a click and Command-C copy.
TEST_F(AppKitTest, TheCopyButtonTakesNoKeyboardFocus) {
    const NSEventModifierFlags command = NSEventModifierFlagCommand;
    struct Key {
        const char* characters;
        NSEventModifierFlags modifiers;
    };
    const Key space = {" ", 0}, commandSpace = {" ", command}, tab = {"\t", 0},
              backTab = {"\x19", NSEventModifierFlagShift}; // NSBackTabCharacter
    struct {
        const char* why;
        std::vector<Key> keys;
    } cases[] = {
        {"Space", {space}},
        {"Command-Space", {commandSpace}},
        {"Tab, then Space", {tab, space}},
        {"Tab twice, then Space", {tab, tab, space}},
        {"Shift-Tab, then Command-Space", {backTab, commandSpace}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ZandrelCopyCounter* counter = [[[ZandrelCopyCounter alloc] init] autorelease];
        NSWindow* window = keyWindowCopyingTo(counter);
        NSButton* button = [[[window contentView] subviews] lastObject];
        for (const Key& key : c.keys)
            deliverKey(window, keyPress(window, key.characters, key.characters, key.modifiers, 0));
        EXPECT_EQ(counter->copies, 0);
        EXPECT_NE([window firstResponder], button);
        EXPECT_TRUE([button refusesFirstResponder]);
        [window close];
    }
}

// Eight serial numbers' worth: far wider than the serial label.
const std::string longSerial = [] {
    std::string serial;
    for (int i = 0; i < 8; ++i)
        serial += "C02XK1ZHJGH5";
    return serial;
}();

// The bitmap's pixels as luminance, row 0 at the top, whatever its layout of samples.
Picture pictureOf(NSBitmapImageRep* bitmap) {
    Picture picture;
    picture.width = static_cast<int>([bitmap pixelsWide]);
    picture.height = static_cast<int>([bitmap pixelsHigh]);
    const NSInteger samples = [bitmap samplesPerPixel];
    const bool alphaFirst = [bitmap hasAlpha] && ([bitmap bitmapFormat] & NSBitmapFormatAlphaFirst);
    const NSInteger first = alphaFirst ? 1 : 0;
    const NSInteger colours = samples - ([bitmap hasAlpha] ? 1 : 0);
    const float maximum = static_cast<float>((1u << [bitmap bitsPerSample]) - 1);
    picture.luminance.reserve(static_cast<std::size_t>(picture.width * picture.height));
    NSUInteger pixel[8] = {};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            [bitmap getPixel:pixel atX:x y:y];
            float luminance = colours >= 3 ? 0.2126f * pixel[first] + 0.7152f * pixel[first + 1] +
                                                 0.0722f * pixel[first + 2]
                                           : static_cast<float>(pixel[first]);
            picture.luminance.push_back(luminance / maximum);
        }
    return picture;
}

// Keeps the bitmap as a PNG named `name` in the folder that ZANDREL_ARTIFACTS names, for people to
// look at, its name after ZANDREL_ARTIFACT_PREFIX (the preset's, so presets keep pictures side by
// side); nothing when no folder is named.
void saveArtifact(NSBitmapImageRep* bitmap, const std::string& name) {
    const char* folder = std::getenv("ZANDREL_ARTIFACTS");
    if (folder == nullptr || *folder == '\0')
        return;
    const char* prefix = std::getenv("ZANDREL_ARTIFACT_PREFIX");
    std::filesystem::create_directories(folder);
    std::string path =
        (std::filesystem::path(folder) / ((prefix != nullptr ? prefix : "") + name)).string();
    EXPECT_TRUE(writePng(bitmap, path)) << path;
}

// The window drawn as drawnWindow draws it, kept in the artifacts folder as `name`.png.
Picture renderedWindow(NSWindow* window, const Appearance& appearance, const std::string& name) {
    NSBitmapImageRep* bitmap = drawnWindow(window, appearance);
    saveArtifact(bitmap, name + "-" + appearance.name + ".png");
    return pictureOf(bitmap);
}

// Where a frame of the content lies in the picture, inset by `inset` points on every side.
PixelRect pixelsOf(const Picture& picture, Frame frame, double inset = 0) {
    double scale = picture.width / contentWidth;
    return {static_cast<int>((frame.x + inset) * scale),
            static_cast<int>((contentHeight - frame.y - frame.height + inset) * scale),
            static_cast<int>((frame.width - 2 * inset) * scale),
            static_cast<int>((frame.height - 2 * inset) * scale)};
}

// The serial label of a window made by windowShowing, inside its backdrop.
NSTextField* serialLabelOf(NSWindow* window) {
    return [[[[[window contentView] subviews] objectAtIndex:0] subviews] objectAtIndex:1];
}

// What each part of the window must show: a line of ink for the caption, the serial number and
// the button's title, and three lines, apart, for the info label. A label that drew only its first
// line, or nothing, fails here.
TEST_F(AppKitTest, EveryTextOfTheWindowIsDrawn) {
    for (const Appearance& appearance : appearances()) {
        SCOPED_TRACE(appearance.name);
        Picture picture = renderedWindow(windowShowing(sampleSerial), appearance, "window");
        ASSERT_EQ(picture.width % static_cast<int>(contentWidth), 0);
        struct {
            const char* part;
            PixelRect area;
            std::size_t lines;
        } parts[] = {
            {"caption", pixelsOf(picture, labelFrame(captionRow)), 1},
            {"serial", pixelsOf(picture, labelFrame(serialRow)), 1},
            {"info", pixelsOf(picture, labelFrame(infoRow)), 3},
            // Inside the bezel's edges, where only the title stands out from it.
            {"button title", pixelsOf(picture, copyButtonFrame, 8), 1},
        };
        for (const auto& part : parts)
            EXPECT_EQ(inkRuns(picture, part.area).size(), part.lines) << part.part;
    }
}

// The serial label cuts a serial too wide for it and ends it with an ellipsis, which is drawn:
// AppKit draws it itself; on GNUstep, whose own cells clip the text at the label's edge, the
// label cell draws it. The ellipsis's dots are far lower than the characters before them.
TEST_F(AppKitTest, ATooLongSerialIsDrawnCutWithAnEllipsis) {
    for (const Appearance& appearance : appearances()) {
        SCOPED_TRACE(appearance.name);
        NSWindow* window = windowShowing(longSerial);
        Picture picture = renderedWindow(window, appearance, "window-long-serial");
        PixelRect serialArea = pixelsOf(picture, labelFrame(serialRow));
        int end = rightmostInkColumn(picture, serialArea);
        ASSERT_GT(end, serialArea.left + serialArea.width / 2) << "the serial fills the label";

        // The last character's right half: the ellipsis's dots, or a clipped letter or digit.
        NSTextField* serialLabel = serialLabelOf(window);
        NSDictionary* attributes = [NSDictionary dictionaryWithObject:[serialLabel font]
                                                               forKey:NSFontAttributeName];
        int halfCharacter = static_cast<int>([@"0" sizeWithAttributes:attributes].width / 2 *
                                             picture.width / contentWidth);
        int lastHeight = inkHeight(inkRuns(picture, serialArea, end - halfCharacter, end + 1));
        int serialHeight = inkHeight(inkRuns(picture, serialArea));
        EXPECT_GT(lastHeight, 0);
        EXPECT_LT(lastHeight * 3, serialHeight)
            << "the last character drawn is " << lastHeight << " of " << serialHeight
            << " pixel rows high: not an ellipsis";
        EXPECT_EQ(text([serialLabel stringValue]), longSerial); // the whole text is kept
    }
}

#if defined(GNUSTEP)
// The label cell's cut: the longest start of the text that fits before the ellipsis.
TEST_F(AppKitTest, TheLabelCellCutsAtTheLastCharacterThatFits) {
    NSTextField* serialLabel = serialLabelOf(windowShowing(longSerial));
    NSDictionary* attributes = [NSDictionary dictionaryWithObject:[serialLabel font]
                                                           forKey:NSFontAttributeName];
    CGFloat width = NSWidth([[serialLabel cell] titleRectForBounds:[serialLabel bounds]]);
    std::string shown = text(tailTruncatedLines([serialLabel stringValue], attributes, width));
    const std::string ellipsis = "\u2026";
    ASSERT_GT(shown.size(), ellipsis.size() + 10);
    EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
    std::string kept = shown.substr(0, shown.size() - ellipsis.size());
    EXPECT_EQ(longSerial.rfind(kept, 0), 0u) << "the start of the serial, cut at its end";
    EXPECT_GT([@"W" sizeWithAttributes:attributes].width +
                  [toNSString(shown) sizeWithAttributes:attributes].width,
              width)
        << "no longer start would have fitted";
}

// The button's pixels as the window holds them now: what has reached the window, not drawn anew.
Picture buttonAsShown(NSButton* button) {
    [button lockFocus];
    NSBitmapImageRep* bitmap =
        [[[NSBitmapImageRep alloc] initWithFocusedViewRect:[button bounds]] autorelease];
    [button unlockFocus];
    return pictureOf(bitmap);
}

// How many pixels of two pictures of one size differ by more than a tenth in luminance.
int differingPixels(const Picture& a, const Picture& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.luminance.size() && i < b.luminance.size(); ++i)
        if (std::abs(a.luminance[i] - b.luminance[i]) > 0.1f)
            ++differing;
    return differing;
}
} // namespace
} // namespace zandrel

// Plays a press on the button as a list of mouse events: each time the button's tracking loop asks
// for the next event, it keeps the button's pixels as the window shows them, then hands it the
// next one. No timer and no real pointer take part, so what the loop sees is the same every run.
@interface ZandrelPressPlayer : NSObject {
  @public
    NSButton* button;
    std::vector<NSEvent*> events;
    std::vector<zandrel::Picture> shown;
}
- (NSEvent*)next;
@end

@implementation ZandrelPressPlayer
- (NSEvent*)next {
    shown.push_back(zandrel::buttonAsShown(button));
    return shown.size() <= events.size() ? events[shown.size() - 1] : nil;
}
@end

namespace zandrel {
namespace {
// The player whose events the tracking loop takes while it lives; nil for the real queue.
ZandrelPressPlayer* activePlayer = nil;
} // namespace
} // namespace zandrel

// Put in place of NSApplication's own for the length of a press played (method exchange): a
// tracking loop's request goes to the active player.
@interface NSApplication (ZandrelPressPlayer)
- (NSEvent*)zandrelNextEventMatchingMask:(NSUInteger)mask
                               untilDate:(NSDate*)date
                                  inMode:(NSString*)mode
                                 dequeue:(BOOL)dequeue;
@end

@implementation NSApplication (ZandrelPressPlayer)
- (NSEvent*)zandrelNextEventMatchingMask:(NSUInteger)mask
                               untilDate:(NSDate*)date
                                  inMode:(NSString*)mode
                                 dequeue:(BOOL)dequeue {
    if (zandrel::activePlayer != nil && [mode isEqualToString:NSEventTrackingRunLoopMode])
        return [zandrel::activePlayer next];
    // Exchanged: this is NSApplication's own.
    return [self zandrelNextEventMatchingMask:mask untilDate:date inMode:mode dequeue:dequeue];
}
@end

namespace zandrel {
namespace {

// An AppKit push button is drawn pressed while the pointer is inside it with the button held, and
// at rest outside; here by the pixels the window shows. A release inside copies once.
TEST_F(AppKitTest, TheButtonLooksPressedWhileHeldInsideAndAtRestOutside) {
    ZandrelCopyCounter* counter = [[[ZandrelCopyCounter alloc] init] autorelease];
    NSWindow* window = keyWindowCopyingTo(counter);
    [window display];
    NSButton* button = [[[window contentView] subviews] lastObject];
    NSRect frame = [button frame];
    NSPoint inside = NSMakePoint(NSMidX(frame), NSMidY(frame));
    NSPoint outside = NSMakePoint(NSMidX(frame), NSMaxY(frame) + 60);
    auto mouse = [&](NSEventType type, NSPoint where) {
        return [NSEvent mouseEventWithType:type
                                  location:where
                             modifierFlags:0
                                 timestamp:0
                              windowNumber:[window windowNumber]
                                   context:nil
                               eventNumber:0
                                clickCount:1
                                  pressure:type == NSLeftMouseUp ? 0 : 1];
    };
    Picture atRest = buttonAsShown(button);
    ZandrelPressPlayer* player = [[[ZandrelPressPlayer alloc] init] autorelease];
    player->button = button;
    player->events = {mouse(NSLeftMouseDragged, outside), mouse(NSLeftMouseDragged, inside),
                      mouse(NSLeftMouseUp, inside)};
    Method own = class_getInstanceMethod([NSApplication class], @selector
                                         (nextEventMatchingMask:untilDate:inMode:dequeue:));
    Method played = class_getInstanceMethod(
        [NSApplication class], @selector(zandrelNextEventMatchingMask:untilDate:inMode:dequeue:));
    method_exchangeImplementations(own, played);
    activePlayer = player;
    [button mouseDown:mouse(NSLeftMouseDown, inside)];
    activePlayer = nil;
    method_exchangeImplementations(own, played);
    // Once more after the loop, when the release has been drawn.
    player->shown.push_back(buttonAsShown(button));

    ASSERT_EQ(player->shown.size(), 4u) << "the tracking loop did not take every event";
    const Picture &pressed = player->shown[0], &draggedOff = player->shown[1],
                  &backInside = player->shown[2], &released = player->shown[3];
    const int pixels = atRest.width * atRest.height;
    EXPECT_GT(differingPixels(pressed, atRest), pixels / 4) << "held inside, it looks pressed";
    EXPECT_EQ(differingPixels(draggedOff, atRest), 0) << "dragged off, it is at rest";
    EXPECT_EQ(differingPixels(backInside, pressed), 0) << "back inside, pressed again";
    EXPECT_EQ(differingPixels(released, atRest), 0) << "released, at rest";
    EXPECT_EQ(counter->copies, 1);
    [window close];
}
#endif

} // namespace

} // namespace zandrel
