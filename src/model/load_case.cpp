/*
 * Stores case names as a shared pointer to characters plus a length, whether the text sits in a
 * string of its own or in an arena block. Copies share the text, and the pointer keeps its owner
 * alive.
 */
#include "model/load_case.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace kolom {

namespace {

// A name's own text, kept with its owner; an empty name owns nothing.
std::shared_ptr<const char> ownText(const std::shared_ptr<const std::string>& owner) {
    if (owner->empty()) return nullptr;
    // Points at the characters but shares the string's reference count, so the string lives as
    // long as the name.
    return {owner, owner->data()};
}

}  // namespace

CaseName::CaseName(std::string text)
    : CaseName(std::make_shared<const std::string>(std::move(text))) {}

CaseName::CaseName(const std::shared_ptr<const std::string>& owner)
    : text_(ownText(owner)), size_(owner->size()) {}

CaseName::CaseName(const char* text) : CaseName(std::string(text)) {}

CaseName::CaseName(std::string_view text) : CaseName(std::string(text)) {}

CaseName::CaseName(CaseName&& other) noexcept
    : text_(std::move(other.text_)), size_(std::exchange(other.size_, 0)) {}

CaseName& CaseName::operator=(CaseName&& other) noexcept {
    text_ = std::move(other.text_);
    size_ = std::exchange(other.size_, 0);
    return *this;
}

CaseName::~CaseName() = default;

std::ostream& operator<<(std::ostream& out, const CaseName& n) { return out << n.view(); }

// Growing the vector moves the pointers, not the characters, so names already handed out stay
// valid.
struct CaseNameArena::Blocks {
    std::vector<std::unique_ptr<char[]>> blocks;  // NOLINT(modernize-avoid-c-arrays): raw bytes
};

CaseNameArena::CaseNameArena() : blocks_(std::make_shared<Blocks>()) {}

// Left uninitialised: every byte handed out is written first.
char* CaseNameArena::allocate(std::size_t size) {
    auto block = std::make_unique_for_overwrite<char[]>(size);  // NOLINT(modernize-avoid-c-arrays)
    return blocks_->blocks.emplace_back(std::move(block)).get();
}

CaseName CaseNameArena::add(std::string_view text) {
    if (text.empty()) return {};
    char* at = nullptr;
    if (text.size() > kOwnBlock) {
        at = allocate(text.size());  // the open block stays open for the next names
    } else {
        if (text.size() > left_) {
            // The first block is 2 x 2 KiB = 4 KiB, the next 8 KiB, up to the limit. A name of
            // 10000 bytes arriving first gets a block of exactly that size, and doubling goes on
            // from there.
            blockSize_ = std::max(std::min(2 * blockSize_, kBlockLimit), text.size());
            free_ = allocate(blockSize_);
            left_ = blockSize_;
        }
        at = free_;
        free_ += text.size();
        left_ -= text.size();
    }
    std::copy(text.begin(), text.end(), at);
    // The name shares ownership of the whole block list, so one surviving name keeps all the
    // arena's blocks in memory.
    return {std::shared_ptr<const char>(blocks_, at), text.size()};
}

}  // namespace kolom
