#include "KeyValueStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "Numbers.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct Shared {
    std::string folder;
    // Values of stores whose last flush failed, by store name: newer than their files.
    std::map<std::string, Json> unsaved;
    // Messages already on stderr, so that a cause that repeats at every save is said once.
    std::set<std::string> said;
    bool failing = false;
    std::function<void()> hook;
};

Shared& G() {
    static Shared g;
    return g;
}

// Said once per key: messages that tell of the same state share one.
void Say(const std::string& message, const std::string& key) {
    if (G().said.insert(key).second) std::fprintf(stderr, "storage: %s\n", message.c_str());
}
void Say(const std::string& message) {
    Say(message, message);
}

std::string ErrorText(int err) {
    return std::strerror(err);
}

// Reads a document as the flat object it should be: values at the top level are kept, a nested
// value is skipped and its key dropped, and anything nested past kMaxDepth refuses the whole
// document. The parser itself keeps no stack of its own values, so depth costs nothing here.
class FlatReader final : public nlohmann::json_sax<Json> {
  public:
    Json doc = Json::object();
    std::string problem;

    bool null() override { return Plain(nullptr); }
    bool boolean(bool v) override { return Plain(v); }
    bool number_integer(number_integer_t v) override { return Plain(v); }
    bool number_unsigned(number_unsigned_t v) override { return Plain(v); }
    bool number_float(number_float_t v, const string_t&) override { return Plain(v); }
    bool string(string_t& v) override { return Plain(std::move(v)); }
    bool binary(binary_t&) override { return Refuse("not a JSON object"); }
    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override {
        return depth == 0 ? Refuse("not a JSON object") : Enter();
    }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool key(string_t& k) override {
        if (depth == 1) current = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return Refuse("not a JSON object");
    }

  private:
    bool Refuse(const char* why) {
        if (problem.empty()) problem = why;
        return false;
    }
    bool Enter() {
        if (++depth > KeyValueStore::kMaxDepth) return Refuse("nested too deep");
        if (depth == 2) doc.erase(current);  // the last value of a key wins, and it is dropped
        return true;
    }
    bool Leave() {
        --depth;
        return true;
    }
    template <class T>
    bool Plain(T&& v) {
        if (depth == 0) return Refuse("not a JSON object");
        if (depth == 1) doc[current] = std::forward<T>(v);
        return true;
    }
    int depth = 0;
    std::string current;
};

// A text read as a number: a decimal number with an optional sign, fraction and exponent,
// blanks around it allowed; nothing else is one.
std::optional<double> NumberIn(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    // from_chars also reads "inf" and "nan"; a number starts with a digit or a point.
    const size_t first = !t.empty() && t.front() == '-' ? 1 : 0;
    if (t.size() <= first ||
        !(std::isdigit(static_cast<unsigned char>(t[first])) || t[first] == '.'))
        return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

// A number as text: a whole one without a fraction, any other in its shortest exact form.
std::string TextOf(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    char buf[64];
    const bool whole = v == std::trunc(v) && std::fabs(v) < 1e21;
    const auto r = whole ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0)
                         : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

struct Parsed {
    std::optional<Json> doc;
    std::string problem;
};

Parsed ParseFlat(const std::string& text) {
    if (text.size() > KeyValueStore::kMaxFileBytes) return {std::nullopt, "larger than 64 KB"};
    FlatReader reader;
    bool ok = false;
    try {
        ok = Json::sax_parse(text, &reader, Json::input_format_t::json, true, false);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) return {std::nullopt, reader.problem.empty() ? "not a JSON object" : reader.problem};
    return {std::move(reader.doc), ""};
}

struct Probe {
    enum Kind { Absent, Read, Unreadable } kind;
    std::string text;  // Read: the whole file
    std::string problem;
};

// The file's bytes if it is a regular file within the bound; never opens anything else (a FIFO
// would block, a device never ends) and never reads past the bound.
Probe ReadBounded(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {Probe::Absent, "", ""};
        return {Probe::Unreadable, "", ErrorText(errno)};
    }
    if (::stat(path.c_str(), &st) != 0) return {Probe::Unreadable, "", "a link to nothing"};
    if (!S_ISREG(st.st_mode)) return {Probe::Unreadable, "", "not a regular file"};
    if (st.st_size > off_t(KeyValueStore::kMaxFileBytes))
        return {Probe::Unreadable, "", "larger than 64 KB"};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {Probe::Unreadable, "", ErrorText(errno)};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != st.st_ino ||
        opened.st_dev != st.st_dev) {
        ::close(fd);
        return {Probe::Unreadable, "", "not a regular file"};
    }
    std::string text(KeyValueStore::kMaxFileBytes + 1, '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return {Probe::Unreadable, "", ErrorText(err)};
        }
        if (n == 0) break;
        got += size_t(n);
    }
    ::close(fd);
    if (got > KeyValueStore::kMaxFileBytes) return {Probe::Unreadable, "", "larger than 64 KB"};
    text.resize(got);
    return {Probe::Read, std::move(text), ""};
}

