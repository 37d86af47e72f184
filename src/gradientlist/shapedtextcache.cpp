// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/shapedtextcache.h"

#include <algorithm>

namespace nivra {

namespace {

// Row texts are one line: line breaks show as spaces.
QString OneLine(const QString& text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString line = text;
    line.replace(u'\n', u' ').replace(u'\r', u' ');
    return line;
}

} // namespace

ShapedTextCache::ShapedTextCache(int capacity)
    : generationSize_(std::max(1, capacity / 2))
{
}

void ShapedTextCache::SetContext(const QFont& font, int dpi, qreal devicePixelRatio)
{
    if (dpi == dpi_ && devicePixelRatio == ratio_ && font == font_)
        return;
    font_ = font;
    dpi_ = dpi;
    ratio_ = devicePixelRatio;
    Clear();
    shaper_.Reset(font);
}

void ShapedTextCache::Clear()
{
    young_.clear();
    old_.clear();
    ++generation_;
}

const ShapedText* ShapedTextCache::Find(const QString& text)
{
    auto young = young_.constFind(text);
    if (young != young_.constEnd())
        return &young.value();
    auto old = old_.find(text);
    if (old == old_.end())
        return nullptr;
    // Seen again: it moves to the young generation.
    ShapedText shaped = std::move(old.value());
    old_.erase(old);
    MakeRoom();
    return &young_.insert(text, std::move(shaped)).value();
}

void ShapedTextCache::MakeRoom()
{
    if (young_.size() < generationSize_)
        return;
    // The texts not seen for a whole generation go; the young become old.
    old_ = std::move(young_);
    young_ = QHash<QString, ShapedText>();
}

const ShapedText& ShapedTextCache::Insert(const QString& text)
{
    MakeRoom();
    return young_.insert(text, shaper_.Shape(OneLine(text))).value();
}

const ShapedText& ShapedTextCache::Get(const QString& text)
{
    if (const ShapedText* found = Find(text))
        return *found;
    return Insert(text);
}

const ShapedText* ShapedTextCache::Prepare(const QString& text, bool mayEvict, bool* shapedNow)
{
    if (shapedNow)
        *shapedNow = false;
    auto young = young_.constFind(text);
    if (young != young_.constEnd())
        return &young.value();
    auto old = old_.constFind(text);
    if (old != old_.constEnd())
        return &old.value();
    // Making room would drop the old generation.
    if (!mayEvict && young_.size() >= generationSize_ && !old_.isEmpty())
        return nullptr;
    if (shapedNow)
        *shapedNow = true;
    return &Insert(text);
}

bool ShapedTextCache::Contains(const QString& text) const
{
    return young_.contains(text) || old_.contains(text);
}

} // namespace nivra
