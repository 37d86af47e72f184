// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QInputMethodEvent;
class QInputMethodQueryEvent;
class QKeyEvent;
class QWidget;

// Hindi typed the usual Linux way into a box that holds Kruti Dev text:
// Devanagari committed by an input method (IBus, Fcitx) or carried by the
// key events of a Devanagari keyboard layout.
//
// Kruti Dev keeps glyph pieces in visual order, so a letter cannot simply be
// appended: the i-sign typed after its consonant is drawn before it, a
// virama turns the consonant before it into a half form, a reph moves behind
// its syllable. The word around the caret is therefore taken to Unicode, the
// new text spliced in at the caret's place there, and the word spelt back in
// Kruti Dev as a paste would spell it; the caret goes after the syllable
// that took the insert. The Unicode of the word last typed is remembered, so
// a syllable in the middle of being typed (a bare virama, a lone reph) never
// has to survive a round trip through its Kruti Dev spelling.
//
// Text being composed (pre-edit) is shown in the box in Kruti Dev. Input
// method queries about the text around the caret are answered in Unicode,
// with Unicode positions, as an input method expects.
//
// Install it after the box's key translator, so that a Devanagari key never
// reaches the key rules, which know only Latin keys.
class DevanagariInput : public QObject {
    Q_OBJECT
public:
    explicit DevanagariInput(QObject *parent = nullptr);

    // Installs an instance owned by box (a QLineEdit or QPlainTextEdit).
    static DevanagariInput *install(QWidget *box);

    // Inserts Unicode text at the box's caret, replacing its selection and,
    // for an input method's replacement, `removeBefore` characters before
    // the caret and `removeAfter` after it (Unicode characters). The change
    // reaches the box as an edit: its change signals fire, one undo step.
    void insert(QWidget *box, const QString &unicode, int removeBefore = 0, int removeAfter = 0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QWidget *box, QKeyEvent *event);
    bool handleInputMethod(QWidget *box, QInputMethodEvent *event);
    bool answerQuery(QWidget *box, QInputMethodQueryEvent *event);
    void showPreedit(QWidget *box, const QString &unicode);

    // The box's text and caret as this filter last left them, with the
    // Unicode of the word being typed and where the caret stands in it.
    struct LastWord {
        QString boxText;
        int boxCaret = -1;
        int wordStart = 0;   // in the box's text
        QString unicode;     // the word
        int unicodeCaret = 0;
    } m_last;
    bool m_preeditShown = false;
    bool m_forwarding = false;
};