std::string Dumped(const Json& j, bool ascii = false) {
    return j.dump(-1, ' ', ascii, Json::error_handler_t::replace);
}

// The document as a flush writes it, within the reader's bound: when the whole would pass it,
// values are left out, other keys before the owner's and the largest value first.
struct Compact {
    std::string text;
    std::vector<std::string> leftOther, leftOwn;
};

Compact Compacted(const Json& doc, const std::set<std::string>& own) {
    Compact out{Dumped(doc) + "\n", {}, {}};
    if (out.text.size() <= KeyValueStore::kMaxFileBytes) return out;
    struct Entry {
        bool own;
        size_t bytes;  // "key":value
        std::string key;
    };
    std::vector<Entry> order;
    for (auto it = doc.begin(); it != doc.end(); ++it)
        order.push_back({own.contains(it.key()),
                         Dumped(Json(it.key())).size() + 1 + Dumped(it.value()).size(), it.key()});
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.own, b.bytes, a.key) < std::tie(b.own, a.bytes, b.key);
    });
    Json kept = doc;
    size_t size = out.text.size();
    std::vector<const Entry*> left;
    for (const Entry& e : order) {
        if (size <= KeyValueStore::kMaxFileBytes) break;
        size -= e.bytes + (kept.size() > 1 ? 1 : 0);  // and the comma beside it
        kept.erase(e.key);
        left.push_back(&e);
    }
    // A value that fits again once larger ones have gone comes back: the owner's first, then
    // the others, each the smallest first.
    for (auto it = left.rbegin(); it != left.rend(); ++it) {
        const size_t more = (*it)->bytes + (kept.empty() ? 0 : 1);
        if (size + more > KeyValueStore::kMaxFileBytes) continue;
        size += more;
        kept[(*it)->key] = doc.at((*it)->key);
        *it = nullptr;
    }
    for (const Entry* e : left)
        if (e) (e->own ? out.leftOwn : out.leftOther).push_back(e->key);
    out.text = Dumped(kept) + "\n";
    assert(out.text.size() == size);
    return out;
}

// The first few keys as the file spells them, for a message.
std::string Listed(const std::vector<std::string>& keys) {
    constexpr size_t kShown = 3, kLongest = 40;
    std::string out;
    for (size_t i = 0; i < keys.size() && i < kShown; ++i) {
        std::string k = Dumped(Json(keys[i]), true);
        if (k.size() > kLongest) k = k.substr(0, kLongest - 4) + "...\"";
        out += (i ? ", " : "") + k;
    }
    if (keys.size() > kShown) out += " and " + std::to_string(keys.size() - kShown) + " more";
    return out;
}

std::string LeftOutMessage(const std::string& path, const Compact& c) {
    const size_t others = c.leftOther.size(), own = c.leftOwn.size();
    std::string m = path + " would have grown past the 64 KB a start reads; left out ";
    if (others > 0)
        m += std::to_string(others) + (others == 1 ? " value" : " values") +
             " the game does not use (" + Listed(c.leftOther) + ")";
    if (others > 0 && own > 0) m += " and ";
    if (own > 0)
        m += std::to_string(own) + " of the game's own values, far longer than any it writes (" +
             Listed(c.leftOwn) + ")";
    return m;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += size_t(n);
    }
    return true;
}

