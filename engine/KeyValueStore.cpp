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
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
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
    std::set<std::string> seen;  // the pending files whose changes `doc` holds
};

struct Shared {
    std::string folder;
    // Values of stores whose last flush failed, by store name: newer than their files.
    std::map<std::string, Held> unsaved;
    // Messages already on stderr, so that a cause that repeats at every save is said once.
    std::set<std::string> said;
    bool failing = false;
    std::function<void(KeyValueStore::Step)> hook;
    // The folder's lock while some store of this process holds it.
    std::weak_ptr<FolderLock> lock;
    // The order of the last id made here.
    uint64_t lastOrder = 0;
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
        if (it.key() != KeyValueStore::kFoldedKey)  // a few ids, and needed whole
            order.push_back({own.contains(it.key()),
                             Dumped(Json(it.key())).size() + 1 + Dumped(it.value()).size(),
                             it.key()});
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

// What stands beside a store's file F in its folder, by name:
//   F.new.<id>          the next F, written and renamed by the lock's holder alone
//   F.pending.<id>      changes saved while another program held the lock, whole and synced
//   F.pending.<id>.new  such a file while it is written, locked by its writer meanwhile
//   F.tmp, F.tmp.*      what earlier versions wrote before their rename, the second kind
//                       sometimes without the lock
// An id is 16 hex digits of an order, then a random number: as texts, later ids sort after.
struct Beside {
    enum Kind { Other, Next, Pending, Part, Earlier };
    Kind kind = Other;
    std::string id;
};

bool IsId(std::string_view id) {
    return id.size() > 17 && id.size() <= 40 && id[16] == '-' &&
           std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-';
           });
}

Beside BesideAs(std::string_view name, const std::string& file) {
    if (!name.starts_with(file) || name.size() == file.size()) return {};
    name.remove_prefix(file.size());
    if (name == ".tmp" || name.starts_with(".tmp.")) return {Beside::Earlier, ""};
    if (name.starts_with(".new.") && IsId(name.substr(5)))
        return {Beside::Next, std::string(name.substr(5))};
    if (!name.starts_with(".pending.")) return {};
    name.remove_prefix(9);
    if (IsId(name)) return {Beside::Pending, std::string(name)};
    if (name.ends_with(".new") && IsId(name.substr(0, name.size() - 4)))
        return {Beside::Part, std::string(name.substr(0, name.size() - 4))};
    return {};
}

uint64_t OrderOf(const std::string& id) {
    return std::strtoull(id.substr(0, 16).c_str(), nullptr, 16);
}

// A fresh id that sorts after `after` and every id this process made before.
std::string NewId(uint64_t after) {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    const uint64_t now = uint64_t(t.tv_sec) * 1'000'000'000u + uint64_t(t.tv_nsec);
    const uint64_t order = std::max({now, after + 1, G().lastOrder + 1});
    G().lastOrder = order;
    static std::mt19937 noise{std::random_device{}()};
    char id[40];
    std::snprintf(id, sizeof id, "%016llx-%08x", static_cast<unsigned long long>(order),
                  static_cast<unsigned>(noise()));
    return id;
}

void Hook(KeyValueStore::Step step) {
    if (G().hook) G().hook(step);
}

// The rename, or the folder itself, made to reach the disk.
void SyncFolder(const std::string& dir) {
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// `from` renamed to `to` where nothing stands at `to`; 0, or -1 with errno set.
int RenameNew(const std::string& from, const std::string& to) {
    const int done = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (done != 0 && (errno == EINVAL || errno == ENOSYS))
        return ::rename(from.c_str(), to.c_str());
    return done;
}

// The exclusive lock of `fd` if it is free now: 0, or the errno that refused it.
int LockNow(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR) return errno;
    return 0;
}

