// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/textboxes.h"

#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace nivra {

namespace {

// The whole translation of a box that shows it cut.
const char kWholeText[] = "nivraWholeTranslation";

} // namespace

// The text replaces the document's in place; the box's own setPlainText
// rebuilds the document and then selects all of it to reset its format,
// which lays the text out twice on every lookup. Most lookups while typing
// leave the word box as it was.
void setBoxText(QPlainTextEdit *box, const QString &text)
{
    QTextDocument *doc = box->document();
    if (doc->toPlainText() == text)
        return;
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false); // also forgets what there was to undo
    QTextCursor all(doc);
    // One edit block: the cursor skips working out its column in the old
    // text and again in the new, which lays each out.
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(text);
    all.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
    box->setTextCursor(QTextCursor(doc));
}

void showTranslation(QPlainTextEdit *box, const QString &text)
{
    if (text.size() <= kShownTranslationCharacters) {
        if (box->property(kWholeText).isValid()) {
            box->setProperty(kWholeText, QVariant());
            box->document()->clear();
        }
        setBoxText(box, text);
        return;
    }
    if (box->property(kWholeText).toString() == text)
        return;
    box->setProperty(kWholeText, text);
    setBoxText(box, text.left(kShownTranslationCharacters));
    // The note is in the program's font: the box's own may draw font codes.
    QTextDocument *doc = box->document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    QTextCharFormat note;
    note.setFont(QApplication::font());
    note.setForeground(box->palette().color(QPalette::PlaceholderText));
    end.insertText(QStringLiteral(" … (%1 more characters: Ctrl+A, Ctrl+C copies the whole text)")
                       .arg(text.size() - kShownTranslationCharacters),
                   note);
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
    box->setTextCursor(QTextCursor(doc));
}

QString wholeTranslation(const QPlainTextEdit *box)
{
    const QVariant whole = box->property(kWholeText);
    return whole.isValid() ? whole.toString() : box->toPlainText();
}

bool wholeCutTranslationSelected(const QPlainTextEdit *box)
{
    if (!box->property(kWholeText).isValid())
        return false;
    const QTextCursor cursor = box->textCursor();
    return cursor.selectionStart() == 0 && cursor.selectionEnd() >= box->document()->characterCount() - 1;
}

} // namespace nivra
