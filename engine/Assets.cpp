/*
 * Keeps the folder that file names are joined to, reads text from it, and checks PNG and Ogg
 * Vorbis files without decoding the picture or sound. The two checks take a full path instead of a
 * name: each opens it, refuses what is not a regular file, and looks at the first bytes with
 * ReadAt, which leaves the read position at the start for the walk that may follow. A walk returns
 * an empty string for a good file and the reason otherwise. The picture limit depends on the
 * current renderer, so it is worked out afresh on each call.
 */
#include "Assets.h"

#include <SDL.h>
#include <fcntl.h>
#include <ogg/ogg.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/codec.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "backend/Backend.h"

namespace engine {
namespace {

// Made on the first call, so it is ready even for a caller that runs during static initialisation.
std::string& RootRef() {
    static std::string root;
    return root;
}

// Each byte is widened before its shift, since a plain int could overflow at 24 bits. Bytes 00 00
// 01 2C give 256 + 44 = 300.
uint32_t BigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

class File {
  public:
    // O_NONBLOCK keeps the open from waiting on a pipe with no writer; the callers then refuse it
    // through fstat. A failed open leaves fd at -1 and the reason in errno.
    explicit File(const std::string& path)
        : fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~File() {
        if (fd >= 0) ::close(fd);
    }
    // A copy would close the same descriptor twice.
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    int fd;
};

// pread may return fewer bytes than asked, so it goes on until n are in. False covers both an
// error and a file that ends early, and errno says nothing about the second.
bool ReadAt(int fd, unsigned char* out, size_t n, off_t at) {
    size_t got = 0;
    while (got < n) {
        ssize_t r = ::pread(fd, out + got, n - got, at + off_t(got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += size_t(r);
    }
    return true;
}

// Reads a file front to back in large blocks, for walks that only go forward.
class Forward {
  public:
    // The descriptor stays the caller's and is read from its current position; offset() matches
    // the place in the file only if that is 0.
    explicit Forward(int fd) : fd(fd) {}
    // The next n bytes into out; false when the file ends first.
    bool Read(unsigned char* out, size_t n) {
        return Take(n, [&](const unsigned char* p, size_t k) {
            std::memcpy(out, p, k);
            out += k;
        });
    }
    // The next n bytes folded into a running CRC-32.
    bool Crc(size_t n, uLong& crc) {
        return Take(n, [&](const unsigned char* p, size_t k) { crc = crc32(crc, p, uInt(k)); });
    }
    // Bytes handed out, not bytes read: the block may already hold more.
    off_t offset() const { return passed; }

  private:
    // Feeds fn the next n bytes in pieces, so fn must carry its own progress. With a full block
    // waiting, 300000 bytes arrive as 262144 and then, after a refill, up to 37856. With n at 0 it
    // succeeds without reading, as a chunk with no data needs.
    template <class Fn>
    bool Take(size_t n, Fn&& fn) {
        while (n > 0) {
            if (at == end && !Fill()) return false;
            const size_t k = std::min(n, end - at);
            fn(block.get() + at, k);
            at += k;
            passed += off_t(k);
            n -= k;
        }
        return true;
    }
    // Overwrites the block, so it may be called only once that is used up.
    bool Fill() {
        for (;;) {
            const ssize_t r = ::read(fd, block.get(), kBlock);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            at = 0;
            end = size_t(r);
            return true;
        }
    }
    static constexpr size_t kBlock = 256 << 10;
    int fd;
    std::unique_ptr<unsigned char[]> block =
        std::make_unique_for_overwrite<unsigned char[]>(kBlock);
    size_t at = 0, end = 0;
    off_t passed = 0;
};

constexpr const char* kNotWholePicture = "not whole: it does not end where a picture ends";

// "" when the chunks after the signature run whole to the end chunk and the file ends there.
std::string WalkPngChunks(int fd, off_t size) {
    Forward in(fd);
    unsigned char signature[8];
    if (!in.Read(signature, sizeof signature)) return kNotWholePicture;
    bool data = false;
    for (;;) {
        const off_t at = in.offset();
        unsigned char head[8];
        if (!in.Read(head, sizeof head)) return kNotWholePicture;
        // The 4 added below is the checksum after the data: with 59 bytes left, a length of 55
        // fits and 56 does not.
        const uint32_t length = BigEndian(head);
        // A length the file cannot hold (or past PNG's own limit) means it was cut short.
        if (length > 0x7fffffffu || off_t(length) + 4 > size - in.offset()) return kNotWholePicture;
        // The stored checksum covers the type and the data but not the length, so the sum starts
        // at the type.
        uLong crc = crc32(0, head + 4, 4);
        unsigned char stored[4];
        if (!in.Crc(length, crc) || !in.Read(stored, sizeof stored)) return kNotWholePicture;
        const std::string type(reinterpret_cast<const char*>(head + 4), 4);
        if (crc != BigEndian(stored))
            return "damaged inside: the " + type + " chunk at byte " + std::to_string(at) +
                   " fails its checksum";
        if (type == "IDAT") data = true;
        // The only good way out. Each round uses at least 12 bytes, so a file with no end chunk
        // runs out and fails above.
        if (type == "IEND") {
            if (in.offset() != size) return kNotWholePicture;
            return data ? "" : "damaged inside: no picture data";
        }
    }
}

// "" when the Ogg stream read from fd is one whole Vorbis stream, its pages all read.
std::string WalkOggVorbis(int fd) {
    // Read by position, so the page loop below still gets the file from byte 0.
    unsigned char magic[4];
    if (!ReadAt(fd, magic, sizeof magic, 0) || std::memcmp(magic, "OggS", 4) != 0)
        return "not the kind of file its name says";
    // Clears the libogg and libvorbis state on whichever return below is taken.
    struct Walk {
        Walk() {
            ogg_sync_init(&sync);
            vorbis_info_init(&info);
            vorbis_comment_init(&comment);
        }
        ~Walk() {
            // The stream is set up only at the first page, when its serial number is known; before
            // that there is nothing to clear.
            if (started) ogg_stream_clear(&stream);
            vorbis_comment_clear(&comment);
            vorbis_info_clear(&info);
            ogg_sync_clear(&sync);
        }
        ogg_sync_state sync;
        ogg_stream_state stream;
        vorbis_info info;
        vorbis_comment comment;
        bool started = false;
    } w;
    constexpr long kBlock = 64 << 10;
    int headers = 0;
    bool ended = false;
    long long at = 0;  // where the next page starts
    for (bool more = true; more;) {
        // Asked for again each round, as libogg may move its buffer to make room.
        char* buffer = ogg_sync_buffer(&w.sync, kBlock);
        if (!buffer) return "cannot be read";
        ssize_t got;
        do got = ::read(fd, buffer, size_t(kBlock));
        while (got < 0 && errno == EINTR);
        if (got < 0) return std::strerror(errno);
        more = got > 0;
        ogg_sync_wrote(&w.sync, long(got));
        ogg_page page;
        // pageout gives 1 for a page, 0 when it needs more bytes and a negative value when it
        // skipped some. Bytes skipped after the last page are a tail, not damage inside.
        for (int r; (r = ogg_sync_pageout(&w.sync, &page)) != 0;) {
            // libogg skips what is not a page whose checksum holds.
            if (r < 0 && ended) return "not whole: it does not end where a sound ends";
            if (r < 0)
                return "damaged inside: the page at byte " + std::to_string(at) +
                       " fails its checksum";
            if (ended) return "not whole: it does not end where a sound ends";
            // The first page fixes the serial number; pagein refuses later pages that carry
            // another.
            if (!w.started) {
                if (!ogg_page_bos(&page)) return "not the kind of file its name says";
                ogg_stream_init(&w.stream, ogg_page_serialno(&page));
                w.started = true;
            }
            if (ogg_stream_pagein(&w.stream, &page) != 0)
                return "damaged inside: the page at byte " + std::to_string(at) +
                       " belongs to another stream";
            // Moved on only now, so the messages above name the start of the page at fault. A
            // first page of 28 header and 30 body bytes puts the next at 58.
            at += page.header_len + page.body_len;
            ogg_packet packet;
            // A packet may run across pages: 0 means the rest is yet to come, a negative value
            // means a gap in the page numbers. Packets after the headers are taken out and dropped
            // just so that gaps show.
            for (int p; (p = ogg_stream_packetout(&w.stream, &packet)) != 0;) {
                if (p < 0)
                    return "damaged inside: pages are missing before byte " + std::to_string(at);
                if (headers < 3 && vorbis_synthesis_headerin(&w.info, &w.comment, &packet) != 0)
                    return headers == 0 ? "not a Vorbis sound" : "its Vorbis headers are damaged";
                if (headers < 3) ++headers;
            }
            ended = ogg_page_eos(&page) != 0;
        }
    }
    // Bytes left in the sync buffer are the start of a page that never finished.
    if (!ended || headers < 3 || w.sync.fill > w.sync.returned)
        return "not whole: it does not end where a sound ends";
    return "";
}

}  // namespace

// An empty dir makes the next Root() work out the default again. "data" becomes "data/", as PathOf
// only joins strings.
void Assets::SetRoot(const std::string& dir) {
    RootRef() = dir;
    if (!RootRef().empty() && RootRef().back() != '/') RootRef() += '/';
}

// The reference is to the shared string, so a later SetRoot changes what its holder sees.
const std::string& Assets::Root() {
    std::string& r = RootRef();
    if (r.empty()) {
        // SDL's path ends in a separator and is the caller's to free; without one the working
        // directory serves.
        char* base = SDL_GetBasePath();
        r = std::string(base ? base : "./") + "assets/";
        SDL_free(base);
    }
    return r;
}

std::string Assets::PathOf(const std::string& fileName) {
    return Root() + fileName;
}

// The error_code form does not throw: a failed lookup is simply false.
bool Assets::Exists(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

std::optional<std::string> Assets::ReadText(const std::string& fileName, std::string* problem) {
    auto fail = [&] {
        if (problem) *problem = std::strerror(errno);
        return std::nullopt;
    };
    const std::string path = PathOf(fileName);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         std::fclose);
    if (!file) return fail();
    std::string bytes;
    char block[1 << 16];
    for (size_t n; (n = std::fread(block, 1, sizeof block, file.get())) > 0;)
        bytes.append(block, n);
    // fread returns 0 at the end and on an error alike. A directory, for one, can open on Linux
    // and fail only here. An empty file gives an empty string, not nullopt.
    if (std::ferror(file.get())) return fail();
    return bytes;
}

std::optional<PictureSize> Assets::ReadPngSize(const std::string& path, bool whole,
                                               std::string* problem) {
    auto fail = [&](const std::string& why) -> std::optional<PictureSize> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    File f(path);
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Reaches through the height: 8 bytes of signature, then 4 each for length, type, width and
    // height.
    unsigned char head[24];
    if (!ReadAt(f.fd, head, sizeof head, 0) || std::memcmp(head, kSignature, 8) != 0 ||
        BigEndian(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return fail("not a PNG picture");
    const uint32_t w = BigEndian(head + 16), h = BigEndian(head + 20);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return fail("no picture size");
    if (whole) {
        if (std::string why = WalkPngChunks(f.fd, st.st_size); !why.empty()) return fail(why);
    }
    return PictureSize{int(w), int(h)};
}

bool Assets::CheckOggVorbis(const std::string& path, std::string* problem) {
    File f(path);
    struct stat st {};
    std::string why;
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        why = "not a regular file";
    else
        why = WalkOggVorbis(f.fd);
    // Set on success too, to an empty string, where ReadPngSize leaves problem alone.
    if (problem) *problem = why;
    return why.empty();
}

int Assets::MaxPictureSide() {
    SDL_RendererInfo info{};
    int side = kMaxPictureSide;
    // A limit of 2048 lowers the result to 2048; one of 16384 leaves it at 4096.
    if (SDL_Renderer* r = backend::Renderer(); r && SDL_GetRendererInfo(r, &info) == 0) {
        // A renderer that names no limit (the software one) takes any size.
        if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
        if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
    }
    return side;
}

std::string Assets::SizeProblem(const PictureSize& size) {
    const int side = MaxPictureSide();
    if (size.width <= side && size.height <= side) return "";
    return std::to_string(size.width) + " x " + std::to_string(size.height) + ", larger than the " +
           std::to_string(side) + " x " + std::to_string(side) + " the renderer takes";
}

}  // namespace engine