// True when the open file `fd`, locked now, is still the one at `path`: a save clearing what
// killed copies left may have taken it first and removed it.
bool LockedAt(int fd, const std::string& path) {
    struct stat opened {
    }, named{};
    return LockNow(fd) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

// True when no process holds the lock of the regular file at `path`.
bool Unheld(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool unheld = LockNow(fd) == 0;
    ::close(fd);
    return unheld;
}

// With the folder's lock held, what saves that never ended left beside the store's file `file`:
// a next file of this version's at once, since its writer held the lock; a pending file's part
// once no writer holds it; what an earlier version wrote once it is old enough not to be a save
// that such a copy is making now. Links are removed, never followed; folders are left alone.
void ClearLeftovers(const std::string& dir, const std::string& file) {
    constexpr time_t kStaleSeconds = 60;
    const time_t now = ::time(nullptr);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const Beside beside = BesideAs(it->path().filename().string(), file);
        if (beside.kind == Beside::Other || beside.kind == Beside::Pending) continue;
        struct stat st {};
        const std::string at = it->path().string();
        if (::lstat(at.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        const bool gone = beside.kind == Beside::Next ||
                          (beside.kind == Beside::Part && (S_ISLNK(st.st_mode) || Unheld(at))) ||
                          (beside.kind == Beside::Earlier && st.st_mtime + kStaleSeconds < now);
        if (gone) ::unlink(at.c_str());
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

struct Locking {
    enum Kind {
        Held,
        Busy,         // another program holds it
        Unavailable,  // nobody can have it here: the folder cannot be opened, or not locked
    } kind;
    std::shared_ptr<FolderLock> lock;
    std::string why;  // Unavailable
};

// The lock of `dir` if it is free now; never waits.
Locking TryLock(const std::string& dir) {
    if (auto held = G().lock.lock(); held && held->dir == dir) return {Locking::Held, held, ""};
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {Locking::Unavailable, nullptr, ErrorText(errno)};
    if (const int err = LockNow(fd); err != 0) {
        ::close(fd);
        if (err == EWOULDBLOCK) return {Locking::Busy, nullptr, ""};
        return {Locking::Unavailable, nullptr, ErrorText(err)};
    }
    auto lock = std::make_shared<FolderLock>(fd, dir);
    G().lock = lock;
    return {Locking::Held, lock, ""};
}

// What stands at the store's name now.
struct Look {
    enum Kind { Absent, Read, Unreadable } kind;
    Json doc;             // Read: its values
    std::string problem;  // Unreadable: why
};

Look Looked(Probe p) {
    if (p.kind == Probe::Absent) return {Look::Absent, Json::object(), ""};
    if (p.kind == Probe::Unreadable) return {Look::Unreadable, nullptr, p.problem};
    Parsed parsed = ParseFlat(p.text);
    if (!parsed.doc) return {Look::Unreadable, nullptr, parsed.problem};
    return {Look::Read, std::move(*parsed.doc), ""};
}

Look LookAt(const std::string& path) {
    return Looked(ReadBounded(path));
}

// One pending file: each key it changed, with the value its writer set and the one that writer
// had read (null where none).
struct Pending {
    std::string id, path;
    Json mine = Json::object(), base = Json::object();
    std::string problem;  // why it cannot be read; empty when it was
};

constexpr std::string_view kMine = "mine:", kBase = "base:";

// nullopt when it is gone.
std::optional<Pending> ReadPending(std::string id, std::string path) {
    Pending p;
    p.id = std::move(id);
    p.path = std::move(path);
    Look look = LookAt(p.path);
    if (look.kind == Look::Absent) return std::nullopt;
    if (look.kind == Look::Unreadable) p.problem = look.problem;
    if (look.kind != Look::Read) return p;
    for (auto it = look.doc.begin(); it != look.doc.end(); ++it) {
        const std::string_view key = it.key();
        if (key.starts_with(kMine)) p.mine[std::string(key.substr(kMine.size()))] = it.value();
        if (key.starts_with(kBase)) p.base[std::string(key.substr(kBase.size()))] = it.value();
    }
    return p;
}

// The ids a store's file names as folded into it.
std::set<std::string> FoldedIn(const Json& doc) {
    std::set<std::string> ids;
    const auto at = doc.find(KeyValueStore::kFoldedKey);
    if (at == doc.end() || !at->is_string()) return ids;
    std::string_view text = at->get_ref<const std::string&>();
    while (!text.empty()) {
        const size_t end = std::min(text.find(' '), text.size());
        if (IsId(text.substr(0, end))) ids.emplace(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return ids;
}

// The store's file and the pending files beside it, oldest first.
struct View {
    Look file;
    std::vector<Pending> pending;
};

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
    // The pending files whose changes `doc` holds.
    std::set<std::string> seen;
    bool open = false;
    // Held from an Update Open to Close; empty when it could not be had at once.
    std::shared_ptr<FolderLock> lock;
    std::string keptAside;
    // The file could not be read nor moved aside: it must not be replaced until it is.
    bool guarded = false;

    std::string Dir() const { return std::filesystem::path(path).parent_path().string(); }
    std::string File() const { return std::filesystem::path(path).filename().string(); }
    void Touch(const std::string& key);
    // The lock this store holds, or the folder's if it is free now.
    Locking Lock() const { return lock ? Locking{Locking::Held, lock, ""} : TryLock(Dir()); }
    View Gather(bool locked) const;
    void Apply(Json& now, const Pending& p) const;
    void MergeKey(Json& into, const std::string& key, const Json& mine, const Json& base) const;
    Json Fresh(const View& v);
    void LayOver(const Json& now);
    View ReadFile(bool fromMemory);
    void SetAside(const std::string& problem, bool fromMemory, bool besides);
    bool MoveAside();
    std::string Write();
    std::string WritePending(const std::string& dir);
    std::string Replace(const std::string& dir);
    void Tidy(const View& v);
};

void KeyValueStore::Impl::Touch(const std::string& key) {
    if (!base.contains(key)) base[key] = ValueAt(doc, key);
}

// The store's file and its pending files as one moment holds them. Without the lock, a save that
// another program finishes meanwhile may fold pending files into the file and remove them, so the
// file is read again after them and the whole taken again while it changed.
View KeyValueStore::Impl::Gather(bool locked) const {
    constexpr int kTries = 5;
    const std::string dir = Dir(), file = File();
    View v;
    for (int tries = 1;; ++tries) {
        Probe first = ReadBounded(path);
        std::vector<std::pair<std::string, std::string>> found;  // id, path
        std::error_code ec;
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end;
             it.increment(ec)) {
            const Beside beside = BesideAs(it->path().filename().string(), file);
            if (beside.kind == Beside::Pending) found.emplace_back(beside.id, it->path().string());
        }
        std::sort(found.begin(), found.end());
        v.pending.clear();
        for (auto& [id, at] : found)
            if (auto p = ReadPending(id, at)) v.pending.push_back(std::move(*p));
        if (!locked && tries < kTries) {
            const Probe again = ReadBounded(path);
            if (again.kind != first.kind || again.text != first.text) continue;
        }
        v.file = Looked(std::move(first));
        return v;
    }
}

// One pending file's changes laid over `now` by the merge rules, as its writer's flush would
// have laid them over the file.
void KeyValueStore::Impl::Apply(Json& now, const Pending& p) const {
    std::set<std::string> keys;
    for (const Json* part : {&p.mine, &p.base})
        for (auto it = part->begin(); it != part->end(); ++it) keys.insert(it.key());
    for (const std::string& key : keys)
        MergeKey(now, key, ValueAt(p.mine, key), ValueAt(p.base, key));
}

// `into`'s value of `key` replaced by what its rule keeps of `mine`, set over `base`, and it.
void KeyValueStore::Impl::MergeKey(Json& into, const std::string& key, const Json& mine,
                                   const Json& base) const {
    static const MergeRule kNoRule;
    const auto rule = rules.find(key);
    Json kept =
        Merged(rule == rules.end() ? kNoRule : rule->second, mine, base, ValueAt(into, key));
    if (kept.is_null())
        into.erase(key);
    else
        into[key] = std::move(kept);
}

// What the file holds now with the pending changes it has not taken laid over it, oldest first;
// `seen` becomes the pending files whose changes that holds. Where the file cannot be read, this
// store's own picture of it stands in for it.
Json KeyValueStore::Impl::Fresh(const View& v) {
    Json now;
    std::set<std::string> holds;
    const std::set<std::string>& taken =
        v.file.kind == Look::Unreadable ? seen : FoldedIn(v.file.doc);
    if (v.file.kind == Look::Unreadable) {
        now = doc;
        for (auto it = base.begin(); it != base.end(); ++it) {
            if (it.value().is_null())
                now.erase(it.key());
            else
                now[it.key()] = it.value();
        }
    } else {
        now = v.file.doc;
    }
    for (const Pending& p : v.pending) {
        if (!p.problem.empty()) continue;
        if (!taken.contains(p.id)) Apply(now, p);
        holds.insert(p.id);
    }
    seen = std::move(holds);
    return now;
}

// This store's values laid over the file's, `now`: each changed key by its rule, every other
// key as the file has it. The changes are then made over `now`.
void KeyValueStore::Impl::LayOver(const Json& now) {
    Json merged = now;
    for (auto it = base.begin(); it != base.end(); ++it) {
        MergeKey(merged, it.key(), ValueAt(doc, it.key()), it.value());
        it.value() = ValueAt(now, it.key());
    }
    doc = std::move(merged);
}

// The unreadable file renamed to a free .bad name; false, with errno set, when it cannot be.
// Never over another file: a copy that moved one aside at the same moment keeps its own.
bool KeyValueStore::Impl::MoveAside() {
    for (int tries = 0; tries < 100; ++tries) {
        const std::string bad = FreeBadName(path);
        if (RenameNew(path, bad) == 0) {
            keptAside = bad;
            guarded = false;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// fromMemory: a failed flush left values newer than the file, and the store goes on from them.
// besides: pending files beside it hold progress that the store goes on from too.
void KeyValueStore::Impl::SetAside(const std::string& problem, bool fromMemory, bool besides) {
    const std::string unread = path + " could not be read (" + problem + ")";
    const std::string start = besides ? "starting from defaults and the progress saved beside it"
                                      : "starting from defaults";
    if (MoveAside()) {
        Say(unread + "; kept as " + keptAside +
            (fromMemory ? ", going on from the progress in memory, which the next save writes"
                        : ", " + start));
        return;
    }
    guarded = true;
    const std::string cause = ErrorText(errno);
    // Said once for the file and its cause, whichever start it came from.
    Say(unread + " nor kept aside (" + cause + "); " +
            (fromMemory ? "the game goes on from the progress in memory" : start) +
            ", and it will not be replaced",
        path + " nor kept aside: " + problem + ", " + cause);
}

// The files as Open reads them. A store file that cannot be read is kept aside under the
// folder's lock, so that no save of another copy lands in between and goes aside in its place;
// while another program holds the lock, that program's save deals with it.
View KeyValueStore::Impl::ReadFile(bool fromMemory) {
    View v = Gather(lock != nullptr);
    if (v.file.kind != Look::Unreadable) return v;
    const Locking held = Lock();
    if (held.kind == Locking::Busy) return v;
    v = Gather(held.lock != nullptr);
    if (v.file.kind == Look::Unreadable)
        SetAside(v.file.problem, fromMemory,
                 std::any_of(v.pending.begin(), v.pending.end(),
                             [](const Pending& p) { return p.problem.empty(); }));
    return v;
}

// "" when the values are on disk, else what stopped them.
std::string KeyValueStore::Impl::Write() {
    const std::string dir = Dir();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return CannotMake(dir, ec);
    const Locking held = Lock();
    if (held.kind == Locking::Busy) return WritePending(dir);
    // Where no program can have the lock, there is none to keep to.
    if (held.kind == Locking::Unavailable)
        Say("the folder " + dir + " cannot be locked (" + held.why + "); saving without its lock",
            "unlockable " + dir);
    const View v = Gather(held.lock != nullptr);
    bool movedNow = false;
    if (v.file.kind == Look::Unreadable) {
        if (!MoveAside()) {
            guarded = true;
            return "the unreadable " + path + " cannot be kept aside, as " +
                   CannotWrite(dir, errno);
        }
        movedNow = true;
    } else {
        guarded = false;
    }
    LayOver(Fresh(v));
    // The pending files folded in are named in the file until they are seen gone, so that one
    // whose removal a kill cut short is never counted again.
    std::string folded;
    for (const std::string& id : seen) folded += (folded.empty() ? "" : " ") + id;
    if (folded.empty())
        doc.erase(kFoldedKey);
    else
        doc[kFoldedKey] = folded;
    if (held.lock) ClearLeftovers(dir, File());
    const std::string problem = Replace(dir);
    if (movedNow)
        Say("the unreadable " + path + " is now kept as " + keptAside +
            (problem.empty() ? ", and the progress played since is saved in its place" : ""));
    if (problem.empty() && held.lock) Tidy(v);
    return problem;
}

// With the lock held and the file in place: the pending files it names removed, and those that
// cannot be read kept aside as the store's file would be.
void KeyValueStore::Impl::Tidy(const View& v) {
    for (const Pending& p : v.pending) {
        if (p.problem.empty()) {
            if (seen.contains(p.id) && ::unlink(p.path.c_str()) == 0) Hook(Step::Removed);
            continue;
        }
        const std::string bad = FreeBadName(path);
        if (RenameNew(p.path, bad) == 0)
            Say(p.path + " could not be read (" + p.problem + "); kept as " + bad);
    }
}

// This store's changes, whole, in a pending file of its own, for the next save that has the
// lock to fold in: "" when they are on disk.
std::string KeyValueStore::Impl::WritePending(const std::string& dir) {
    if (base.empty()) return "";
    Json changes = Json::object();
    for (auto it = base.begin(); it != base.end(); ++it) {
        if (const Json& mine = ValueAt(doc, it.key()); !mine.is_null())
            changes[std::string(kMine) + it.key()] = mine;
        if (!it.value().is_null()) changes[std::string(kBase) + it.key()] = it.value();
    }
    const std::string text = Dumped(changes) + "\n";
    if (text.size() > kMaxFileBytes)
        return "the changes to " + path + " would pass the 64 KB a start reads";
    // After every pending file this store's values hold, so that the fold lays it over them.
    uint64_t after = 0;
    for (const std::string& id : seen) after = std::max(after, OrderOf(id));
    for (int tries = 0; tries < 100; ++tries) {
        const std::string id = NewId(after);
        const std::string whole = path + ".pending." + id, part = whole + ".new";
        const int fd =
            ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return CannotWrite(dir, errno);
        // Locked while it is written, so that a save clearing what killed copies left passes it.
        if (!LockedAt(fd, part)) {
            ::close(fd);
            continue;
        }
        std::string problem;
        if (!WriteAll(fd, text) || ::fsync(fd) != 0) problem = CannotWrite(dir, errno);
        if (problem.empty()) Hook(Step::PendingSynced);
        if (problem.empty() && RenameNew(part, whole) != 0)
            problem = whole + " cannot be made (" + ErrorText(errno) + ")";
        if (!problem.empty()) {
            ::unlink(part.c_str());
            ::close(fd);
            return problem;
        }
        SyncFolder(dir);
        ::close(fd);
        Hook(Step::PendingRenamed);
        seen.insert(id);
        return "";
    }
    return CannotWrite(dir, EEXIST);
}

// The file replaced by one holding the values: "" when they are on disk.
std::string KeyValueStore::Impl::Replace(const std::string& dir) {
    // A name of this write's own, made fresh: the exclusive create follows no link and never
    // opens another copy's file.
    std::string tmp;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        tmp = path + ".new." + NewId(0);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return CannotWrite(dir, errno);
    std::string problem;
    const Compact data = Compacted(doc, ownKeys);
    if (!WriteAll(fd, data.text)) problem = CannotWrite(dir, errno);
    if (problem.empty() && ::fsync(fd) != 0) problem = CannotWrite(dir, errno);
    if (::close(fd) != 0 && problem.empty()) problem = CannotWrite(dir, errno);
    if (problem.empty()) Hook(Step::Synced);
    // The rename replaces a link at the real name; it never writes through one.
    if (problem.empty() && ::rename(tmp.c_str(), path.c_str()) != 0)
        problem = path + " cannot be replaced (" + ErrorText(errno) + ")";
    if (!problem.empty()) {
        ::unlink(tmp.c_str());
        return problem;
    }
    // The rename itself must reach the disk too.
    SyncFolder(dir);
    Hook(Step::Renamed);
    if (!data.leftOther.empty() || !data.leftOwn.empty()) {
        // Memory holds what the disk holds.
        for (const auto* left : {&data.leftOther, &data.leftOwn})
            for (const std::string& key : *left) doc.erase(key);
        Say(LeftOutMessage(path, data));
    }
    return "";
}

void KeyValueStore::SetFlushHook(std::function<void(Step)> hook) {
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
    impl->open = true;
    impl->keptAside.clear();
    impl->guarded = false;
    const auto held = G().unsaved.find(name);
    const bool fromMemory = held != G().unsaved.end();
    impl->doc = fromMemory ? held->second.doc : Json::object();
    impl->base = fromMemory ? held->second.base : Json::object();
    impl->seen = fromMemory ? held->second.seen : std::set<std::string>{};
    if (impl->path.empty()) return true;
    if (access == Access::Update) impl->lock = TryLock(impl->Dir()).lock;
    const View v = impl->ReadFile(fromMemory);
    // An unreadable file leaves what memory holds as it is, with the pending changes laid over.
    impl->LayOver(impl->Fresh(v));
    return v.file.kind != Look::Unreadable;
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
    G().unsaved[impl->name] = {impl->doc, impl->base, impl->seen};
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
    impl->seen.clear();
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
