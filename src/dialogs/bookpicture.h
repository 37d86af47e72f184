// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

namespace dialogs {

// An open book with a pen: the picture beside the author's name and the
// dialogs' window icon. Drawn here rather than shipped as an image file, so
// it is sharp at any size.
QPixmap bookPicture(const QSize &size, qreal devicePixelRatio = 1.0);

// The application's icon once the program has set one, else the book.
QIcon dialogWindowIcon();

} // namespace dialogs
