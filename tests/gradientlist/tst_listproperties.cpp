// SPDX-License-Identifier: GPL-3.0-or-later
// The list's property set as a designer sees it: every property with its
// default, description and load/save rules; access by name; setters that
// leave a repaint out when nothing changes; the built-in colour schemes.
#include "gradientlist/gradientlistbox.h"

#include <QApplication>
#include <QMap>
#include <QMetaProperty>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace nivra;

using Colours = QMap<QString, quint32>;
Q_DECLARE_METATYPE(Colours)

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A shown list of `count` items, settled so that no paint is pending.
struct ShownList {
    QWidget window;
    GradientListBox* list = nullptr;

    explicit ShownList(int count = 10)
    {
        list = new GradientListBox(&window);
        QFont font;
        font.setPixelSize(12);
        list->SetListFont(font);
        list->setGeometry(10, 10, 200, 180);
        window.resize(220, 200);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window was not exposed");
        list->SetRedrawFlag(false);
        for (int i = 0; i < count; ++i)
            list->AddItem(QStringLiteral("w%1").arg(i, 4, 10, QChar('0')), i);
        list->SetRedrawFlag(true);
        QTest::qWait(50);
    }
};

QImage SmallPicture(QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The value of every readable property of the control, by name.
QMap<QString, QVariant> Snapshot(const GradientListBox& list)
{
    QMap<QString, QVariant> values;
    for (const ListPropertyInfo& info : GradientListBox::PropertyInfos()) {
        if (info.name == QLatin1String("PictureMode"))
            continue; // not readable at run time
        values.insert(info.name, list.property(info.name.toLatin1().constData()));
    }
    return values;
}

} // namespace

class ListPropertiesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPropertyHasItsDefault_data();
    void everyPropertyHasItsDefault();
    void namesAreFoundIgnoringCase();
    void descriptionsAreTheDesignersTexts();
    void propertiesRoundTripByName_data();
    void propertiesRoundTripByName();
    void settingTheCurrentValueRepaintsNothing_data();
    void settingTheCurrentValueRepaintsNothing();
    void withRedrawFlagFalseAChangeWaitsForItsReturn();
    void themeAppliesItsSchemeWithOneRepaint_data();
    void themeAppliesItsSchemeWithOneRepaint();
    void themeOutsideTheSchemesOnlyStoresTheNumber_data();
    void themeOutsideTheSchemesOnlyStoresTheNumber();
    void storedThemeIsNeverApplied();
};

