// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keyboardcharts.h"

#include "input/keyboardchartwindow.h"

#include <QPointer>

namespace nivra {

namespace {

QPointer<KeyboardChartWindow> &slot(KeyboardChart chart)
{
    static QPointer<KeyboardChartWindow> phonetic;
    static QPointer<KeyboardChartWindow> devanagari;
    return chart == KeyboardChart::Phonetic ? phonetic : devanagari;
}

} // namespace

void showKeyboardChart(KeyboardChart chart)
{
    QPointer<KeyboardChartWindow> &window = slot(chart);
    if (!window)
        window = new KeyboardChartWindow(chart);
    window->show();
    window->raise();
    window->activateWindow();
}

void showPhoneticKeyboardChart()
{
    showKeyboardChart(KeyboardChart::Phonetic);
}

void showDevanagariKeyboardChart()
{
    showKeyboardChart(KeyboardChart::Devanagari);
}

QDialog *openKeyboardChart(KeyboardChart chart)
{
    return slot(chart);
}

} // namespace nivra
