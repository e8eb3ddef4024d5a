// The enterprise's records of one kind, in their order and found by their codes in constant time.
#pragma once

#include "data/record_code.h"
#include "platform/json/record.h"

#include <QHash>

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
    RecordList& operator=(List<Record> records) {
        positions_.clear(); // First, so that the old records are freed whole and in order.
        records_ = std::move(records);
        ++changes_;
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

    /// A random code that no record here has.
    QString freshCode() const {
        QString code = randomCode();
        while (positionOf(code))
            code = randomCode();
        return code;
    }

    /// Differs after every change of the list, or of any record's own code.
    quint64 revision() const { return changes_ + RecordCode::edits(); }

    const List<Record>& all() const { return records_; }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const Pointer& operator[](std::size_t position) const { return records_.at(position); }

private:
    void index(std::size_t position) const {
        const QString& code = records_[position]->code();
        if (!code.isEmpty() && !positions_.contains(code))
            positions_.insert(code, position);
    }

    std::optional<std::size_t> positionOf(const QString& code) const {
        if (indexedAt_ != revision()) {
            positions_.clear();
            positions_.reserve(std::ssize(records_));
            for (std::size_t position = 0; position < records_.size(); ++position)
                index(position);
            indexedAt_ = revision();
        }
        const auto found = positions_.constFind(code);
        return found == positions_.cend() ? std::nullopt : std::optional(*found);
    }

    List<Record> records_;
    quint64 changes_ = 0;
    mutable QHash<QString, std::size_t> positions_;
    mutable std::optional<quint64> indexedAt_;
};

} // namespace tavo