void ListPropertiesTest::everyPropertyHasItsDefault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("fallback");
    // P persisted, D design time only, R run time only, W written not read.
    QTest::addColumn<QString>("flags");
    auto Row = [](const char* name, const QVariant& value, const char* flags) {
        QTest::newRow(name) << QString::fromLatin1(name) << value << QString::fromLatin1(flags);
    };
    Row("ArrowDownColor", quint32(0x000000), "P");
    Row("ArrowUpColor", quint32(0xE0E0E0), "P");
    Row("BackColor1", quint32(0x606060), "P");
    Row("BackColor2", quint32(0xE0E0E0), "P");
    Row("BorderColor1", quint32(0x000000), "P");
    Row("BorderColor2", quint32(0x000000), "P");
    Row("ButtonColor1", quint32(0x000000), "P");
    Row("ButtonColor2", quint32(0xC0C0C0), "P");
    Row("CheckboxArrowColor", quint32(0x000000), "P");
    Row("CheckBoxColor", quint32(0x000000), "P");
    Row("FocusBorderColor1", quint32(0x000000), "P");
    Row("FocusBorderColor2", quint32(0x000000), "P");
    Row("FocusRectColor", quint32(0x000000), "P");
    Row("SelColor1", quint32(0xC0FFFF), "P");
    Row("SelColor2", quint32(0xC0FFFF), "P");
    Row("SelTextColor", quint32(0x000000), "P");
    Row("TextColor", quint32(0x000000), "P");
    Row("ThumbBorderColor", quint32(0xE0E0E0), "P");
    Row("ThumbColor1", quint32(0x000000), "P");
    Row("ThumbColor2", quint32(0x909090), "P");
    Row("TrackBarColor1", quint32(0x606060), "P");
    Row("TrackBarColor2", quint32(0xE0E0E0), "P");
    Row("TrackClickColor1", quint32(0x000000), "P");
    Row("TrackClickColor2", quint32(0xE0E0E0), "P");
    Row("DisArrowDownColor", quint32(0xC0C0C0), "P");
    Row("DisArrowUpColor", quint32(0xC0C0C0), "P");
    Row("DisBackColor1", quint32(0x808080), "P");
    Row("DisBackColor2", quint32(0xC0C0C0), "P");
    Row("DisBorderColor1", quint32(0x000000), "P");
    Row("DisBorderColor2", quint32(0x000000), "P");
    Row("DisButtonColor1", quint32(0x404040), "P");
    Row("DisButtonColor2", quint32(0x808080), "P");
    Row("DisCheckboxArrowColor", quint32(0x000000), "P");
    Row("DisCheckboxColor", quint32(0x000000), "P");
    Row("DisFocusRectColor", quint32(0x808080), "P");
    Row("DisSelColor1", quint32(0x808080), "P");
    Row("DisSelColor2", quint32(0xC0C0C0), "P");
    Row("DisSelTextColor", quint32(0x808080), "P");
    Row("DisTextColor", quint32(0x404040), "P");
    Row("DisThumbBorderColor", quint32(0x808080), "P");
    Row("DisThumbColor1", quint32(0x404040), "P");
    Row("DisThumbColor2", quint32(0x808080), "P");
    Row("DisTrackbarColor1", quint32(0x808080), "P");
    Row("DisTrackbarColor2", quint32(0xC0C0C0), "P");
    Row("BackAngle", 45.0f, "P");
    Row("BackMiddleOut", true, "P");
    Row("BorderMiddleOut", true, "P");
    Row("BorderWidth", 1, "P");
    Row("CheckStyle", 1, "P");
    Row("CircularGradient", false, "P");
    Row("CurveTopLeft", 0, "P");
    Row("CurveTopRight", 0, "P");
    Row("CurveBottomLeft", 0, "P");
    Row("CurveBottomRight", 0, "P");
    Row("DblClickBehavior", 1, "PD");
    Row("DisPicture", QVariant::fromValue(QImage()), "P");
    Row("DisPictureMode", 0, "P");
    Row("DragEnabled", false, "P");
    Row("Enabled", true, "P");
    Row("ItemImageSize", 0, "P");
    Row("ListFont", QVariant(), "P"); // the container's font
    Row("MultiSelect", 0, "PD");
    Row("NewIndex", -1, "PR");
    Row("Picture", QVariant::fromValue(QImage()), "P");
    Row("PictureMode", 0, "PD");
    Row("RedrawFlag", true, "PR");
    Row("RightToLeft", false, "P");
    Row("SelCount", 0, "P");
    Row("ShowItemImages", false, "P");
    Row("ShowSelectRect", true, "P");
    Row("SortAsNumeric", false, "P");
    Row("Sorted", true, "P");
    Row("Style", 0, "PD");
    Row("Text", QString(), "P");
    Row("Theme", 2, "P");
    Row("TopIndex", 0, "P");
    Row("ListIndex", -1, "PRW");
}

void ListPropertiesTest::everyPropertyHasItsDefault()
{
    QFETCH(QString, name);
    QFETCH(QVariant, fallback);
    QFETCH(QString, flags);
    const ListPropertyInfo* info = GradientListBox::PropertyInfo(name);
    QVERIFY(info);
    QCOMPARE(info->name, name);
    QCOMPARE(info->defaultValue, fallback);
    QCOMPARE(info->defaultValue.metaType(), fallback.metaType());
    QCOMPARE(info->Has(PropertyPersisted), flags.contains('P'));
    QCOMPARE(info->Has(PropertyDesignTimeOnly), flags.contains('D'));
    QCOMPARE(info->Has(PropertyRunTimeOnly), flags.contains('R'));
    QCOMPARE(info->Has(PropertyWrittenNotRead), flags.contains('W'));

    // A freshly placed control holds that default, read by name.
    GradientListBox list;
    if (name == QLatin1String("ListFont")) {
        QCOMPARE(list.property("ListFont").value<QFont>(), list.font());
        return;
    }
    if (name == QLatin1String("PictureMode"))
        QVERIFY(list.BeginPropertyLoad()); // readable only while loading
    const QVariant actual = list.property(name.toLatin1().constData());
    QVERIFY(actual.isValid());
    if (info->type == ListPropertyType::Picture)
        QVERIFY(actual.value<QImage>().isNull());
    else
        QCOMPARE(actual, fallback);
}

