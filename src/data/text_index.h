// Numbers found by texts, for the indexes over the records: a flat table of hashes, so that a search touches the
// texts themselves only where a hash matches, and building or dropping it copies and frees no text.
#pragma once

#include <QStringView>

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tavo {

/// Each text has one number. The texts are not kept here: `textOf(number)` gives the text that a number stands for,
/// such as the code of the record at that position, and it must give the same as when the number was put in.
class TextIndex {
public:
    /// Forgets every text, and makes room for `count` of them.
    void reset(std::size_t count) {
        slots_.assign(std::bit_ceil(std::max<std::size_t>(8, count * 2)), Slot());
        size_ = 0;
    }

    std::size_t size() const { return size_; }

    /// The number of the text, if it has one.
    std::optional<std::uint32_t> find(QStringView text, auto textOf) const {
        if (slots_.empty())
            return std::nullopt;
        const std::uint32_t hash = hashOf(text);
        for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
            const Slot& slot = slots_[at];
            if (slot.empty())
                return std::nullopt;
            if (slot.hash == hash && QStringView(textOf(slot.number())) == text)
                return slot.number();
        }
    }

    /// Gives the text that number, unless it has one already; gives the number that it has now.
    std::uint32_t insert(QStringView text, std::uint32_t number, auto textOf) {
        if ((size_ + 1) * 2 > slots_.size())
            grow();
        const std::uint32_t hash = hashOf(text);
        std::size_t at = hash & mask();
        for (; !slots_[at].empty(); at = (at + 1) & mask()) {
            const Slot& slot = slots_[at];
            if (slot.hash == hash && QStringView(textOf(slot.number())) == text)
                return slot.number();
        }
        slots_[at] = {hash, number + 1};
        ++size_;
        return number;
    }

private:
    // Eight bytes, so that a large table still spends little of the cache.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t numberAfter = 0; ///< One more than the number; zero in an empty slot.

        bool empty() const { return numberAfter == 0; }
        std::uint32_t number() const { return numberAfter - 1; }
    };

    /// The texts are short codes, and the whole table is built at once: a multiplicative hash over their units is
    /// about twice as quick as the library's, and its last mixing spreads them over the low bits that pick a slot.
    static std::uint32_t hashOf(QStringView text) {
        std::uint64_t hash = 0xCBF29CE484222325 ^ static_cast<std::uint64_t>(text.size());
        for (const QChar unit : text)
            hash = (hash ^ unit.unicode()) * 0x100000001B3;
        hash ^= hash >> 33;
        hash *= 0xFF51AFD7ED558CCD;
        hash ^= hash >> 33;
        return static_cast<std::uint32_t>(hash);
    }
    std::size_t mask() const { return slots_.size() - 1; }

    void grow() {
        const std::size_t room = std::max<std::size_t>(8, slots_.size() * 2);
        const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(room));
        for (const Slot& slot : old) {
            if (slot.empty())
                continue;
            std::size_t at = slot.hash & mask();
            while (!slots_[at].empty())
                at = (at + 1) & mask();
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace tavo
