// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/onscreenkeyboard.h"
#include "input/krutidevconvert.h"
#include "shell/appfonts.h"
#include "shell/twips.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QFontMetricsF>
#include <QToolTip>

#include <cmath>

using nivra::KeyboardLayout;
using nivra::OnScreenKey;

namespace {

const QColor kCaptionColour(0, 0, 255);
const QColor kBorderColour(0, 0, 0);
// A press lights the key for a moment; at rest keys have no look of their own.
const QColor kFlashColour(255, 255, 255, 170);
constexpr int kFlashMs = 150;

QFont keyFont(const char *family, qreal points)
{
    QFont font(nivra::installedFamily(QString::fromLatin1(family)));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

OnScreenKeyboard::OnScreenKeyboard(KeyboardLayout layout, const QString &keyPrefix, QWidget *parent)
    : QFrame(parent)
    , m_layout(layout)
    , m_prefix(keyPrefix)
    , m_hindiFont(keyFont("Kruti Dev 010", 15.75))
    , m_englishFont(keyFont("Arial", 11.25))
{
    installAccessibleKeys();
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_flash.setSingleShot(true);
    m_flash.setInterval(kFlashMs);
    connect(&m_flash, &QTimer::timeout, this, [this] {
        const int was = m_flashed;
        m_flashed = 0;
        update(keyRect(was).toAlignedRect().adjusted(-1, -1, 1, 1));
    });
}

const OnScreenKey &OnScreenKeyboard::key(int number) const
{
    return nivra::onScreenKeys(m_layout).at(qBound(1, number, nivra::kOnScreenKeyCount) - 1);
}

qreal OnScreenKeyboard::snappedX(int twips) const
{
    const qreal ratio = devicePixelRatioF();
    return std::round(twips / nivra::twipsPerPixelX() * ratio) / ratio;
}

qreal OnScreenKeyboard::snappedY(int twips) const
{
    const qreal ratio = devicePixelRatioF();
    return std::round(twips / nivra::twipsPerPixelY() * ratio) / ratio;
}

QRectF OnScreenKeyboard::keyRect(int number) const
{
    if (number < 1 || number > nivra::kOnScreenKeyCount)
        return QRectF();
    // Laid out once for each screen scale the keyboard is shown at.
    if (m_rects.isEmpty() || m_rectsRatio != devicePixelRatioF()) {
        m_rectsRatio = devicePixelRatioF();
        m_rects.resize(nivra::kOnScreenKeyCount);
        for (int n = 1; n <= nivra::kOnScreenKeyCount; ++n) {
            const QRect &place = key(n).place;
            const qreal left = snappedX(place.left()), top = snappedY(place.top());
            m_rects[n - 1] = QRectF(left, top, snappedX(place.left() + place.width()) - left,
                                    snappedY(place.top() + place.height()) - top);
        }
    }
    return m_rects.at(number - 1);
}

int OnScreenKeyboard::keyAt(const QPointF &position) const
{
    for (int n = 1; n <= nivra::kOnScreenKeyCount; ++n) {
        if (keyRect(n).contains(position))
            return n;
    }
    return 0;
}

QString OnScreenKeyboard::describeKey(int number) const
{
    if (number < 1 || number > nivra::kOnScreenKeyCount)
        return QString();
    const OnScreenKey &k = key(number);
    switch (k.action) {
    case OnScreenKey::Backspace:
        return tr("Backspace: removes the last letter");
    case OnScreenKey::Delete:
        return tr("Del: empties the box");
    case OnScreenKey::Write:
        break;
    }
    if (k.text == QLatin1String(" "))
        return tr("Space");
    return KrutiDevToUnicode(k.text);
}

const QStaticText &OnScreenKeyboard::caption(int number) const
{
    if (m_captions.isEmpty()) {
        m_captions.resize(nivra::kOnScreenKeyCount);
        for (int n = 1; n <= nivra::kOnScreenKeyCount; ++n) {
            const OnScreenKey &k = key(n);
            QStaticText &text = m_captions[n - 1];
            text.setText(k.caption);
            text.setTextFormat(Qt::PlainText);
            text.setPerformanceHint(QStaticText::AggressiveCaching);
            text.prepare(QTransform(), k.englishCaption() ? m_englishFont : m_hindiFont);
        }
    }
    return m_captions.at(number - 1);
}

QPointF OnScreenKeyboard::captionOffset(int number) const
{
    if (m_captionOffsets.isEmpty()) {
        m_captionOffsets.resize(nivra::kOnScreenKeyCount);
        for (int n = 1; n <= nivra::kOnScreenKeyCount; ++n) {
            const OnScreenKey &k = key(n);
            const QFontMetricsF metrics(k.englishCaption() ? m_englishFont : m_hindiFont);
            // The ink of each glyph where the caption puts it (the string
            // measures give none for a glyph without advance).
            QRectF ink;
            qreal x = 0;
            for (QChar ch : k.caption) {
                ink |= metrics.boundingRect(ch).translated(x, 0);
                x += metrics.horizontalAdvance(ch);
            }
            // A static text is placed by its top left, a baseline ascent above.
            m_captionOffsets[n - 1] = -ink.center() - QPointF(0, metrics.ascent());
        }
    }
    return m_captionOffsets.at(number - 1);
}

void OnScreenKeyboard::press(int number)
{
    if (number < 1 || number > nivra::kOnScreenKeyCount)
        return;
    if (m_flashed && m_flashed != number)
        update(keyRect(m_flashed).toAlignedRect().adjusted(-1, -1, 1, 1));
    m_flashed = number;
    m_flash.start();
    update(keyRect(number).toAlignedRect().adjusted(-1, -1, 1, 1));
    emit keyPressed(number);
}

void OnScreenKeyboard::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_lastPress = event->timestamp();
    press(keyAt(event->position()));
}

// The second press of a double click is a press like any other: it arrives
// as a press followed by the double click of the same moment, which must not
// act again; alone, the double click stands for the press.
void OnScreenKeyboard::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->timestamp() != m_lastPress)
        press(keyAt(event->position()));
}

