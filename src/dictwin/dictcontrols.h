// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class OnScreenKeyboard;

namespace nivra {

class ClickablePicture;
class GradientListBox;
struct DictProfile;

// The controls of a dictionary window's heading and lookup panel, laid out
// in twips from the window's profile. The window owns them through Qt's
// parent chain; this only keeps the pointers by their design names.
struct DictControls
{
    QLabel *lblhead = nullptr;
    QWidget *Ganesha1 = nullptr;
    ClickablePicture *lblimageadd = nullptr;
    ClickablePicture *lblImage2 = nullptr;
    QFrame *framedbloading = nullptr;
    QFrame *frmmain = nullptr;
    QLabel *lbllist = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtsearch = nullptr;
    GradientListBox *cmbmain = nullptr;
    QPlainTextEdit *lbltrans2 = nullptr;
    QPlainTextEdit *lblzoom2 = nullptr;
    QLineEdit *txtwordno = nullptr;
    QList<QRadioButton *> options;

    // The add panel, the edit panel and the editing keyboard below them.
    // A Hindi or English entry box is a line edit or, where the window
    // gives it several lines, a plain text edit: see entrybox.h.
    QFrame *frameaddword = nullptr;
    QLineEdit *txtNo = nullptr;
    QWidget *txthindiword = nullptr;
    QWidget *txtengword = nullptr;
    QPushButton *cmdsave = nullptr;
    QPushButton *cmdcancel = nullptr;
    QFrame *frameeditword = nullptr;
    QLineEdit *txteditno = nullptr;
    QWidget *txtedithindi = nullptr;
    QWidget *txtediteng = nullptr;
    QPushButton *cmdupdate = nullptr;
    QPushButton *cmdeditcancel = nullptr;
    // The on-screen keyboards: the lookup one (Hindi window only, inside
    // frmmain) and the editing one below the panels.
    OnScreenKeyboard *frakeyboard = nullptr;
    OnScreenKeyboard *frakeyboard1 = nullptr;
};

// Builds the controls inside the window's central widget.
DictControls buildDictControls(QWidget *client, const DictProfile &profile);

} // namespace nivra
