#include "Assets.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/Backend.h"

namespace engine {
namespace {

std::string& RootRef() {
    static std::string root;
    return root;
}

uint32_t BigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

class File {
  public:
    explicit File(const std::string& path)
        : fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~File() {
        if (fd >= 0) ::close(fd);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    int fd;
};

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

}  // namespace

void Assets::SetRoot(const std::string& dir) {
    RootRef() = dir;
    if (!RootRef().empty() && RootRef().back() != '/') RootRef() += '/';
}

const std::string& Assets::Root() {
    std::string& r = RootRef();
    if (r.empty()) {
        char* base = SDL_GetBasePath();
        r = std::string(base ? base : "./") + "assets/";
        SDL_free(base);
    }
    return r;
}

std::string Assets::PathOf(const std::string& fileName) {
    return Root() + fileName;
}

bool Assets::Exists(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

std::optional<std::string> Assets::ReadText(const std::string& fileName) {
    std::ifstream in(PathOf(fileName), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<PictureSize> Assets::ReadPngSize(const std::string& path, bool whole,
                                               std::string* problem) {
    auto fail = [&](const char* why) -> std::optional<PictureSize> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    File f(path);
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24];
    if (!ReadAt(f.fd, head, sizeof head, 0) || std::memcmp(head, kSignature, 8) != 0 ||
        BigEndian(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return fail("not a PNG picture");
    const uint32_t w = BigEndian(head + 16), h = BigEndian(head + 20);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return fail("no picture size");
    // Every whole PNG ends with the same empty end chunk; a file cut short or padded does not.
    static constexpr unsigned char kEnd[12] = {0,   0,   0,    0,    'I',  'E',
                                               'N', 'D', 0xae, 0x42, 0x60, 0x82};
    unsigned char tail[12];
    if (whole && (st.st_size < off_t(sizeof head + sizeof tail) ||
                  !ReadAt(f.fd, tail, sizeof tail, st.st_size - off_t(sizeof tail)) ||
                  std::memcmp(tail, kEnd, sizeof tail) != 0))
        return fail("not whole: it does not end where a picture ends");
    return PictureSize{int(w), int(h)};
}

int Assets::MaxPictureSide() {
    SDL_RendererInfo info{};
    int side = kMaxPictureSide;
    if (SDL_Renderer* r = backend::Renderer(); r && SDL_GetRendererInfo(r, &info) == 0) {
        // A renderer that names no limit (the software one) takes any size.
        if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
        if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
    }
    return side;
}

}  // namespace engine