bool OnScreenKeyboard::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int number = keyAt(help->pos());
        if (number == 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), describeKey(number), this, keyRect(number).toAlignedRect());
        }
        return true;
    }
    return QFrame::event(event);
}

void OnScreenKeyboard::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRectF dirty(event->rect());
    // One device pixel per logical pixel of line, so lines stay sharp.
    const qreal ratio = devicePixelRatioF();
    const qreal line = std::max<qreal>(1.0, std::round(ratio)) / ratio;

    const QLine separator = nivra::onScreenKeyboardSeparator(m_layout);
    const qreal thick = 2 * line;
    const QRectF separatorRect = separator.dy() == 0
        ? QRectF(snappedX(separator.x1()), snappedY(separator.y1()), snappedX(separator.x2()) - snappedX(separator.x1()), thick)
        : QRectF(snappedX(separator.x1()), snappedY(separator.y1()), thick, snappedY(separator.y2()) - snappedY(separator.y1()));
    if (separatorRect.intersects(dirty))
        painter.fillRect(separatorRect, kBorderColour);

    for (int n = 1; n <= nivra::kOnScreenKeyCount; ++n) {
        const QRectF r = keyRect(n);
        if (!r.intersects(dirty))
            continue;
        const OnScreenKey &k = key(n);
        if (n == m_flashed)
            painter.fillRect(r, kFlashColour);
        painter.fillRect(QRectF(r.left(), r.top(), r.width(), line), kBorderColour);
        painter.fillRect(QRectF(r.left(), r.bottom() - line, r.width(), line), kBorderColour);
        painter.fillRect(QRectF(r.left(), r.top(), line, r.height()), kBorderColour);
        painter.fillRect(QRectF(r.right() - line, r.top(), line, r.height()), kBorderColour);
        painter.setFont(k.englishCaption() ? m_englishFont : m_hindiFont);
        painter.setPen(kCaptionColour);
        painter.drawStaticText(r.center() + captionOffset(n), caption(n));
    }
}
