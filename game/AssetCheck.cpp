#include "AssetCheck.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "AssetNames.h"
#include "FolderAccess.h"
#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/TextField.h"
#include "engine/Texture.h"
#include "engine/TextureAtlas.h"

namespace {

namespace N = AssetNames;
namespace fs = std::filesystem;
using N::obstacles::Request;

template <class Regions, class Runs>
std::vector<Request> Asked(const Regions& regions, const Runs& runs) {
    std::vector<Request> out;
    for (std::string_view r : regions) out.push_back({std::string(r), false, 1});
    for (std::string_view r : runs) out.push_back({std::string(r), true, 1});
    return out;
}

// Every region and frame run the game asks of each atlas, by atlas name.
std::map<std::string_view, std::vector<Request>> AtlasRequests() {
    std::map<std::string_view, std::vector<Request>> out{
        {N::gameInterface::atlas, Asked(N::gameInterface::regions, N::gameInterface::prefixes)},
        {N::homeInterface::atlas, Asked(N::homeInterface::regions, N::homeInterface::prefixes)},
        {N::commonInterface::atlas,
         Asked(N::commonInterface::regions, N::commonInterface::prefixes)},
        {N::shopInterface::atlas, Asked(N::shopInterface::regions, N::shopInterface::prefixes)},
        {N::missionInterface::atlas,
         Asked(N::missionInterface::regions, N::missionInterface::prefixes)},
        {N::bullet::atlas, Asked(N::bullet::regions, N::bullet::prefixes)},
        {N::bomb::atlas, Asked(N::bomb::regions, N::bomb::prefixes)},
        {N::shield::atlas, Asked(N::shield::regions, N::shield::prefixes)},
        {N::laser::atlas, Asked(N::laser::regions, N::laser::prefixes)},
        {N::shipHit::atlas, Asked(N::shipHit::regions, N::shipHit::prefixes)},
        {N::item::atlas, N::obstacles::ItemAtlasRequests()},
    };
    for (const N::Ship& s : N::ships)
        out[s.atlas] = Asked(std::array<std::string_view, 0>{}, std::array{s.prefix});
    for (int p = 1; p <= N::obstacles::kPlanets; ++p)
        out[N::planets[size_t(p - 1)].atlas] = N::obstacles::PlanetAtlasRequests(p);
    return out;
}

// What of the requests the regions (sorted by name) lack, "" when nothing.
std::string Lacking(const std::vector<engine::AtlasRegion>& regions,
                    const std::vector<Request>& requests) {
    std::string lacking;
    for (const Request& q : requests) {
        auto first =
            std::lower_bound(regions.begin(), regions.end(), q.name,
                             [](const auto& r, const std::string& n) { return r.name < n; });
        int found = 0;
        for (auto it = first; it != regions.end() && found < q.minFrames; ++it, ++found)
            if (q.run ? !it->name.starts_with(q.name) : it->name != q.name) break;
        if (found >= q.minFrames) continue;
        lacking += lacking.empty() ? "" : ", ";
        if (!q.run) {
            lacking += q.name;
            continue;
        }
        // A run by its first frame, and by the last it needs where that is a later one.
        std::string last = q.minFrames > 1 ? std::to_string(q.minFrames) : "";
        if (!last.empty() && last.size() < 3) last.insert(0, 3 - last.size(), '0');
        lacking += N::obstacles::StillName(q.name) + ".." + last;
    }
    return lacking;
}

// What is at a name that is not a regular file, in words.
std::string KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        case fs::file_type::regular:
            return "a file";
        default:
            return "something unknown";
    }
}

// What the check found: the folder unusable as a whole, or each file that cannot be used.
struct Findings {
    std::string folder;    // what is wrong with it, said after its name; "" when nothing
    bool emptied = false;  // it is there, but none of the files is
    bool denied = false;   // its permissions keep the game out, which no build mends
    std::vector<std::string> files;
};

