// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/itemstore.h"
#include "gradientlist/listerror.h"
#include "gradientlist/textmatch.h"

#include <QStringList>
#include <QTest>

using nivra::ListError;
using nivra::ListItemStore;
using nivra::ListStyle;
using nivra::MultiSelectMode;

namespace {

// A store with the given items appended in order and a view of `rows` rows.
ListItemStore MakeStore(const QStringList& items, int rows = 10, bool sorted = false)
{
    ListItemStore store;
    store.SetVisibleRowCount(rows);
    store.SetSorted(false);
    for (const QString& item : items)
        store.AddItem(item);
    store.SetSorted(sorted);
    return store;
}

QStringList Texts(const ListItemStore& store)
{
    QStringList out;
    for (int i = 0; i < store.ListCount(); ++i)
        out << store.List(i);
    return out;
}

QStringList Numbered(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("w%1").arg(i, 4, 10, QChar('0'));
    return out;
}

} // namespace

class ListItemStoreTest : public QObject {
    Q_OBJECT

private slots:
    void addItemPlacesItemsByIndexAndSortedFlag_data();
    void addItemPlacesItemsByIndexAndSortedFlag();
    void addItemKeepsSelectionOnTheSameItem_data();
    void addItemKeepsSelectionOnTheSameItem();
    void addItemAndRemoveItemDoNothingWhileDisabled();
    void everyItemHasAllFourValues();
    void removeItemMovesListIndex_data();
    void removeItemMovesListIndex();
    void removeItemNearTheEndKeepsTheViewFull();
    void replaceItemChangesOnlyThatText();
    void sortOrdersTextsOrNumbers_data();
    void sortOrdersTextsOrNumbers();
    void sortKeepsItemDataWithItsText();
    void reverseStringArrayMovesTextsOnly();
    void sortedPropertySortsOnlyAfterBeingTurnedOff();
    void clearOrSelectSetsRangesAndCounts_data();
    void clearOrSelectSetsRangesAndCounts();
    void clearResetsEverything_data();
    void clearResetsEverything();
    void displayFromScrollsOrShowsTheLastPage_data();
    void displayFromScrollsOrShowsTheLastPage();
    void findIndexMatchesWildcards_data();
    void findIndexMatchesWildcards();
    void findIndexInSortedListReturnsFirstMatch();
    void binarySearchFindsFirstPrefixInListOrder_data();
    void binarySearchFindsFirstPrefixInListOrder();
    void binarySearchFollowsEveryReordering();
    void binarySearchWhileTypingMatchesAPlainScan();
    void perItemAccessOutsideTheStoreRaisesError9_data();
    void perItemAccessOutsideTheStoreRaisesError9();
    void selectedInSingleModeKeepsOneSelection();
    void selectedInMultiModeCountsFlags();
    void listIndexInSingleModeSelectsTheItem();
    void listIndexOutsideTheListIsIgnored();
    void redrawFlagHoldsBackRedrawsUntilTrue();
    void checkBoxRedrawPutsCaretOnFirstItem();
    void leadingNumberReadsLikeVal_data();
    void leadingNumberReadsLikeVal();
};

void ListItemStoreTest::addItemPlacesItemsByIndexAndSortedFlag_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("lastNewIndex");

    QTest::newRow("sorted, no index") << true << false << QStringList{"b", "a", "c"}
                                      << QList<int>{-1, -1, -1} << QStringList{"a", "b", "c"} << 2;
    QTest::newRow("sorted, first goes in front") << true << false << QStringList{"b", "c", "a"}
                                                 << QList<int>{-1, -1, -1}
                                                 << QStringList{"a", "b", "c"} << 0;
    QTest::newRow("sorted by code: capitals first")
        << true << false << QStringList{"b", "B", "a", "A"} << QList<int>{-1, -1, -1, -1}
        << QStringList{"A", "B", "a", "b"} << 0;
    QTest::newRow("sorted, duplicate lands beside its twin")
        << true << false << QStringList{"a", "c", "b", "b"} << QList<int>{-1, -1, -1, -1}
        << QStringList{"a", "b", "b", "c"} << 1;
    QTest::newRow("sorted numeric") << true << true << QStringList{"10", "9", "100", "x"}
                                    << QList<int>{-1, -1, -1, -1}
                                    << QStringList{"x", "9", "10", "100"} << 0;
    QTest::newRow("explicit indices append in order, sorted or not")
        << true << false << QStringList{"c", "b", "a"} << QList<int>{0, 1, 2}
        << QStringList{"c", "b", "a"} << 2;
    QTest::newRow("explicit index inserts") << false << false << QStringList{"a", "c", "b"}
                                            << QList<int>{0, 1, 1} << QStringList{"a", "b", "c"} << 1;
    QTest::newRow("negative index counts as 0") << false << false << QStringList{"a", "b"}
                                                << QList<int>{-1, -7} << QStringList{"b", "a"} << 0;
    QTest::newRow("index past the end appends") << false << false << QStringList{"a", "b"}
                                                << QList<int>{0, 50} << QStringList{"a", "b"} << 1;
    QTest::newRow("unsorted appends") << false << false << QStringList{"b", "a", "c"}
                                      << QList<int>{-1, -1, -1} << QStringList{"b", "a", "c"} << 2;
}

