#pragma once
// Load cases as every layer holds them: a case's name (shared, never copied),
// its loads, and the largest load any check accepts. Reading them from a file
// is input/load_cases.h.

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace kolom {

// A load case's name: text that is never changed, shared by every copy of
// the case. Names a reader gives point into the reader's arena, which they
// keep alive together; a name made from a string of its own holds that
// string. Either way a copy is a pointer and a length, so a million cases
// hold their names once and a case never outlives its name.
class CaseName {
public:
    CaseName() = default;
    // Implicit, so that any text will do where a case is made.
    CaseName(std::string text);
    CaseName(const char* text);
    CaseName(std::string_view text);

    CaseName(const CaseName&) = default;
    CaseName& operator=(const CaseName&) = default;
    // A name moved from is empty, never a length without its text.
    CaseName(CaseName&& other) noexcept;
    CaseName& operator=(CaseName&& other) noexcept;
    ~CaseName();

    std::string_view view() const { return {text_.get(), size_}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }

    const char* data() const { return text_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* begin() const { return text_.get(); }
    const char* end() const { return text_.get() + size_; }
    std::string_view substr(std::size_t pos, std::size_t n = std::string_view::npos) const {
        return view().substr(pos, n);
    }

    // Compares with a name or any text; one template, so that neither side
    // needs a conversion the other side does not.
    template <class Text>
    requires std::convertible_to<const Text&, std::string_view>
    friend bool operator==(const CaseName& a, const Text& b) {
        return a.view() == std::string_view(b);
    }
    friend std::string operator+(std::string a, const CaseName& b) { return a.append(b.view()); }
    friend std::string operator+(const CaseName& a, std::string_view b) {
        return a.str().append(b);
    }
    friend std::string operator+(const char* a, const CaseName& b) {
        return std::string(a).append(b.view());
    }
    friend std::ostream& operator<<(std::ostream& out, const CaseName& n);

private:
    friend class CaseNameArena;
    explicit CaseName(const std::shared_ptr<const std::string>& owner);
    CaseName(std::shared_ptr<const char> text, std::size_t size)
        : text_(std::move(text)), size_(size) {}

    std::shared_ptr<const char> text_;  // shares its owner: the arena or its own string
    std::size_t size_ = 0;
};

// Where a reader keeps the names of its cases: blocks that only grow, and a
// name once written never moves or changes, so the names handed out stay
// valid while more are added and after the arena itself is gone. A name
// costs its bytes and no allocation of its own.
class CaseNameArena {
public:
    CaseNameArena();
    CaseName add(std::string_view text);

    // Blocks start small, so that a file of a few cases costs little, and
    // double up to kBlockLimit; a name longer than kOwnBlock takes a block of
    // its own, so that no block leaves more than that unused.
    static constexpr std::size_t kFirstBlock = std::size_t{4} << 10;
    static constexpr std::size_t kBlockLimit = std::size_t{1} << 20;
    static constexpr std::size_t kOwnBlock = kBlockLimit / 16;

private:
    struct Blocks;
    char* allocate(std::size_t size);

    std::shared_ptr<Blocks> blocks_;
    char* free_ = nullptr;
    std::size_t left_ = 0;
    std::size_t blockSize_ = kFirstBlock / 2;
};

struct LoadCase {
    CaseName name;
    double Pu = 0;           // kN
    double Mu = 0;           // kN-m
    std::size_t number = 0;  // its place among the file's cases, from 1
};

// A case of a biaxial load file: two moments, never one. It is a type of its
// own, with no field Mu, so a four-field Mux can never be read as the moment
// about the stored axis that a three-field case carries.
struct BiaxialCase {
    CaseName name;
    double Pu = 0;           // kN
    double Mux = 0;          // kN-m about the profile's strong axis x, positive compresses +y
    double Muy = 0;          // kN-m about its weak axis y, positive compresses +x
    std::size_t number = 0;  // its place among the file's cases, from 1
};

// No column carries a load beyond this (kN or kN-m); a larger value is a typo
// or a unit slip, and values near the doubles' range would overflow the
// diagram's scales.
inline constexpr double kLoadLimit = 1e9;

}  // namespace kolom
