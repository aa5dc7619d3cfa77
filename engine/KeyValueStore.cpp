#include "KeyValueStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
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

class FolderLock;

// What a failed flush leaves in memory: the values, and the file's values that its changes were
// made over (by key; null where the file had none).
struct Held {
    Json doc;
    Json base;
};

struct Shared {
    std::string folder;
    // Values of stores whose last flush failed, by store name: newer than their files.
    std::map<std::string, Held> unsaved;
    // Messages already on stderr, so that a cause that repeats at every save is said once.
    std::set<std::string> said;
    bool failing = false;
    std::function<void()> hook;
    // The folder's lock while some store of this process holds it.
    std::weak_ptr<FolderLock> lock;
    unsigned long writes = 0;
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
std::string NumberText(double v) {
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

// A value as an integer, by the rules of GetInt; nullopt for null.
std::optional<int32_t> IntOf(const Json& v) {
    if (v.is_null()) return std::nullopt;
    if (v.is_number_integer()) {
        int64_t n = v.is_number_unsigned() ? static_cast<int64_t>(v.get<uint64_t>() & 0xffffffffu)
                                           : v.get<int64_t>();
        return ToInt32(static_cast<double>(n));
    }
    if (v.is_number()) return ToInt32(v.get<double>());
    if (v.is_string()) return ToInt32(NumberIn(v.get_ref<const std::string&>()).value_or(0));
    return 0;
}

// A value as a text, by the rules of GetText; nullopt for null.
std::optional<std::string> TextOf(const Json& v) {
    if (v.is_null()) return std::nullopt;
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_unsigned()) return std::to_string(v.get<uint64_t>());
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    return NumberText(v.get<double>());
}

const Json& ValueAt(const Json& doc, const std::string& key) {
    static const Json none;
    const auto it = doc.find(key);
    return it == doc.end() ? none : *it;
}

// What a flush keeps of one changed key: `mine` is this store's value, `base` the file's value
// that the change was made over, `now` the file's value as it is now (null where absent). Where
// nobody else changed the file's value, this store's change stands, even one that lowers it.
Json Merged(const KeyValueStore::MergeRule& rule, const Json& mine, const Json& base,
            const Json& now) {
    using Merge = KeyValueStore::Merge;
    if (now == base || now.is_null() || mine.is_null() || rule.merge == Merge::Mine) return mine;
    if (rule.merge == Merge::Higher) return std::max(*IntOf(mine), *IntOf(now));
    if (rule.merge == Merge::Added) {
        const int64_t own = *IntOf(mine), added = own - IntOf(base).value_or(0);
        const int64_t sum = std::max<int64_t>(own, *IntOf(now) + added);
        return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
    const std::string a = *TextOf(mine), b = *TextOf(now);
    auto rank = [&](const std::string& t, size_t i) {
        if (i >= t.size()) return -2;
        const size_t at = rule.order.find(t[i]);
        return at == std::string::npos ? -1 : static_cast<int>(at);
    };
    std::string out(std::max(a.size(), b.size()), '\0');
    for (size_t i = 0; i < out.size(); ++i) out[i] = rank(b, i) > rank(a, i) ? b[i] : a[i];
    return out;
}

// Why nothing can be written in the folder, in the player's words.
std::string CannotWrite(const std::string& dir, int err) {
    const std::string why = " (" + ErrorText(err) + ")";
    switch (err) {
        case EROFS:
            return "the folder " + dir + " is on a read-only file system";
        case EACCES:
        case EPERM:
            return "the folder " + dir + " may not be written in" + why;
        case ENOSPC:
            return "the disk that holds " + dir + " is full";
        case EDQUOT:
            return "the disk quota for " + dir + " is used up";
        case EFBIG:
            return "the game may not write a file that large in " + dir + why;
        case ENOENT:
            return "the folder " + dir + " is gone";
        default:
            return "nothing can be written in " + dir + why;
    }
}

// Why the folder cannot be made, in the player's words.
std::string CannotMake(const std::string& dir, const std::error_code& ec) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        return dir + " is not a folder (something else stands there)";
    if (ec.value() == EROFS) return CannotWrite(dir, EROFS);
    return "the folder " + dir + " cannot be made (" + ec.message() + ")";
}

// The temporary files of saves that never ended (a copy killed while it saved): the name an
// earlier version wrote at once, others once they are old enough not to be a save that another
// copy is making now. Links are removed, never followed; folders are left alone.
void ClearLeftovers(const std::string& dir, const std::string& file) {
    constexpr time_t kStaleSeconds = 60;
    const std::string fixed = file + ".tmp", own = fixed + ".";
    const time_t now = ::time(nullptr);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != fixed && !name.starts_with(own)) continue;
        struct stat st {};
        const std::string at = it->path().string();
        if (::lstat(at.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        if (name == fixed || st.st_mtime + kStaleSeconds < now) ::unlink(at.c_str());
    }
}

// The exclusive lock of a store's folder: flock(2) on the folder itself, so nothing is left
// behind in it, and the system drops the lock with the process that held it, however it ended.
// Shared by the stores of this process.
class FolderLock {
  public:
    FolderLock(int fd, std::string dir) : dir(std::move(dir)), fd(fd) {}
    ~FolderLock() { ::close(fd); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::string dir;

  private:
    int fd;
};

// The lock of `dir`, made when absent, waited for up to kLockWaitMs; nullptr when the folder
// cannot be opened (the write that follows says why) or cannot be locked in time (said once).
std::shared_ptr<FolderLock> LockFolder(const std::string& dir) {
    if (auto held = G().lock.lock(); held && held->dir == dir) return held;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string on =
        "; going on without it, keeping the best of each value on disk and in memory";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            Say("the folder " + dir + " cannot be locked (" + ErrorText(err) + ")" + on);
        return nullptr;
    }
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(KeyValueStore::kLockWaitMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR) continue;
        if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= end) {
            ::close(fd);
            if (err == EWOULDBLOCK)
                Say("another program has held the folder " + dir + " for over " +
                        std::to_string(KeyValueStore::kLockWaitMs / 1000) + " seconds" + on,
                    "held " + dir);
            else
                Say("the folder " + dir + " cannot be locked (" + ErrorText(err) + ")" + on);
            return nullptr;
        }
        timespec pause{0, 5'000'000};
        ::nanosleep(&pause, nullptr);
    }
    auto lock = std::make_shared<FolderLock>(fd, dir);
    G().lock = lock;
    return lock;
}

