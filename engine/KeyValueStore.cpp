#include "KeyValueStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Numbers.h"

namespace engine {
namespace {

std::string& FolderRef() {
    static std::string folder;
    return folder;
}

std::function<void()>& FlushHook() {
    static std::function<void()> hook;
    return hook;
}

std::optional<nlohmann::json> Parse(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A name under which nothing exists yet, so an earlier bad file is never overwritten.
std::string FreeBadName(const std::string& path) {
    std::string candidate = path + ".bad";
    std::error_code ec;
    for (int i = 1; std::filesystem::exists(candidate, ec); ++i)
        candidate = path + ".bad." + std::to_string(i);
    return candidate;
}

}  // namespace

struct KeyValueStore::Impl {
    std::string path;
    nlohmann::json doc = nlohmann::json::object();
    bool open = false;
    std::string keptAside;
};

void KeyValueStore::SetFlushHook(std::function<void()> hook) {
    FlushHook() = std::move(hook);
}

void KeyValueStore::SetFolder(const std::string& path) {
    FolderRef() = path;
}

void KeyValueStore::UsePreferenceFolder(const std::string& org, const std::string& app) {
    char* p = SDL_GetPrefPath(org.c_str(), app.c_str());
    if (p) {
        FolderRef() = p;
        SDL_free(p);
    }
}

std::string KeyValueStore::Folder() {
    if (FolderRef().empty()) FolderRef() = ".";
    return FolderRef();
}

std::string KeyValueStore::PathOf(const std::string& name) {
    std::string f = Folder();
    if (!f.empty() && f.back() != '/') f += '/';
    return f + name + ".json";
}

KeyValueStore::KeyValueStore() : impl(std::make_unique<Impl>()) {
}
KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::Open(const std::string& name) {
    impl->path = PathOf(name);
    impl->doc = nlohmann::json::object();
    impl->open = true;
    impl->keptAside.clear();
    std::error_code ec;
    if (!std::filesystem::exists(impl->path, ec)) return true;
    std::ifstream in(impl->path, std::ios::binary);
    std::ostringstream ss;
    if (in) ss << in.rdbuf();
    if (in) {
        if (auto j = Parse(ss.str())) {
            impl->doc = std::move(*j);
            return true;
        }
    }
    // Unreadable: keep it aside whole before a later flush replaces it.
    std::string bad = FreeBadName(impl->path);
    std::filesystem::rename(impl->path, bad, ec);
    if (ec) std::filesystem::copy_file(impl->path, bad, ec);
    impl->keptAside = bad;
    std::fprintf(stderr, "storage: %s could not be read; kept as %s, starting from defaults\n",
                 impl->path.c_str(), bad.c_str());
    return false;
}

bool KeyValueStore::Flush() {
    if (!impl->open) return false;
    std::filesystem::path target(impl->path);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string tmp = impl->path + ".tmp";
    std::string data =
        impl->doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && FlushHook()) FlushHook()();
    if (!ok || std::rename(tmp.c_str(), impl->path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void KeyValueStore::Close() {
    impl->open = false;
    impl->doc = nlohmann::json::object();
}

bool KeyValueStore::IsOpen() const {
    return impl->open;
}
const std::string& KeyValueStore::keptAside() const {
    return impl->keptAside;
}

std::optional<int32_t> KeyValueStore::GetInt(const std::string& key) const {
    if (!impl->open) return std::nullopt;
    auto it = impl->doc.find(key);
    if (it == impl->doc.end() || !it->is_number()) return std::nullopt;
    if (it->is_number_integer()) {
        int64_t v = it->is_number_unsigned()
                        ? static_cast<int64_t>(it->get<uint64_t>() & 0xffffffffu)
                        : it->get<int64_t>();
        return ToInt32(static_cast<double>(v));
    }
    return ToInt32(it->get<double>());
}

std::optional<std::string> KeyValueStore::GetText(const std::string& key) const {
    if (!impl->open) return std::nullopt;
    auto it = impl->doc.find(key);
    if (it == impl->doc.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) {
    if (impl->open) impl->doc[key] = value;
}

void KeyValueStore::SetText(const std::string& key, const std::string& value) {
    if (impl->open) impl->doc[key] = value;
}

bool KeyValueStore::ParseDocument(const std::string& text) {
    return Parse(text).has_value();
}

}  // namespace engine
