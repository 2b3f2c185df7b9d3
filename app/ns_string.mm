#import "app/ns_string.h"

#import "app/appkit.h"

namespace zandrel {

NSString* toNSString(const std::string& text) {
    NSString* string = [[NSString alloc] initWithBytes:text.data()
                                                length:text.size()
                                              encoding:NSUTF8StringEncoding];
    return string != nil ? [string autorelease] : @"";
}

} // namespace zandrel