// What stands at the store's name now.
struct Look {
    enum Kind { Absent, Read, Unreadable } kind;
    Json doc;             // Read: its values
    std::string problem;  // Unreadable: why
};

Look LookAt(const std::string& path) {
    Probe p = ReadBounded(path);
    if (p.kind == Probe::Absent) return {Look::Absent, Json::object(), ""};
    if (p.kind == Probe::Unreadable) return {Look::Unreadable, nullptr, p.problem};
    Parsed parsed = ParseFlat(p.text);
    if (!parsed.doc) return {Look::Unreadable, nullptr, parsed.problem};
    return {Look::Read, std::move(*parsed.doc), ""};
}

}  // namespace

struct KeyValueStore::Impl {
    std::string name;
    std::string path;
    std::set<std::string> ownKeys;
    std::map<std::string, MergeRule> rules;
    Json doc = Json::object();
    // The keys changed here since the file last took this store's values, each with the file's
    // value it was changed over (null where the file had none).
    Json base = Json::object();
    bool open = false;
    Access access = Access::Read;
    // Held from an Update Open to Close; empty when it could not be had.
    std::shared_ptr<FolderLock> lock;
    std::string keptAside;
    // The file could not be read nor moved aside: it must not be replaced until it is.
    bool guarded = false;

    std::string Dir() const { return std::filesystem::path(path).parent_path().string(); }
    void Touch(const std::string& key);
    void LayOver(const Json& now);
    Look ReadFile(bool fromMemory);
    void SetAside(const std::string& problem, bool fromMemory);
    bool MoveAside();
    std::string Write();
    std::string Replace(const std::string& dir);
};

void KeyValueStore::Impl::Touch(const std::string& key) {
    if (!base.contains(key)) base[key] = ValueAt(doc, key);
}

// This store's values laid over the file's, `now`: each changed key by its rule, every other
// key as the file has it. The changes are then made over `now`.
void KeyValueStore::Impl::LayOver(const Json& now) {
    static const MergeRule kNoRule;
    Json merged = now;
    for (auto it = base.begin(); it != base.end(); ++it) {
        const auto rule = rules.find(it.key());
        const Json& current = ValueAt(now, it.key());
        Json kept = Merged(rule == rules.end() ? kNoRule : rule->second, ValueAt(doc, it.key()),
                           it.value(), current);
        if (kept.is_null())
            merged.erase(it.key());
        else
            merged[it.key()] = std::move(kept);
        it.value() = current;
    }
    doc = std::move(merged);
}