// Reads the files, and nothing else: it may run while the window and its renderer start.
class Checker {
  public:
    // folder: what keeps the folder itself from being read, "" when nothing.
    Checker(std::string folder, bool denied) : folder(std::move(folder)), denied(denied) {}
    bool FolderUsable() const { return folder.empty(); }
    // "" when the picture is whole; its size in size.
    std::string Picture(const std::string& file, engine::PictureSize& size) {
        if (std::string absent = Presence(file); !absent.empty()) return absent;
        std::string problem;
        auto got = engine::Assets::ReadPngSize(engine::Assets::PathOf(file), true, &problem);
        if (!got) return problem;
        size = *got;
        pictures.emplace_back(file, size);
        return "";
    }
    std::string Descriptor(const std::string& file, const engine::PictureSize& picture,
                           const std::vector<Request>& requests) {
        if (std::string absent = Presence(file); !absent.empty()) return absent;
        std::error_code ec;
        if (std::filesystem::file_size(engine::Assets::PathOf(file), ec) > kMaxDescriptorBytes)
            return "far larger than a region descriptor";
        std::string problem;
        auto text = engine::Assets::ReadText(file, &problem);
        if (!text) return "cannot be read: " + problem;
        auto regions = engine::TextureAtlas::ParseDescriptor(*text);
        if (!regions) return "not a region descriptor";
        if (regions->empty()) return "names no region";
        for (const auto& r : *regions)
            if (picture.width > 0 && (r.x + int64_t(r.width) > picture.width ||
                                      r.y + int64_t(r.height) > picture.height))
                return "region " + r.name + " lies outside its picture";
        if (std::string lacking = Lacking(*regions, requests); !lacking.empty())
            return "lacks regions the game asks for: " + lacking;
        return "";
    }
    std::string Sound(const std::string& file) {
        if (std::string absent = Presence(file); !absent.empty()) return absent;
        std::string problem;
        engine::Assets::CheckOggVorbis(engine::Assets::PathOf(file), &problem);
        return problem;
    }
    std::string Font(const std::string& file) {
        if (std::string absent = Presence(file); !absent.empty()) return absent;
        std::string problem;
        engine::TextField::CanOpenFont(file, &problem);
        return problem;
    }
    void Note(const std::string& file, const std::string& problem) {
        ++checked;
        if (problem.starts_with(kMissing)) ++missing;
        if (!problem.empty()) damaged.push_back(file + " (" + problem + ")");
    }
    // Once the renderer is there: the whole pictures larger than it takes, and all that is
    // damaged.
    Findings Finish() {
        if (!folder.empty()) return {folder, false, denied, {}};
        if (checked > 0 && missing == checked)
            return {"holds none of the game's files", true, false, {}};
        for (const auto& [file, size] : pictures) Note(file, engine::Assets::SizeProblem(size));
        pictures.clear();
        return {"", false, false, std::move(damaged)};
    }

  private:
    static constexpr uintmax_t kMaxDescriptorBytes = 4 << 20;
    // "" for a regular file the game may open, through a link or not; nothing else is opened
    // (a FIFO would block).
    static std::string Presence(const std::string& file) {
        const fs::path path = engine::Assets::PathOf(file);
        std::error_code ec;
        const fs::file_status st = fs::status(path, ec);
        if (ec == std::errc::not_a_directory)
            return std::string(kMissing) + ": " + fs::path(file).parent_path().string() +
                   " is not a folder";
        if (st.type() == fs::file_type::not_found)
            return fs::is_symlink(fs::symlink_status(path, ec))
                       ? std::string(kMissing) + ": a link to nothing"
                       : std::string(kMissing);
        if (ec) return "cannot be read: " + ec.message();
        if (!fs::is_regular_file(st)) return "not a regular file but " + KindOf(st.type());
        std::FILE* opened = std::fopen(path.c_str(), "rb");
        if (!opened) return "cannot be read: " + std::string(std::strerror(errno));
        std::fclose(opened);
        return "";
    }
    static constexpr const char* kMissing = "missing";
    std::string folder;
    bool denied = false;
    std::vector<std::string> damaged;
    std::vector<std::pair<std::string, engine::PictureSize>> pictures;
    size_t checked = 0, missing = 0;
};

// The asset folder's own path, without the separator Root ends with.
fs::path Folder() {
    fs::path root = engine::Assets::Root();
    return root.has_filename() ? root : root.parent_path();
}

