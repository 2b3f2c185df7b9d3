// Where a picture of the window has ink: what the window drew on top of its background (text, a
// button's title), found row by row, in plain C++ so the rules are the same on every system.
#pragma once

#include <cstddef>
#include <vector>

namespace zandrel {

// A picture as luminance (0 black, 1 white), row 0 at the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<float> luminance; // width * height, row after row

    float at(int x, int y) const { return luminance[static_cast<std::size_t>(y * width + x)]; }
};

// A rectangle of pixels, top-left origin.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

// Consecutive rows with ink, as [first, last] picture rows.
struct InkRun {
    int first;
    int last;
};

// The runs of rows of `area` that have ink between columns `fromX` and `toX` (exclusive): a pixel
// whose luminance differs by more than a quarter from the area's background, the median of all
// its pixels (text covers far less than half of a label). A line of text gives one run; lines
// apart give one run each.
std::vector<InkRun> inkRuns(const Picture& picture, PixelRect area, int fromX, int toX);
std::vector<InkRun> inkRuns(const Picture& picture, PixelRect area);

// The rightmost column of `area` with ink in any row, or -1.
int rightmostInkColumn(const Picture& picture, PixelRect area);

// How many rows lie from the first row with ink to the last, 0 when there are none.
int inkHeight(const std::vector<InkRun>& runs);

} // namespace zandrel
