// Points, sizes, rectangles and margins in pixels of the design, and where a form is placed: the window
// layer's own plain types.
#pragma once

namespace toolkit {

struct Point {
    int x = 0, y = 0;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0, height = 0;
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size&) const = default;
};

// A rectangle by its top-left corner and its size, as the design tables give it.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(int left, int top, int w, int h) : x(left), y(top), width(w), height(h) {}
    constexpr Rect(Point at, Size size) : x(at.x), y(at.y), width(size.width), height(size.height) {}
    constexpr Point TopLeft() const { return {x, y}; }
    constexpr Size Extent() const { return {width, height}; }
    constexpr int Right() const { return x + width; }  // one past the last column
    constexpr int Bottom() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The common part of two rectangles; empty when they do not meet.
    constexpr Rect Intersected(const Rect& other) const {
        const int left = x > other.x ? x : other.x, top = y > other.y ? y : other.y;
        const int right = Right() < other.Right() ? Right() : other.Right();
        const int bottom = Bottom() < other.Bottom() ? Bottom() : other.Bottom();
        return right > left && bottom > top ? Rect(left, top, right - left, bottom - top) : Rect();
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr Rect United(const Rect& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        const int left = x < other.x ? x : other.x, top = y < other.y ? y : other.y;
        const int right = Right() > other.Right() ? Right() : other.Right();
        const int bottom = Bottom() > other.Bottom() ? Bottom() : other.Bottom();
        return {left, top, right - left, bottom - top};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// What a frame adds round a window's client area on each side.
struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr Size Added(Size client) const { return {client.width + left + right, client.height + top + bottom}; }
    constexpr Size Removed(Size outer) const { return {outer.width - left - right, outer.height - top - bottom}; }
    constexpr bool operator==(const Margins&) const = default;
};

// Where a form goes when it is first shown: the centre of the whole desktop, or of one screen.
enum class Placement { DesktopCenter, ScreenCenter };

}  // namespace toolkit
