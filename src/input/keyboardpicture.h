// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/accessiblekeys.h"
#include "input/chartkeys.h"

#include <QWidget>

// A keyboard drawn from its chart keys: each key shows its name small in the
// corner and, large, the Kruti Dev code it gives, in "Kruti Dev 010". Keys
// that give nothing in the chart's mode are drawn greyed. Hovering a key
// tells in a tooltip what it gives, in Unicode Devanagari.
class KeyboardPicture : public QWidget, public AccessibleKeys
{
    Q_OBJECT

public:
    KeyboardPicture(nivra::KeyboardChart chart, bool withShift, QWidget *parent = nullptr);

    const QVector<nivra::ChartKey> &keys() const { return m_keys; }

    // Where key `index` is drawn, in widget pixels.
    QRect keyRect(int index) const;
    // The key under a point, or -1.
    int keyAt(const QPoint &point) const;
    // What a key gives, in words and Unicode Devanagari (its tooltip and
    // what a screen reader says); empty for a key that types nothing.
    QString describeKey(int index) const;

    QSize sizeHint() const override;

    // Screen readers read the chart key by key.
    int accessibleKeyCount() const override { return int(m_keys.size()); }
    QRect accessibleKeyRect(int index) const override { return keyRect(index); }
    QString accessibleKeyName(int index) const override;
    int accessibleKeyAt(const QPoint &position) const override { return keyAt(position); }
    QAccessible::Role accessibleKeyRole() const override { return QAccessible::StaticText; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutKeys() const;
    void paintKey(QPainter &painter, const nivra::ChartKey &key, const QRect &rect) const;

    QVector<nivra::ChartKey> m_keys;
    QVector<int> m_rowStart; // index of each row's first key, plus one past the end
    bool m_withShift;

    // Laid out for the widget's size when first needed at that size.
    mutable QSize m_laidOutSize;
    mutable QVector<QRect> m_keyRects;
    mutable QPoint m_origin; // top left of the keyboard
    mutable QRect m_board;   // the whole keyboard
    mutable int m_unit = 0;  // pixels per key unit
    mutable QFont m_codeFont;
    mutable QFont m_legendFont;
};
