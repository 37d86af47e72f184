// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windowsettings.h"

#include "shell/formwindow.h"
#include "shell/settingsstore.h"

#include <QAbstractButton>

#include <cmath>

namespace nivra {

QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// Positions and sizes beyond any screen (a hand-edited or damaged file) are
// brought within this many twips either way: far enough to be off every
// screen, near enough to be counted in pixels.
constexpr double kFarthestTwips = 1.0e7;

bool parseNumber(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(v))
        *value = qBound(-kFarthestTwips, v, kFarthestTwips);
    return ok && std::isfinite(v);
}

bool parseBoolean(const QString &text, bool *value)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        *value = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        *value = false;
        return true;
    }
    double n = 0;
    if (parseNumber(t, &n)) {
        *value = n != 0;
        return true;
    }
    return false;
}

void setOptionValue(QAbstractButton &option, bool value)
{
    if (value || !option.autoExclusive()) {
        option.setChecked(value);
        return;
    }
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

namespace {

void saveOption(SettingsStore &store, const QAbstractButton &option)
{
    store.SaveSetting(option.objectName(), QStringLiteral("value"),
                      option.isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void restoreOption(const SettingsStore &store, QAbstractButton &option)
{
    bool value = false;
    if (parseBoolean(store.GetSetting(option.objectName(), QStringLiteral("Value"),
                                      option.isChecked() ? QStringLiteral("True") : QStringLiteral("False")),
                     &value))
        setOptionValue(option, value);
}

} // namespace

void SaveOptionValue(const QString &appName, QAbstractButton &option)
{
    SettingsStore store(appName);
    saveOption(store, option);
    store.sync();
}

void RestoreOptionValue(const QString &appName, QAbstractButton &option)
{
    const SettingsStore store(appName);
    restoreOption(store, option);
}

void SaveWindowSettings(const QString &appName, FormWindow &window, QAbstractButton &option)
{
    SettingsStore store(appName);
    saveOption(store, option);
    const QString section = window.objectName();
    store.SaveSetting(section, QStringLiteral("Left"), numberText(window.Left()));
    store.SaveSetting(section, QStringLiteral("Top"), numberText(window.Top()));
    store.SaveSetting(section, QStringLiteral("Width"), numberText(window.Width()));
    store.SaveSetting(section, QStringLiteral("Height"), numberText(window.Height()));
    store.SaveSetting(section, QStringLiteral("WindowState"), QString::number(window.WindowState()));
    store.sync();
}

void RestoreWindowSettings(const QString &appName, FormWindow &window, QAbstractButton &option)
{
    const SettingsStore store(appName);
    const QString section = window.objectName();

    const int previousState = window.WindowState();
    if (previousState != FormWindow::Normal)
        window.SetWindowState(FormWindow::Normal);

    const QString left = store.GetSetting(section, QStringLiteral("left"), numberText(window.Left()));
    const QString top = store.GetSetting(section, QStringLiteral("Top"), numberText(window.Top()));
    const QString width = store.GetSetting(section, QStringLiteral("Width"), numberText(window.Width()));
    const QString height = store.GetSetting(section, QStringLiteral("Height"), numberText(window.Height()));
    double l = 0, t = 0, w = 0, h = 0;
    if (parseNumber(left, &l) && parseNumber(top, &t) && parseNumber(width, &w) && parseNumber(height, &h)
        && w > 0 && h > 0) {
        window.Move(l, t, w, h);
        window.ensureOnScreen();
    }

    const QString state = store.GetSetting(section, QStringLiteral("WindowState"), QString::number(previousState));
    double s = 0;
    if (parseNumber(state, &s) && (s == 0 || s == 1 || s == 2))
        window.SetWindowState(int(s));

    restoreOption(store, option);
}

} // namespace nivra
