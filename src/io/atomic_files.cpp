#include "io/atomic_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace kolom {

namespace {

std::string errnoText() { return std::strerror(errno); }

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

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

struct Staged {
    std::filesystem::path target;
    std::filesystem::path temporary;
    std::filesystem::path backup;  // a second name of the old file while the new ones move in
};

void removeQuietly(const std::filesystem::path& p) {
    if (!p.empty()) ::unlink(p.c_str());
}

}  // namespace

std::optional<std::string> writeFilesAtomically(const std::filesystem::path& folder,
                                                const std::vector<OutputFile>& files,
                                                const WriteFault& fault) {
    std::vector<Staged> staged;
    auto cleanUp = [&] {
        for (const Staged& s : staged) {
            removeQuietly(s.temporary);
            removeQuietly(s.backup);
        }
    };

    for (std::size_t k = 0; k < files.size(); ++k) {
        Staged s;
        s.target = folder / files[k].name;
        struct stat old {};
        const bool exists = ::lstat(s.target.c_str(), &old) == 0;
        if (exists && S_ISDIR(old.st_mode)) {
            cleanUp();
            return "cannot write " + s.target.string() + ": it is a directory";
        }
        std::string pattern = (folder / ("." + files[k].name + ".XXXXXX")).string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            const std::string why = errnoText();
            cleanUp();
            return "cannot create a temporary file for " + s.target.string() + " in " +
                   folder.string() + ": " + why;
        }
        s.temporary = pattern;
        staged.push_back(s);
        // mkstemp makes the file private; give it the old file's permissions,
        // or those of a new file.
        const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~currentUmask());
        bool ok = ::fchmod(fd, mode) == 0;
        if (ok && fault && !fault(k, files[k].name)) {
            errno = ENOSPC;
            ok = false;
        }
        ok = ok && writeAll(fd, files[k].bytes) && ::fsync(fd) == 0;
        const std::string why = ok ? "" : errnoText();
        if (::close(fd) != 0 && ok) {
            ok = false;
        }
        if (!ok) {
            cleanUp();
            return "cannot write " + s.target.string() + ": " + (why.empty() ? errnoText() : why);
        }
    }

    // Keep a second name for every old file, so that a failed rename can put
    // back the ones already replaced.
    for (Staged& s : staged) {
        struct stat old {};
        if (::lstat(s.target.c_str(), &old) != 0) continue;
        std::string pattern = s.target.string() + ".old.XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) continue;
        ::close(fd);
        ::unlink(pattern.c_str());
        if (::link(s.target.c_str(), pattern.c_str()) == 0) s.backup = pattern;
    }
    for (std::size_t k = 0; k < staged.size(); ++k) {
        if (::rename(staged[k].temporary.c_str(), staged[k].target.c_str()) != 0) {
            const std::string why = errnoText();
            for (std::size_t j = 0; j < k; ++j) {
                if (!staged[j].backup.empty()) {
                    ::rename(staged[j].backup.c_str(), staged[j].target.c_str());
                    staged[j].backup.clear();
                } else {
                    ::unlink(staged[j].target.c_str());  // it did not exist before
                }
            }
            cleanUp();
            return "cannot replace " + staged[k].target.string() + ": " + why;
        }
        staged[k].temporary.clear();
    }
    cleanUp();
    return std::nullopt;
}

std::optional<std::string> readFileIfExists(const std::filesystem::path& path) {
    // Non-blocking, so that opening a FIFO without a writer cannot hang.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw std::runtime_error("cannot open " + path.string() + ": " + errnoText());
    }
    // A FIFO or a device has no end to read to (/dev/zero); a directory fails
    // at the first read with its own message.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw std::runtime_error("cannot read " + path.string() + ": not a regular file");
    }
    std::string bytes;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = errnoText();
            ::close(fd);
            throw std::runtime_error("cannot read " + path.string() + ": " + why);
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace kolom
