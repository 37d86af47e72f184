// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keyrule.h"
#include "input/keyroutines.h"

#include <QString>

int ApplyKeyRule(KeyRule rule, InputMode mode, QWidget *box, int keyAscii)
{
    switch (rule) {
    case KeyRule::Mode:
        switch (mode) {
        case InputMode::Phonetic:
            return MapPhoneticKey(keyAscii);
        case InputMode::Devanagari:
            return FilterEnglishKey(keyAscii);
        case InputMode::None:
            return keyAscii;
        }
        break;
    case KeyRule::English:
        return FilterEnglishKey(keyAscii);
    case KeyRule::Number:
        return FilterNumberKey(box, keyAscii);
    case KeyRule::EnglishThenNumber:
        return FilterNumberKey(box, FilterEnglishKey(keyAscii));
    case KeyRule::Unprocessed:
        break;
    }
    return keyAscii;
}

const std::array<BoxKeyRule, 19> BoxKeyRules = {{
    {"frmdict", "txtsearch", KeyRule::Mode},
    {"frmdict", "cmbmain", KeyRule::Mode},
    {"frmdict", "txthindiword", KeyRule::Mode},
    {"frmdict", "txtedithindi", KeyRule::Mode},
    {"frmdict", "txtengword", KeyRule::English},
    {"frmdict", "txtediteng", KeyRule::English},
    {"frmdict", "txtNo", KeyRule::Number},
    {"frmdict", "lbltrans2", KeyRule::EnglishThenNumber},
    {"frmdict", "lblzoom2", KeyRule::EnglishThenNumber},
    {"frmengdict", "txthindiword", KeyRule::Mode},
    {"frmengdict", "txtedithindi", KeyRule::Mode},
    {"frmengdict", "cmbmain", KeyRule::English},
    {"frmengdict", "txtengword", KeyRule::English},
    {"frmengdict", "txtediteng", KeyRule::English},
    {"frmengdict", "txtNo", KeyRule::Number},
    {"frmengdict", "lbltrans2", KeyRule::EnglishThenNumber},
    {"frmengdict", "lblzoom2", KeyRule::EnglishThenNumber},
    {"frmengdict", "txtwordno", KeyRule::EnglishThenNumber},
    {"frmengdict", "txtsearch", KeyRule::Unprocessed},
}};

std::optional<KeyRule> KeyRuleFor(QStringView window, QStringView box)
{
    for (const BoxKeyRule &entry : BoxKeyRules) {
        if (window == QLatin1String(entry.window) && box == QLatin1String(entry.box))
            return entry.rule;
    }
    return std::nullopt;
}
