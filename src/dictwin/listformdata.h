// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/listpropertybag.h"

#include <QString>

namespace nivra {

class GradientListBox;

// The stored values of a window's word list (`cmbmain`), from the window's
// form data in the program folder's forms/. When that file is missing,
// unreadable or damaged, the designed copy built into the program is used
// instead, and standard error says so; the program always goes on.
ListPropertyBag ListFormData(const QString &window);

// Where the shipped form data of a window is looked for.
QString FormDataPath(const QString &window);

// Gives the list its stored values, as its window is built (see
// GradientListBox::ReadProperties). A font is taken by its designed family,
// as the program's other fonts are; a name the list does not have is left
// out and said on standard error.
void ApplyListProperties(GradientListBox *list, const ListPropertyBag &bag);

} // namespace nivra
