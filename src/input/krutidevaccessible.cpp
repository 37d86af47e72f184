// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/krutidevaccessible.h"
#include "input/boxedit.h"
#include "input/krutidevconvert.h"
#include "input/unicodepaste.h"
#include "shell/appfonts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVector>

namespace nivra {

namespace {

const char kKrutiDevBox[] = "nivraKrutiDevBox";

// A box's Kruti Dev text in Unicode, and where each of its positions falls
// there. Words are converted one by one, so a position inside a word maps
// through that word alone.
struct UnicodeView {
    QString kruti;
    QString unicode;
    QVector<int> unicodeAt; // for each Kruti Dev position 0 .. size

    explicit UnicodeView(const QString &text, bool isKrutiDev = true) : kruti(text)
    {
        unicodeAt.reserve(text.size() + 1);
        if (!isKrutiDev) {
            // Plain text for the while: read as it stands.
            unicode = text;
            for (int k = 0; k <= text.size(); ++k)
                unicodeAt << k;
            return;
        }
        qsizetype i = 0;
        while (i < text.size()) {
            qsizetype end = i;
            if (text.at(i).isSpace()) {
                ++end;
                unicodeAt << int(unicode.size());
                unicode += text.at(i);
            } else {
                while (end < text.size() && !text.at(end).isSpace())
                    ++end;
                const QString word = text.mid(i, end - i);
                const QString converted = KrutiDevToUnicode(word);
                // Kept in order: a piece drawn before its letter (the i-sign)
                // has no place of its own ahead of it.
                qsizetype last = 0;
                for (qsizetype k = 0; k < word.size(); ++k) {
                    const qsizetype at = k == 0 ? 0 : KrutiDevToUnicode(word.left(k)).size();
                    last = qMax(last, qMin(at, converted.size()));
                    unicodeAt << int(unicode.size() + last);
                }
                unicode += converted;
            }
            i = end;
        }
        unicodeAt << int(unicode.size());
    }

    int toUnicode(int position) const { return unicodeAt.value(qBound(0, position, int(kruti.size())), 0); }

