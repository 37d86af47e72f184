// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/informationwindows.h"

#include "dialogs/frmaboutauthor.h"
#include "dialogs/frmaboutdict.h"
#include "dialogs/frmcontact.h"

namespace {

template <typename Window, typename Make>
Window *showOnce(QPointer<Window> &slot, Make make)
{
    if (!slot)
        slot = make();
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

} // namespace

InformationWindows &InformationWindows::instance()
{
    static InformationWindows windows;
    return windows;
}

void InformationWindows::setWordCountSource(WordCountSource source)
{
    m_wordCounts = std::move(source);
}

void InformationWindows::refreshWordCounts()
{
    if (m_aboutDict)
        m_aboutDict->setWordCounts(m_wordCounts ? m_wordCounts() : std::nullopt);
}

frmaboutdict *InformationWindows::showAboutDictionary()
{
    return showOnce(m_aboutDict, [this] { return new frmaboutdict(m_wordCounts); });
}

frmaboutauthor *InformationWindows::showAboutAuthor(const QWidget *owner)
{
    return showOnce(m_aboutAuthor, [owner] { return new frmaboutauthor(owner); });
}

frmcontact *InformationWindows::showContact()
{
    return showOnce(m_contact, [] { return new frmcontact; });
}
