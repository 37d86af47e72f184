// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmaboutdict.h"

#include "dialogs/appearance.h"
#include "dialogs/weblink.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace dialogs;

namespace {

constexpr quint32 kBlack = 0x00000000;
constexpr quint32 kDarkRed = 0x00000080;
constexpr quint32 kDarkGreen = 0x00004000;

} // namespace

frmaboutdict::frmaboutdict(const WordCountSource &wordCounts)
    : InformationWindow(QStringLiteral("frmaboutdict"), QStringLiteral("About Dictionary"), 6870,
                        5685, kCloseAfterMs)
    , m_siteAddress(product::siteAddress())
{
    const QFont nameFont = namedFont(QStringLiteral("Trebuchet MS"), 12.75, true);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(makeLabel(QStringLiteral("lblSoftwareName"),
                                  QStringLiteral("Software Name"), nameFont, kBlack, this));
    titleRow->addSpacing(12);
    titleRow->addWidget(makeLabel(QStringLiteral("lblProductTitle"), product::title(),
                                  namedFont(QStringLiteral("Monotype Corsiva"), 18, true, true),
                                  kDarkGreen, this));
    titleRow->addStretch();

    const VersionInfo previous = product::previousVersion();

    auto *siteRow = new QHBoxLayout;
    siteRow->addWidget(makeLabel(QStringLiteral("lblVisitUs"), QStringLiteral("Visit us at"),
                                 nameFont, kBlack, this));
    siteRow->addSpacing(12);
    auto *label11 = new WebSiteLabel(QStringLiteral("Label11"), m_siteAddress,
                                     namedFont(QStringLiteral("Verdana"), 12, true), this);
    connect(label11, &WebSiteLabel::clicked, this, &frmaboutdict::Label11_Click);
    siteRow->addWidget(label11);
    siteRow->addStretch();

    auto *layout = new QVBoxLayout;
    layout->addLayout(titleRow);
    layout->addWidget(makeVersionFrame(QStringLiteral("fraCurrentVersion"),
                                       QStringLiteral("Current Version"),
                                       QStringLiteral("lblCurrent"), product::currentVersion(),
                                       &m_currentCounts));
    CountLabels previousCounts;
    layout->addWidget(makeVersionFrame(QStringLiteral("fraPreviousVersion"),
                                       QStringLiteral("Previous Version"),
                                       QStringLiteral("lblPrevious"), previous, &previousCounts));
    layout->addLayout(siteRow);
    layout->addWidget(okButton(), 0, Qt::AlignHCenter);
    showCounts(previousCounts, previous.words);
    setWordCounts(wordCounts ? wordCounts() : std::nullopt);
    finishLayout(layout);
}

void frmaboutdict::setWordCounts(const std::optional<WordCounts> &words)
{
    showCounts(m_currentCounts, words);
}

void frmaboutdict::showCounts(const CountLabels &labels, const std::optional<WordCounts> &words)
{
    const QLocale locale;
    const QString unknown = QStringLiteral("\u2014");
    labels.hindi->setText(words ? locale.toString(words->hindi) : unknown);
    labels.english->setText(words ? locale.toString(words->english) : unknown);
    labels.total->setText(words ? locale.toString(words->total()) : unknown);
}

QGroupBox *frmaboutdict::makeVersionFrame(const QString &objectName, const QString &caption,
                                          const QString &namePrefix, const VersionInfo &info,
                                          CountLabels *counts)
{
    auto *frame = new QGroupBox(caption, this);
    frame->setObjectName(objectName);
    frame->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    setTextColour(frame, kDarkRed);

    const QFont nameFont = namedFont(QStringLiteral("Trebuchet MS"), 12.75, true);
    const QFont valueFont = namedFont(QStringLiteral("Trebuchet MS"), 12.75);
    const struct {
        const char *name;
        const char *key;
        QString value;
        QLabel **label;
    } rows[] = {
        {"Version", "Version", info.version, nullptr},
        {"Launching Date", "LaunchingDate", info.launchingDate, nullptr},
        {"Hindi Words", "HindiWords", QString(), &counts->hindi},
        {"English Words", "EnglishWords", QString(), &counts->english},
        {"Total Words", "TotalWords", QString(), &counts->total},
    };

    auto *grid = new QGridLayout(frame);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const auto &r : rows) {
        const QString key = QLatin1String(r.key);
        grid->addWidget(makeLabel(namePrefix + key + QStringLiteral("Name"),
                                  QLatin1String(r.name), nameFont, kBlack, frame),
                        row, 0);
        QLabel *value = makeLabel(namePrefix + key, r.value, valueFont, kDarkRed, frame);
        if (r.label)
            *r.label = value;
        grid->addWidget(value, row, 1);
        ++row;
    }
    return frame;
}

void frmaboutdict::Label11_Click()
{
    openWebSite(m_siteAddress);
    close();
}
