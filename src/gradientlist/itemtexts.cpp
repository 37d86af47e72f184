// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/itemtexts.h"

#include "gradientlist/cp1252.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace nivra {

namespace {

// The byte a character is held as, or -1 when it is held in UTF-16.
int ByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (Cp1252High[i] == c)
            return 0x80 + i;
    }
    return -1;
}

char16_t CharOf(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? Cp1252High[byte - 0x80] : char16_t(byte);
}

// The first four bytes of a text, the first in the top byte; a character
// held in UTF-16 and the room after a short text count as 0.
std::uint32_t LeadOf(QStringView text)
{
    std::uint32_t lead = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        const int b = i < text.size() ? ByteOf(text[i].unicode()) : 0;
        lead = lead << 8 | std::uint32_t(b < 0 ? 0 : b);
    }
    return lead;
}

} // namespace

QString ItemTexts::at(std::size_t index) const
{
    const Slot& s = slots_[index];
    const std::uint32_t n = Length(s);
    if (IsWide(s))
        return QString(reinterpret_cast<const QChar*>(buffer_.data() + s.offset), qsizetype(n));
    QString text(qsizetype(n), Qt::Uninitialized);
    QChar* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(buffer_.data() + s.offset);
    for (std::uint32_t i = 0; i < n; ++i)
        out[i] = QChar(CharOf(in[i]));
    return text;
}

char16_t ItemTexts::CharAt(const Slot& s, std::uint32_t i) const
{
    if (IsWide(s)) {
        char16_t c;
        std::memcpy(&c, buffer_.data() + s.offset + 2 * std::size_t(i), sizeof c);
        return c;
    }
    return CharOf(static_cast<unsigned char>(buffer_[s.offset + i]));
}

ItemTexts::Slot ItemTexts::Store(QStringView text, std::uint32_t* lead)
{
    const auto n = std::size_t(text.size());
    if (n >= WideBit / 2 || buffer_.size() + 2 * n >= std::size_t(UINT32_MAX))
        throw std::length_error("list texts exceed 4 GB");
    *lead = LeadOf(text);
    Slot s;
    s.offset = std::uint32_t(buffer_.size());
    s.length = std::uint32_t(n);
    bool narrow = true;
    for (QChar c : text) {
        if (ByteOf(c.unicode()) < 0) {
            narrow = false;
            break;
        }
    }
    if (narrow) {
        buffer_.resize(buffer_.size() + n);
        char* out = buffer_.data() + s.offset;
        for (std::size_t i = 0; i < n; ++i)
            out[i] = char(ByteOf(text[qsizetype(i)].unicode()));
    } else {
        s.length |= WideBit;
        buffer_.resize(buffer_.size() + 2 * n);
        std::memcpy(buffer_.data() + s.offset, text.utf16(), 2 * n);
    }
    return s;
}

void ItemTexts::insert(std::size_t index, QStringView text)
{
    std::uint32_t lead = 0;
    const Slot s = Store(text, &lead);
    slots_.insert(slots_.begin() + std::ptrdiff_t(index), s);
    leads_.insert(leads_.begin() + std::ptrdiff_t(index), lead);
}

void ItemTexts::set(std::size_t index, QStringView text)
{
    Forget(slots_[index]);
    slots_[index] = Store(text, &leads_[index]);
    CompactIfWasteful();
}

void ItemTexts::erase(std::size_t index)
{
    Forget(slots_[index]);
    slots_.erase(slots_.begin() + std::ptrdiff_t(index));
    leads_.erase(leads_.begin() + std::ptrdiff_t(index));
    if (slots_.empty())
        clear();
    else
        CompactIfWasteful();
}

void ItemTexts::swap(std::size_t a, std::size_t b)
{
    std::swap(slots_[a], slots_[b]);
    std::swap(leads_[a], leads_[b]);
}

void ItemTexts::reverse()
{
    std::reverse(slots_.begin(), slots_.end());
    std::reverse(leads_.begin(), leads_.end());
}