void ListItemStoreTest::addItemPlacesItemsByIndexAndSortedFlag()
{
    QFETCH(bool, sorted);
    QFETCH(bool, numeric);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, indices);
    QFETCH(QStringList, expected);
    QFETCH(int, lastNewIndex);

    ListItemStore store;
    store.SetVisibleRowCount(10);
    store.SetSorted(false);
    store.SetSorted(sorted);
    store.SetSortAsNumeric(numeric);
    for (int i = 0; i < texts.size(); ++i)
        store.AddItem(texts[i], indices[i]);
    QCOMPARE(Texts(store), expected);
    QCOMPARE(store.NewIndex(), lastNewIndex);
    QCOMPARE(store.ListIndex(), -1);
    QCOMPARE(store.SelCount(), 0);
}

void ListItemStoreTest::addItemKeepsSelectionOnTheSameItem_data()
{
    QTest::addColumn<int>("insertAt");
    QTest::addColumn<int>("expectedListIndex");
    QTest::newRow("before the selection") << 0 << 3;
    QTest::newRow("at the selection") << 2 << 3;
    QTest::newRow("after the selection") << 3 << 2;
}

void ListItemStoreTest::addItemKeepsSelectionOnTheSameItem()
{
    QFETCH(int, insertAt);
    QFETCH(int, expectedListIndex);
    ListItemStore store = MakeStore({"a", "b", "c", "d"});
    store.SetListIndex(2);
    store.AddItem("new", insertAt);
    QCOMPARE(store.ListIndex(), expectedListIndex);
    QCOMPARE(store.CaretIndex(), expectedListIndex);
    QCOMPARE(store.AnchorIndex(), expectedListIndex);
    QCOMPARE(store.Text(), QString("c"));
    QVERIFY(store.Selected(expectedListIndex));
}

void ListItemStoreTest::addItemAndRemoveItemDoNothingWhileDisabled()
{
    ListItemStore store = MakeStore({"a", "b"});
    store.SetEnabled(false);
    store.AddItem("c");
    store.RemoveItem(0);
    store.Clear();
    QCOMPARE(Texts(store), QStringList({"a", "b"}));
    QCOMPARE(store.FindIndex("a"), -1);
    // The lookup the search box runs works whatever the state.
    QCOMPARE(store.BinarySearch("b"), 1);
}

void ListItemStoreTest::everyItemHasAllFourValues()
{
    // Images are off; the image slots must still follow the items so that
    // removing and reading never runs off one of the arrays.
    ListItemStore store = MakeStore({"a", "b", "c"});
    store.SetItemData(1, 42);
    store.SetShowItemImages(true);
    store.SetImageIndex(2, 7);
    store.SetShowItemImages(false);
    store.RemoveItem(0);
    store.AddItem("z", 0);
    QCOMPARE(Texts(store), QStringList({"z", "b", "c"}));
    QCOMPARE(store.ItemData(1), 42);
    QCOMPARE(store.ImageIndex(0), -1);
    QCOMPARE(store.ImageIndex(2), 7);
    QCOMPARE(store.ItemData(0), 0);
}

void ListItemStoreTest::removeItemMovesListIndex_data()
{
    QTest::addColumn<int>("multiSelect");
    QTest::addColumn<int>("remove");
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<int>("selCount");
    QTest::addColumn<QString>("text");

    QTest::newRow("single, at ListIndex") << 0 << 2 << -1 << 0 << QString();
    QTest::newRow("single, after ListIndex") << 0 << 4 << 2 << 1 << QString("c");
    QTest::newRow("single, before ListIndex") << 0 << 0 << 1 << 1 << QString("c");
    QTest::newRow("single, outside the list") << 0 << 5 << 2 << 1 << QString("c");
    QTest::newRow("simple, at ListIndex") << 1 << 2 << 0 << 0 << QString("a");
}

