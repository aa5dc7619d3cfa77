#include "AssetCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>

#include "AssetNames.h"
#include "ResTexture.h"
#include "engine/Assets.h"
#include "engine/TextureAtlas.h"

namespace {

// The file's first bytes, or "" when it cannot be read.
std::string Head(const std::string& file, size_t n) {
    std::ifstream in(engine::Assets::PathOf(file), std::ios::binary);
    std::string bytes(n, '\0');
    if (!in.read(bytes.data(), std::streamsize(n))) return "";
    return bytes;
}

class Checker {
  public:
    // "" when the picture is whole and within the renderer's limit; its size in size.
    std::string Picture(const std::string& file, engine::PictureSize& size) {
        if (std::string absent = Presence(file); !absent.empty()) return absent;
        std::string problem;
        auto got = engine::Assets::ReadPngSize(engine::Assets::PathOf(file), true, &problem);
        if (!got) return problem;
        size = *got;
        if (size.width > side || size.height > side)
            return std::to_string(size.width) + " x " + std::to_string(size.height) +
                   ", larger than the " + std::to_string(side) + " x " + std::to_string(side) +
                   " the renderer takes";
        return "";
    }
    std::string Descriptor(const std::string& file, const engine::PictureSize& picture) {
        if (std::string absent = Presence(file); !absent.empty()) return absent;
        std::error_code ec;
        if (std::filesystem::file_size(engine::Assets::PathOf(file), ec) > kMaxDescriptorBytes)
            return "far larger than a region descriptor";
        auto text = engine::Assets::ReadText(file);
        if (!text) return "cannot be read";
        auto regions = engine::TextureAtlas::ParseDescriptor(*text);
        if (!regions) return "not a region descriptor";
        if (regions->empty()) return "names no region";
        for (const auto& r : *regions)
            if (picture.width > 0 && (r.x + int64_t(r.width) > picture.width ||
                                      r.y + int64_t(r.height) > picture.height))
                return "region " + r.name + " lies outside its picture";
        return "";
    }
    std::string Header(const std::string& file, std::initializer_list<const char*> magics) {
        if (std::string absent = Presence(file); !absent.empty()) return absent;
        const std::string head = Head(file, 4);
        for (const char* m : magics)
            if (head.size() == 4 && std::memcmp(head.data(), m, 4) == 0) return "";
        return "not the kind of file its name says";
    }
    void Note(const std::string& file, const std::string& problem) {
        if (!problem.empty()) damaged.push_back(file + " (" + problem + ")");
    }
    std::vector<std::string> damaged;

  private:
    static constexpr uintmax_t kMaxDescriptorBytes = 4 << 20;
    // "" for a regular file; nothing else is opened (a FIFO would block).
    static std::string Presence(const std::string& file) {
        std::error_code ec;
        const auto st = std::filesystem::status(engine::Assets::PathOf(file), ec);
        if (!std::filesystem::exists(st)) return "missing";
        if (!std::filesystem::is_regular_file(st)) return "not a regular file";
        return "";
    }
    const int side = engine::Assets::MaxPictureSide();
};

}  // namespace

std::vector<std::string> AssetCheck::Damaged() {
    Checker c;
    engine::PictureSize size;
    for (const auto& list : {std::span<const std::string_view>(AssetNames::pictures::all),
                             std::span<const std::string_view>(AssetNames::desktop::all)})
        for (std::string_view p : list) {
            const std::string file = std::string(p) + ".png";
            c.Note(file, c.Picture(file, size));
        }
    for (std::string_view a : ResTexture::AtlasNames()) {
        const std::string picture = std::string(a) + ".png";
        size = {};
        c.Note(picture, c.Picture(picture, size));
        const std::string descriptor = ResTexture::DescriptorName(a) + ".xml";
        c.Note(descriptor, c.Descriptor(descriptor, size));
    }
    for (const auto& list : {std::span<const std::string_view>(AssetNames::music::all),
                             std::span<const std::string_view>(AssetNames::effects::all)})
        for (std::string_view s : list) {
            const std::string file = std::string(s) + ".ogg";
            c.Note(file, c.Header(file, {"OggS"}));
        }
    for (std::string_view f : AssetNames::fonts::all)
        c.Note(std::string(f), c.Header(std::string(f), {"\x00\x01\x00\x00", "true", "OTTO"}));
    return c.damaged;
}

bool AssetCheck::Report() {
    const std::vector<std::string> damaged = Damaged();
    if (damaged.empty()) return true;
    for (const std::string& d : damaged)
        std::fprintf(stderr, "assets: damaged or missing: %s\n", d.c_str());
    std::fprintf(stderr,
                 "assets: %zu file%s in %s cannot be used; run scripts/build to make them again\n",
                 damaged.size(), damaged.size() == 1 ? "" : "s", engine::Assets::Root().c_str());
    return false;
}
