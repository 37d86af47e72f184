// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace nivra {

// Misuse of the list control reaches the caller as this exception. The
// number is the one the dictionary windows and the property loader expect,
// so callers can tell "wrong time" from "wrong index" without parsing text.
class ListError : public std::runtime_error {
public:
    enum Number {
        SubscriptOutOfRange = 9,
        SetOnlyAtDesignTime = 382,
        SetOnlyAtRunTime = 387,
        NotAvailableNow = 393,
    };

    explicit ListError(int number);

    int number() const noexcept { return number_; }

private:
    int number_;
};

} // namespace nivra