void ListItemStoreTest::removeItemMovesListIndex()
{
    QFETCH(int, multiSelect);
    QFETCH(int, remove);
    QFETCH(int, listIndex);
    QFETCH(int, selCount);
    QFETCH(QString, text);

    ListItemStore store = MakeStore({"a", "b", "c", "d", "e"});
    store.SetMultiSelect(static_cast<MultiSelectMode>(multiSelect));
    if (multiSelect == 0)
        store.SetListIndex(2);
    else
        store.SetSelected(2, true);
    store.RemoveItem(remove);
    QCOMPARE(store.ListIndex(), listIndex);
    QCOMPARE(store.SelCount(), selCount);
    QCOMPARE(store.Text(), text);
    if (remove < 5)
        QCOMPARE(store.NewIndex(), -1);
}

// A corrected word keeps its place, its selection and its data, and the
// prefix search finds its new text, not the old one.
void ListItemStoreTest::replaceItemChangesOnlyThatText()
{
    ListItemStore store = MakeStore({"apple", "boat", "book", "cat"}, 2);
    store.SetItemData(2, 7);
    store.SetListIndex(2);
    store.DisplayFrom(1);
    QCOMPARE(store.BinarySearch(QStringLiteral("boo")), 2);

    store.ReplaceItem(2, QStringLiteral("dog"));
    QCOMPARE(Texts(store), QStringList({"apple", "boat", "dog", "cat"}));
    QCOMPARE(store.ListIndex(), 2);
    QVERIFY(store.Selected(2));
    QCOMPARE(store.SelCount(), 1);
    QCOMPARE(store.ItemData(2), 7);
    QCOMPARE(store.TopIndex(), 1);
    QCOMPARE(store.NewIndex(), 2);
    QCOMPARE(store.BinarySearch(QStringLiteral("boo")), 0);
    QCOMPARE(store.BinarySearch(QStringLiteral("do")), 2);

    // Outside the list nothing changes.
    store.ReplaceItem(4, QStringLiteral("x"));
    store.ReplaceItem(-1, QStringLiteral("x"));
    QCOMPARE(Texts(store), QStringList({"apple", "boat", "dog", "cat"}));
}

void ListItemStoreTest::removeItemNearTheEndKeepsTheViewFull()
{
    ListItemStore store = MakeStore(Numbered(30));
    store.DisplayFrom(20);
    QCOMPARE(store.FirstVisible(), 20);
    QCOMPARE(store.LastVisible(), 29);
    store.RemoveItem(25);
    QCOMPARE(store.LastVisible(), 28);
    QCOMPARE(store.FirstVisible(), 19);
    QCOMPARE(store.TopIndex(), 19);
}

void ListItemStoreTest::sortOrdersTextsOrNumbers_data()
{
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("numeric") << true << true << QStringList{"10", "9", "100"}
                             << QStringList{"9", "10", "100"};
    QTest::newRow("text by code") << false << true << QStringList{"10", "9", "100"}
                                  << QStringList{"10", "100", "9"};
    QTest::newRow("descending") << false << false << QStringList{"b", "c", "a"}
                                << QStringList{"c", "b", "a"};
    QTest::newRow("numeric with words and decimals")
        << true << true << QStringList{"2.5 kg", "-1", "abc", "2", "1e1"}
        << QStringList{"-1", "abc", "2", "2.5 kg", "1e1"};
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many << QString::number((i * 7919) % 200);
    QStringList manySorted;
    for (int i = 0; i < 200; ++i)
        manySorted << QString::number(i);
    QTest::newRow("200 numbers, past the short-range cut-off") << true << true << many << manySorted;
    QStringList sameKey{"5", "3", "5", "1", "5", "3", "2", "5", "1", "4", "5"};
    QTest::newRow("many equal keys") << true << true << sameKey
                                     << QStringList{"1", "1", "2", "3", "3", "4", "5", "5", "5", "5", "5"};
}