void ListPropertiesTest::namesAreFoundIgnoringCase()
{
    const QVector<ListPropertyInfo>& infos = GradientListBox::PropertyInfos();
    QCOMPARE(infos.size(), 77); // 44 colours and 33 others
    QSet<QString> seen;
    for (const ListPropertyInfo& info : infos) {
        QVERIFY2(!seen.contains(info.name.toLower()), qPrintable(info.name));
        seen.insert(info.name.toLower());
        QCOMPARE(GradientListBox::PropertyInfo(info.name.toLower()), &info);
        QCOMPARE(GradientListBox::PropertyInfo(info.name.toUpper()), &info);
        // ... and each is reachable through the meta-object by that name.
        QVERIFY2(GradientListBox::staticMetaObject.indexOfProperty(info.name.toLatin1().constData()) >= 0,
                 qPrintable(info.name));
    }
    QCOMPARE(GradientListBox::PropertyInfo("disTRACKBARcolor2")->name, QString("DisTrackbarColor2"));
    QVERIFY(!GradientListBox::PropertyInfo("BackColor"));
    QVERIFY(!GradientListBox::PropertyInfo(""));
    QVERIFY(!GradientListBox::PropertyInfo("hwnd")); // not a stored property
}

void ListPropertiesTest::descriptionsAreTheDesignersTexts()
{
    for (const ListPropertyInfo& info : GradientListBox::PropertyInfos())
        QVERIFY2(!info.description.trimmed().isEmpty(), qPrintable(info.name));
    auto text = [](const char* name) { return GradientListBox::PropertyInfo(name)->description; };
    QCOMPARE(text("ArrowUpColor"),
             QString("The color of the scrollbar up/down arrow symbols when scrollbar buttons are not clicked "
                     "down (default state)."));
    QCOMPARE(text("DisCheckboxColor"),
             QString("The color of .Checkbox mode checkbox border when control is disabled."));
    QCOMPARE(text("ItemImageSize"),
             QString("If 0, listitem image width/height is the same as the height of item text.  Otherwise "
                     "specifies height and width of listitem image."));
    QCOMPARE(text("Style"),
             QString("Sets the display and operation of the ListBox to either Standard or CheckBox styles.  "
                     "CheckBox style supercedes all .MultiSelect operation modes."));
    QCOMPARE(text("CurveBottomRight"),
             QString("The amount of curve of the bottom right corner of the ListBox. Only valid if BorderWidth "
                     "property is <= 2 (pixels)."));
    QCOMPARE(text("Theme"),
             QString("Selects a color scheme to apply to the control.  Eight schemes are built in; user may add "
                     "more."));
    QCOMPARE(text("ListIndex"), QString("The index of the most recently selected list item."));
}

void ListPropertiesTest::propertiesRoundTripByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("whileLoading");
    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    font.setBold(true);
    QTest::newRow("colour") << "BackColor1" << QVariant(quint32(0x123456)) << false;
    QTest::newRow("disabled colour") << "DisTrackbarColor2" << QVariant(quint32(0xABCDEF)) << false;
    QTest::newRow("single") << "BackAngle" << QVariant(30.5f) << false;
    QTest::newRow("16-bit") << "BorderWidth" << QVariant(5) << false;
    QTest::newRow("corner") << "CurveBottomRight" << QVariant(7) << false;
    QTest::newRow("boolean") << "CircularGradient" << QVariant(true) << false;
    QTest::newRow("boolean off") << "ShowSelectRect" << QVariant(false) << false;
    QTest::newRow("font") << "ListFont" << QVariant(font) << false;
    QTest::newRow("picture") << "Picture" << QVariant::fromValue(SmallPicture(qRgb(1, 2, 3))) << false;
    QTest::newRow("theme number only") << "Theme" << QVariant(42) << false;
    QTest::newRow("run-time index") << "ListIndex" << QVariant(2) << false;
    QTest::newRow("load-only style") << "Style" << QVariant(1) << true;
    QTest::newRow("load-only picture mode") << "PictureMode" << QVariant(2) << true;
}

