// Room for the records of one list that is read, taken from a few large blocks.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace tavo::json {

/// Records read one after another come to lie side by side, and freeing a list frees a few blocks rather than each
/// record on its own. A block is freed with the last record in it, from whatever thread lets that one go. Only the
/// reading of the list uses the object itself, which must outlive it but not the records.
class RecordBlocks {
public:
    RecordBlocks() = default;
    RecordBlocks(const RecordBlocks&) = delete;
    RecordBlocks& operator=(const RecordBlocks&) = delete;
    ~RecordBlocks() { release(current_); }

    template <typename T, typename... Arguments>
    std::shared_ptr<T> make(Arguments&&... arguments) {
        return std::allocate_shared<T>(Allocator<T>(this), std::forward<Arguments>(arguments)...);
    }

private:
    struct Block {
        std::atomic<std::size_t> users{1}; ///< Its records, and the reading while it takes from this block.
    };

    template <typename T>
    struct Allocator {
        using value_type = T;
        explicit Allocator(RecordBlocks* blocks) : blocks(blocks) {}
        template <typename U>
        Allocator(const Allocator<U>& other) : blocks(other.blocks) {}

        T* allocate(std::size_t count) { return static_cast<T*>(blocks->take(count * sizeof(T))); }
        void deallocate(T* record, std::size_t count) { give(record, count * sizeof(T)); }
        template <typename U>
        bool operator==(const Allocator<U>&) const {
            return true;
        }

        RecordBlocks* blocks;
    };

    static constexpr std::size_t blockSize = std::size_t{16} * 1024;
    static constexpr std::size_t alignment = alignof(std::max_align_t);
    /// Each piece begins with the block that it belongs to, null for a piece of its own.
    static constexpr std::size_t header = alignment;

    void* take(std::size_t size);
    /// Under AddressSanitizer a piece that is given back stays poisoned, so that its use after the record's end is
    /// caught as with memory of its own.
    static void give(void* piece, std::size_t size);
    static void release(Block* block);

    Block* current_ = nullptr;
    std::byte* free_ = nullptr;
    std::byte* end_ = nullptr;
};

} // namespace tavo::json