void ListItemStoreTest::sortOrdersTextsOrNumbers()
{
    QFETCH(bool, numeric);
    QFETCH(bool, ascending);
    QFETCH(QStringList, items);
    QFETCH(QStringList, expected);

    ListItemStore store = MakeStore(items);
    store.SetSortAsNumeric(numeric);
    store.SetListIndex(1);
    store.Sort(ascending);
    QCOMPARE(Texts(store), expected);
    QCOMPARE(store.ListIndex(), -1);
    QCOMPARE(store.SelCount(), 0);
    QCOMPARE(store.FirstVisible(), 0);
    QCOMPARE(store.AnchorIndex(), -1);
}

void ListItemStoreTest::sortKeepsItemDataWithItsText()
{
    for (bool ascending : {true, false}) {
        ListItemStore store = MakeStore({"pear", "apple", "fig", "kiwi", "lime", "date", "plum"});
        store.SetMultiSelect(MultiSelectMode::Simple);
        for (int i = 0; i < store.ListCount(); ++i)
            store.SetItemData(i, store.List(i).size() * 100 + store.List(i).at(0).unicode());
        store.SetSelected(2, true); // "fig"
        store.Sort(ascending);
        for (int i = 0; i < store.ListCount(); ++i) {
            const QString t = store.List(i);
            QCOMPARE(store.ItemData(i), t.size() * 100 + t.at(0).unicode());
            QCOMPARE(store.Selected(i), t == "fig");
        }
        QCOMPARE(store.ListIndex(), 0);
    }
}

void ListItemStoreTest::reverseStringArrayMovesTextsOnly()
{
    ListItemStore store = MakeStore({"a", "b", "c", "d"});
    store.SetItemData(0, 10);
    store.ReverseStringArray();
    QCOMPARE(Texts(store), QStringList({"d", "c", "b", "a"}));
    QCOMPARE(store.ItemData(0), 10);
}

void ListItemStoreTest::sortedPropertySortsOnlyAfterBeingTurnedOff()
{
    ListItemStore store;
    store.SetVisibleRowCount(10);
    store.MarkLoadedSorted(); // loaded with Sorted True
    store.AddItem("b", 0);
    store.AddItem("a", 1);
    store.SetSorted(true);
    QCOMPARE(Texts(store), QStringList({"b", "a"}));
    store.SetSorted(false);
    store.SetSorted(true);
    QCOMPARE(Texts(store), QStringList({"a", "b"}));
}

void ListItemStoreTest::clearOrSelectSetsRangesAndCounts_data()
{
    QTest::addColumn<bool>("selectAllFirst");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("expectedFlags");
    QTest::addColumn<int>("selCount");

    QTest::newRow("whole list") << false << -1 << -1 << true << "11111" << 5;
    QTest::newRow("range") << false << 1 << 3 << true << "01110" << 3;
    QTest::newRow("reversed range") << false << 3 << 1 << true << "01110" << 3;
    QTest::newRow("end past the list") << false << 2 << 99 << true << "00111" << 3;
    QTest::newRow("one end missing") << false << -1 << 2 << true << "00000" << 0;
    QTest::newRow("clear a range") << true << 1 << 2 << false << "10011" << 3;
    QTest::newRow("clear everything") << true << -1 << -1 << false << "00000" << 0;
    QTest::newRow("clear with nothing selected") << false << 0 << 4 << false << "00000" << 0;
}

void ListItemStoreTest::clearOrSelectSetsRangesAndCounts()
{
    QFETCH(bool, selectAllFirst);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, flag);
    QFETCH(QString, expectedFlags);
    QFETCH(int, selCount);

    ListItemStore store = MakeStore({"a", "b", "c", "d", "e"});
    store.SetMultiSelect(MultiSelectMode::Extended);
    if (selectAllFirst)
        store.ClearOrSelect(-1, -1, true);
    int redraws = 0;
    store.SetRedrawHook([&] { ++redraws; });
    store.SetRedrawFlag(false);
    redraws = 0;
    store.ClearOrSelect(start, end, flag);
    QString flags;
    for (int i = 0; i < 5; ++i)
        flags += store.Selected(i) ? '1' : '0';
    QCOMPARE(flags, expectedFlags);
    QCOMPARE(store.SelCount(), selCount);
    const bool acted = !(start < 0) != !(end < 0) ? false : (flag || selectAllFirst);
    QCOMPARE(redraws, acted ? 1 : 0); // redraws even with RedrawFlag False
}

