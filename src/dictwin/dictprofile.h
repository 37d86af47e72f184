// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace nivra {

namespace store {
struct TableQueries;
}

// A window's placement saved or restored together with one option button.
struct PlacementPair
{
    QString window;
    QString option;
};

// A control's place in twips: left, top, width, height within its container.
struct Place
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FontSpec
{
    QString family;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

// A control of the lookup panel or the heading: where it is and how it reads.
struct ControlSpec
{
    Place place;
    FontSpec font;
    QString caption;          // labels only
    quint32 foreColour = 0;   // &HBBGGRR
    qint64 backColour = -1;   // &HBBGGRR, or -1 for the control's own
};

// A control of the add or edit panel.
struct PanelControl
{
    enum Kind { Label, LineBox, LinesBox, Button };
    Kind kind = Label;
    QString name;
    ControlSpec look;       // a button's backColour is its face; its caption its text
    QString tip;            // buttons only
};

// The add panel or the edit panel: a frame of controls and their tab order.
struct EntryPanelLayout
{
    QString name;           // "frameaddword", "frameeditword"
    Place place;
    quint32 colour = 0;
    QVector<PanelControl> controls;
    QStringList tabOrder;
};

// What makes one dictionary window differ from its twin. Everything the
// windows do alike lives once in DictWindow; this is the data.
struct DictProfile
{
    QString name;       // "frmdict", "frmengdict": also the settings section
    QString twinName;   // the other window
    QString caption;
    double widthTwips = 0;   // fixed outer size set at load
    double heightTwips = 0;  // and the height of the lookup mode
    double editHeightTwips = 0; // the height while adding or editing
    const store::TableQueries *queries = nullptr;
    QString translationField;  // read from the row of a headword
    bool lowerCaseSearch = false;
    QString notFoundMessage;   // a headword whose row is missing
    // The headword column: its box is checked and focused first, and an
    // English headword is stored lower-cased.
    QString headwordField;
    bool englishHeadword() const { return headwordField.compare(QLatin1String("english_word"), Qt::CaseInsensitive) == 0; }
    QString noRecordMessage;   // a double-clicked word without its row

    // The option buttons this window owns, and which of them starts selected.
    QStringList options;
    QString optionSelectedAtStart;
    // Options kept in the settings on their own, without a placement:
    // restored after the placements at load, saved at unload.
    QStringList optionsKeptAlone;
    // The option that is the Roman search language, on the window whose
    // search box can take Hindi by its Roman spelling; empty elsewhere.
    QString romanOption;

    // The window that starts the program loads its twin first and may hand
    // the run over to an earlier copy.
    bool startsProgram = false;

    // Load and unload: which placements are restored and saved, and the
    // last-window marker written into the twin's Top when this one closes.
    QVector<PlacementPair> restoredAtLoad;
    QVector<PlacementPair> savedAtUnload;
    double lastWindowMarker = 0;

    // Menus: the "Search Language" submenu's name, and the dictionary-type
    // item that switches to the twin (the other one is disabled here).
    QString searchLanguageMenu;
    QString switchItem;
    QString disabledItem;

    // Layout, in twips.
    quint32 panelColour = 0;
    ControlSpec heading;          // lblhead
    Place emblem;                 // Ganesha1
    Place addLabel, addPicture;   // lblimageadd over Imageadd
    Place switchLabel, switchPicture; // lblImage2 over Imagee2h
    QString switchPictureTip;     // the picture's tooltip
    QString switchLabelTip;       // the label's tooltip (the label lies on top)
    Place loadingFrame;
    QString loadingLabelName;
    Place lookupPanel;            // frmmain
    ControlSpec searchLabel;      // lbllist
    ControlSpec translationLabel; // Label1 (empty caption: none)
    ControlSpec searchBox;        // txtsearch
    Place list;                   // cmbmain
    ControlSpec translationBox;   // lbltrans2
    ControlSpec wordBox;          // lblzoom2
    ControlSpec serialBox;        // txtwordno
    // What screen readers call the search box, the list and the translation
    // box, in the window's language.
    QString searchBoxName, listName, translationBoxName;
    QVector<QPair<QString, ControlSpec>> optionButtons; // placed option buttons

    // Adding and editing: the two panels and the editing keyboard's frame.
    EntryPanelLayout addPanel;      // frameaddword
    EntryPanelLayout editPanel;     // frameeditword
    Place editKeyboard;           // frakeyboard1
    // The lookup keyboard inside frmmain (frakeyboard), where the window has
    // one; the keyboards' background.
    std::optional<Place> lookupKeyboard;
    quint32 keyboardColour = 0;
};

const DictProfile &hindiToEnglishProfile();
const DictProfile &englishToHindiProfile();

// The Top of frmengdict that brings it up first at the next start.
constexpr double kEnglishWindowFirstMarker = 106;
// The window whose Top carries the last-window marker.
inline QString markerWindowName() { return QStringLiteral("frmengdict"); }
// The application name the windows' settings are kept under.
inline QString settingsAppName() { return QStringLiteral("Nivra"); }

} // namespace nivra