    // The first Kruti Dev position at or after a Unicode one.
    int toKruti(int position) const
    {
        const auto found = std::lower_bound(unicodeAt.cbegin(), unicodeAt.cend(), position);
        return found == unicodeAt.cend() ? int(kruti.size()) : int(found - unicodeAt.cbegin());
    }
};

class KrutiDevBoxAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit KrutiDevBoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !state().readOnly)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return view().unicode;
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const bool readOnly = lineEdit() ? lineEdit()->isReadOnly() : plainEdit()->isReadOnly();
        s.editable = !readOnly;
        s.readOnly = readOnly;
        s.multiLine = plainEdit() != nullptr;
        s.selectableText = true;
        return s;
    }

    // ----- the text interface, in Unicode positions -----
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        int start = 0, end = 0;
        if (selectionIndex != 0 || !krutiSelection(&start, &end))
            return;
        const UnicodeView v = view();
        *startOffset = v.toUnicode(start);
        *endOffset = v.toUnicode(end);
    }
    int selectionCount() const override
    {
        int start = 0, end = 0;
        return krutiSelection(&start, &end) ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            setKrutiSelection(krutiCursor(), krutiCursor());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const UnicodeView v = view();
        setKrutiSelection(v.toKruti(startOffset), v.toKruti(endOffset));
    }
    int cursorPosition() const override { return view().toUnicode(krutiCursor()); }
    void setCursorPosition(int position) override
    {
        const int at = view().toKruti(position);
        setKrutiSelection(at, at);
    }
    QString text(int startOffset, int endOffset) const override
    {
        return view().unicode.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(view().unicode.size()); }
    QRect characterRect(int offset) const override
    {
        const UnicodeView v = view();
        const int from = v.toKruti(offset);
        const int to = qMax(from + 1, v.toKruti(offset + 1));
        QRect local;
        if (QLineEdit *edit = lineEdit()) {
            const QFontMetrics metrics(edit->font());
            const QRect contents = edit->contentsRect();
            const int x = contents.left() + 2 + metrics.horizontalAdvance(v.kruti.left(from));
            local = QRect(x, contents.top(), metrics.horizontalAdvance(v.kruti.mid(from, to - from)), contents.height());
            return QRect(edit->mapToGlobal(local.topLeft()), local.size());
        }
        QPlainTextEdit *edit = plainEdit();
        QTextCursor cursor(edit->document());
        cursor.setPosition(qMin(from, edit->document()->characterCount() - 1));
        const QRect start = edit->cursorRect(cursor);
        cursor.setPosition(qMin(to, edit->document()->characterCount() - 1));
        const QRect end = edit->cursorRect(cursor);
        local = QRect(start.topLeft(), QSize(qMax(1, end.left() - start.left()), start.height()));
        return QRect(edit->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        int at = 0;
        if (QLineEdit *edit = lineEdit()) {
            at = edit->cursorPositionAt(edit->mapFromGlobal(point));
        } else {
            QPlainTextEdit *plain = plainEdit();
            at = plain->cursorForPosition(plain->viewport()->mapFromGlobal(point)).position();
        }
        return view().toUnicode(at);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        setSelection(0, startIndex, endIndex);
        if (QPlainTextEdit *edit = plainEdit())
            edit->ensureCursorVisible();
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // ----- the editable text interface: Unicode in, Kruti Dev in the box -----
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (state().readOnly)
            return;
        const UnicodeView v = view();
        boxedit::replaceRange(widget(), v.toKruti(startOffset), v.toKruti(endOffset), UnicodePaste::textForHindiBox(text));
    }

private:
    QLineEdit *lineEdit() const { return qobject_cast<QLineEdit *>(widget()); }
    QPlainTextEdit *plainEdit() const { return qobject_cast<QPlainTextEdit *>(widget()); }

    UnicodeView view() const
    {
        return UnicodeView(lineEdit() ? lineEdit()->text() : plainEdit()->toPlainText(),
                           boxedit::holdsKrutiDev(widget()));
    }
    int krutiCursor() const
    {
        return lineEdit() ? lineEdit()->cursorPosition() : plainEdit()->textCursor().position();
    }
    bool krutiSelection(int *start, int *end) const
    {
        if (QLineEdit *edit = lineEdit()) {
            if (!edit->hasSelectedText())
                return false;
            *start = edit->selectionStart();
            *end = edit->selectionEnd();
            return true;
        }
        const QTextCursor cursor = plainEdit()->textCursor();
        *start = cursor.selectionStart();
        *end = cursor.selectionEnd();
        return cursor.hasSelection();
    }
    void setKrutiSelection(int anchor, int position)
    {
        if (QLineEdit *edit = lineEdit()) {
            edit->setSelection(anchor, position - anchor);
            return;
        }
        QPlainTextEdit *edit = plainEdit();
        const int last = edit->document()->characterCount() - 1;
        QTextCursor cursor(edit->document());
        cursor.setPosition(qBound(0, anchor, last));
        cursor.setPosition(qBound(0, position, last), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
};

QAccessibleInterface *krutiDevBoxFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType() || !object->property(kKrutiDevBox).toBool())
        return nullptr;
    if (qobject_cast<QLineEdit *>(object) || qobject_cast<QPlainTextEdit *>(object))
        return new KrutiDevBoxAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

bool IsKrutiDevFont(const QFont &font)
{
    const QString family = font.family();
    return family.compare(QLatin1String("Kruti Dev 010"), Qt::CaseInsensitive) == 0
           || family.compare(QLatin1String(kLegacyHindiFamily), Qt::CaseInsensitive) == 0;
}

void ExposeKrutiDevBox(QWidget *box)
{
    static const bool installed = [] {
        QAccessible::installFactory(krutiDevBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
    box->setProperty(kKrutiDevBox, true);
}

void NameKrutiDevCaptions(QWidget *root)
{
    const auto name = [](QWidget *widget, const QString &caption) {
        if (!caption.isEmpty() && IsKrutiDevFont(widget->font()))
            widget->setAccessibleName(KrutiDevToUnicode(caption));
    };
    for (QLabel *label : root->findChildren<QLabel *>())
        name(label, label->text());
    // A button's caption marks its access key with '&' ("&&" is the sign).
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        const QString text = button->text();
        QString caption;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            caption += text.at(i);
        }
        name(button, caption);
    }
}

} // namespace nivra