void ListItemStoreTest::clearResetsEverything_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("multiSelect");
    QTest::addColumn<int>("listIndex");
    QTest::newRow("standard single") << 0 << 0 << -1;
    QTest::newRow("extended") << 0 << 2 << 0;
    QTest::newRow("check box") << 1 << 0 << 0;
}

void ListItemStoreTest::clearResetsEverything()
{
    QFETCH(int, style);
    QFETCH(int, multiSelect);
    QFETCH(int, listIndex);
    ListItemStore store = MakeStore(Numbered(20));
    store.SetStyle(static_cast<ListStyle>(style));
    store.SetMultiSelect(static_cast<MultiSelectMode>(multiSelect));
    store.SetSelected(3, true);
    store.SetRedrawFlag(false);
    store.Clear();
    QCOMPARE(store.ListCount(), 0);
    QCOMPARE(store.SelCount(), 0);
    QCOMPARE(store.ListIndex(), listIndex);
    QCOMPARE(store.NewIndex(), -1);
    QCOMPARE(store.AnchorIndex(), -1);
    QCOMPARE(store.CaretIndex(), 0);
    QCOMPARE(store.FirstVisible(), -1);
    QVERIFY(store.RedrawFlag());
    QVERIFY(!store.ScrollBarShown());
    QCOMPARE(store.List(0), QString());
}

void ListItemStoreTest::displayFromScrollsOrShowsTheLastPage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("middle") << 100 << 50 << 50 << 59;
    QTest::newRow("near the end") << 100 << 95 << 90 << 99;
    QTest::newRow("last item") << 100 << 99 << 90 << 99;
    QTest::newRow("last full page exactly") << 100 << 90 << 90 << 99;
    QTest::newRow("outside the list") << 100 << 100 << 0 << 9;
    QTest::newRow("negative") << 100 << -1 << 0 << 9;
    QTest::newRow("short list never scrolls") << 10 << 5 << 0 << 9;
}

void ListItemStoreTest::displayFromScrollsOrShowsTheLastPage()
{
    QFETCH(int, count);
    QFETCH(int, item);
    QFETCH(int, first);
    QFETCH(int, last);
    ListItemStore store = MakeStore(Numbered(count));
    store.DisplayFrom(item);
    QCOMPARE(store.FirstVisible(), first);
    QCOMPARE(store.LastVisible(), last);
    QCOMPARE(store.TopIndex(), first);
}

void ListItemStoreTest::findIndexMatchesWildcards_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("expected");

    // Items: apple, Banana, band, cherry, c3po, dog
    QTest::newRow("two letters and a star, any case") << "BA*" << false << 1;
    QTest::newRow("case-sensitive star") << "ba*" << true << 2;
    QTest::newRow("question mark") << "?and" << false << 2;
    QTest::newRow("number sign") << "c#po" << false << 4;
    QTest::newRow("number sign needs a digit") << "#pple" << false << -1;
    QTest::newRow("list") << "[bd]og" << false << 5;
    QTest::newRow("range") << "[a-b]*" << false << 0;
    QTest::newRow("negated list") << "[!a-c]*" << false << 5;
    QTest::newRow("star inside") << "*rr*" << false << 3;
    QTest::newRow("star matches nothing") << "dog*" << false << 5;
    QTest::newRow("exact text") << "band" << false << 2;
    QTest::newRow("no match") << "zebra" << false << -1;
    QTest::newRow("pattern must cover the whole text") << "ban" << false << -1;
}

void ListItemStoreTest::findIndexMatchesWildcards()
{
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(int, expected);
    ListItemStore store = MakeStore({"apple", "Banana", "band", "cherry", "c3po", "dog"});
    QCOMPARE(store.FindIndex(pattern, caseSensitive), expected);
}

void ListItemStoreTest::findIndexInSortedListReturnsFirstMatch()
{
    ListItemStore store = MakeStore({"aaa", "aba", "abb", "abc", "abd", "abe", "abf", "b"}, 10, true);
    QCOMPARE(store.FindIndex("ab*"), 1);
    QCOMPARE(store.FindIndex("abe"), 5);
    QCOMPARE(store.FindIndex("b"), 7);
    QCOMPARE(store.FindIndex("c*"), -1);
}

void ListItemStoreTest::binarySearchFindsFirstPrefixInListOrder_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("expected");
    // Items (not in order): x, ab, Ab, ab2, abc
    QTest::newRow("first of several in list order") << "ab" << 1;
    QTest::newRow("case-sensitive") << "Ab" << 2;
    QTest::newRow("longer prefix") << "abc" << 4;
    QTest::newRow("no item begins with it") << "AB" << 0;
    QTest::newRow("longer than every item") << "abcdef" << 0;
    QTest::newRow("empty text") << "" << 0;
}

