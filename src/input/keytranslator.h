// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/keyrule.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QInputMethodEvent;
class QWidget;

// Applies a box's key rule to every character key before the box sees it:
// the box receives the replaced character, or nothing when the rule answers
// 0. Works on any widget that takes typed text from key events (line edits,
// multi-line boxes, the word list).
//
// Qt runs the most recently installed event filter first: install a
// window's own Enter/Escape handling after this filter so that it still
// sees those keys first, as the key-down handlers do.
class KeyTranslator : public QObject {
    Q_OBJECT
public:
    using ModeSource = std::function<InputMode()>;

    KeyTranslator(KeyRule rule, ModeSource mode, QObject *parent = nullptr);

    // Installs a translator owned by box.
    static KeyTranslator *install(QWidget *box, KeyRule rule, ModeSource mode);

    // Installs the translator the box table gives a box of a dictionary
    // window ("frmdict", "frmengdict"), found by the box's object name.
    // Returns nullptr, installing nothing, for a box whose keys are not
    // processed.
    static KeyTranslator *installForBox(QWidget *box, QStringView window, ModeSource mode);

    // The key code a character stands for: its Windows-1252 byte, or a
    // value above 255 for characters no byte carries.
    static int keyCodeFor(QChar ch);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool translateKey(QWidget *box, QKeyEvent *event);
    void translateCommit(QWidget *box, QInputMethodEvent *event);
    QString translated(QWidget *box, const QString &text) const;

    KeyRule m_rule;
    ModeSource m_mode;
    bool m_forwarding = false;
};
