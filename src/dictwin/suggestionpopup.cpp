// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/suggestionpopup.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace nivra {

SuggestionPopup::SuggestionPopup(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("suggestions"));
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xF0));
    pal.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    setPalette(pal);

    m_caption = new QLabel(QStringLiteral("Did you mean"), this);
    m_caption->setContentsMargins(4, 2, 4, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("suggestionList"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setAccessibleName(QStringLiteral("Did you mean"));
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { take(m_list->row(item)); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_list);
    hide();
}

void SuggestionPopup::showWords(const QStringList &words, const QList<int> &items, const QWidget *anchor,
                                const QFont &font)
{
    if (words.isEmpty() || !anchor) {
        close();
        return;
    }
    if (words != this->words() || font != m_list->font()) {
        m_list->setFont(font);
        m_list->clear();
        for (const QString &word : words) {
            auto *item = new QListWidgetItem(word, m_list);
            if (m_readable)
                item->setData(Qt::AccessibleTextRole, m_readable(word));
        }
    }
    m_items = items;
    m_list->setCurrentRow(-1);
    const int rowHeight = m_list->sizeHintForRow(0);
    m_list->setFixedHeight(rowHeight * int(words.size()) + 2);
    const QPoint below = anchor->mapTo(parentWidget(), QPoint(0, anchor->height()));
    setGeometry(below.x(), below.y(), anchor->width(), sizeHint().height());
    raise();
    show();
}

void SuggestionPopup::close()
{
    hide();
    m_items.clear();
}

QStringList SuggestionPopup::words() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

int SuggestionPopup::currentRow() const
{
    return isVisible() ? m_list->currentRow() : -1;
}

bool SuggestionPopup::handleKey(const QKeyEvent *key)
{
    if (!isVisible() || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    const int rows = m_list->count();
    switch (key->key()) {
    case Qt::Key_Down:
        m_list->setCurrentRow(qMin(m_list->currentRow() + 1, rows - 1));
        return true;
    case Qt::Key_Up:
        if (m_list->currentRow() >= 0)
            m_list->setCurrentRow(m_list->currentRow() - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter takes a chosen word; with none chosen it goes on as always.
        if (m_list->currentRow() < 0)
            return false;
        take(m_list->currentRow());
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

void SuggestionPopup::take(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    const int item = m_items.at(row);
    close();
    emit taken(item);
}

} // namespace nivra
