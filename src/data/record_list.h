// The enterprise's records of one kind, in their order and found by their codes in constant time.
#pragma once

#include "data/record_code.h"
#include "data/text_index.h"
#include "platform/json/record.h"
#include "platform/worker.h"

#include <optional>

namespace tavo {

/// `Record::code()` is the key. Where two records share a code, the first counts.
template <typename Record>
class RecordList {
public:
    using Pointer = std::shared_ptr<Record>;

    RecordList() = default;
    RecordList(const RecordList&) = default;
    RecordList& operator=(const RecordList& other) { return *this = other.records_; }
    /// A long list that this replaces is let go of on a worker, since freeing its records on the main thread could cost
    /// a frame; a short one goes at once, which costs less than the hop. So a record's destructor must be safe on any
    /// thread.
    RecordList& operator=(List<Record> records) {
        List<Record> replaced = std::exchange(records_, std::move(records));
        ++changes_;
        if (replaced.size() >= longList)
            letGoOnWorker(std::move(replaced));
        return *this;
    }

    /// The record with that code, or null. No record has the empty code.
    Pointer find(const QString& code) const {
        const auto position = positionOf(code);
        return position ? records_[*position] : nullptr;
    }

    void push_back(Pointer record) {
        const bool indexed = indexedAt_ == revision();
        records_.push_back(std::move(record));
        ++changes_;
        if (indexed) {
            index(records_.size() - 1);
            indexedAt_ = revision();
        }
    }

    /// Puts the record in the place of the one with its code, or else at the end.
    void put(Pointer record) {
        const auto position = positionOf(record->code());
        if (!position)
            return push_back(std::move(record));
        records_[*position] = std::move(record);
        ++changes_;
        indexedAt_ = revision();
    }

    /// Takes out the record with that code and gives it; null when there is none.
    Pointer remove(const QString& code) {
        const auto position = positionOf(code);
        if (!position)
            return nullptr;
        Pointer removed = records_[*position];
        records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(*position));
        ++changes_;
        return removed;
    }

    void clear() { *this = List<Record>(); }

    /// Draws a fresh code for a record that was read from a text without one.
    void drawIfUndrawn(RecordCode& code) const {
        if (code.isUndrawn())
            code = freshCode();
    }

    /// A random code that no record here has.
    QString freshCode() const {
        QString code = randomCode();
        while (positionOf(code))
            code = randomCode();
        return code;
    }

    /// Differs after every change of the list, or of any record's own code.
    quint64 revision() const { return changes_ + RecordCode::edits(); }
    /// Differs after every change of the list alone: which records it holds, and where.
    quint64 changes() const { return changes_; }

    const List<Record>& all() const { return records_; }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const Pointer& operator[](std::size_t position) const { return records_.at(position); }

private:
    static constexpr std::size_t longList = 256;

    const QString& codeAt(std::uint32_t position) const { return records_[position]->code(); }

    void index(std::size_t position) const {
        const QString& code = codeAt(position);
        if (!code.isEmpty())
            positions_.insert(code, static_cast<std::uint32_t>(position),
                              [this](auto at) -> const QString& { return codeAt(at); });
    }

    std::optional<std::size_t> positionOf(const QString& code) const {
        // No record has the empty code: asking for it, as for the current visit while there is none, builds nothing.
        if (code.isEmpty())
            return std::nullopt;
        if (indexedAt_ != revision()) {
            positions_.reset(records_.size());
            for (std::size_t position = 0; position < records_.size(); ++position)
                index(position);
            indexedAt_ = revision();
        }
        return positions_.find(code, [this](auto at) -> const QString& { return codeAt(at); });
    }

    List<Record> records_;
    quint64 changes_ = 0;
    mutable TextIndex positions_;
    mutable std::optional<quint64> indexedAt_;
};

} // namespace tavo
