// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sha1rounds.h"

#include <cpuid.h>
#include <immintrin.h>

namespace nivra::store {

#define NIVRA_SHA_CODE __attribute__((target("sha,sse4.1,ssse3"), always_inline)) inline

namespace {

// A SHA-1 state in the instructions' layout: a..d in one vector, a in the
// top lane; e in the top lane of another, its other lanes zero.
struct State
{
    __m128i abcd;
    __m128i e;
};

// Message words four at a time (W[g] holds words 4g..4g+3, the first in the
// top lane), kept as a ring of the last four groups.
template <int G, int N>
NIVRA_SHA_CODE void compressFrom(State (&s)[N], __m128i (&prev)[N], __m128i (&w)[N][4])
{
    if constexpr (G < 20) {
        for (int n = 0; n < N; ++n) {
            if constexpr (G >= 4) {
                // W[g] = msg2(msg1(W[g-4], W[g-3]) ^ W[g-2], W[g-1])
                w[n][G % 4] = _mm_sha1msg2_epu32(
                    _mm_xor_si128(_mm_sha1msg1_epu32(w[n][G % 4], w[n][(G + 1) % 4]), w[n][(G + 2) % 4]),
                    w[n][(G + 3) % 4]);
            }
            const __m128i x = _mm_sha1nexte_epu32(prev[n], w[n][G % 4]);
            prev[n] = s[n].abcd;
            s[n].abcd = _mm_sha1rnds4_epu32(s[n].abcd, x, G / 5);
        }
        compressFrom<G + 1, N>(s, prev, w);
    }
}

// One compression of each state over a one-block message that is a 20-byte
// digest with the padding of an 84-byte message (a pad block before it):
// the shape of every message of every round after the first.
template <int N>
NIVRA_SHA_CODE void compressDigest(State (&s)[N], const State (&digest)[N])
{
    const __m128i marker = _mm_set_epi32(0, int(0x80000000u), 0, 0);
    const __m128i length = _mm_set_epi32(0, 0, 0, (64 + 20) * 8);
    __m128i w[N][4];
    __m128i prev[N];
    State saved[N];
    for (int n = 0; n < N; ++n) {
        w[n][0] = digest[n].abcd;
        w[n][1] = _mm_or_si128(digest[n].e, marker);
        w[n][2] = _mm_setzero_si128();
        w[n][3] = length;
        saved[n] = s[n];
        prev[n] = s[n].abcd;
        s[n].abcd = _mm_sha1rnds4_epu32(s[n].abcd, _mm_add_epi32(s[n].e, w[n][0]), 0);
    }
    compressFrom<1, N>(s, prev, w);
    for (int n = 0; n < N; ++n) {
        s[n].e = _mm_sha1nexte_epu32(prev[n], saved[n].e);
        s[n].abcd = _mm_add_epi32(s[n].abcd, saved[n].abcd);
    }
}

NIVRA_SHA_CODE State load(const std::uint32_t h[5])
{
    return {_mm_set_epi32(int(h[0]), int(h[1]), int(h[2]), int(h[3])), _mm_set_epi32(int(h[4]), 0, 0, 0)};
}

NIVRA_SHA_CODE void store(const State &s, std::uint32_t h[5])
{
    h[0] = std::uint32_t(_mm_extract_epi32(s.abcd, 3));
    h[1] = std::uint32_t(_mm_extract_epi32(s.abcd, 2));
    h[2] = std::uint32_t(_mm_extract_epi32(s.abcd, 1));
    h[3] = std::uint32_t(_mm_extract_epi32(s.abcd, 0));
    h[4] = std::uint32_t(_mm_extract_epi32(s.e, 3));
}

template <int N>
__attribute__((target("sha,sse4.1,ssse3"))) void rounds(const std::uint32_t inner[5], const std::uint32_t outer[5],
                                                       Pbkdf2Block *blocks, int count)
{
    const State innerState = load(inner);
    const State outerState = load(outer);
    State u[N];
    State t[N];
    for (int n = 0; n < N; ++n) {
        u[n] = load(blocks[n].u);
        t[n] = load(blocks[n].t);
    }
    for (int r = 0; r < count; ++r) {
        State s[N];
        for (int n = 0; n < N; ++n)
            s[n] = innerState;
        compressDigest<N>(s, u);
        for (int n = 0; n < N; ++n)
            u[n] = outerState;
        compressDigest<N>(u, s);
        for (int n = 0; n < N; ++n) {
            t[n].abcd = _mm_xor_si128(t[n].abcd, u[n].abcd);
            t[n].e = _mm_xor_si128(t[n].e, u[n].e);
        }
    }
    for (int n = 0; n < N; ++n) {
        store(u[n], blocks[n].u);
        store(t[n], blocks[n].t);
    }
}

} // namespace

bool shaInstructionsAvailable()
{
    static const bool available = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (!__get_cpuid(1, &a, &b, &c, &d))
            return false;
        const bool ssse3 = c & (1u << 9);
        const bool sse41 = c & (1u << 19);
        if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
            return false;
        const bool sha = b & (1u << 29);
        return ssse3 && sse41 && sha;
    }();
    return available;
}

void hmacSha1Rounds(const std::uint32_t inner[5], const std::uint32_t outer[5], Pbkdf2Block *blocks, int count,
                    int roundCount)
{
    if (count == 2)
        rounds<2>(inner, outer, blocks, roundCount);
    else if (count == 1)
        rounds<1>(inner, outer, blocks, roundCount);
}

} // namespace nivra::store
