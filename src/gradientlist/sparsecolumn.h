// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace nivra {

// A per-item value that nearly always keeps its default (item data, image
// numbers): no storage at all until some item is given another value, then
// one value per item. The caller keeps it as long as the item list.
template <typename T, T Default>
class SparseColumn {
public:
    T get(std::size_t index) const { return values_.empty() ? Default : values_[index]; }
    void set(std::size_t index, T value, std::size_t count)
    {
        if (values_.empty()) {
            if (value == Default)
                return;
            values_.assign(count, Default);
        }
        values_[index] = value;
    }
    void insert(std::size_t index)
    {
        if (!values_.empty())
            values_.insert(values_.begin() + std::ptrdiff_t(index), Default);
    }
    void erase(std::size_t index)
    {
        if (!values_.empty())
            values_.erase(values_.begin() + std::ptrdiff_t(index));
    }
    void swap(std::size_t a, std::size_t b)
    {
        if (!values_.empty())
            std::swap(values_[a], values_[b]);
    }
    void reverse() { std::reverse(values_.begin(), values_.end()); }
    void clear() { values_ = std::vector<T>(); }

private:
    std::vector<T> values_;
};

} // namespace nivra