// "mode 0700, owner alice; the game runs as bob"
std::string PermissionsOf(const fs::path& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return std::strerror(errno);
    return FolderAccess::Permissions(st, "the game");
}

// What keeps the folder from being read, "" when nothing: then each file is checked. denied
// when it is the folder's permissions.
std::string FolderProblem(bool& denied) {
    std::error_code ec;
    const fs::file_status st = fs::status(Folder(), ec);
    if (!fs::exists(st)) return "is missing";
    if (!fs::is_directory(st)) return "is not a folder but " + KindOf(st.type());
    // Listed, and searched: its files are reached only where both are allowed.
    fs::directory_iterator probe(Folder(), ec);
    if (!ec) (void)fs::status(Folder() / ".", ec);
    if (!ec) return "";
    denied = ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
    if (denied) return "cannot be read: " + ec.message() + " (" + PermissionsOf(Folder()) + ")";
    return "cannot be read: " + ec.message();
}

Checker ReadAll() {
    bool denied = false;
    std::string problem = FolderProblem(denied);
    Checker c(std::move(problem), denied);
    if (!c.FolderUsable()) return c;
    engine::PictureSize size;
    for (const auto& list : {std::span<const std::string_view>(N::pictures::all),
                             std::span<const std::string_view>(N::desktop::all)})
        for (std::string_view p : list) {
            const std::string file = std::string(p) + ".png";
            c.Note(file, c.Picture(file, size));
        }
    const auto requests = AtlasRequests();
    for (const N::Atlas& a : N::atlases) {
        const std::string picture = std::string(a.atlas) + ".png";
        size = {};
        c.Note(picture, c.Picture(picture, size));
        const std::string descriptor = std::string(a.descriptor) + ".xml";
        c.Note(descriptor, c.Descriptor(descriptor, size, requests.at(a.atlas)));
    }
    for (const auto& list : {std::span<const std::string_view>(N::music::all),
                             std::span<const std::string_view>(N::effects::all)})
        for (std::string_view s : list) {
            const std::string file = std::string(s) + ".ogg";
            c.Note(file, c.Sound(file));
        }
    for (std::string_view f : N::fonts::all) c.Note(std::string(f), c.Font(std::string(f)));
    return c;
}

std::future<Checker>& Started() {
    static std::future<Checker> started;
    return started;
}