// A name under which nothing exists yet, not even a dangling link, so no earlier bad file is
// ever replaced.
std::string FreeBadName(const std::string& path) {
    std::string candidate = path + ".bad";
    struct stat st {};
    for (int i = 1; ::lstat(candidate.c_str(), &st) == 0; ++i)
        candidate = path + ".bad." + std::to_string(i);
    return candidate;
}

}  // namespace

struct KeyValueStore::Impl {
    std::string name;
    std::string path;
    std::set<std::string> ownKeys;
    Json doc = Json::object();
    bool open = false;
    std::string keptAside;
    // The file could not be read nor moved aside: it must not be replaced until it is.
    bool guarded = false;

    void SetAside(const std::string& problem, bool fromMemory);
    bool RetrySetAside(std::string& problem, bool& movedNow);
    bool MoveAside();
    std::string Write();
    std::string Replace(const std::string& dir);
};

// The unreadable file renamed to a free .bad name; false, with errno set, when it cannot be.
bool KeyValueStore::Impl::MoveAside() {
    const std::string bad = FreeBadName(path);
    if (::rename(path.c_str(), bad.c_str()) != 0) return false;
    keptAside = bad;
    guarded = false;
    return true;
}

// fromMemory: a failed flush left values newer than the file, and the store goes on from them.
void KeyValueStore::Impl::SetAside(const std::string& problem, bool fromMemory) {
    const std::string unread = path + " could not be read (" + problem + ")";
    if (MoveAside()) {
        Say(unread + "; kept as " + keptAside +
            (fromMemory ? ", going on from the progress in memory, which the next save writes"
                        : ", starting from defaults"));
        return;
    }
    guarded = true;
    const std::string cause = ErrorText(errno);
    // Said once for the file and its cause, whichever start it came from.
    Say(unread + " nor kept aside (" + cause + "); " +
            (fromMemory ? "the game goes on from the progress in memory"
                        : "starting from defaults") +
            ", and it will not be replaced",
        path + " nor kept aside: " + problem + ", " + cause);
}

// The values of a store go to disk only once an unreadable file there is out of the way.
bool KeyValueStore::Impl::RetrySetAside(std::string& problem, bool& movedNow) {
    movedNow = false;
    if (!guarded) return true;
    if (MoveAside()) {
        movedNow = true;
        return true;
    }
    problem = "cannot keep the unreadable " + path + " aside: " + ErrorText(errno);
    return false;
}

// "" when the values are on disk, else what stopped them.
std::string KeyValueStore::Impl::Write() {
    const std::filesystem::path target(path);
    const std::string dir = target.parent_path().string();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot make " + dir + ": " + ec.message();
    std::string problem;
    bool movedNow = false;
    if (!RetrySetAside(problem, movedNow)) return problem;
    problem = Replace(dir);
    if (movedNow)
        Say("the unreadable " + path + " is now kept as " + keptAside +
            (problem.empty() ? ", and the progress played since is saved in its place" : ""));
    return problem;
}

// The file replaced by one holding the values: "" when they are on disk.
std::string KeyValueStore::Impl::Replace(const std::string& dir) {
    // Made fresh: whatever stands at the temporary name (a stale file, a link) goes first, and
    // the exclusive create follows no link.
    const std::string tmp = path + ".tmp";
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT)
        return "cannot remove " + tmp + ": " + ErrorText(errno);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + tmp + ": " + ErrorText(errno);
    std::string problem;
    const Compact data = Compacted(doc, ownKeys);
    if (!WriteAll(fd, data.text)) problem = "cannot write " + tmp + ": " + ErrorText(errno);
    if (problem.empty() && ::fsync(fd) != 0)
        problem = "cannot sync " + tmp + ": " + ErrorText(errno);
    if (::close(fd) != 0 && problem.empty())
        problem = "cannot write " + tmp + ": " + ErrorText(errno);
    if (problem.empty() && G().hook) G().hook();
    // The rename replaces a link at the real name; it never writes through one.
    if (problem.empty() && ::rename(tmp.c_str(), path.c_str()) != 0)
        problem = "cannot replace " + path + ": " + ErrorText(errno);
    if (!problem.empty()) {
        ::unlink(tmp.c_str());
        return problem;
    }
    // The rename itself must reach the disk too.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    if (!data.leftOther.empty() || !data.leftOwn.empty()) {
        // Memory holds what the disk holds.
        for (const auto* left : {&data.leftOther, &data.leftOwn})
            for (const std::string& key : *left) doc.erase(key);
        Say(LeftOutMessage(path, data));
    }
    return "";
}

