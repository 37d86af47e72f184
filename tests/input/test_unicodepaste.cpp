// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/krutidevtext.h"
#include "input/unicodecopy.h"
#include "input/unicodepaste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

QString kd(const char *bytes)
{
    return KrutiDevText::fromBytes(QByteArray(bytes));
}

// Opens the context menu of `target` and chooses the action whose caption
// starts with `caption`; false when there was none.
bool chooseFromContextMenu(QWidget *target, const QString &caption)
{
    bool triggered = false;
    QTimer::singleShot(0, target, [&triggered, caption] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(caption)) {
                action->trigger();
                triggered = true;
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(target, &event);
    return triggered;
}

} // namespace

class TestUnicodePaste : public QObject {
    Q_OBJECT
private slots:
    void textForHindiBox_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("unicode word") << QStringLiteral("कार्य") << QStringLiteral("dk;Z");
        QTest::newRow("unicode sentence")
            << QStringLiteral("राम, श्याम।") << QStringLiteral("jke] ';keA");
        QTest::newRow("kruti stays") << QStringLiteral("dk;Z") << QStringLiteral("dk;Z");
        QTest::newRow("kruti high codes stay") << kd("\xD8\xD1") << kd("\xD8\xD1");
        QTest::newRow("what kruti cannot hold is left out")
            << QStringLiteral("ॐ नमः") << QStringLiteral(" ue%");
        QTest::newRow("empty") << QString() << QString();
    }
    void textForHindiBox()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, inserted);
        QCOMPARE(UnicodePaste::textForHindiBox(pasted), inserted);
    }

    // A search box takes a word copied with blanks or line breaks around it
    // as the word alone, converted or not.
    void searchBoxesTakeTheWordWithoutWhatSurroundsIt_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("inserted");
        const int hindi = UnicodePaste::ConvertDevanagari | UnicodePaste::Trim;
        QTest::newRow("hindi search, unicode") << hindi << QStringLiteral(" \tकार्य\r\n") << QStringLiteral("dk;Z");
        QTest::newRow("hindi search, kruti") << hindi << QStringLiteral("\ndk;Z  ") << QStringLiteral("dk;Z");
        QTest::newRow("hindi search, inner blank stays") << hindi << QStringLiteral(" a b ") << QStringLiteral("a b");
        QTest::newRow("english search") << int(UnicodePaste::Trim) << QStringLiteral("  boat\n") << QStringLiteral("boat");
        QTest::newRow("hindi entry box keeps blanks") << int(UnicodePaste::ConvertDevanagari)
                                                     << QStringLiteral(" कार्य ") << QStringLiteral(" dk;Z ");
    }
    void searchBoxesTakeTheWordWithoutWhatSurroundsIt()
    {
        QFETCH(int, options);
        QFETCH(QString, pasted);
        QFETCH(QString, inserted);
        QLineEdit line;
        UnicodePaste::install(&line, options);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line.text(), inserted);

        // Dropped text goes the same way.
        QLineEdit target;
        UnicodePaste::install(&target, options);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        QMimeData data;
        data.setText(pasted);
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &drop);
        QCOMPARE(target.text(), inserted);
    }

    // Hindi copied or cut from a Kruti Dev box reaches other programs as
    // Devanagari, and a Hindi box of this program gets the Kruti Dev text
    // back exactly, even a spelling the conversion would not give back.
    void copiedHindiLeavesAsDevanagariAndComesBackExactly_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<bool>("cut");
        QTest::newRow("line edit, copy") << false << false;
        QTest::newRow("line edit, cut") << false << true;
        QTest::newRow("multi-line box, copy") << true << false;
        QTest::newRow("multi-line box, cut") << true << true;
    }
    void copiedHindiLeavesAsDevanagariAndComesBackExactly()
    {
        QFETCH(bool, multiLine);
        QFETCH(bool, cut);
        // "xr~" draws what the canonical "xR" draws: गत्.
        const QString kruti = QStringLiteral("xr~");
        QLineEdit line;
        QPlainTextEdit multi;
        QWidget *box = multiLine ? static_cast<QWidget *>(&multi) : static_cast<QWidget *>(&line);
        UnicodeCopy::install(box);
        if (multiLine) {
            multi.setPlainText(kruti);
            multi.selectAll();
        } else {
            line.setText(kruti);
            line.selectAll();
        }
        QTest::keyClick(box, cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("गत्"));
        QCOMPARE(multiLine ? multi.toPlainText() : line.text(), cut ? QString() : kruti);

        QLineEdit hindiBox;
        UnicodePaste::install(&hindiBox);
        QTest::keyClick(&hindiBox, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(hindiBox.text(), kruti);
    }

    void pasteKeyInsertsTheKrutiSpelling()
    {
        QLineEdit line;
        QPlainTextEdit multi;
        UnicodePaste::install(&line);
        UnicodePaste::install(&multi);
        line.setText(QStringLiteral("ab"));
        line.setCursorPosition(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("धर्म"));
        QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line.text(), QStringLiteral("a/keZb"));
        line.undo();
        QCOMPARE(line.text(), QStringLiteral("ab"));

        QTest::keyClick(&multi, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(multi.toPlainText(), QStringLiteral("/keZ"));

        QGuiApplication::clipboard()->setText(QStringLiteral("/keZ"));
        QTest::keyClick(&multi, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(multi.toPlainText(), QStringLiteral("/keZ/keZ"));
    }

    void readOnlyBoxTakesNothing()
    {
        QLineEdit line;
        line.setReadOnly(true);
        UnicodePaste::install(&line);
        QGuiApplication::clipboard()->setText(QStringLiteral("धर्म"));
        QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line.text(), QString());
    }

    void contextMenuPasteInsertsTheKrutiSpelling_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("line edit") << false;
        QTest::newRow("multi-line box") << true;
    }
    void contextMenuPasteInsertsTheKrutiSpelling()
    {
        QFETCH(bool, multiLine);
        QLineEdit line;
        QPlainTextEdit multi;
        QWidget *box = multiLine ? static_cast<QWidget *>(&multi) : static_cast<QWidget *>(&line);
        UnicodePaste::install(box);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QGuiApplication::clipboard()->setText(QStringLiteral("कर्मी"));
        // Multi-line boxes get the menu request on their viewport.
        QVERIFY(chooseFromContextMenu(multiLine ? multi.viewport() : box, QStringLiteral("&Paste")));
        QCOMPARE(multiLine ? multi.toPlainText() : line.text(), QStringLiteral("dehZ"));
    }

    // In a box that copies Hindi out, the context menu's Copy and Cut give
    // Devanagari and its Paste still converts.
    void contextMenuOfAHindiBoxCopiesAndPastesHindi_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("left");
        for (bool multiLine : {false, true}) {
            const QByteArray box = multiLine ? "multi-line box, " : "line edit, ";
            QTest::newRow(box + "copy") << multiLine << "&Copy" << QStringLiteral("धर्म") << QStringLiteral("/keZ");
            QTest::newRow(box + "cut") << multiLine << "Cu&t" << QStringLiteral("धर्म") << QString();
            QTest::newRow(box + "paste") << multiLine << "&Paste" << QStringLiteral("कर्मी") << QStringLiteral("dehZ");
        }
    }
    void contextMenuOfAHindiBoxCopiesAndPastesHindi()
    {
        QFETCH(bool, multiLine);
        QFETCH(QString, action);
        QFETCH(QString, clipboard);
        QFETCH(QString, left);
        QLineEdit line;
        QPlainTextEdit multi;
        QWidget *box = multiLine ? static_cast<QWidget *>(&multi) : static_cast<QWidget *>(&line);
        UnicodePaste::install(box);
        UnicodeCopy::install(box);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const bool pasting = action == QLatin1String("&Paste");
        QGuiApplication::clipboard()->setText(pasting ? clipboard : QString());
        if (multiLine) {
            multi.setPlainText(QStringLiteral("/keZ"));
            multi.selectAll();
        } else {
            line.setText(QStringLiteral("/keZ"));
            line.selectAll();
        }
        QVERIFY(chooseFromContextMenu(multiLine ? multi.viewport() : box, action));
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(multiLine ? multi.toPlainText() : line.text(), left);
    }

    void droppedUnicodeIsConverted_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("line edit") << false;
        QTest::newRow("multi-line box") << true;
    }
    void droppedUnicodeIsConverted()
    {
        QFETCH(bool, multiLine);
        QLineEdit line;
        QPlainTextEdit multi;
        QWidget *box = multiLine ? static_cast<QWidget *>(&multi) : static_cast<QWidget *>(&line);
        UnicodePaste::install(box);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QWidget *target = multiLine ? multi.viewport() : box;
        QMimeData data;
        data.setText(QStringLiteral("मूर्ति"));
        // Qt hands a drop only to the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        QCOMPARE(multiLine ? multi.toPlainText() : line.text(), QStringLiteral("ewfrZ"));
        QVERIFY(drop.isAccepted());
    }

    // The selection dragged out of a multi-line Hindi box carries
    // Devanagari, with the Kruti Dev alongside; the words stay in the box.
    void draggedSelectionLeavesAsDevanagari()
    {
        QPlainTextEdit box;
        box.setPlainText(QStringLiteral("jke ';ke"));
        UnicodeCopy::install(&box);
        box.resize(300, 100);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(4);
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        QWidget *viewport = box.viewport();
        QTextCursor middle(box.document());
        middle.setPosition(6);
        const QPoint from = box.cursorRect(middle).center();

        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, from + QPoint(0, 40), viewport->mapToGlobal(from + QPoint(0, 40)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        // Without a drag and drop system the drag ends at once; it is
        // released only once control returns to the event loop.
        auto *drag = box.findChild<QDrag *>();
        QVERIFY(drag);
        QCOMPARE(drag->mimeData()->text(), QStringLiteral("श्याम"));
        QCOMPARE(QString::fromUtf8(drag->mimeData()->data(UnicodeCopy::krutiDevMimeType())), QStringLiteral("';ke"));
        QCOMPARE(box.toPlainText(), QStringLiteral("jke ';ke"));
    }
};

QTEST_MAIN(TestUnicodePaste)
#include "test_unicodepaste.moc"