void ListItemStoreTest::binarySearchFindsFirstPrefixInListOrder()
{
    QFETCH(QString, prefix);
    QFETCH(int, expected);
    ListItemStore store = MakeStore({"x", "ab", "Ab", "ab2", "abc"});
    QCOMPARE(store.BinarySearch(prefix), expected);
}

void ListItemStoreTest::binarySearchFollowsEveryReordering()
{
    ListItemStore store = MakeStore({"kal", "b", "kam", "a", "k"});
    QCOMPARE(store.BinarySearch("ka"), 0);
    QCOMPARE(store.BinarySearch("k"), 0);
    store.ReverseStringArray(); // k a kam b kal
    QCOMPARE(store.BinarySearch("ka"), 2);
    QCOMPARE(store.BinarySearch("k"), 0);
    store.Sort(); // a b k kal kam
    QCOMPARE(store.BinarySearch("kam"), 4);
    QCOMPARE(store.BinarySearch("k"), 2);
    store.Sort(false); // kam kal k b a
    QCOMPARE(store.BinarySearch("kal"), 1);
    store.RemoveItem(0);
    store.AddItem("ka", 0);
    QCOMPARE(store.BinarySearch("ka"), 0);
    QCOMPARE(store.BinarySearch("kal"), 1);
    store.Clear();
    store.AddItem("x");
    QCOMPARE(store.BinarySearch("x"), 0);
    QCOMPARE(store.BinarySearch("kal"), 0);
}

// Typing forward, backing up and typing again, with the list changing in
// between: every answer must be the one a plain scan of the list gives.
void ListItemStoreTest::binarySearchWhileTypingMatchesAPlainScan()
{
    ListItemStore store = MakeStore({"kam", "ka", "b", "kal", "kalam", "a", "kalpa", "kalam"});
    auto plainScan = [&](const QString& prefix) {
        for (int i = 0; i < store.ListCount(); ++i) {
            if (store.List(i).startsWith(prefix))
                return i;
        }
        return 0;
    };
    const QStringList typing = {"k", "ka", "kal", "kala", "kalam", "kalamx", "kala", "kal", "kalp", "z", "zz", "k"};
    auto typeAll = [&](const char* when) {
        for (const QString& prefix : typing) {
            const QByteArray where = QByteArray(when) + " / " + prefix.toUtf8();
            QVERIFY2(store.BinarySearch(prefix) == plainScan(prefix), where.constData());
        }
    };
    typeAll("as filled");
    store.AddItem("kalamkar", 0);
    typeAll("after an insertion in front");
    store.RemoveItem(0);
    store.RemoveItem(0);
    typeAll("after removals");
    store.AddItem("zebra");
    typeAll("after an addition at the end");
    store.Sort();
    typeAll("after sorting");
    store.ReverseStringArray();
    typeAll("after reversing");
}

void ListItemStoreTest::perItemAccessOutsideTheStoreRaisesError9_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("throws");
    QTest::newRow("negative") << -1 << true;
    QTest::newRow("past the spare slot") << 4 << true;
    QTest::newRow("the spare slot") << 3 << false;
    QTest::newRow("an item") << 2 << false;
}

void ListItemStoreTest::perItemAccessOutsideTheStoreRaisesError9()
{
    QFETCH(int, index);
    QFETCH(bool, throws);
    ListItemStore store = MakeStore({"a", "b", "c"});
    const std::function<void()> calls[] = {
        [&] { store.Selected(index); },
        [&] { store.SetSelected(index, true); },
        [&] { store.ItemData(index); },
        [&] { store.SetItemData(index, 5); },
        [&] { store.ImageIndex(index); },
        [&] { store.SetImageIndex(index, 5); },
    };
    for (const auto& call : calls) {
        int number = 0;
        try {
            call();
        } catch (const ListError& e) {
            number = e.number();
        }
        QCOMPARE(number, throws ? 9 : 0);
    }
    QCOMPARE(store.List(index), index >= 0 && index < 3 ? store.List(index) : QString());
    QCOMPARE(store.ListCount(), 3);
}

