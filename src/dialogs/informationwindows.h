// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/productinfo.h"

#include <QPointer>

class QWidget;
class frmaboutdict;
class frmaboutauthor;
class frmcontact;

// The three information windows of the program, each open at most once. The
// menu commands of both dictionary windows show them through this object:
//
//   InformationWindows::instance().setWordCountSource([&store] { ... });
//   InformationWindows::instance().showAboutDictionary();
//
// Showing a window that is already open brings it to the front and lets its
// timer run on; once closed, showing it again opens a fresh one.
class InformationWindows
{
public:
    static InformationWindows &instance();

    void setWordCountSource(WordCountSource source);
    // Called after a word is added, so an open "About Dictionary" stays true.
    void refreshWordCounts();

    frmaboutdict *showAboutDictionary();
    frmaboutauthor *showAboutAuthor(const QWidget *owner = nullptr);
    frmcontact *showContact();

private:
    WordCountSource m_wordCounts;
    QPointer<frmaboutdict> m_aboutDict;
    QPointer<frmaboutauthor> m_aboutAuthor;
    QPointer<frmcontact> m_contact;
};