void ListPropertiesTest::propertiesRoundTripByName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(bool, whileLoading);
    GradientListBox list;
    for (int i = 0; i < 5; ++i)
        list.AddItem(QString("item %1").arg(i), i);
    if (whileLoading)
        QVERIFY(list.BeginPropertyLoad());
    const QByteArray key = name.toLatin1();
    QVERIFY(list.property(key.constData()) != value);
    QVERIFY(list.setProperty(key.constData(), value));
    QCOMPARE(list.property(key.constData()), value);
    if (name == QLatin1String("BackColor1"))
        QCOMPARE(list.Color(ListColor::BackColor1), OleColor(0x123456));
    if (name == QLatin1String("CurveBottomRight"))
        QCOMPARE(list.CurveTopLeft() + list.CurveTopRight() + list.CurveBottomLeft(), 0);
}

void ListPropertiesTest::settingTheCurrentValueRepaintsNothing_data()
{
    // Set to the value it has, then to another: the first repaints nothing,
    // the second shows the paint counting works.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("other");
    QTest::newRow("colour") << "BackColor1" << QVariant(quint32(0x0000FF));
    QTest::newRow("disabled colour") << "DisTextColor" << QVariant(quint32(0x0000FF));
    QTest::newRow("text colour") << "SelTextColor" << QVariant(quint32(0x00FF00));
    QTest::newRow("angle") << "BackAngle" << QVariant(90.0f);
    QTest::newRow("middle-out") << "BorderMiddleOut" << QVariant(false);
    QTest::newRow("border width") << "BorderWidth" << QVariant(4);
    QTest::newRow("check style") << "CheckStyle" << QVariant(2);
    QTest::newRow("circular") << "CircularGradient" << QVariant(true);
    QTest::newRow("corner") << "CurveTopLeft" << QVariant(6);
    QTest::newRow("image size") << "ItemImageSize" << QVariant(20);
    QTest::newRow("show images") << "ShowItemImages" << QVariant(true);
    QTest::newRow("focus rectangle") << "ShowSelectRect" << QVariant(false);
    QTest::newRow("right to left") << "RightToLeft" << QVariant(true);
    QTest::newRow("disabled picture mode") << "DisPictureMode" << QVariant(1);
    QTest::newRow("picture") << "Picture" << QVariant::fromValue(SmallPicture(qRgb(9, 9, 9)));
    QTest::newRow("font") << "ListFont" << QVariant(QFont("DejaVu Serif", 20));
    QTest::newRow("enabled") << "Enabled" << QVariant(false);
    QTest::newRow("theme") << "Theme" << QVariant(3);
    QTest::newRow("list index") << "ListIndex" << QVariant(4);
}

void ListPropertiesTest::settingTheCurrentValueRepaintsNothing()
{
    QFETCH(QString, name);
    QFETCH(QVariant, other);
    ShownList shown;
    GradientListBox* list = shown.list;
    list->SetListIndex(1);
    QTest::qWait(30);
    const QByteArray key = name.toLatin1();
    const QVariant current = list->property(key.constData());
    QVERIFY(current.isValid());
    QVERIFY(current != other);

    PaintCounter counter(list);
    QVERIFY(list->setProperty(key.constData(), current));
    QTest::qWait(60);
    QCOMPARE(counter.paints, 0);
    QCOMPARE(list->property(key.constData()), current);

    QVERIFY(list->setProperty(key.constData(), other));
    QTRY_VERIFY(counter.paints > 0);
}

