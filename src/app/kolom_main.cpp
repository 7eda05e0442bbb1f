#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/cli.h"
#include "translation/translate.h"

namespace {

// Standard output written with write(2), keeping the first error: a full
// device or a pipe whose reader has gone must fail the run, not vanish.
class StandardOutput : public std::streambuf {
public:
    StandardOutput() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    int error() const { return error_; }
    bool flushAll() { return sync() == 0; }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        const char* p = pbase();
        while (p < pptr() && error_ == 0) {
            const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(pptr() - p));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0)
                error_ = errno;
            else
                p += n;
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return error_ == 0 ? 0 : -1;
    }

private:
    // Not zero-filled: only what is put is written out, and a quiet run then
    // touches none of its pages.
    std::array<char, 1 << 16> buffer_;
    int error_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // kolom never takes a locale from the environment: every category stays
    // the C library's default "C", and our numbers are read and written by
    // from_chars/to_chars besides, so none can take a decimal comma whatever
    // the user's locale. Our own texts choose their language from the
    // environment (translate.h).
    // A closed pipe is then a write error we report, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    StandardOutput standardOutput;
    std::ostream out(&standardOutput);
    const std::vector<std::string> args(argv + 1, argv + argc);
    int status = kolom::runCommandLine(args, out, std::cerr, kolom::ErrorStream::Process);
    if (!standardOutput.flushAll()) {
        std::cerr << "kolom: "
                  << kolom::tr("tidak dapat menulis ke keluaran standar: %1",
                               {std::strerror(standardOutput.error())})
                  << "\n";
        status = kolom::kExitFileError;
    }
    return status;
}
