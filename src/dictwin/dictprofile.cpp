// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/dictprofile.h"

#include "store/querycatalogue.h"

namespace nivra {

namespace {

const QString kKruti = QStringLiteral("Kruti Dev 010");
const QString kVerdana = QStringLiteral("Verdana");
const QString kComic = QStringLiteral("Comic Sans MS");
constexpr quint32 kDarkRed = 0x000080;

ControlSpec heading(int width)
{
    ControlSpec c;
    c.place = {600, 0, width, 735};
    c.font = {QStringLiteral("Monotype Corsiva"), 27.75, true, true};
    c.caption = QStringLiteral("Nivra's Dictionary");
    c.foreColour = 0x004000;
    c.backColour = 0xC0FFC0;
    return c;
}

ControlSpec box(Place place, FontSpec font, qint64 back = -1)
{
    ControlSpec c;
    c.place = place;
    c.font = std::move(font);
    c.backColour = back;
    return c;
}

ControlSpec label(Place place, FontSpec font, const QString &caption, quint32 colour)
{
    ControlSpec c = box(place, std::move(font));
    c.caption = caption;
    c.foreColour = colour;
    return c;
}

PanelControl panelLabel(const char *name, Place place, FontSpec font, const QString &caption)
{
    return {PanelControl::Label, QLatin1String(name), label(place, std::move(font), caption, kDarkRed), {}};
}

PanelControl panelBox(const char *name, Place place, FontSpec font, bool lines = false)
{
    return {lines ? PanelControl::LinesBox : PanelControl::LineBox, QLatin1String(name), box(place, std::move(font)), {}};
}

PanelControl panelButton(const char *name, Place place, const char *caption, const char *tip, quint32 face)
{
    ControlSpec c = box(place, {QStringLiteral("MS Sans Serif"), 8.25, true}, face);
    c.caption = QLatin1String(caption);
    return {PanelControl::Button, QLatin1String(name), c, QLatin1String(tip)};
}

QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out.append(QLatin1String(n));
    return out;
}

// The Hindi window's panels label their boxes in Hindi.
const QString kWordNumber = QStringLiteral("'kCn la[;k");
const QString kHindiWord = QStringLiteral("fgUnh 'kCn");
const QString kEnglishWord = QStringLiteral("vaxzsth 'kCn");

} // namespace

