#pragma once

#include <QObject>

class QWidget;

// Hindi boxes hold Kruti Dev text only. Text that reaches one from outside
// as Unicode Devanagari (copied from a web page, say) is inserted as its
// Kruti Dev spelling; anything else, Kruti Dev text included, is inserted as
// the box would insert it anyway. Covers the paste keys, the context menu,
// the X11 middle-button paste and drag and drop, on QLineEdit,
// QPlainTextEdit and QTextEdit.
class UnicodePaste : public QObject {
    Q_OBJECT
public:
    explicit UnicodePaste(QObject *parent = nullptr);

    // Installs a converter owned by box.
    static UnicodePaste *install(QWidget *box);

    // What a Hindi box inserts for text from outside: the Kruti Dev spelling
    // of Unicode Devanagari without the characters Kruti Dev cannot hold, or
    // the text itself when it holds no Devanagari.
    static QString textForHindiBox(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
