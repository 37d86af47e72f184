// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/accessiblekeys.h"
#include "input/onscreenkeys.h"

#include <QFrame>
#include <QStaticText>
#include <QTimer>

// An on-screen Hindi keyboard: the 93 keys of a layout drawn as captioned
// boxes on the keyboard's frame. A key acts once on every mouse-button press
// (any button, no repeat while held) by raising keyPressed; what the key
// does to a box is the window's business. The keyboard never takes the
// focus, so the box being typed into keeps it.
//
// Keys are laid out in twips and drawn on whole device pixels, so they stay
// crisp at any screen scale. Each key's tooltip and accessible name give
// what it writes in Unicode Devanagari; a press flashes the key briefly.
class OnScreenKeyboard : public QFrame, public AccessibleKeys {
    Q_OBJECT
public:
    // keyPrefix: "k" or "bk", the start of every key's name.
    OnScreenKeyboard(nivra::KeyboardLayout layout, const QString &keyPrefix, QWidget *parent = nullptr);

    nivra::KeyboardLayout layout() const { return m_layout; }
    const nivra::OnScreenKey &key(int number) const;
    // "k7", "bk7".
    QString keyName(int number) const { return m_prefix + QString::number(number); }
    // Where key `number` is drawn, in the widget's (logical) pixels.
    QRectF keyRect(int number) const;
    // The key under a point, or 0.
    int keyAt(const QPointF &position) const;
    // What the key does, in words and Unicode Devanagari.
    QString describeKey(int number) const;
    // The key being flashed after a press, or 0.
    int flashedKey() const { return m_flashed; }

    // Screen readers read and press the keys one by one.
    int accessibleKeyCount() const override { return nivra::kOnScreenKeyCount; }
    QRect accessibleKeyRect(int index) const override { return keyRect(index + 1).toAlignedRect(); }
    QString accessibleKeyName(int index) const override { return describeKey(index + 1); }
    int accessibleKeyAt(const QPoint &position) const override { return keyAt(position) - 1; }
    QAccessible::Role accessibleKeyRole() const override { return QAccessible::Button; }
    void pressAccessibleKey(int index) override { press(index + 1); }

Q_SIGNALS:
    void keyPressed(int number);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void press(int number);
    // Where a key's caption is drawn from its key's centre: Kruti Dev
    // captions are glyph pieces (a vowel sign, a half letter) whose advances
    // say nothing of where their ink is, so the ink is centred.
    QPointF captionOffset(int number) const;
    // A key's caption laid out once.
    const QStaticText &caption(int number) const;
    // Twips to logical pixels, rounded to whole device pixels.
    qreal snappedX(int twips) const;
    qreal snappedY(int twips) const;

    nivra::KeyboardLayout m_layout;
    QString m_prefix;
    QFont m_hindiFont;
    QFont m_englishFont;
    // By key, made when first needed.
    mutable QVector<QPointF> m_captionOffsets;
    mutable QVector<QStaticText> m_captions;
    mutable QVector<QRectF> m_rects;
    mutable qreal m_rectsRatio = 0;
    int m_flashed = 0;
    quint64 m_lastPress = 0; // when the last press came, to know its double click
    QTimer m_flash;
};