const DictProfile &hindiToEnglishProfile()
{
    static const DictProfile p = [] {
        DictProfile p;
        p.name = QStringLiteral("frmdict");
        p.twinName = QStringLiteral("frmengdict");
        p.caption = QStringLiteral("Nivra Hindi to English Dictionary");
        p.widthTwips = 7170;
        p.heightTwips = 8340;
        p.editHeightTwips = 7240;
        p.queries = &store::hindiToEnglishQueries();
        p.translationField = QStringLiteral("english_word");
        p.lowerCaseSearch = false;
        p.notFoundMessage = QStringLiteral("Unknown error. Plz restart the software");
        p.headwordField = QStringLiteral("Hindi_word");
        p.noRecordMessage = QStringLiteral("No Record Found");
        p.options = {QStringLiteral("Optphonetic"), QStringLiteral("Optdevnagari"), QStringLiteral("OptRoman")};
        p.optionSelectedAtStart = QStringLiteral("Optphonetic");
        p.optionsKeptAlone = {QStringLiteral("OptRoman")};
        p.romanOption = QStringLiteral("OptRoman");
        p.startsProgram = true;
        p.restoredAtLoad = {{QStringLiteral("frmdict"), QStringLiteral("Optphonetic")},
                            {QStringLiteral("frmdict"), QStringLiteral("Optdevnagari")}};
        p.savedAtUnload = {{QStringLiteral("frmdict"), QStringLiteral("Optphonetic")},
                           {QStringLiteral("frmengdict"), QStringLiteral("Optdevnagari")}};
        p.lastWindowMarker = 105;
        p.searchLanguageMenu = QStringLiteral("searchlng");
        p.switchItem = QStringLiteral("mnuenglish");
        p.disabledItem = QStringLiteral("mnuhindi");

        p.panelColour = 0xC0FFC0;
        p.heading = heading(4095);
        p.emblem = {0, 0, 600, 825};
        p.addLabel = {5160, 120, 735, 615};
        p.addPicture = {5280, 240, 495, 360};
        p.switchLabel = {6120, 120, 855, 615};
        p.switchPicture = {6120, 240, 855, 360};
        p.switchPictureTip = QStringLiteral("English to Hindi Dictionary");
        p.switchLabelTip = QStringLiteral("English to Hindi Dictionary");
        p.loadingFrame = {240, 3840, 2895, 735};
        p.loadingLabelName = QStringLiteral("Label2");
        p.lookupPanel = {0, 840, 7215, 6855};
        p.searchLabel = label({120, 0, 1935, 495}, {kKruti, 15.75, true}, QStringLiteral("'kCn [kksats"), kDarkRed);
        p.searchBox = box({120, 360, 3135, 450}, {kKruti, 14.25, true});
        p.list = {120, 720, 3135, 5895};
        p.translationBox = box({3360, 360, 3615, 2280}, {kComic, 18, true}, 0xC0FFC0);
        p.wordBox = box({1920, 1080, 375, 420}, {kKruti, 15.75, true}, 0xC0FFC0);
        p.serialBox = box({2520, 1200, 255, 375}, {kVerdana, 11.25, true});
        p.searchBoxName = QStringLiteral("शब्द खोजें");
        p.listName = QStringLiteral("हिंदी शब्द");
        p.translationBoxName = QStringLiteral("अंग्रेज़ी अर्थ");
        p.optionButtons = {
            {QStringLiteral("Optphonetic"), label({1800, 0, 1335, 375}, {kKruti, 15.75, true}, QStringLiteral("QksusfVd"), kDarkRed)},
            {QStringLiteral("Optdevnagari"), label({3480, 0, 1455, 375}, {kKruti, 15.75, true}, QStringLiteral("nsoukxjh"), kDarkRed)},
        };

        const FontSpec caption{kKruti, 18, true};
        const FontSpec number{kVerdana, 11.25, true};
        const FontSpec hindi{kKruti, 15.75, true};
        constexpr quint32 face = 0x80FF80;
        p.addPanel = {QStringLiteral("frameaddword"), {225, 840, 6750, 2055}, 0xC0FFC0, {
            panelLabel("lblf1", {120, 240, 1935, 495}, caption, kWordNumber),
            panelLabel("lblf2", {120, 720, 1935, 495}, caption, kHindiWord),
            panelLabel("lblf3", {120, 1320, 1935, 495}, caption, kEnglishWord),
            panelBox("txtNo", {1680, 240, 1815, 375}, number),
            panelBox("txthindiword", {1680, 840, 4935, 480}, hindi),
            panelBox("txtengword", {1680, 1440, 4935, 480}, number),
            panelButton("cmdsave", {4680, 240, 855, 375}, "&Save", "Save", face),
            panelButton("cmdcancel", {5760, 240, 855, 375}, "&Cancel", "Cancel", face),
        }, names({"txthindiword", "txtNo", "txtengword", "cmdsave", "cmdcancel"})};
        p.editPanel = {QStringLiteral("frameeditword"), {225, 840, 6750, 2055}, 0xC0FFC0, {
            panelLabel("lble1", {120, 240, 1455, 495}, caption, kWordNumber),
            panelLabel("lble2", {120, 720, 1455, 495}, caption, kHindiWord),
            panelLabel("lble3", {120, 1320, 1455, 495}, caption, kEnglishWord),
            panelBox("txteditno", {1680, 240, 1455, 375}, number),
            panelBox("txtedithindi", {1680, 720, 4935, 435}, hindi),
            panelBox("txtediteng", {1680, 1200, 4935, 720}, number, true),
            panelButton("cmdupdate", {4680, 240, 855, 375}, "&Update", "Update", face),
            panelButton("cmdeditcancel", {5760, 240, 855, 375}, "&Cancel", "Cancel", face),
        }, names({"txteditno", "txtedithindi", "txtediteng", "cmdupdate", "cmdeditcancel"})};
        p.editKeyboard = {125, 3000, 6975, 3495};
        p.lookupKeyboard = Place{3240, 2640, 3855, 4095};
        p.keyboardColour = 0xC0FFC0;
        return p;
    }();
    return p;
}

