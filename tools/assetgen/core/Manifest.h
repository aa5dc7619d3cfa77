#pragma once
// The record of what the generator made in a folder: each file's size and CRC-32, and which
// build of the generator made them. A later run checks the folder against it and makes again
// only what is missing or changed.
//
//   assetgen manifest 1
//   generator <size> <modification time, ns>
//   <crc32, 8 hex digits> <size> <file name>     one line per file, sorted by name
//   end <number of files>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace assetgen {

struct FileMark {
    uint64_t size = 0;
    uint32_t crc = 0;
    bool operator==(const FileMark&) const = default;
};

struct Manifest {
    std::string generator;
    std::map<std::string, FileMark> files;
};

// The folder's manifest file, beside the files it describes.
inline constexpr const char* kManifestName = ".manifest";

// Which build of this generator is running: its executable's size and modification time, so a
// relinked generator counts as another one.
std::string GeneratorIdentity();

// nullopt, and why in problem, when the file is missing or is not a whole manifest.
std::optional<Manifest> ReadManifest(const std::string& path, std::string& problem);
bool WriteManifest(const std::string& path, const Manifest& manifest);

// The size and CRC-32 of the regular file at path (a link, a FIFO or a folder is none);
// nullopt, and why in problem, otherwise.
std::optional<FileMark> MarkOf(const std::string& path, std::string& problem);

}  // namespace assetgen