void ListItemStoreTest::selectedInSingleModeKeepsOneSelection()
{
    ListItemStore store = MakeStore({"a", "b", "c", "d"});
    store.SetSelected(1, true);
    store.SetSelected(3, true);
    QVERIFY(!store.Selected(1));
    QVERIFY(store.Selected(3));
    QCOMPARE(store.ListIndex(), 3);
    QCOMPARE(store.SelCount(), 1);
    QCOMPARE(store.CaretIndex(), 3);

    // Clearing an item that is not selected leaves the selection alone.
    store.SetSelected(0, false);
    QVERIFY(store.Selected(3));
    QCOMPARE(store.ListIndex(), 3);

    store.SetSelected(3, false);
    QCOMPARE(store.ListIndex(), -1);
    QCOMPARE(store.SelCount(), 0);
    QCOMPARE(store.AnchorIndex(), -1);
    QCOMPARE(store.CaretIndex(), 0);
}

void ListItemStoreTest::selectedInMultiModeCountsFlags()
{
    ListItemStore store = MakeStore({"a", "b", "c", "d"});
    store.SetMultiSelect(MultiSelectMode::Simple);
    store.SetSelected(1, true);
    store.SetSelected(2, true);
    store.SetSelected(2, true);
    QCOMPARE(store.SelCount(), 2);
    store.SetSelected(1, false);
    QCOMPARE(store.SelCount(), 1);
    QCOMPARE(store.ListIndex(), 1);
    QCOMPARE(store.CaretIndex(), 1);
}

void ListItemStoreTest::listIndexInSingleModeSelectsTheItem()
{
    ListItemStore store = MakeStore({"a", "b", "c"});
    store.SetListIndex(1);
    QVERIFY(store.Selected(1));
    QCOMPARE(store.SelCount(), 1);
    QCOMPARE(store.CaretIndex(), 1);
    QCOMPARE(store.AnchorIndex(), 1);
    QCOMPARE(store.Text(), QString("b"));
    store.SetListIndex(-1);
    QCOMPARE(store.SelCount(), 0);
    QVERIFY(!store.Selected(1));
    QCOMPARE(store.Text(), QString());
}

void ListItemStoreTest::listIndexOutsideTheListIsIgnored()
{
    ListItemStore empty = MakeStore({});
    empty.SetListIndex(0);
    QCOMPARE(empty.ListIndex(), -1);
    QCOMPARE(empty.Text(), QString());

    ListItemStore store = MakeStore({"a", "b"});
    store.SetListIndex(1);
    store.SetListIndex(2);
    store.SetListIndex(-5);
    QCOMPARE(store.ListIndex(), 1);
    QCOMPARE(store.SelCount(), 1);
}

void ListItemStoreTest::redrawFlagHoldsBackRedrawsUntilTrue()
{
    ListItemStore store;
    store.SetVisibleRowCount(10);
    int redraws = 0;
    store.SetRedrawHook([&] { ++redraws; });
    store.SetRedrawFlag(false);
    redraws = 0;
    for (int i = 0; i < 30; ++i)
        store.AddItem(QString::number(i), i);
    store.RemoveItem(3);
    QCOMPARE(redraws, 0);
    store.SetRedrawFlag(true);
    QCOMPARE(redraws, 1);
    QCOMPARE(store.FirstVisible(), 0);
    QCOMPARE(store.LastVisible(), 9);
    QVERIFY(store.ScrollBarShown());
    store.SetListIndex(0);
    QCOMPARE(store.Text(), QString("0"));
}

void ListItemStoreTest::checkBoxRedrawPutsCaretOnFirstItem()
{
    ListItemStore store;
    store.SetStyle(ListStyle::CheckBox);
    store.SetVisibleRowCount(5);
    store.AddItem("a");
    QCOMPARE(store.AnchorIndex(), 0);
    QCOMPARE(store.CaretIndex(), 0);
    QCOMPARE(store.ListIndex(), 0);
    QCOMPARE(store.SelCount(), 0);
}

void ListItemStoreTest::leadingNumberReadsLikeVal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "42" << 42.0;
    QTest::newRow("leading blanks and trailing words") << "  7 days" << 7.0;
    QTest::newRow("negative decimal") << "-2.5x" << -2.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
}

void ListItemStoreTest::leadingNumberReadsLikeVal()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(nivra::LeadingNumber(text), value);
}

QTEST_APPLESS_MAIN(ListItemStoreTest)
#include "tst_listitemstore.moc"
