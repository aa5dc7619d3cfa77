#pragma once
// What the asset tests share: reading, replacing and damaging files, and the game's surroundings
// when it runs as a child process.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file's bytes replaced whole, through a rename, as the generator writes it.
inline void Put(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path part = path.string() + ".test-part";
    std::ofstream(part, std::ios::binary) << bytes;
    std::filesystem::rename(part, path);
}

inline size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Sixteen bytes in the middle of the file turned over, both ends kept.
inline void FlipMiddle(std::string& bytes) {
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) bytes[i] ^= 0x55;
}

// The game on the offscreen video driver and the silent audio one, its progress kept in data.
inline std::vector<std::string> GameEnv(const std::filesystem::path& data) {
    return {"SDL_VIDEODRIVER=offscreen",
            "SDL_AUDIODRIVER=dummy",
            "DISPLAY",
            "WAYLAND_DISPLAY",
            "XDG_DATA_HOME=" + data.string(),
            "ASAN_OPTIONS=detect_leaks=0"};
}

// A socket at the path, bound from its folder so that a long path still fits; false when it
// cannot be made.
inline bool MakeSocket(const std::filesystem::path& at) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = at.filename().string();
    if (fd < 0 || name.size() >= sizeof address.sun_path) return false;
    name.copy(address.sun_path, name.size());
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(at.parent_path());
    const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    std::filesystem::current_path(was);
    ::close(fd);
    return bound == 0;
}

// The folder made the owner's to read, write and search again, if it is a real one: a link's
// target is never changed.
inline void OpenUp(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec)))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
}