const DictProfile &englishToHindiProfile()
{
    static const DictProfile p = [] {
        DictProfile p;
        p.name = QStringLiteral("frmengdict");
        p.twinName = QStringLiteral("frmdict");
        p.caption = QStringLiteral("Nivra English to Hindi Dictionary");
        p.widthTwips = 7275;
        p.heightTwips = 5370;
        p.editHeightTwips = 6915;
        p.queries = &store::englishToHindiQueries();
        p.translationField = QStringLiteral("Hindi_word");
        p.lowerCaseSearch = true;
        p.notFoundMessage = QStringLiteral("Unexpected error. Plz restart the software.");
        p.headwordField = QStringLiteral("english_word");
        p.noRecordMessage = QStringLiteral("No Such Serial Number");
        p.options = {QStringLiteral("Option1")};
        p.startsProgram = false;
        p.restoredAtLoad = {{QStringLiteral("frmengdict"), QStringLiteral("Option1")}};
        p.savedAtUnload = {{QStringLiteral("frmengdict"), QStringLiteral("Option1")}};
        p.lastWindowMarker = 106;
        p.searchLanguageMenu = QStringLiteral("mnuslang");
        p.switchItem = QStringLiteral("mnuhindi");
        p.disabledItem = QStringLiteral("mnuenglish");

        p.panelColour = 0xC0FFFF;
        p.heading = heading(3975);
        p.emblem = {0, 0, 600, 825};
        p.addLabel = {5280, 120, 735, 615};
        p.addPicture = {5400, 240, 495, 360};
        p.switchLabel = {6240, 120, 855, 615};
        p.switchPicture = {6240, 240, 855, 360};
        p.switchPictureTip = QStringLiteral("English to Hindi Dictionary");
        p.switchLabelTip = QStringLiteral("Hindi to English Dictionary");
        p.loadingFrame = {360, 2520, 2895, 975};
        p.loadingLabelName = QStringLiteral("Label3");
        p.lookupPanel = {0, 840, 7215, 4095};
        p.searchLabel = label({120, 0, 1935, 375}, {kVerdana, 12, true}, QStringLiteral("Search Word"), kDarkRed);
        p.translationLabel = label({3720, 0, 1935, 375}, {kVerdana, 12, true}, QStringLiteral("Translation"), kDarkRed);
        p.searchBox = box({120, 360, 3375, 450}, {kVerdana, 11.25, true});
        p.list = {120, 720, 3375, 3015};
        p.translationBox = box({3720, 360, 3375, 3345}, {kKruti, 21.75, true});
        p.wordBox = box({2400, 1320, 495, 615}, {kComic, 18, true});
        p.serialBox = box({2520, 960, 255, 375}, {kVerdana, 11.25, true});
        p.searchBoxName = QStringLiteral("Search Word");
        p.listName = QStringLiteral("English words");
        p.translationBoxName = QStringLiteral("Hindi meaning");

        const FontSpec caption{kVerdana, 11.25, true};
        const FontSpec english{kVerdana, 11.25, true};
        const FontSpec hindi{kKruti, 15.75, true};
        constexpr quint32 face = 0xC0E0FF;
        p.addPanel = {QStringLiteral("frameaddword"), {225, 840, 6750, 1935}, 0xC0FFFF, {
            panelLabel("lblf1", {120, 240, 1935, 495}, caption, QStringLiteral("Word No.")),
            panelLabel("lblf3", {120, 720, 1935, 495}, caption, QStringLiteral("English Word")),
            panelLabel("lblf2", {120, 1320, 1935, 495}, caption, QStringLiteral("Hindi Word")),
            panelBox("txtNo", {1800, 240, 1455, 375}, english),
            panelBox("txtengword", {1800, 720, 4815, 480}, english),
            panelBox("txthindiword", {1800, 1320, 4815, 480}, hindi),
            panelButton("cmdsave", {4800, 240, 855, 375}, "&Save", "Save", face),
            panelButton("cmdcancel", {5760, 240, 855, 375}, "&Cancel", "Cancel", face),
        }, names({"txtengword", "txthindiword", "cmdsave", "cmdcancel", "txtNo"})};
        p.editPanel = {QStringLiteral("frameeditword"), {225, 840, 6750, 1935}, 0xC0FFFF, {
            panelLabel("vkLabel2", {120, 240, 1335, 495}, caption, QStringLiteral("Word No.")),
            panelLabel("vkLabel3", {120, 720, 1935, 495}, caption, QStringLiteral("English Word")),
            panelLabel("vkLabel1", {120, 1200, 1935, 495}, caption, QStringLiteral("Hindi Word")),
            panelBox("txteditno", {1800, 240, 1455, 375}, english),
            panelBox("txtediteng", {1800, 720, 4815, 375}, english),
            panelBox("txtedithindi", {1800, 1200, 4815, 660}, hindi, true),
            panelButton("cmdupdate", {4800, 240, 855, 375}, "&Update", "Update", face),
            panelButton("cmdeditcancel", {5760, 240, 855, 375}, "&Cancel", "Cancel", face),
        }, names({"txteditno", "txtediteng", "txtedithindi", "cmdupdate", "cmdeditcancel"})};
        p.editKeyboard = {120, 2760, 6975, 3495};
        p.keyboardColour = 0xC0FFFF;
        return p;
    }();
    return p;
}

} // namespace nivra
