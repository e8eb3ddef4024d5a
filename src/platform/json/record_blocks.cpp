#include "platform/json/record_blocks.h"

#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif

namespace tavo::json {

namespace {

constexpr std::size_t roundedUp(std::size_t size, std::size_t alignment) {
    return (size + alignment - 1) / alignment * alignment;
}

} // namespace

void* RecordBlocks::take(std::size_t size) {
    const std::size_t piece = header + roundedUp(size, alignment);
    constexpr std::size_t first = roundedUp(sizeof(Block), alignment);
    if (piece > (blockSize - first) / 4) {
        auto* const memory = static_cast<std::byte*>(::operator new(piece, std::align_val_t(alignment)));
        *reinterpret_cast<Block**>(memory) = nullptr;
        return memory + header;
    }
    if (static_cast<std::size_t>(end_ - free_) < piece) {
        release(std::exchange(current_, nullptr));
        auto* const memory = static_cast<std::byte*>(::operator new(blockSize, std::align_val_t(alignment)));
        current_ = new (memory) Block;
        free_ = memory + first;
        end_ = memory + blockSize;
    }
    current_->users.fetch_add(1, std::memory_order_relaxed);
    std::byte* const memory = std::exchange(free_, free_ + piece);
    *reinterpret_cast<Block**>(memory) = current_;
    return memory + header;
}

void RecordBlocks::give(void* piece, [[maybe_unused]] std::size_t size) {
    std::byte* const memory = static_cast<std::byte*>(piece) - header;
    Block* const block = *reinterpret_cast<Block**>(memory);
    if (!block) {
        ::operator delete(memory, std::align_val_t(alignment));
        return;
    }
#ifdef ASAN_POISON_MEMORY_REGION
    ASAN_POISON_MEMORY_REGION(piece, roundedUp(size, alignment));
#endif
    release(block);
}

void RecordBlocks::release(Block* block) {
    if (!block || block->users.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    block->~Block();
    ::operator delete(static_cast<void*>(block), std::align_val_t(alignment));
}

} // namespace tavo::json
