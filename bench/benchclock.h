// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timing helpers the benchmarks share.

#include <algorithm>
#include <ctime>
#include <vector>

// Milliseconds on the monotonic clock.
inline double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The q-quantile of a sample (q = 0.5: the median, the middle two averaged
// for an even count; q = 1: the largest); 0 for no sample.
inline double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    if (q >= 1)
        return v.back();
    if (q == 0.5) {
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    return v[std::min(v.size() - 1, size_t(double(v.size()) * q))];
}

inline double median(std::vector<double> v) { return quantile(std::move(v), 0.5); }
