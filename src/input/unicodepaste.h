// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QMenu;
class QWidget;

// Hindi boxes hold Kruti Dev text only. Text that reaches one from outside
// as Unicode Devanagari (copied from a web page, say) is inserted as its
// Kruti Dev spelling; anything else, Kruti Dev text included, is inserted as
// the box would insert it anyway. Covers the paste keys, the context menu,
// the X11 middle-button paste and drag and drop, on QLineEdit,
// QPlainTextEdit and QTextEdit.
//
// A search box also takes what arrives without the blanks and line breaks
// around it (Trim): a word copied from a web page must be found.
class UnicodePaste : public QObject {
    Q_OBJECT
public:
    enum Option { ConvertDevanagari = 1, Trim = 2 };

    explicit UnicodePaste(QObject *parent = nullptr, int options = ConvertDevanagari);

    // Installs a converter owned by box.
    static UnicodePaste *install(QWidget *box, int options = ConvertDevanagari);

    // What the box inserts for text from outside, by this converter's options.
    QString textForBox(const QString &text) const;

    // Makes the paste of a box's standard context menu insert what this
    // converter would.
    void patchMenu(QMenu *menu, QWidget *box) const;

    // What a Hindi box inserts for text from outside: the Kruti Dev spelling
    // of Unicode Devanagari without the characters Kruti Dev cannot hold, or
    // the text itself when it holds no Devanagari.
    static QString textForHindiBox(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the box would insert the text otherwise than it stands.
    bool changes(const QString &text) const { return textForBox(text) != text; }
    void paste(QWidget *box, int clipboardMode) const;

    int m_options;
};
