// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

#include <functional>

class QKeyEvent;
class QLabel;
class QListWidget;

namespace nivra {

// "Did you mean": a few headwords near the word typed, in a small list that
// lies under the search box without ever taking the keyboard. The search
// box hands it Down, Up, Enter and Escape while it shows; a click or Enter
// takes a word.
class SuggestionPopup : public QFrame
{
    Q_OBJECT

public:
    explicit SuggestionPopup(QWidget *parent);

    // How a headword reads to a screen reader (Devanagari for Kruti Dev).
    void setReadable(std::function<QString(const QString &)> readable) { m_readable = std::move(readable); }

    // Shows the words (list items `items`) just below `anchor`, as wide as
    // it, in `font`; hides when there are none.
    void showWords(const QStringList &words, const QList<int> &items, const QWidget *anchor, const QFont &font);
    void close();
    bool isShown() const { return isVisible(); }
    QStringList words() const;
    // The row chosen with Down and Up; -1 for none.
    int currentRow() const;

    // A key of the search box: true when the popup used it.
    bool handleKey(const QKeyEvent *key);

signals:
    // The word of list item `item` was taken.
    void taken(int item);

private:
    void take(int row);

    QLabel *m_caption = nullptr;
    QListWidget *m_list = nullptr;
    QList<int> m_items;
    std::function<QString(const QString &)> m_readable;
};

} // namespace nivra
