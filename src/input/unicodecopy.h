#pragma once

#include <QObject>

class QMimeData;
class QWidget;

// Text copied or cut from a box that holds Kruti Dev text leaves the program
// as Unicode Devanagari (text/plain), which other programs can read; the
// Kruti Dev text travels alongside under the program's own type, so that a
// paste into one of its own Hindi boxes gets back exactly what was copied.
// Covers the copy and cut keys, the context menu's Copy and Cut (the menu a
// box's paste converter patches too) and, under X11, the primary selection,
// on QLineEdit and QPlainTextEdit.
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
};