void ItemTexts::clear()
{
    buffer_.clear();
    slots_.clear();
    leads_.clear();
    dead_ = 0;
}

void ItemTexts::reserve(std::size_t items, std::size_t bytes)
{
    slots_.reserve(items);
    leads_.reserve(items);
    buffer_.reserve(bytes);
}

void ItemTexts::CompactIfWasteful()
{
    // Rewritten once half the buffer is waste, so edits cost the same on
    // average and the buffer stays at most twice its texts.
    if (dead_ < 4096 || dead_ * 2 < buffer_.size())
        return;
    squeeze();
}

void ItemTexts::squeeze()
{
    std::vector<char> packed;
    packed.reserve(buffer_.size() - dead_);
    for (Slot& s : slots_) {
        const std::size_t bytes = Bytes(s);
        const auto from = std::size_t(s.offset);
        s.offset = std::uint32_t(packed.size());
        packed.insert(packed.end(), buffer_.begin() + std::ptrdiff_t(from),
                      buffer_.begin() + std::ptrdiff_t(from + bytes));
    }
    buffer_ = std::move(packed);
    slots_.shrink_to_fit();
    leads_.shrink_to_fit();
    dead_ = 0;
}

int ItemTexts::compare(std::size_t index, QStringView text) const
{
    const Slot& s = slots_[index];
    const std::uint32_t n = Length(s);
    const auto m = std::size_t(text.size());
    const std::size_t common = std::min<std::size_t>(n, m);
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t a = CharAt(s, std::uint32_t(i));
        const char16_t b = text[qsizetype(i)].unicode();
        if (a != b)
            return a < b ? -1 : 1;
    }
    return n < m ? -1 : (n > m ? 1 : 0);
}

int ItemTexts::compare(std::size_t a, std::size_t b) const
{
    const Slot& sa = slots_[a];
    const Slot& sb = slots_[b];
    const std::uint32_t na = Length(sa);
    const std::uint32_t nb = Length(sb);
    const std::uint32_t common = std::min(na, nb);
    for (std::uint32_t i = 0; i < common; ++i) {
        const char16_t ca = CharAt(sa, i);
        const char16_t cb = CharAt(sb, i);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

bool ItemTexts::startsWith(std::size_t index, QStringView prefix) const
{
    const Slot& s = slots_[index];
    const auto m = std::size_t(prefix.size());
    if (Length(s) < m)
        return false;
    for (std::size_t i = 0; i < m; ++i) {
        if (CharAt(s, std::uint32_t(i)) != prefix[qsizetype(i)].unicode())
            return false;
    }
    return true;
}

int ItemTexts::firstStartingWith(QStringView prefix, std::size_t from) const
{
    const std::size_t count = slots_.size();
    const qsizetype known = std::min<qsizetype>(prefix.size(), 4);
    bool narrowLead = true;
    for (qsizetype i = 0; i < known; ++i)
        narrowLead = narrowLead && ByteOf(prefix[i].unicode()) >= 0;
    if (!narrowLead) {
        // Only a text held in UTF-16 can start with this; no key helps.
        for (std::size_t i = from; i < count; ++i) {
            if (IsWide(slots_[i]) && startsWith(i, prefix))
                return int(i);
        }
        return -1;
    }
    const std::uint32_t mask = known == 0 ? 0 : ~std::uint32_t(0) << (8 * (4 - known));
    const std::uint32_t want = LeadOf(prefix) & mask;
    const std::uint32_t* leads = leads_.data();
    for (std::size_t i = from; i < count; ++i) {
        if ((leads[i] & mask) == want && startsWith(i, prefix))
            return int(i);
    }
    return -1;
}

std::size_t ItemTexts::bytesUsed() const
{
    return buffer_.capacity() + slots_.capacity() * sizeof(Slot) + leads_.capacity() * sizeof(std::uint32_t);
}

} // namespace nivra
