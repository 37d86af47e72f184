// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// Compares how two texts look: the Kruti Dev spelling of a word drawn in the
// legacy font against its Unicode spelling drawn by a shaping Devanagari font.
namespace nivra::ink {

// The text drawn black on white in `font`, cropped to its ink; a null image
// when the text draws nothing.
QImage draw(const QString &text, const QFont &font);

// Both drawings scaled to one box, binarised, and their ink compared as
// intersection over union: 1 for the same shape, near 0 for unrelated ones.
double overlap(const QImage &a, const QImage &b);

}  // namespace nivra::ink
