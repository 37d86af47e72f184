// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keyboardpicture.h"

#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>

using nivra::ChartKey;

namespace {

const QColor kCaseColour(0xB0, 0x8A, 0x62);
const QColor kKeyFace(0xFF, 0xFD, 0xF7);
const QColor kIdleKeyFace(0xE9, 0xD8, 0xC4);
const QColor kHeldKeyFace(0xFF, 0xC0, 0x80);
const QColor kKeyEdge(0x7A, 0x5C, 0x40);
const QColor kLegendColour(0x5A, 0x4A, 0x3A);
const QColor kIdleLegendColour(0x8C, 0x7A, 0x68);
const QColor kCodeColour(0x80, 0x00, 0x00);

// Pixels between neighbouring keys and around the keyboard.
constexpr int kGap = 2;

} // namespace

KeyboardPicture::KeyboardPicture(nivra::KeyboardChart chart, bool withShift, QWidget *parent)
    : QWidget(parent)
    , m_keys(nivra::chartKeys(chart, withShift))
    , m_withShift(withShift)
    , m_codeFont(QStringLiteral("Kruti Dev 010"))
{
    installAccessibleKeys();
    for (int i = 0; i < m_keys.size(); ++i) {
        if (i == 0 || m_keys[i].place.top() != m_keys[i - 1].place.top())
            m_rowStart << i;
    }
    m_rowStart << int(m_keys.size());
}

QSize KeyboardPicture::sizeHint() const
{
    const QSizeF units = nivra::chartKeyboardSize();
    return QSize(int(units.width() * 39), int(units.height() * 37));
}

QRect KeyboardPicture::keyRect(int index) const
{
    layoutKeys();
    return index >= 0 && index < m_keyRects.size() ? m_keyRects[index] : QRect();
}

int KeyboardPicture::keyAt(const QPoint &point) const
{
    layoutKeys();
    if (m_unit <= 0 || point.y() < m_origin.y() || point.x() < m_origin.x())
        return -1;
    // Rows are all one unit high; only the keys of the row under the point
    // need looking at.
    const int row = (point.y() - m_origin.y()) / m_unit;
    if (row + 1 >= m_rowStart.size())
        return -1;
    for (int i = m_rowStart[row]; i < m_rowStart[row + 1]; ++i) {
        if (m_keyRects[i].contains(point))
            return i;
    }
    return -1;
}

void KeyboardPicture::layoutKeys() const
{
    // A hidden widget gets its resize event only when shown; the size it has
    // now is the one to lay out for.
    if (size() == m_laidOutSize)
        return;
    m_laidOutSize = size();
    const QSizeF units = nivra::chartKeyboardSize();
    const int room = qMax(0, qMin(int((width() - 2 * kGap) / units.width()),
                                  int((height() - 2 * kGap) / units.height())));
    m_unit = room;
    const QSize board(int(std::lround(units.width() * m_unit)), int(std::lround(units.height() * m_unit)));
    m_origin = QPoint((width() - board.width()) / 2, (height() - board.height()) / 2);
    m_board = QRect(m_origin, board);

    m_keyRects.clear();
    for (const ChartKey &key : m_keys) {
        // Edges rounded from unit positions, so neighbours share them exactly.
        const int left = int(std::lround(key.place.left() * m_unit));
        const int right = int(std::lround(key.place.right() * m_unit));
        const int top = int(std::lround(key.place.top() * m_unit));
        const int bottom = int(std::lround(key.place.bottom() * m_unit));
        m_keyRects << QRect(m_origin + QPoint(left, top), m_origin + QPoint(right, bottom))
                          .adjusted(kGap / 2, kGap / 2, -kGap + kGap / 2, -kGap + kGap / 2);
    }

    // The code font's line takes four fifths of a key's height, whatever the
    // font's own proportions; the name fits a small band along the top.
    QFont probe = m_codeFont;
    probe.setPixelSize(100);
    const qreal lineHeight = QFontMetricsF(probe).height();
    m_codeFont.setPixelSize(qMax(6, int(m_unit * 0.8 * 100 / qMax<qreal>(1.0, lineHeight))));
    m_codeFont.setBold(true);
    m_legendFont = font();
    m_legendFont.setPixelSize(qMax(6, m_unit / 4));
}

