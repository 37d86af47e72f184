// SPDX-License-Identifier: GPL-3.0-or-later
// The list's stored values through its container's property bag.
#include "gradientlist/gradientlistbox.h"
#include "gradientlist/listpropertybag.h"
#include "gradientlist/listpropertyinfo.h"

#include <QImage>
#include <QtTest>

using namespace nivra;

namespace {

// Every persisted value a bag carries, by property name.
QMap<QString, QVariant> persisted(const GradientListBox &list)
{
    ListPropertyBag bag;
    list.WriteProperties(bag);
    QMap<QString, QVariant> out;
    for (const QString &name : bag.names())
        out.insert(name, bag.ReadProperty(name));
    return out;
}

} // namespace

class ListPropertyBagTest : public QObject
{
    Q_OBJECT

private slots:
    void aControlWithEveryDefaultWritesNothing()
    {
        QWidget container;
        GradientListBox list(&container);
        ListPropertyBag bag;
        list.WriteProperties(bag);
        QVERIFY2(bag.isEmpty(), qPrintable(bag.names().join(QLatin1Char(' '))));
    }

    // What is written reads back the same into a fresh control, names in any
    // case; ListIndex is written but not read, and a stored Theme is kept as
    // a number without its scheme coming back over the colours changed since.
    void writtenValuesReadBackIntoAFreshControl()
    {
        QWidget container;
        GradientListBox list(&container);
        list.SetTheme(3);
        list.SetBackColor1(0x123456);
        list.SetBorderWidth(5);
        list.SetCircularGradient(true);
        QFont font(QStringLiteral("Sans Serif"));
        font.setPointSizeF(13.5);
        font.setItalic(true);
        list.SetListFont(font);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        list.SetPicture(picture);
        for (int i = 0; i < 5; ++i)
            list.AddItem(QStringLiteral("item %1").arg(i));
        list.SetListIndex(2);

        ListPropertyBag bag;
        list.WriteProperties(bag);
        QCOMPARE(bag.ReadProperty(QStringLiteral("listindex")).toInt(), 2);
        QCOMPARE(bag.ReadProperty(QStringLiteral("THEME")).toInt(), 3);
        QCOMPARE(bag.ReadProperty(QStringLiteral("BackColor1")).toUInt(), 0x123456u);
        QVERIFY(!bag.contains(QStringLiteral("BackAngle"))); // still its default

        // Names in the bag match in any case.
        ListPropertyBag lowered;
        for (const QString &name : bag.names())
            lowered.WriteProperty(name.toLower(), bag.ReadProperty(name));
        QWidget other;
        GradientListBox fresh(&other);
        fresh.ReadProperties(lowered);
        QCOMPARE(fresh.Theme(), 3);
        QCOMPARE(fresh.BackColor1(), 0x123456u);
        QCOMPARE(fresh.BorderWidth(), 5);
        QCOMPARE(fresh.ListIndex(), -1);
        QCOMPARE(fresh.ListFont(), font);
        QCOMPARE(fresh.Picture().convertToFormat(QImage::Format_RGB32), picture);
        QMap<QString, QVariant> want = persisted(list);
        QMap<QString, QVariant> got = persisted(fresh);
        want.remove(QStringLiteral("ListIndex"));
        want.remove(QStringLiteral("Text"));
        want.remove(QStringLiteral("NewIndex"));
        want.remove(QStringLiteral("SelCount"));
        got.remove(QStringLiteral("Picture"));
        want.remove(QStringLiteral("Picture"));
        QCOMPARE(got, want);
    }

    // Sorted loaded True, as it already is, does not sort again the items
    // placed by number meanwhile.
    void loadingSortedTrueDoesNotSortAgain()
    {
        QWidget container;
        GradientListBox list(&container);
        list.AddItem(QStringLiteral("pear"), 0);
        list.AddItem(QStringLiteral("apple"), 1);
        list.AddItem(QStringLiteral("fig"), 2);
        ListPropertyBag bag;
        bag.WriteProperty(QStringLiteral("Sorted"), true);
        list.ReadProperties(bag);
        QVERIFY(list.Sorted());
        QCOMPARE(list.List(0), QStringLiteral("pear"));
        QCOMPARE(list.List(1), QStringLiteral("apple"));
        QCOMPARE(list.List(2), QStringLiteral("fig"));
    }

    // Design-time properties are taken from the bag though the control is
    // past its own loading only when it opened none: reading opens one.
    void designTimePropertiesLoadFromTheBag()
    {
        QWidget container;
        GradientListBox list(&container);
        ListPropertyBag bag;
        bag.WriteProperty(QStringLiteral("MultiSelect"), 2);
        bag.WriteProperty(QStringLiteral("DblClickBehavior"), 0);
        bag.WriteProperty(QStringLiteral("RedrawFlag"), false); // run time only: not read
        list.ReadProperties(bag);
        QCOMPARE(list.MultiSelect(), 2);
        QCOMPARE(list.DblClickBehavior(), 0);
        QCOMPARE(list.RedrawFlag(), true);
    }
};

QTEST_MAIN(ListPropertyBagTest)
#include "tst_listpropertybag.moc"
