#pragma once

#include <QPixmap>

namespace dialogs {

// The picture beside the author's name: an open book with a pen, drawn here
// rather than shipped as an image file, so it scales cleanly to any size.
QPixmap authorPicture(const QSize &size, qreal devicePixelRatio = 1.0);

} // namespace dialogs
