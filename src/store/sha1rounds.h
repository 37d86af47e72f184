// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace nivra::store {

// The repeated rounds of PBKDF2-HMAC-SHA1 done with the processor's SHA
// instructions, the state kept in registers from round to round. Each round
// of one output block waits on the round before it; two independent blocks
// (the store's key is two blocks long) go side by side, so one block's
// rounds fill the gaps the other's leave.

// One block's work: `u` is the last round's digest (five words, as the
// digest reads big-endian) and `t` the XOR of all rounds so far.
struct Pbkdf2Block
{
    std::uint32_t u[5];
    std::uint32_t t[5];
};

// Whether this processor has the SHA instructions (and what they lean on).
bool shaInstructionsAvailable();

// Runs `rounds` more rounds on `count` blocks (1 or 2) with the HMAC's inner
// and outer pad states (h0..h4 after the padded key block). Only where
// shaInstructionsAvailable() is true.
void hmacSha1Rounds(const std::uint32_t inner[5], const std::uint32_t outer[5], Pbkdf2Block *blocks, int count,
                    int rounds);

} // namespace nivra::store
