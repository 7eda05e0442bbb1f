#include "io/load_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/translate.h"

namespace kolom {

namespace {

class ReadDescriptor {
public:
    explicit ReadDescriptor(int fd) : fd_(fd) {}
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    ~ReadDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

std::string tooLarge() {
    return tr(
        "berkas lebih besar dari 256 MiB dan tidak dibaca; bagilah kasus bebannya ke "
        "beberapa berkas");
}

}  // namespace

std::optional<LoadCaseFile> readLoadFile(const std::filesystem::path& path) {
    // Non-blocking, so that opening a FIFO without a writer cannot hang.
    const ReadDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw std::runtime_error(
            tr("tidak dapat membuka %1: %2", {path.string(), std::strerror(errno)}));
    }
    // A FIFO or a device has no end to read to (/dev/zero); a directory fails
    // at the first read with its own message.
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        throw std::runtime_error(tr("tidak dapat membaca %1: bukan berkas biasa", {path.string()}));
    LoadCaseFile refused;
    if (static_cast<std::uintmax_t>(st.st_size) > kLoadFileSizeLimit) {
        refused.refusal = tooLarge();
        return refused;
    }
    LoadCaseReader reader;
    std::vector<char> buffer(std::size_t{1} << 20);
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(
                tr("tidak dapat membaca %1: %2", {path.string(), std::strerror(errno)}));
        }
        total += static_cast<std::size_t>(n);
        // the file may grow while it is read
        if (total > kLoadFileSizeLimit) {
            refused.refusal = tooLarge();
            return refused;
        }
        reader.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    return reader.finish();
}

}  // namespace kolom