// A property changed while RedrawFlag is False draws nothing; turning the
// flag True again draws the list once, with the change.
void ListPropertiesTest::withRedrawFlagFalseAChangeWaitsForItsReturn()
{
    ShownList shown;
    GradientListBox* list = shown.list;
    QTest::qWait(30);
    PaintCounter counter(list);
    list->SetRedrawFlag(false);
    list->SetBackColor1(0x123456);
    list->SetBorderWidth(4);
    QTest::qWait(60);
    QCOMPARE(counter.paints, 0);
    list->SetRedrawFlag(true);
    QTRY_VERIFY(counter.paints > 0);
    QTest::qWait(30);
    QCOMPARE(counter.paints, 1);
}

void ListPropertiesTest::themeAppliesItsSchemeWithOneRepaint_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<Colours>("colours");
    QTest::newRow("scheme 1") << 1 << Colours{
        {"ArrowDownColor", 0x404000}, {"ArrowUpColor", 0xFFFF00}, {"BackColor1", 0x808000},
        {"BackColor2", 0xFFFF80}, {"BorderColor1", 0x404000}, {"ButtonColor1", 0x404000},
        {"FocusBorderColor1", 0x404000}, {"ThumbColor1", 0x404000}, {"TrackClickColor1", 0x404000},
        {"BorderColor2", 0xFFFF00}, {"ButtonColor2", 0x808000}, {"CheckboxArrowColor", 0x404000},
        {"CheckBoxColor", 0x404000}, {"FocusBorderColor2", 0xC0C000}, {"FocusRectColor", 0xFFFFC0},
        {"SelColor1", 0x808000}, {"SelColor2", 0x808000}, {"SelTextColor", 0xFFFFC0},
        {"ThumbBorderColor", 0xFFFF00}, {"ThumbColor2", 0x808000}, {"TrackBarColor1", 0x808000},
        {"TrackBarColor2", 0xFFFFC0}, {"TrackClickColor2", 0xFFFF80}};
    QTest::newRow("scheme 2") << 2 << Colours{
        {"ArrowDownColor", 0x000000}, {"ArrowUpColor", 0xE0E0E0}, {"BackColor1", 0x606060},
        {"BackColor2", 0xE0E0E0}, {"BorderColor1", 0x000000}, {"ButtonColor1", 0x000000},
        {"FocusBorderColor1", 0x000000}, {"ThumbColor1", 0x000000}, {"TrackClickColor1", 0x000000},
        {"BorderColor2", 0xE0E0E0}, {"ButtonColor2", 0xC0C0C0}, {"CheckboxArrowColor", 0x000000},
        {"CheckBoxColor", 0x000000}, {"FocusBorderColor2", 0x808080}, {"FocusRectColor", 0xFFFFFF},
        {"SelColor1", 0x404040}, {"SelColor2", 0x404040}, {"SelTextColor", 0xE0E0E0},
        {"ThumbBorderColor", 0xE0E0E0}, {"ThumbColor2", 0x909090}, {"TrackBarColor1", 0x606060},
        {"TrackBarColor2", 0xE0E0E0}, {"TrackClickColor2", 0xE0E0E0}};
    QTest::newRow("scheme 3") << 3 << Colours{
        {"ArrowDownColor", 0x400000}, {"ArrowUpColor", 0xFFC0C0}, {"BackColor1", 0xC00000},
        {"BackColor2", 0xFFC0C0}, {"BorderColor1", 0x400000}, {"ButtonColor1", 0x400000},
        {"FocusBorderColor1", 0x400000}, {"ThumbColor1", 0x400000}, {"TrackClickColor1", 0x400000},
        {"BorderColor2", 0xFF8080}, {"ButtonColor2", 0xFF8080}, {"CheckboxArrowColor", 0x400000},
        {"CheckBoxColor", 0x400000}, {"FocusBorderColor2", 0xFF0000}, {"FocusRectColor", 0xFFC0C0},
        {"SelColor1", 0x800000}, {"SelColor2", 0x800000}, {"SelTextColor", 0xFFC0C0},
        {"ThumbBorderColor", 0xFFC0C0}, {"ThumbColor2", 0xFF8080}, {"TrackBarColor1", 0x800000},
        {"TrackBarColor2", 0xFFC0C0}, {"TrackClickColor2", 0xFF8080}};
    QTest::newRow("scheme 4") << 4 << Colours{
        {"ArrowDownColor", 0x000040}, {"ArrowUpColor", 0xC0C0FF}, {"BackColor1", 0x000080},
        {"BackColor2", 0xC0C0FF}, {"BorderColor1", 0x000040}, {"ButtonColor1", 0x000040},
        {"FocusBorderColor1", 0x000040}, {"ThumbColor1", 0x000040}, {"TrackClickColor1", 0x000040},
        {"BorderColor2", 0x8080FF}, {"ButtonColor2", 0x8080FF}, {"CheckboxArrowColor", 0x000040},
        {"CheckBoxColor", 0x000040}, {"FocusBorderColor2", 0x0000FF}, {"FocusRectColor", 0xC0C0FF},
        {"SelColor1", 0x000080}, {"SelColor2", 0x000080}, {"SelTextColor", 0xC0C0FF},
        {"ThumbBorderColor", 0xC0C0FF}, {"ThumbColor2", 0x8080FF}, {"TrackBarColor1", 0x000080},
        {"TrackBarColor2", 0xC0C0FF}, {"TrackClickColor2", 0x8080FF}};
    QTest::newRow("scheme 5") << 5 << Colours{
        {"ArrowDownColor", 0x004000}, {"ArrowUpColor", 0xC0FFC0}, {"BackColor1", 0x008000},
        {"BackColor2", 0xC0FFC0}, {"BorderColor1", 0x004000}, {"ButtonColor1", 0x004000},
        {"FocusBorderColor1", 0x004000}, {"ThumbColor1", 0x004000}, {"TrackClickColor1", 0x004000},
        {"BorderColor2", 0x80FF80}, {"ButtonColor2", 0x80FF80}, {"CheckboxArrowColor", 0x004000},
        {"CheckBoxColor", 0x004000}, {"FocusBorderColor2", 0x00C000}, {"FocusRectColor", 0xC0FFC0},
        {"SelColor1", 0x008000}, {"SelColor2", 0x008000}, {"SelTextColor", 0xC0FFC0},
        {"ThumbBorderColor", 0xC0FFC0}, {"ThumbColor2", 0x00FF00}, {"TrackBarColor1", 0x008000},
        {"TrackBarColor2", 0xC0FFC0}, {"TrackClickColor2", 0x80FF80}};
    QTest::newRow("scheme 6") << 6 << Colours{
        {"ArrowDownColor", 0x800080}, {"ArrowUpColor", 0xFF00FF}, {"BackColor1", 0x800080},
        {"BackColor2", 0xFF80FF}, {"BorderColor1", 0x400040}, {"ButtonColor1", 0x400040},
        {"FocusBorderColor1", 0x400040}, {"ThumbColor1", 0x400040}, {"TrackClickColor1", 0x400040},
        {"BorderColor2", 0xFF80FF}, {"ButtonColor2", 0x800080}, {"CheckboxArrowColor", 0x400040},
        {"CheckBoxColor", 0x400040}, {"FocusBorderColor2", 0xC000C0}, {"FocusRectColor", 0xFFC0FF},
        {"SelColor1", 0x800080}, {"SelColor2", 0x800080}, {"SelTextColor", 0xFFC0FF},
        {"ThumbBorderColor", 0xFF00FF}, {"ThumbColor2", 0x800080}, {"TrackBarColor1", 0x800080},
        {"TrackBarColor2", 0xFFC0FF}, {"TrackClickColor2", 0xFF80FF}};
    QTest::newRow("scheme 7") << 7 << Colours{
        {"ArrowDownColor", 0x008080}, {"ArrowUpColor", 0x00FFFF}, {"BackColor1", 0x008080},
        {"BackColor2", 0x80FFFF}, {"BorderColor1", 0x004040}, {"ButtonColor1", 0x004040},
        {"FocusBorderColor1", 0x004040}, {"ThumbColor1", 0x004040}, {"TrackClickColor1", 0x004040},
        {"BorderColor2", 0x80FFFF}, {"ButtonColor2", 0x008080}, {"CheckboxArrowColor", 0x004040},
        {"CheckBoxColor", 0x004040}, {"FocusBorderColor2", 0x00C0C0}, {"FocusRectColor", 0xC0FFFF},
        {"SelColor1", 0x008080}, {"SelColor2", 0x008080}, {"SelTextColor", 0xC0FFFF},
        {"ThumbBorderColor", 0x00FFFF}, {"ThumbColor2", 0x008080}, {"TrackBarColor1", 0x008080},
        {"TrackBarColor2", 0xC0FFFF}, {"TrackClickColor2", 0x80FFFF}};
    QTest::newRow("scheme 8") << 8 << Colours{
        {"ArrowDownColor", 0x004080}, {"ArrowUpColor", 0xC0E0FF}, {"BackColor1", 0x004080},
        {"BackColor2", 0x80C0FF}, {"BorderColor1", 0x404080}, {"ButtonColor1", 0x404080},
        {"FocusBorderColor1", 0x404080}, {"ThumbColor1", 0x404080}, {"TrackClickColor1", 0x404080},
        {"BorderColor2", 0x80C0FF}, {"ButtonColor2", 0x0080FF}, {"CheckboxArrowColor", 0x000000},
        {"CheckBoxColor", 0x000000}, {"FocusBorderColor2", 0x0080FF}, {"FocusRectColor", 0xC0E0FF},
        {"SelColor1", 0x004080}, {"SelColor2", 0x004080}, {"SelTextColor", 0xC0E0FF},
        {"ThumbBorderColor", 0x0080FF}, {"ThumbColor2", 0x0040C0}, {"TrackBarColor1", 0x004080},
        {"TrackBarColor2", 0xC0E0FF}, {"TrackClickColor2", 0x80C0FF}};
}

