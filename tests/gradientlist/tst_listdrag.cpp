// SPDX-License-Identifier: GPL-3.0-or-later
// DragEnabled: an item's text carried off by drag-and-drop.
#include "gradientlist/gradientlistbox.h"

#include <QApplication>
#include <QMimeData>
#include <QtTest>

using namespace nivra;

namespace {

// Notes the drags it would start instead of running them.
class DragList : public GradientListBox
{
public:
    using GradientListBox::GradientListBox;
    QStringList dragged;

protected:
    void ExecItemDrag(QMimeData *data) override
    {
        dragged << data->text();
        delete data;
    }
};

} // namespace

class ListDragTest : public QObject
{
    Q_OBJECT

private slots:
    void anItemIsDraggedOffOnlyWhenEnabledAndMovedFarEnough_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("distance");
        QTest::addColumn<QStringList>("dragged");
        const int far = QApplication::startDragDistance() + 2;
        QTest::newRow("enabled, moved far") << true << far << QStringList{QStringLiteral("ITEM 2")};
        QTest::newRow("enabled, a tremble") << true << 1 << QStringList{};
        QTest::newRow("not enabled") << false << far << QStringList{};
    }
    void anItemIsDraggedOffOnlyWhenEnabledAndMovedFarEnough()
    {
        QFETCH(bool, enabled);
        QFETCH(int, distance);
        QFETCH(QStringList, dragged);
        QWidget window;
        window.resize(200, 200);
        DragList list(&window);
        list.setGeometry(0, 0, 150, 150);
        list.SetDragEnabled(enabled);
        // What leaves the program is the readable text.
        list.SetReadableText([](const QString &item) { return item.toUpper(); });
        for (int i = 0; i < 6; ++i)
            list.AddItem(QStringLiteral("item %1").arg(i));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QPoint from = list.ItemRect(2).center();
        QTest::mousePress(&list, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(distance, 0)), list.mapToGlobal(QPointF(from + QPoint(distance, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&list, &move);
        QTest::mouseRelease(&list, Qt::LeftButton, Qt::NoModifier, from + QPoint(distance, 0));
        QCOMPARE(list.dragged, dragged);
        // The press selected its item either way.
        QCOMPARE(list.ListIndex(), 2);
    }
};

QTEST_MAIN(ListDragTest)
#include "tst_listdrag.moc"
