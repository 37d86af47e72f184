// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/informationwindow.h"
#include "dialogs/productinfo.h"

class QGroupBox;
class QLabel;

// "About Dictionary": product name, current and previous version with their
// word counts, and the web site. Closes by itself after 50 seconds.
class frmaboutdict : public InformationWindow
{
    Q_OBJECT

public:
    static constexpr int kCloseAfterMs = 50000;

    explicit frmaboutdict(const WordCountSource &wordCounts = {});

    // The current version's counts; the store may change them while the window is open.
    void setWordCounts(const std::optional<WordCounts> &words);

private slots:
    void Label11_Click();

private:
    struct CountLabels
    {
        QLabel *hindi = nullptr;
        QLabel *english = nullptr;
        QLabel *total = nullptr;
    };

    QGroupBox *makeVersionFrame(const QString &objectName, const QString &caption,
                                const QString &namePrefix, const VersionInfo &info,
                                CountLabels *counts);
    static void showCounts(const CountLabels &labels, const std::optional<WordCounts> &words);

    QString m_siteAddress;
    CountLabels m_currentCounts;
};