void KeyValueStore::SetFlushHook(std::function<void()> hook) {
    G().hook = std::move(hook);
}

void KeyValueStore::SetFolder(const std::string& path) {
    G().folder = path;
    G().unsaved.clear();
    G().said.clear();
    G().failing = false;
}

bool KeyValueStore::UsePreferenceFolder(const std::string& org, const std::string& app) {
    char* p = SDL_GetPrefPath(org.c_str(), app.c_str());
    if (!p) {
        SetFolder("");
        Say(std::string("cannot make a folder for saved progress (") + SDL_GetError() +
            "); progress is kept in memory only and is lost when the game closes");
        return false;
    }
    SetFolder(p);
    SDL_free(p);
    return true;
}

const std::string& KeyValueStore::Folder() {
    return G().folder;
}

std::string KeyValueStore::PathOf(const std::string& name) {
    std::string f = G().folder;
    if (f.empty()) return "";
    if (f.back() != '/') f += '/';
    return f + name + ".json";
}

KeyValueStore::KeyValueStore() : impl(std::make_unique<Impl>()) {
}
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::SetOwnKeys(std::set<std::string> keys) {
    impl->ownKeys = std::move(keys);
}

bool KeyValueStore::Open(const std::string& name) {
    impl->name = name;
    impl->path = PathOf(name);
    impl->doc = Json::object();
    impl->open = true;
    impl->keptAside.clear();
    impl->guarded = false;
    bool ok = true;
    if (!impl->path.empty()) {
        Probe p = ReadBounded(impl->path);
        if (p.kind == Probe::Read) {
            Parsed parsed = ParseFlat(p.text);
            if (parsed.doc)
                impl->doc = std::move(*parsed.doc);
            else
                p = {Probe::Unreadable, "", parsed.problem};
        }
        if (p.kind == Probe::Unreadable) {
            ok = false;
            impl->SetAside(p.problem, G().unsaved.contains(name));
        }
    }
    if (auto it = G().unsaved.find(name); it != G().unsaved.end()) impl->doc = it->second;
    return ok;
}

bool KeyValueStore::Flush() {
    if (!impl->open) return false;
    // Without a folder there is nothing to try; that was said when the folder was lost.
    const std::string problem = impl->path.empty() ? "no folder" : impl->Write();
    if (problem.empty()) {
        G().unsaved.erase(impl->name);
        if (G().failing) {
            std::fprintf(stderr, "storage: progress saved again in %s\n", impl->path.c_str());
            G().failing = false;
            G().said.clear();
        }
        return true;
    }
    G().unsaved[impl->name] = impl->doc;
    if (impl->path.empty()) return false;
    G().failing = true;
    Say("progress not saved (" + problem +
        "); the game goes on from memory and the next save tries again");
    return false;
}

void KeyValueStore::Close() {
    impl->open = false;
    impl->doc = Json::object();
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
    if (it == impl->doc.end() || it->is_null()) return std::nullopt;
    if (it->is_number_integer()) {
        int64_t v = it->is_number_unsigned()
                        ? static_cast<int64_t>(it->get<uint64_t>() & 0xffffffffu)
                        : it->get<int64_t>();
        return ToInt32(static_cast<double>(v));
    }
    if (it->is_number()) return ToInt32(it->get<double>());
    if (it->is_string()) return ToInt32(NumberIn(it->get_ref<const std::string&>()).value_or(0));
    return 0;
}

std::optional<std::string> KeyValueStore::GetText(const std::string& key) const {
    if (!impl->open) return std::nullopt;
    auto it = impl->doc.find(key);
    if (it == impl->doc.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_boolean()) return it->get<bool>() ? "true" : "false";
    if (it->is_number_unsigned()) return std::to_string(it->get<uint64_t>());
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return TextOf(it->get<double>());
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) {
    if (impl->open) impl->doc[key] = value;
}

void KeyValueStore::SetText(const std::string& key, const std::string& value) {
    if (impl->open) impl->doc[key] = value;
}

bool KeyValueStore::ParseDocument(const std::string& text) {
    return ParseFlat(text).doc.has_value();
}

}  // namespace engine
