// SPDX-License-Identifier: GPL-3.0-or-later
// Each window's word list looks exactly as it always has: its colours,
// gradients, border, font and scroll bar, drawn pixel for pixel as in the
// reference pictures beside this file. The pictures were made from the
// windows as they were built when their list settings lived in code; a
// change that moves those settings must leave every pixel as it was.
//
// NIVRA_WRITE_REFERENCES=1 writes the pictures afresh instead (check them by
// eye before keeping them).
#include "dictfixture.h"

#include "dictwin/dictcontrols.h"
#include "shell/appfonts.h"

#include <QDir>
#include <QImage>

using namespace nivra;

namespace {

const DictFixture::Pairs kEnglish{{"apple", "lsc"}, {"boat", "uko"}, {"book", "fdrkc"}, {"cat", "fcYyh"},
                                  {"water", "ikuh"}, {"zebra", "tscjk"}};

QString referencePath(const QString &name)
{
    return QStringLiteral(NIVRA_LISTLOOK_DIR "/%1.png").arg(name);
}

// The list as it stands, selection on its second row, without the focus.
QImage drawnList(DictWindow &w)
{
    GradientListBox *list = w.controls().cmbmain;
    list->SetListIndex(1);
    w.controls().txtsearch->setFocus();
    QCoreApplication::processEvents();
    return list->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += ra[x] != rb[x];
    }
    return n;
}

void compareWithReference(const QImage &drawn, const QString &name)
{
    const QString path = referencePath(name);
    if (qEnvironmentVariableIntValue("NIVRA_WRITE_REFERENCES")) {
        QVERIFY(drawn.save(path));
        QSKIP("reference written");
    }
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(path));
    const int differing = differingPixels(drawn, reference);
    if (differing != 0) {
        const QString actual = QDir::temp().filePath(name + QStringLiteral("-drawn.png"));
        drawn.save(actual);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from %2 (size %3x%4 against %5x%6); drawn: %7")
                             .arg(differing)
                             .arg(path)
                             .arg(drawn.width())
                             .arg(drawn.height())
                             .arg(reference.width())
                             .arg(reference.height())
                             .arg(actual)));
    }
}

} // namespace

class ListLookTest : public QObject
{
    Q_OBJECT

private slots:
    // The program's own fonts, as it draws with them.
    void initTestCase() { installApplicationFonts(); }

    void theHindiWindowsListIsDrawnAsAlways()
    {
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QTRY_VERIFY(w.listComplete());
        compareWithReference(drawnList(w), QStringLiteral("frmdict"));
    }

    void theEnglishWindowsListIsDrawnAsAlways()
    {
        DictFixture f(hindiPairs(6), kEnglish);
        f.forms->frmdict().mnuenglish_Click();
        DictWindow &w = f.english();
        DictFixture::activate(w);
        QTRY_VERIFY(w.listComplete());
        compareWithReference(drawnList(w), QStringLiteral("frmengdict"));
    }
};

QTEST_MAIN(ListLookTest)
#include "test_listlook.moc"
