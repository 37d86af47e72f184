#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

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

// What makes one dictionary window differ from its twin. Everything the
// windows do alike lives once in DictWindow; this is the data.
struct DictProfile
{
    QString name;      // "frmdict", "frmengdict": also the settings section
    QString caption;
    double widthTwips;  // fixed outer size set at load
    double heightTwips;
    const store::TableQueries *queries;

    // The option buttons this window owns, and which of them starts selected.
    QStringList options;
    QString optionSelectedAtStart;

    // The window that starts the program loads its twin first and may hand
    // the run over to an earlier copy.
    bool startsProgram;

    // Load and unload: which placements are restored and saved, and the
    // last-window marker written into the twin's Top when this one closes.
    QVector<PlacementPair> restoredAtLoad;
    QVector<PlacementPair> savedAtUnload;
    double lastWindowMarker;
};

const DictProfile &hindiToEnglishProfile();
const DictProfile &englishToHindiProfile();

// The Top of frmengdict that brings it up first at the next start.
constexpr double kEnglishWindowFirstMarker = 106;
// The window whose Top carries the last-window marker.
inline QString markerWindowName() { return QStringLiteral("frmengdict"); }

} // namespace nivra
