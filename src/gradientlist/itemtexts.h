// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace nivra {

// The texts of the list's items, kept compact. A dictionary's headwords are
// English (ASCII) or Kruti Dev (8-bit codes carried as Windows-1252
// characters), so nearly every text is held as one byte a character in one
// shared buffer, with an 8-byte slot per item: a million words cost a few
// dozen bytes each less than a QString apiece. A text with any other
// character is held as it is, in UTF-16, in the same buffer. Texts come back
// exactly as they went in.
//
// Beside the slots sit the first four bytes of each text, so a prefix scan
// reads one small array and touches the texts only for likely matches.
class ItemTexts {
public:
    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }

    QString at(std::size_t index) const;
    void insert(std::size_t index, QStringView text);
    void append(QStringView text) { insert(size(), text); }
    void set(std::size_t index, QStringView text);
    void erase(std::size_t index);
    void swap(std::size_t a, std::size_t b);
    void reverse();
    void clear();
    // Gives back the room that removed and replaced texts left behind.
    void squeeze();
    void reserve(std::size_t items, std::size_t bytes);

    // Compares as QString::compare does, case-sensitively: by UTF-16 code.
    int compare(std::size_t a, std::size_t b) const;
    int compare(std::size_t index, QStringView text) const;
    bool startsWith(std::size_t index, QStringView prefix) const;

    // The first item from `from` on whose text begins with `prefix`, in
    // item order; -1 when none does.
    int firstStartingWith(QStringView prefix, std::size_t from) const;

    // Bytes the texts occupy, slots and keys included.
    std::size_t bytesUsed() const;

private:
    struct Slot {
        std::uint32_t offset = 0;
        // Characters; the top bit marks a text held in UTF-16.
        std::uint32_t length = 0;
    };
    static constexpr std::uint32_t WideBit = 0x80000000u;

    static bool IsWide(const Slot& s) { return (s.length & WideBit) != 0; }
    static std::uint32_t Length(const Slot& s) { return s.length & ~WideBit; }
    std::size_t Bytes(const Slot& s) const { return IsWide(s) ? 2u * Length(s) : Length(s); }
    Slot Store(QStringView text, std::uint32_t* lead);
    // The text's characters one at a time, as UTF-16 code units.
    char16_t CharAt(const Slot& s, std::uint32_t i) const;
    void Forget(const Slot& s) { dead_ += Bytes(s); }
    void CompactIfWasteful();

    std::vector<char> buffer_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> leads_;
    std::size_t dead_ = 0; // bytes of the buffer no slot refers to
};

} // namespace nivra
