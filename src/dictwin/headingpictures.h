// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>

// The pictures in the heading of the dictionary windows, drawn as vector
// shapes at the screen's pixel ratio so they stay sharp at any scale. Each
// returns a transparent pixmap of logicalSize device-independent pixels
// (logicalSize * devicePixelRatio device pixels) with the picture fitted in
// and centred, keeping its own proportions.
namespace nivra {

// The add sign over "Add New Word" (495 x 360 twips in the heading).
QPixmap addPicture(const QSize &logicalSize, qreal devicePixelRatio);

// The switch to the other dictionary (855 x 360 twips): "A" to "अ" for the
// English-to-Hindi dictionary, "अ" to "A" for the Hindi-to-English one.
QPixmap switchPicture(const QSize &logicalSize, qreal devicePixelRatio, bool englishToHindi);

// The emblem at the left end of the heading (600 x 825 twips): an open book
// with "अ" and "A" on its pages and a ribbon bookmark.
QPixmap emblemPicture(const QSize &logicalSize, qreal devicePixelRatio);

} // namespace nivra
