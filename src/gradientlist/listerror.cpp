// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/listerror.h"

namespace nivra {

namespace {
std::string MessageFor(int number)
{
    switch (number) {
    case ListError::SubscriptOutOfRange:
        return "Subscript out of range (9)";
    case ListError::SetOnlyAtDesignTime:
        return "Property is read-only at run time (382)";
    case ListError::SetOnlyAtRunTime:
        return "Property cannot be set while properties are loading (387)";
    case ListError::NotAvailableNow:
        return "Property is not available now (393)";
    }
    return "List control error " + std::to_string(number);
}
} // namespace

ListError::ListError(int number)
    : std::runtime_error(MessageFor(number))
    , number_(number)
{
}

} // namespace nivra
