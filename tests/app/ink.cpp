#include "tests/app/ink.h"

#include <algorithm>
#include <cmath>

namespace zandrel {

namespace {

// How far from the median of the whole area looked at a pixel must be to count as ink. Anti-aliased
// edges fall below it; the strokes of text in the label colours, in the light and the dark
// appearance alike, are far above it.
constexpr float inkContrast = 0.25f;

PixelRect clipped(const Picture& picture, PixelRect area) {
    int left = std::clamp(area.left, 0, picture.width);
    int top = std::clamp(area.top, 0, picture.height);
    int right = std::clamp(area.left + area.width, left, picture.width);
    int bottom = std::clamp(area.top + area.height, top, picture.height);
    return {left, top, right - left, bottom - top};
}

// The area's background: the median of all its pixels, which text covers far less than half of.
float background(const Picture& picture, PixelRect area) {
    std::vector<float> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width * area.height));
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            pixels.push_back(picture.at(x, y));
    auto middle = pixels.begin() + static_cast<long>(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end());
    return *middle;
}

} // namespace

std::vector<InkRun> inkRuns(const Picture& picture, PixelRect area, int fromX, int toX) {
    area = clipped(picture, area);
    std::vector<InkRun> runs;
    if (area.width == 0 || area.height == 0)
        return runs;
    fromX = std::max(fromX, area.left);
    toX = std::min(toX, area.left + area.width);
    const float behind = background(picture, area);
    for (int y = area.top; y < area.top + area.height; ++y) {
        bool ink = false;
        for (int x = fromX; x < toX && !ink; ++x)
            ink = std::fabs(picture.at(x, y) - behind) > inkContrast;
        if (!ink)
            continue;
        if (!runs.empty() && runs.back().last == y - 1)
            runs.back().last = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

std::vector<InkRun> inkRuns(const Picture& picture, PixelRect area) {
    return inkRuns(picture, area, area.left, area.left + area.width);
}

int rightmostInkColumn(const Picture& picture, PixelRect area) {
    area = clipped(picture, area);
    int rightmost = -1;
    if (area.width == 0 || area.height == 0)
        return rightmost;
    const float behind = background(picture, area);
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left + area.width - 1; x > rightmost; --x)
            if (std::fabs(picture.at(x, y) - behind) > inkContrast) {
                rightmost = x;
                break;
            }
    }
    return rightmost;
}

int inkHeight(const std::vector<InkRun>& runs) {
    return runs.empty() ? 0 : runs.back().last - runs.front().first + 1;
}

} // namespace zandrel
