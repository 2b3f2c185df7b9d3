// Where everything sits in the serial window, in points, in the content area's coordinates:
// origin at the lower left, y growing upward. Plain C++, so tests and tools can use it too.
#pragma once

namespace zandrel {

namespace windowLayout {

inline constexpr double contentWidth = 560;
inline constexpr double contentHeight = 300;

// The labels' column: the same margin on both sides of the content.
inline constexpr double labelLeft = 32;
inline constexpr double labelWidth = contentWidth - 2 * labelLeft;

struct Row {
    double y;
    double height;
};
inline constexpr Row captionRow = {232, 18};
inline constexpr Row serialRow = {186, 40};
inline constexpr Row infoRow = {108, 66};

struct Frame {
    double x;
    double y;
    double width;
    double height;
};
inline constexpr Frame copyButtonFrame = {32, 40, 120, 32};

} // namespace windowLayout

} // namespace zandrel
