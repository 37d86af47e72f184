#include "input/unicodecopy.h"

#include "input/krutidevconvert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

QString selectedText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->selectedText();
    if (auto *lines = qobject_cast<const QPlainTextEdit *>(box)) {
        QString text = lines->textCursor().selectedText();
        // A text cursor marks line ends with the paragraph separator.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return text;
    }
    return QString();
}

// Removes the selection of an editable box, as cutting does.
void removeSelection(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        if (!line->isReadOnly())
            line->insert(QString());
    } else if (auto *lines = qobject_cast<QPlainTextEdit *>(box)) {
        if (!lines->isReadOnly())
            lines->textCursor().removeSelectedText();
    }
}

} // namespace

UnicodeCopy::UnicodeCopy(QObject *parent) : QObject(parent) {}

QString UnicodeCopy::krutiDevMimeType()
{
    return QStringLiteral("application/x-nivra-krutidev");
}

UnicodeCopy *UnicodeCopy::install(QWidget *box)
{
    auto *copy = new UnicodeCopy(box);
    box->installEventFilter(copy);
    return copy;
}

QMimeData *UnicodeCopy::mimeDataFor(const QString &kruti)
{
    auto *data = new QMimeData;
    data->setText(KrutiDevToUnicode(kruti));
    data->setData(krutiDevMimeType(), kruti.toUtf8());
    return data;
}

bool UnicodeCopy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool cut = key->matches(QKeySequence::Cut);
    if (!cut && !key->matches(QKeySequence::Copy))
        return false;
    auto *box = static_cast<QWidget *>(watched);
    const QString kruti = selectedText(box);
    if (kruti.isEmpty())
        return false;
    QGuiApplication::clipboard()->setMimeData(mimeDataFor(kruti));
    if (cut)
        removeSelection(box);
    event->accept();
    return true;
}
