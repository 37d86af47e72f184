// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/informationwindow.h"

// "About Author": the people who made the dictionary. Closes by itself after
// 25 seconds.
class frmaboutauthor : public InformationWindow
{
    Q_OBJECT

public:
    static constexpr int kCloseAfterMs = 25000;

    // Centred on `owner` when given (the window whose menu opened it).
    explicit frmaboutauthor(const QWidget *owner = nullptr);
};