void ListPropertiesTest::themeAppliesItsSchemeWithOneRepaint()
{
    QFETCH(int, theme);
    QFETCH(Colours, colours);
    QCOMPARE(colours.size(), 23); // every normal colour but TextColor

    // A list whose every scheme-fixed property differs from the scheme.
    QWidget window;
    auto* list = new GradientListBox(&window);
    QVERIFY(list->BeginPropertyLoad());
    list->SetThemeStored(0);
    list->SetStyle(1);
    list->SetMultiSelect(2);
    list->EndPropertyLoad();
    list->setGeometry(0, 0, 200, 300);
    for (int i = 0; i < ListColorCount; ++i)
        list->SetColor(static_cast<ListColor>(i), 0x010203);
    list->SetPicture(SmallPicture(qRgb(10, 20, 30)));
    list->SetDisPicture(SmallPicture(qRgb(30, 20, 10)));
    list->SetBackAngle(10);
    list->SetBackMiddleOut(false);
    list->SetBorderMiddleOut(false);
    list->SetBorderWidth(2);
    list->SetCheckStyle(0);
    list->SetShowSelectRect(false);
    list->SetCircularGradient(true);
    list->SetCurves(1, 2, 3, 4);
    list->SetRightToLeft(true);
    list->SetSortAsNumeric(true);
    list->SetShowItemImages(true);
    list->SetSorted(true);
    window.resize(220, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);

    PaintCounter counter(list);
    list->SetTheme(theme); // at run time: no 382 for Style and MultiSelect
    QCOMPARE(list->Theme(), theme);
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        QCOMPARE(list->property(it.key().toLatin1().constData()).toUInt(), it.value());
    QCOMPARE(list->Color(ListColor::TextColor), OleColor(0));
    for (int i = static_cast<int>(ListColor::DisArrowDownColor); i < ListColorCount; ++i) {
        const auto c = static_cast<ListColor>(i);
        const bool black = c == ListColor::DisBorderColor1 || c == ListColor::DisBorderColor2
                           || c == ListColor::DisCheckboxArrowColor || c == ListColor::DisCheckboxColor;
        QCOMPARE(list->Color(c), black ? OleColor(0) : DefaultListColor(c));
    }
    QVERIFY(list->Picture().isNull());
    QVERIFY(list->DisPicture().isNull());
    QCOMPARE(list->BackAngle(), 45.0f);
    QVERIFY(list->BackMiddleOut());
    QVERIFY(list->BorderMiddleOut());
    QCOMPARE(list->BorderWidth(), 16);
    QCOMPARE(list->CheckStyle(), 1);
    QVERIFY(list->ShowSelectRect());
    QVERIFY(!list->CircularGradient());
    QCOMPARE(list->CurveTopLeft() + list->CurveTopRight() + list->CurveBottomLeft() + list->CurveBottomRight(), 0);
    QCOMPARE(list->MultiSelect(), 0);
    QCOMPARE(list->Style(), 0);
    QCOMPARE(list->Store().Style(), ListStyle::Standard);
    QVERIFY(list->Store().StandardSingle());
    QVERIFY(!list->RightToLeft());
    QVERIFY(!list->SortAsNumeric());
    QVERIFY(!list->ShowItemImages());
    QVERIFY(!list->Sorted());

    // One repaint for the whole scheme, drawn in the new colours.
    QTRY_COMPARE(counter.paints, 1);
    QTest::qWait(50);
    QCOMPARE(counter.paints, 1);
    QImage image(list->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    list->PaintTo(painter, image.rect());
    painter.end();
    const QRgb border = TranslateOleColor(colours.value("BorderColor1"), list->palette()) & 0xFFFFFFu;
    QCOMPARE(image.pixel(0, image.height() / 2) & 0xFFFFFFu, border); // outer edge of a middle-out border
}

void ListPropertiesTest::themeOutsideTheSchemesOnlyStoresTheNumber_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("9") << 9;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("1000") << 1000;
}

