/*
 * Keeps a text record of files, each with its CRC and size, along with the identity of the program
 * that made them. WriteManifest produces the format and ReadManifest accepts it only when
 * complete. MarkOf computes the same kind of mark from a file on disk, so that it can be compared
 * with a recorded one. Both readers go through ReadAll and report failure as an empty result with
 * the reason in problem.
 */
#include "Manifest.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <utility>

#include "Output.h"

namespace assetgen {
namespace {

// Shared by writer and reader; changing the layout calls for a new header, so that files in the
// old form are turned down.
constexpr const char* kHeader = "assetgen manifest 1";
// Far more than the few hundred lines a manifest holds; anything larger is not one.
constexpr uint64_t kMaxManifestBytes = 1 << 20;
constexpr size_t kBlock = 256 << 10;

// Reads the file to its end in blocks, each handed to take; false, and why, on a read error.
template <class Take>
bool ReadAll(int fd, std::string& problem, Take&& take) {
    // Each thread reuses its own buffer, so files can be read in parallel. The next read
    // overwrites the bytes, so take must not keep the pointer or call ReadAll itself.
    static thread_local std::unique_ptr<char[]> block = std::make_unique<char[]>(kBlock);
    for (;;) {
        const ssize_t n = ::read(fd, block.get(), kBlock);
        // A read interrupted by a signal is tried again rather than reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = std::strerror(errno);
            return false;
        }
        // Short reads are normal; only zero marks the end of the file.
        if (n == 0) return true;
        take(block.get(), size_t(n));
    }
}

// "<crc32> <size> <name>", the CRC as exactly eight hex digits.
std::optional<std::pair<std::string, FileMark>> ParseEntry(const std::string& line) {
    // The shortest entry is 12 characters: eight hex digits, a space, one digit, a space and a
    // one-letter name.
    if (line.size() < 12 || line[8] != ' ') return std::nullopt;
    FileMark mark;
    for (size_t i = 0; i < 8; ++i) {
        const char c = line[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        mark.crc = mark.crc << 4 | uint32_t(digit);
    }
    // Stopping after 15 digits keeps the size from overflowing; a sixteenth digit then fails the
    // test for a space. "0000001f 120 a.png" gives CRC 31, size 120 and the name "a.png". Names
    // may contain spaces, as the rest of the line is taken whole.
    size_t at = 9;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9' && at < 9 + 15; ++at)
        mark.size = mark.size * 10 + uint64_t(line[at] - '0');
    if (at == 9 || at + 1 >= line.size() || line[at] != ' ') return std::nullopt;
    return std::pair{line.substr(at + 1), mark};
}

}  // namespace

// Size and modification time stand in for the running executable's contents, so a rebuilt program
// normally gets a new identity. The time is in nanoseconds: 5 s and 7 ns become 5000000007.
std::string GeneratorIdentity() {
    struct stat st {};
    if (::stat("/proc/self/exe", &st) != 0) return "unknown";
    return std::to_string(st.st_size) + " " +
           std::to_string(int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
}

std::optional<Manifest> ReadManifest(const OutputFolder& folder, std::string& problem) {
    const Fd file = folder.OpenRegular(kManifestName, problem);
    if (file.get() < 0) return std::nullopt;
    std::string text;
    // Once past the limit the remaining blocks are read but dropped, so the text exceeds it by at
    // most one block.
    const bool read = ReadAll(file.get(), problem, [&](const char* bytes, size_t n) {
        if (text.size() <= kMaxManifestBytes) text.append(bytes, n);
    });
    if (!read) return std::nullopt;
    if (text.size() > kMaxManifestBytes) {
        problem = "far larger than a manifest";
        return std::nullopt;
    }
    std::istringstream in(text);
    std::string line;
    Manifest manifest;
    const std::string generator = "generator ";
    if (!std::getline(in, line) || line != kHeader || !std::getline(in, line) ||
        !line.starts_with(generator)) {
        problem = "not a manifest";
        return std::nullopt;
    }
    manifest.generator = line.substr(generator.size());
    while (std::getline(in, line)) {
        // The end line can't be mistaken for an entry, because 'n' is not a hex digit.
        if (std::optional<std::pair<std::string, FileMark>> entry = ParseEntry(line)) {
            manifest.files.insert(std::move(*entry));
            continue;
        }
        // Only a last line that counts every file makes it whole: a manifest cut short is none.
        if (line == "end " + std::to_string(manifest.files.size()) && in.peek() == EOF)
            return manifest;
        // A malformed line, a wrong count or anything after the end line leads here.
        break;
    }
    problem = "not whole";
    return std::nullopt;
}

std::string WriteManifest(const OutputFolder& folder, const Manifest& manifest) {
    std::string text = std::string(kHeader) + "\ngenerator " + manifest.generator + "\n";
    // Holds only the CRC and size, at most 30 characters and the terminator; the name is joined on
    // as a string, so its length doesn't matter.
    char line[64];
    for (const auto& [name, mark] : manifest.files) {
        std::snprintf(line, sizeof line, "%08" PRIx32 " %" PRIu64 " ", mark.crc, mark.size);
        text += line + name + "\n";
    }
    text += "end " + std::to_string(manifest.files.size()) + "\n";
    return folder.Write(kManifestName, text);
}

std::optional<FileMark> MarkOf(const OutputFolder& folder, const std::string& name,
                               std::string& problem) {
    const Fd file = folder.OpenRegular(name, problem);
    if (file.get() < 0) return std::nullopt;
    FileMark mark;
    // Called with no data, crc32 returns its starting value. Feeding it block by block then gives
    // the same result as one pass over the whole file.
    uLong crc = crc32(0, nullptr, 0);
    const bool read = ReadAll(file.get(), problem, [&](const char* bytes, size_t n) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes), uInt(n));
        mark.size += n;
    });
    if (!read) return std::nullopt;
    mark.crc = uint32_t(crc);
    return mark;
}

}  // namespace assetgen