// The unreadable file renamed to a free .bad name; false, with errno set, when it cannot be.
// Never over another file: a copy that moved one aside at the same moment keeps its own.
bool KeyValueStore::Impl::MoveAside() {
    for (int tries = 0; tries < 100; ++tries) {
        const std::string bad = FreeBadName(path);
        int done = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, bad.c_str(), RENAME_NOREPLACE);
        if (done != 0 && (errno == EINVAL || errno == ENOSYS))
            done = ::rename(path.c_str(), bad.c_str());
        if (done == 0) {
            keptAside = bad;
            guarded = false;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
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

// The file as Open reads it. One that cannot be read is kept aside under the folder's lock, so
// that no save of another copy lands in between and goes aside in its place.
Look KeyValueStore::Impl::ReadFile(bool fromMemory) {
    Look look = LookAt(path);
    if (look.kind != Look::Unreadable) return look;
    const auto held = lock ? lock : LockFolder(Dir());  // held to the end of the move
    look = LookAt(path);
    if (look.kind == Look::Unreadable) SetAside(look.problem, fromMemory);
    return look;
}

// "" when the values are on disk, else what stopped them.
std::string KeyValueStore::Impl::Write() {
    const std::string dir = Dir();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return CannotMake(dir, ec);
    // An Update store has tried for the lock at its Open already.
    const auto held = access == Access::Update ? lock : LockFolder(dir);
    const Look now = LookAt(path);
    bool movedNow = false;
    if (now.kind == Look::Unreadable) {
        if (!MoveAside()) {
            guarded = true;
            return "the unreadable " + path + " cannot be kept aside, as " +
                   CannotWrite(dir, errno);
        }
        movedNow = true;
    } else {
        guarded = false;
        LayOver(now.doc);
    }
    ClearLeftovers(dir, std::filesystem::path(path).filename().string());
    const std::string problem = Replace(dir);
    if (movedNow)
        Say("the unreadable " + path + " is now kept as " + keptAside +
            (problem.empty() ? ", and the progress played since is saved in its place" : ""));
    return problem;
}

// The file replaced by one holding the values: "" when they are on disk.
std::string KeyValueStore::Impl::Replace(const std::string& dir) {
    // A name of this write's own, made fresh: the exclusive create follows no link and never
    // opens another copy's file.
    std::string tmp;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        tmp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++G().writes);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return CannotWrite(dir, errno);
    std::string problem;
    const Compact data = Compacted(doc, ownKeys);
    if (!WriteAll(fd, data.text)) problem = CannotWrite(dir, errno);
    if (problem.empty() && ::fsync(fd) != 0) problem = CannotWrite(dir, errno);
    if (::close(fd) != 0 && problem.empty()) problem = CannotWrite(dir, errno);
    if (problem.empty() && G().hook) G().hook();
    // The rename replaces a link at the real name; it never writes through one.
    if (problem.empty() && ::rename(tmp.c_str(), path.c_str()) != 0)
        problem = path + " cannot be replaced (" + ErrorText(errno) + ")";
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

void KeyValueStore::SetMergeRules(std::map<std::string, MergeRule> rules) {
    impl->rules = std::move(rules);
}

bool KeyValueStore::Open(const std::string& name, Access access) {
    impl->lock.reset();
    impl->name = name;
    impl->path = PathOf(name);
    impl->access = access;
    impl->open = true;
    impl->keptAside.clear();
    impl->guarded = false;
    const auto held = G().unsaved.find(name);
    const bool fromMemory = held != G().unsaved.end();
    impl->doc = fromMemory ? held->second.doc : Json::object();
    impl->base = fromMemory ? held->second.base : Json::object();
    if (impl->path.empty()) return true;
    if (access == Access::Update) impl->lock = LockFolder(impl->Dir());
    const Look look = impl->ReadFile(fromMemory);
    // An unreadable file leaves what memory holds as it is.
    if (look.kind != Look::Unreadable) impl->LayOver(look.doc);
    return look.kind != Look::Unreadable;
}

bool KeyValueStore::Flush() {
    if (!impl->open) return false;
    // Without a folder there is nothing to try; that was said when the folder was lost.
    const std::string problem = impl->path.empty() ? "no folder" : impl->Write();
    if (problem.empty()) {
        G().unsaved.erase(impl->name);
        impl->base = Json::object();
        if (G().failing) {
            std::fprintf(stderr, "storage: progress saved again in %s\n", impl->path.c_str());
            G().failing = false;
            G().said.clear();
        }
        return true;
    }
    G().unsaved[impl->name] = {impl->doc, impl->base};
    if (impl->path.empty()) return false;
    G().failing = true;
    Say("progress not saved: " + problem +
        "; the file on disk is left as it was, and the game plays on from the progress in memory "
        "until a save goes through");
    return false;
}

void KeyValueStore::Close() {
    impl->open = false;
    impl->doc = Json::object();
    impl->base = Json::object();
    impl->lock.reset();
}

bool KeyValueStore::IsOpen() const {
    return impl->open;
}
const std::string& KeyValueStore::keptAside() const {
    return impl->keptAside;
}

std::optional<int32_t> KeyValueStore::GetInt(const std::string& key) const {
    if (!impl->open) return std::nullopt;
    return IntOf(ValueAt(impl->doc, key));
}

std::optional<std::string> KeyValueStore::GetText(const std::string& key) const {
    if (!impl->open) return std::nullopt;
    return TextOf(ValueAt(impl->doc, key));
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) {
    if (!impl->open) return;
    impl->Touch(key);
    impl->doc[key] = value;
}

void KeyValueStore::SetText(const std::string& key, const std::string& value) {
    if (!impl->open) return;
    impl->Touch(key);
    impl->doc[key] = value;
}

bool KeyValueStore::ParseDocument(const std::string& text) {
    return ParseFlat(text).doc.has_value();
}

}  // namespace engine