void ListPropertiesTest::themeOutsideTheSchemesOnlyStoresTheNumber()
{
    QFETCH(int, theme);
    ShownList shown;
    GradientListBox* list = shown.list;
    list->SetColor(ListColor::BackColor1, 0x123456);
    list->SetBorderWidth(3);
    QTest::qWait(30);
    const QMap<QString, QVariant> before = Snapshot(*list);
    PaintCounter counter(list);
    list->SetTheme(theme);
    QCOMPARE(list->Theme(), theme);
    QMap<QString, QVariant> after = Snapshot(*list);
    after["Theme"] = before.value("Theme");
    QCOMPARE(after, before);
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);
}

void ListPropertiesTest::storedThemeIsNeverApplied()
{
    // A fresh control has Theme 2 without scheme 2's look.
    GradientListBox fresh;
    QCOMPARE(fresh.Theme(), 2);
    QCOMPARE(fresh.BorderWidth(), 1);
    QCOMPARE(fresh.Color(ListColor::SelColor1), OleColor(0xC0FFFF));
    QVERIFY(fresh.Sorted());

    // Loading stores the number only; the colours come from their own keys.
    GradientListBox loaded;
    QVERIFY(loaded.BeginPropertyLoad());
    loaded.SetThemeStored(3);
    loaded.SetColor(ListColor::BackColor1, 0x00FF00);
    loaded.EndPropertyLoad();
    QCOMPARE(loaded.Theme(), 3);
    QCOMPARE(loaded.Color(ListColor::BackColor1), OleColor(0x00FF00));
    QCOMPARE(loaded.Color(ListColor::BackColor2), OleColor(0xE0E0E0));
    QCOMPARE(loaded.BorderWidth(), 1);
    QVERIFY(loaded.Sorted());

    // Setting at design time applies the scheme: Theme 3's background.
    GradientListBox designed;
    QVERIFY(designed.BeginPropertyLoad());
    designed.SetTheme(3);
    QCOMPARE(designed.Color(ListColor::BackColor1), OleColor(0xC00000));
    QCOMPARE(designed.Color(ListColor::BackColor2), OleColor(0xFFC0C0));
    QCOMPARE(designed.BorderWidth(), 16);
    QVERIFY(!designed.Sorted());
    designed.EndPropertyLoad();
}

QTEST_MAIN(ListPropertiesTest)
#include "tst_listproperties.moc"
