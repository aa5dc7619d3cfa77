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

class OutputFolder;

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

// The folder's manifest; nullopt, and why in problem, when it is missing, is not a regular file
// or is not a whole manifest.
std::optional<Manifest> ReadManifest(const OutputFolder& folder, std::string& problem);
// Writes it as every other file, clearing what stands at its name; "" or why not.
std::string WriteManifest(const OutputFolder& folder, const Manifest& manifest);

// The size and CRC-32 of the regular file at name in the folder (a link, a FIFO or a folder is
// none, nor is a file reached through a link); nullopt, and why in problem, otherwise.
std::optional<FileMark> MarkOf(const OutputFolder& folder, const std::string& name,
                               std::string& problem);

}  // namespace assetgen
