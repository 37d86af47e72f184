// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QMimeData;
class QWidget;

// Text copied or cut from a box that holds Kruti Dev text leaves the program
// as Unicode Devanagari (text/plain), which other programs can read; the
// Kruti Dev text travels alongside under the program's own type, so that a
// paste into one of its own Hindi boxes gets back exactly what was copied.
// Covers the copy and cut keys, the context menu's Copy and Cut (the menu a
// box's paste converter patches too), under X11 the primary selection, on
// QLineEdit and QPlainTextEdit, and the selection dragged out of a
// multi-line box (line edits do not drag). A drag always copies: the words
// stay where they were.
class UnicodeCopy : public QObject {
    Q_OBJECT
public:
    explicit UnicodeCopy(QObject *parent = nullptr);

    // The MIME type of the Kruti Dev text (UTF-8 of its characters).
    static QString krutiDevMimeType();

    // Installs a converter owned by box.
    static UnicodeCopy *install(QWidget *box);

    // The clipboard data for a piece of Kruti Dev text.
    static QMimeData *mimeDataFor(const QString &kruti);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void offerSelection(QWidget *box);
    bool dragEvent(QWidget *box, QEvent *event);

    QPoint m_pressedAt{-1, -1}; // a left press inside the selection, or none
};
