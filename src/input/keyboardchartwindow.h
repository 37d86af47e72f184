// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/chartkeys.h"

#include <QDialog>

class QPushButton;

// A keyboard chart window: the keyboard of one input mode without and with
// Shift, and an OK button. `frmunikeyboard` shows the phonetic layout,
// `frmdevkeyboard` the font's own. Closing deletes the window.
class KeyboardChartWindow : public QDialog
{
    Q_OBJECT

public:
    explicit KeyboardChartWindow(nivra::KeyboardChart chart, QWidget *parent = nullptr);

    nivra::KeyboardChart chart() const { return m_chart; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void cmdok_Click();

private:
    void cmdok_KeyDown(int keyCode);
    void addFrame(const QString &objectName, const QString &caption, int topTwips, bool withShift);
    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;

    nivra::KeyboardChart m_chart;
    QPushButton *m_cmdok = nullptr;
    bool m_centred = false;
};
