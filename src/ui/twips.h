#pragma once
// The window's geometry is given in twips (1/1440 inch). Qt places widgets in
// device-independent pixels of 1/96 inch, 15 twips each, and scales those
// itself on high-density screens.

#include <QRect>
#include <cmath>

namespace kolom {

inline constexpr double kTwipsPerPixel = 15;

// Twips to the nearest whole pixel, halves away from zero: a widget can only
// sit on whole pixels.
inline int pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double twips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect twipsRect(double left, double top, double width, double height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

}  // namespace kolom
