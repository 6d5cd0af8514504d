#pragma once

#include "program/controlmodel.h"

#include <QRect>
#include <QtMath>

// The window models place controls in twips; the widgets use device-independent pixels at
// 15 twips each (96 per inch), and Qt scales those on high-dpi screens.
inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(int twips) {
    return qRound(double(twips) / kTwipsPerPixel);
}

inline QRect pixelRect(const TwipsRect& rect) {
    return QRect(twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width),
                 twipsToPixels(rect.height));
}
