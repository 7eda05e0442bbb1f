#pragma once
// The bytes of the PDF: gathered as the writer makes them without moving
// (PdfBytes), and made reproducible afterwards, the writer's time stamp and
// random identifier replaced in place, the cross-reference table moved to
// match.

#include <sys/mman.h>

#include <QIODevice>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kolom::pdf {

// QPdfWriter stamps the time of writing in the local time zone (and, in later
// Qt versions, a random document identifier). The date becomes
// SOURCE_DATE_EPOCH in UTC, or is left out; the identifier becomes a digest
// of the document without it, byte for byte in length. In place, so that a
// long report is never held twice.
void makeReproducible(std::string& pdf, std::optional<long long> epoch);

// The file as the writer makes it, in pieces mapped from the system that
// never move as it grows, put together once, at its size: each piece goes
// back to the system as soon as it is copied, so that the file is held once,
// not twice, however long the report.
class PdfBytes final : public QIODevice {
public:
    PdfBytes() { open(QIODevice::WriteOnly); }
    ~PdfBytes() override {
        for (const Piece& p : pieces_) ::munmap(p.data, kPiece);
    }
    PdfBytes(const PdfBytes&) = delete;
    PdfBytes& operator=(const PdfBytes&) = delete;

    std::string take() {
        std::string out;
        out.reserve(size_);
        for (Piece& p : pieces_) {
            out.append(p.data, p.used);
            ::munmap(p.data, kPiece);
        }
        pieces_.clear();
        size_ = 0;
        return out;
    }

protected:
    qint64 readData(char* /*data*/, qint64 /*n*/) override { return -1; }
    qint64 writeData(const char* data, qint64 n) override {
        for (auto left = static_cast<std::size_t>(n); left > 0;) {
            if (pieces_.empty() || pieces_.back().used == kPiece) {
                void* mapped = ::mmap(nullptr, kPiece, PROT_READ | PROT_WRITE,
                                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
                if (mapped == MAP_FAILED) return -1;
                pieces_.push_back({static_cast<char*>(mapped), 0});
            }
            Piece& p = pieces_.back();
            const std::size_t put = std::min(left, kPiece - p.used);
            std::memcpy(p.data + p.used, data, put);
            p.used += put;
            data += put;
            left -= put;
            size_ += put;
        }
        return n;
    }

private:
    struct Piece {
        char* data;
        std::size_t used;
    };
    static constexpr std::size_t kPiece = std::size_t{8} << 20;
    std::vector<Piece> pieces_;
    std::size_t size_ = 0;
};

}  // namespace kolom::pdf