void KeyboardPicture::paintEvent(QPaintEvent *event)
{
    layoutKeys();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kCaseColour);
    painter.drawRoundedRect(QRectF(m_board).adjusted(-kGap / 2.0, -kGap / 2.0, kGap / 2.0, kGap / 2.0), 4, 4);

    // Only the rows the exposed area reaches are drawn.
    const QRect exposed = event->rect();
    const int firstRow = qMax(0, (exposed.top() - m_origin.y()) / qMax(1, m_unit));
    const int lastRow = qMin(int(m_rowStart.size()) - 2, (exposed.bottom() - m_origin.y()) / qMax(1, m_unit));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int i = m_rowStart[row]; i < m_rowStart[row + 1]; ++i) {
            if (m_keyRects[i].intersects(exposed))
                paintKey(painter, m_keys[i], m_keyRects[i]);
        }
    }
}

void KeyboardPicture::paintKey(QPainter &painter, const ChartKey &key, const QRect &rect) const
{
    const bool held = m_withShift && key.isShift;
    const bool gives = key.showsCode() || key.typed == ' ';
    painter.setPen(QPen(kKeyEdge, 1));
    painter.setBrush(held ? kHeldKeyFace : gives ? kKeyFace : kIdleKeyFace);
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    const int pad = qMax(2, m_unit / 12);
    const QRect inner = rect.adjusted(pad, pad / 2, -pad, -pad / 2);
    painter.setFont(m_legendFont);
    painter.setPen(gives || held ? kLegendColour : kIdleLegendColour);
    const QString legend = QFontMetrics(m_legendFont).elidedText(key.legend, Qt::ElideRight, inner.width());
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, legend);

    if (!key.showsCode())
        return;
    // Kruti Dev glyphs are pieces (a vowel sign, a half letter) with very
    // different advances and bearings, the signs with none at all: centre
    // the ink, not the advance, in the part of the key below and right of
    // the name. (The string measures give no ink for a glyph without
    // advance; the character measure does.)
    const QChar code = KrutiDevText::charForCode(quint8(key.code));
    const QString glyph(code);
    const QRectF ink = QFontMetricsF(m_codeFont).boundingRect(code);
    const QRectF area = QRectF(inner).adjusted(inner.width() * 0.2, QFontMetrics(m_legendFont).ascent() * 0.6, 0, 0);
    const QPointF baseline = area.center() - ink.center();
    painter.setFont(m_codeFont);
    painter.setPen(kCodeColour);
    painter.drawText(baseline, glyph);
}

bool KeyboardPicture::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_laidOutSize = QSize(); // the key names follow the widget's font
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = keyAt(help->pos());
        if (index < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), describeKey(index), this, m_keyRects[index]);
        }
        return true;
    }
    return QWidget::event(event);
}

QString KeyboardPicture::describeKey(int index) const
{
    if (index < 0 || index >= m_keys.size())
        return QString();
    const ChartKey &key = m_keys[index];
    if (key.typed == 0)
        return QString();
    if (key.typed == ' ')
        return tr("Space types a space");
    if (!key.showsCode())
        return tr("%1 types nothing in this mode").arg(key.legend);
    const QString kruti(KrutiDevText::charForCode(quint8(key.code)));
    return tr("%1 types %2").arg(key.legend, KrutiDevToUnicode(kruti));
}

QString KeyboardPicture::accessibleKeyName(int index) const
{
    const QString said = describeKey(index);
    return said.isEmpty() && index >= 0 && index < m_keys.size() ? m_keys[index].legend : said;
}