// A word as a shell reads it: quoted unless it holds only plain characters.
std::string ShellWord(const std::string& word) {
    constexpr std::string_view plain =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./+-,:@%=";
    if (!word.empty() && word.find_first_not_of(plain) == std::string::npos) return word;
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A variable's value in a CMake cache ("NAME:TYPE=value" lines), "" when it has none.
std::string CacheValue(const std::string& cache, const std::string& name) {
    for (size_t at = 0; at < cache.size();) {
        size_t end = cache.find('\n', at);
        if (end == std::string::npos) end = cache.size();
        const std::string_view line(cache.data() + at, end - at);
        const size_t eq = line.find('=');
        if (line.starts_with(name + ":") && eq != std::string_view::npos)
            return std::string(line.substr(eq + 1));
        at = end + 1;
    }
    return "";
}

// The build tree the assets folder is in: the command that builds it, as it is typed where the
// game was started ("" when it is in none), or else the build folder it was copied from, when
// a cache copied with it names one ("" when unknown).
struct BuildTree {
    std::string command;
    fs::path copiedFrom;
};

BuildTree FindBuildTree() {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(Folder(), ec);
    if (ec || folder.filename() != "assets") return {};
    const fs::path build = folder.parent_path();
    std::ifstream in(build / "CMakeCache.txt", std::ios::binary);
    const std::string cache(std::istreambuf_iterator<char>(in), {});
    // A cache written for another folder (a build tree copied away) builds nothing here.
    const fs::path madeIn = CacheValue(cache, "CMAKE_CACHEFILE_DIR");
    if (!fs::equivalent(madeIn, build, ec)) {
        if (!madeIn.is_absolute() || !fs::is_directory(madeIn / "assets", ec)) return {};
        return {"", madeIn};
    }
    const fs::path source = fs::canonical(CacheValue(cache, "CMAKE_HOME_DIRECTORY"), ec);
    if (ec || !fs::is_regular_file(source / "scripts" / "build", ec)) return {};
    // Paths inside the source tree are written from it when the game was started there.
    const bool fromSource = fs::equivalent(fs::current_path(ec), source, ec);
    auto shown = [&](const fs::path& path) {
        const fs::path inside = path.lexically_relative(source);
        return ShellWord(fromSource && !inside.empty() && *inside.begin() != ".." ? inside.string()
                                                                                  : path.string());
    };
    const std::string script = shown(source / "scripts" / "build");
    // The script builds build/ unless QF_BUILD_DIR names another folder.
    const char* named = std::getenv("QF_BUILD_DIR");
    if (fs::equivalent(build, named && *named ? fs::path(named) : source / "build", ec))
        return {script, {}};
    return {"QF_BUILD_DIR=" + shown(build) + " " + script, {}};
}

// How to make the folder's files again ("them") or the folder itself ("it").
std::string Remedy(const char* what) {
    const BuildTree tree = FindBuildTree();
    if (!tree.command.empty()) return "run " + tree.command + " to make " + what + " again";
    // Copied over the old folder, a FIFO in it would hang cp, a folder stop it and a link be
    // written through: the old one goes first.
    std::error_code ec;
    const std::string folder = ShellWord(fs::absolute(Folder(), ec).string());
    const bool known = !tree.copiedFrom.empty();
    return "the game is not in a build tree: remove its assets folder and copy the build's "
           "again, whole: rm -rf " +
           folder + " && cp -r " +
           (known ? ShellWord((tree.copiedFrom / "assets").string()) : "BUILD/assets") + " " +
           folder +
           (known ? ""
                  : ", BUILD being the build folder the game was copied from, where "
                    "scripts/build makes them");
}

// Says on stderr what cannot be used and how to make it again; false when there was any.
bool Say(const Findings& found) {
    const std::string root = engine::Assets::Root();
    if (found.denied) {
        std::error_code ec;
        std::fprintf(stderr,
                     "assets: the folder %s %s; no build mends that: its owner can let the game "
                     "read it, chmod a+rx %s\n",
                     root.c_str(), found.folder.c_str(),
                     ShellWord(fs::absolute(Folder(), ec).string()).c_str());
        return false;
    }
    if (!found.folder.empty()) {
        std::fprintf(stderr, "assets: the folder %s %s; %s\n", root.c_str(), found.folder.c_str(),
                     Remedy(found.emptied ? "them" : "it").c_str());
        return false;
    }
    if (found.files.empty()) return true;
    for (const std::string& d : found.files)
        std::fprintf(stderr, "assets: damaged or missing: %s\n", d.c_str());
    std::fprintf(stderr, "assets: %zu file%s in %s cannot be used; %s\n", found.files.size(),
                 found.files.size() == 1 ? "" : "s", root.c_str(),
                 Remedy(found.files.size() == 1 ? "it" : "them").c_str());
    return false;
}

// The pictures found unreadable since WatchPictures, each once.
std::vector<std::string>& Late() {
    static std::vector<std::string> late;
    return late;
}

}  // namespace

std::vector<std::string> AssetCheck::Damaged() {
    Findings found = ReadAll().Finish();
    if (!found.folder.empty()) return {"the folder " + engine::Assets::Root() + " " + found.folder};
    return std::move(found.files);
}

void AssetCheck::Start() {
    engine::Assets::Root();  // settled here: the thread only reads it
    Started() = std::async(std::launch::async, ReadAll);
}

bool AssetCheck::Report() {
    if (!Started().valid()) return Say(ReadAll().Finish());
    return Say(Started().get().Finish());
}

void AssetCheck::WatchPictures() {
    Late().clear();
    engine::Texture::OnUnreadable([](const std::string& file, const std::string& why) {
        const std::string named = file + " (";
        if (std::none_of(Late().begin(), Late().end(),
                         [&](const std::string& l) { return l.starts_with(named); }))
            Late().push_back(named + why + ")");
        engine::App::RequestQuit(1);
    });
}

bool AssetCheck::ReportLate() {
    return Say({"", false, false, Late()});
}
