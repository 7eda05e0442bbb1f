#include "io/atomic_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "translation/translate.h"

namespace kolom {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryPrefix = ".kolom-";
constexpr std::size_t kTemporaryLetters = 6;
// A temporary this old belongs to a run that was killed; a live run finishes
// within seconds.
constexpr std::time_t kStaleSeconds = 3600;

std::string errnoText(int error) { return std::strerror(error); }

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, reporting the error a delayed write may only show here.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The letters come from the kernel's generator, a few bytes a name: no
// generator to set up and seed in every run, which cost more than the two
// names a plain run makes. Should it fail, the clock and a count make the
// name; a name that is taken only costs another attempt (freshName).
std::string randomTemporaryName() {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, kTemporaryLetters> bytes{};
    if (::getrandom(bytes.data(), bytes.size(), GRND_NONBLOCK) !=
        static_cast<ssize_t>(bytes.size())) {
        static std::atomic<std::uint64_t> count{0};
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        std::uint64_t x = static_cast<std::uint64_t>(now.tv_nsec) ^
                          (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
                          (static_cast<std::uint64_t>(::getpid()) << 40) ^
                          (++count * 0x9E3779B97F4A7C15ULL);
        for (unsigned char& b : bytes) {
            x ^= x >> 29;
            x *= 0xBF58476D1CE4E5B9ULL;
            b = static_cast<unsigned char>(x >> 56);
        }
    }
    std::string name(kTemporaryPrefix);
    for (const unsigned char b : bytes) name += kLetters[b % kLetters.size()];
    return name;
}

fs::path folderOf(const fs::path& p) {
    return p.has_parent_path() ? p.parent_path() : fs::path(".");
}

// Where the bytes of `path` go: the path itself, or the file a symbolic link
// (or a chain of them) leads to. Any other result is a message.
std::variant<fs::path, std::string> resolveTarget(const fs::path& path) {
    fs::path at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) return at.string() + ": " + errnoText(errno);
            if (at == path) return at;  // a new file
            return tr("%1 adalah tautan simbolik ke %2, yang tidak ada",
                      {path.string(), at.string()});
        }
        if (S_ISLNK(st.st_mode)) {
            std::array<char, 4096> buffer{};
            const ssize_t n = ::readlink(at.c_str(), buffer.data(), buffer.size() - 1);
            if (n < 0) return at.string() + ": " + errnoText(errno);
            const fs::path next(std::string(buffer.data(), static_cast<std::size_t>(n)));
            at = next.is_absolute() ? next : folderOf(at) / next;
            continue;
        }
        if (S_ISDIR(st.st_mode)) return tr("%1 adalah direktori", {at.string()});
        if (!S_ISREG(st.st_mode)) return tr("%1 bukan berkas biasa", {at.string()});
        if (::faccessat(AT_FDCWD, at.c_str(), W_OK, AT_EACCESS) != 0)
            return tr("%1 tidak boleh ditulis: %2", {at.string(), errnoText(errno)});
        return at;
    }
    return tr("%1: terlalu banyak tautan simbolik berantai", {path.string()});
}

// Removes our temporaries in `folder` that a killed run left behind; those of
// a run still going are young and stay.
void removeStaleTemporaries(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && now - st.st_mtime > kStaleSeconds)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// A hidden name in `folder` that did not exist, made by `make` (which returns
// false with errno set); EEXIST tries another name.
template <typename Make>
std::optional<fs::path> freshName(const fs::path& folder, Make make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = folder / randomTemporaryName();
        if (make(candidate)) return candidate;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

struct Staged {
    fs::path shown;      // the name the user knows: folder/name
    fs::path target;     // the file that is replaced (a link's target)
    fs::path temporary;  // the complete new version under a hidden name, once it has one
    Descriptor unnamed;  // the complete new version while it has no name
};

// Writes the new version of one file to a hidden temporary beside its target.
// The temporary is unnamed while it is being written (O_TMPFILE), so a kill at
// that moment leaves nothing; it gets its hidden name only once complete.
std::variant<Staged, std::string> stage(const fs::path& shown, const fs::path& target,
                                        const std::string& bytes, bool failWrite) {
    const fs::path folder = folderOf(target);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;

    bool unnamed = true;
    Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    fs::path temporary;
    if (fd.get() < 0) {
        unnamed = false;
        const auto name = freshName(folder, [&](const fs::path& p) {
            fd = Descriptor(::open(p.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666));
            return fd.get() >= 0;
        });
        if (!name) {
            return tr("tidak dapat membuat berkas sementara untuk %1 di %2: %3",
                      {shown.string(), folder.string(), errnoText(errno)});
        }
        temporary = *name;
    }
    auto fail = [&](int error) -> std::string {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        return tr("tidak dapat menulis %1: %2", {shown.string(), errnoText(error)});
    };
    if (exists) {
        // The new version keeps the old one's permissions and, where we may
        // set it, its owner.
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0) return fail(errno);
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
            // not ours to give away: the new version stays ours
        }
    }
    if (failWrite) return fail(ENOSPC);
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) return fail(errno);
    if (!unnamed && !fd.close()) return fail(errno);
    return Staged{shown, target, temporary, std::move(fd)};
}

// Gives an unnamed temporary its hidden name, just before it is renamed into
// place, so that a kill while the others are written leaves nothing.
bool nameTemporary(Staged& s) {
    if (s.unnamed.get() < 0) return true;
    const std::string self = "/proc/self/fd/" + std::to_string(s.unnamed.get());
    const auto name = freshName(folderOf(s.target), [&](const fs::path& p) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, p.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno == EEXIST) return false;
        // without /proc, linking by descriptor needs CAP_DAC_READ_SEARCH
        return ::linkat(s.unnamed.get(), "", AT_FDCWD, p.c_str(), AT_EMPTY_PATH) == 0;
    });
    if (!name) return false;
    s.temporary = *name;
    return s.unnamed.close();
}

