// Text as the AppKit layer hands it to AppKit.
#import "app/ns_string.h"

#import "tests/app/appkit_test.h"

namespace zandrel {

namespace {

TEST_F(AppKitTest, TextComesAcrossWholeAndInvalidTextAsEmpty) {
    EXPECT_EQ(text(toNSString("C02XK1ZHJGH5 未知")), "C02XK1ZHJGH5 未知");
    EXPECT_EQ([toNSString(std::string("a\0b", 3)) length], 3u) << "NUL characters are kept";
    EXPECT_EQ(text(toNSString("\xFF")), "");
}

#if defined(GNUSTEP)
// Every text the window shows and the button copies goes through toNSString, so one it does not
// hand back autoreleased leaks with each of them. The strings it makes are counted, by class, over
// many calls in a pool of their own: once the pool is drained, none may be left.
TEST_F(AppKitTest, TextsAreAutoreleased) {
    Class made = [toNSString("C02XK1ZHJGH5 未知") class];
    const int before = GSDebugAllocationCount(made);
    NSAutoreleasePool* calls = [[NSAutoreleasePool alloc] init];
    for (int i = 0; i < 1000; ++i)
        toNSString("C02XK1ZHJGH5 未知 " + std::to_string(i));
    [calls drain];
    EXPECT_LT(GSDebugAllocationCount(made) - before, 10)
        << "strings of class " << class_getName(made) << " left after their pool was drained";
}
#endif

} // namespace

} // namespace zandrel
