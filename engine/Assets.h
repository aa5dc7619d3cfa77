#pragma once
// Where the game's files are: assets/ next to the executable unless set otherwise.
#include <optional>
#include <string>

namespace engine {

struct PictureSize {
    int width = 0, height = 0;
};

class Assets {
  public:
    // Pictures wider or taller than the renderer's largest texture are refused, and never more
    // than this whatever the renderer takes: the game's largest pictures are near 1500 a side,
    // and one this size already holds 64 MB decoded.
    static constexpr int kMaxPictureSide = 4096;

    static void SetRoot(const std::string& dir);
    static const std::string& Root();
    static std::string PathOf(const std::string& fileName);
    static bool Exists(const std::string& fileName);
    // The whole file; nullopt, and why in problem (the system's reason), when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& fileName,
                                               std::string* problem = nullptr);

    // The size a PNG file declares in its header (path: a full path). With whole set, the whole
    // file is walked too (not decoded): every chunk from the signature to the end chunk, each
    // length within the file and each checksum right, picture data among them, nothing after
    // the end. nullopt, and why in problem, otherwise.
    static std::optional<PictureSize> ReadPngSize(const std::string& path, bool whole,
                                                  std::string* problem = nullptr);
    // True when the file at path is one whole Ogg Vorbis stream: every page read to the last,
    // each with its checksum right and none missing, and its three Vorbis headers sound (the
    // sound itself is not decoded). False, and why in problem, otherwise.
    static bool CheckOggVorbis(const std::string& path, std::string* problem = nullptr);
    // The largest side a picture may have now (kMaxPictureSide before a renderer exists).
    static int MaxPictureSide();
    // "" when a picture of this size fits that side; otherwise what is wrong with it.
    static std::string SizeProblem(const PictureSize& size);
};

}  // namespace engine