void syncFolder(const fs::path& folder) {
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

bool isTemporaryName(const std::string& name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryLetters ||
        name.compare(0, kTemporaryPrefix.size(), kTemporaryPrefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kTemporaryPrefix.size()),
                       name.end(), [](char c) {
                           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                  (c >= '0' && c <= '9');
                       });
}

std::optional<std::string> writeFilesAtomically(const fs::path& folder,
                                                const std::vector<OutputFile>& files,
                                                const WriteFault& fault) {
    std::vector<Staged> staged;
    auto discard = [&] {
        for (const Staged& s : staged) {
            if (!s.temporary.empty()) ::unlink(s.temporary.c_str());
        }
    };
    auto nothingReplaced = [](const std::string& why) {
        return why + tr("; tidak ada berkas yang diganti");
    };

    // Every target is checked before anything is written, so a refusal
    // (a dangling link, say) leaves every file as it was.
    std::vector<fs::path> targets;
    for (const OutputFile& f : files) {
        auto target = resolveTarget(folder / f.name);
        if (const auto* why = std::get_if<std::string>(&target)) return nothingReplaced(*why);
        targets.push_back(std::get<fs::path>(std::move(target)));
    }
    std::vector<fs::path> folders;
    for (const fs::path& t : targets) {
        if (std::find(folders.begin(), folders.end(), folderOf(t)) == folders.end())
            folders.push_back(folderOf(t));
    }
    for (const fs::path& f : folders) removeStaleTemporaries(f);

    for (std::size_t k = 0; k < files.size(); ++k) {
        const bool failWrite = fault && !fault(WriteStep::Write, k, files[k].name);
        auto s = stage(folder / files[k].name, targets[k], files[k].bytes, failWrite);
        if (const auto* why = std::get_if<std::string>(&s)) {
            discard();
            return nothingReplaced(*why);
        }
        staged.push_back(std::get<Staged>(std::move(s)));
    }

    for (std::size_t k = 0; k < staged.size(); ++k) {
        int error = 0;
        if (fault && !fault(WriteStep::Rename, k, files[k].name)) {
            error = ENOENT;
        } else if (!nameTemporary(staged[k]) ||
                   ::rename(staged[k].temporary.c_str(), staged[k].target.c_str()) != 0) {
            error = errno;
        }
        if (error == 0) continue;
        // No rollback: every file is whole either way, and the order keeps the
        // design ahead of what is computed from it.
        for (std::size_t j = k; j < staged.size(); ++j) {
            if (!staged[j].temporary.empty()) ::unlink(staged[j].temporary.c_str());
        }
        std::vector<std::string> replaced, kept;
        for (std::size_t j = 0; j < staged.size(); ++j)
            (j < k ? replaced : kept).push_back(staged[j].shown.filename().string());
        std::string message =
            tr("tidak dapat mengganti %1: %2", {staged[k].shown.string(), errnoText(error)});
        if (replaced.empty()) return nothingReplaced(message);
        return message +
               tr("; sudah diganti: %1; tidak diganti: %2", {joined(replaced), joined(kept)});
    }
    for (const fs::path& f : folders) syncFolder(f);
    return std::nullopt;
}

bool readFileInPieces(const fs::path& path, std::size_t limit,
                      const std::function<void(std::string_view)>& piece) {
    // Non-blocking, so that opening a FIFO without a writer cannot hang.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno == ENOENT) return false;
        throw std::runtime_error(
            tr("tidak dapat membuka %1: %2", {path.string(), errnoText(errno)}));
    }
    // A FIFO or a device has no end to read to (/dev/zero); a directory fails
    // at the first read with its own message.
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        throw std::runtime_error(tr("tidak dapat membaca %1: bukan berkas biasa", {path.string()}));
    const auto tooLarge = [&] {
        return FileTooLarge(tr("tidak dapat membaca %1: lebih besar dari %2 byte",
                               {path.string(), std::to_string(limit)}));
    };
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > limit) throw tooLarge();
    // A piece of up to 1 MiB, but no larger than a regular file needs with a
    // little room to see its end (or that it grew) at once; left unfilled,
    // since read() writes what is used: a data file of a hundred bytes then
    // costs one page, not a megabyte of zeros.
    constexpr std::uintmax_t kPiece = std::uintmax_t{1} << 20;
    const std::size_t size = static_cast<std::size_t>(
        S_ISREG(st.st_mode)
            ? std::clamp<std::uintmax_t>(static_cast<std::uintmax_t>(st.st_size) + 1, 4096, kPiece)
            : kPiece);
    // NOLINTNEXTLINE(modernize-avoid-c-arrays): raw bytes, not zero-filled
    const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(size);
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer.get(), size);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(
                tr("tidak dapat membaca %1: %2", {path.string(), errnoText(errno)}));
        }
        // the file may grow while it is read
        if (static_cast<std::size_t>(n) > limit - total) throw tooLarge();
        total += static_cast<std::size_t>(n);
        piece(std::string_view(buffer.get(), static_cast<std::size_t>(n)));
    }
    return true;
}

std::optional<std::string> readFileIfExists(const fs::path& path, std::size_t limit) {
    std::string bytes;
    if (!readFileInPieces(path, limit, [&](std::string_view part) { bytes.append(part); }))
        return std::nullopt;
    return bytes;
}

}  // namespace kolom
