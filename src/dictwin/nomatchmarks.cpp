// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/nomatchmarks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace nivra {

namespace {

const QColor kNoMatchTint(0xFF, 0xE1, 0xE1);
const QColor kNoteColour(0x80, 0x00, 0x00);
const QColor kGreyedText(0x80, 0x80, 0x80);

QLabel *note(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(8);
    font.setItalic(true);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kNoteColour);
    label->setPalette(pal);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    label->hide();
    return label;
}

} // namespace

NoMatchMarks::NoMatchMarks(QLineEdit *search, QPlainTextEdit *translation)
    : m_search(search)
    , m_translation(translation)
{
}

void NoMatchMarks::place()
{
    const QRect box = m_search->rect();
    m_searchNote->move(box.right() - m_searchNote->width() - 4, (box.height() - m_searchNote->height()) / 2);
    const QRect view = m_translation->viewport()->rect();
    m_translationNote->move(view.right() - m_translationNote->width() - 2,
                            view.bottom() - m_translationNote->height() - 2);
}

void NoMatchMarks::show(bool noMatch)
{
    if (noMatch == m_shown)
        return;
    m_shown = noMatch;
    if (noMatch) {
        // The notes are made when first needed: their font is one the
        // window does not otherwise load.
        if (!m_searchNote) {
            m_searchNote = note(m_search, QStringLiteral("noMatchNote"), QStringLiteral("no match"));
            m_translationNote = note(m_translation->viewport(), QStringLiteral("notTheWordNote"),
                                     QStringLiteral("not the word typed"));
        }
        m_searchPalette = m_search->palette();
        m_searchMargins = m_search->textMargins();
        m_translationPalette = m_translation->palette();
        QPalette tinted = m_searchPalette;
        tinted.setColor(QPalette::Base, kNoMatchTint);
        m_search->setPalette(tinted);
        m_search->setTextMargins(m_searchMargins + QMargins(0, 0, m_searchNote->width() + 6, 0));
        QPalette greyed = m_translationPalette;
        greyed.setColor(QPalette::Text, kGreyedText);
        m_translation->setPalette(greyed);
        place();
        m_searchNote->show();
        m_translationNote->show();
    } else {
        m_search->setPalette(m_searchPalette);
        m_search->setTextMargins(m_searchMargins);
        m_translation->setPalette(m_translationPalette);
        m_searchNote->hide();
        m_translationNote->hide();
    }
}

} // namespace nivra
