/*
 * Writes generated files into one folder, reaching names from its open descriptor and taking the
 * path one component at a time. A write walks or makes the folders leading to the name, fills a
 * temporary file there and renames it over the target, first clearing a folder that stands in the
 * way. Opening a file for reading takes the same walk but changes nothing. Since another run may
 * alter the folder between two calls, the code acts on the error of each call and retries a
 * bounded number of times. The closing functions build PNG bytes and descriptor XML in memory.
 */
#include "Output.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "FolderAccess.h"

namespace assetgen {
namespace {

// Another run may change a name between two steps of this one; each step is tried again this
// often before giving up.
constexpr int kAttempts = 8;
// A folder in an asset's place nested deeper than this is not cleared.
constexpr int kMaxDepth = 64;

std::string Reason(int error) {
    return std::strerror(error);
}

// What is at a name that is not a regular file, in words.
std::string KindOf(mode_t mode) {
    // The mode has to come from a stat that did not follow links, or a link would be described as
    // its target.
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISREG(mode)) return "a file";
    return "something unknown";
}

// A failed lookup yields the system's error text instead of a kind, so the result fits into a
// message either way and never equals "a folder" by mistake.
std::string KindAt(int folder, const std::string& name) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Reason(errno);
    return KindOf(st.st_mode);
}

bool DeniedByPermissions(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// A name only this process and this write use: a run beside this one never meets it.
std::string TemporaryName(const std::string& leaf) {
    // The process id separates runs and the counter separates writes within one, across threads
    // too. Leaf "a.png" in process 123 gives ".a.png.123-1.part" as its first name. WriterOf
    // parses this shape, so the two must change together.
    static std::atomic<unsigned> count{0};
    return "." + leaf + "." + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".part";
}

// The process id in a temporary name, 0 when the name is none.
pid_t WriterOf(const std::string& name) {
    if (!name.starts_with(".") || !name.ends_with(".part")) return 0;
    const std::string core = name.substr(0, name.size() - 5);
    // Searching from the end lets the leaf hold dots and dashes of its own: in
    // ".a-b.png.123-4.part" the last dash precedes 4 and the last dot before it precedes 123. A
    // dot at index 0 would leave no leaf, so that is rejected.
    const size_t dash = core.rfind('-');
    const size_t dot = core.rfind('.', dash);
    if (dash == std::string::npos || dot == std::string::npos || dot == 0) return 0;
    pid_t pid = 0;
    for (size_t i = dot + 1; i < dash; ++i) {
        // The bound is tested before the multiplication, so pid is at most 67108864 here and the
        // next value at most 671088649, which fits a 32-bit pid_t.
        if (core[i] < '0' || core[i] > '9' || pid > 1 << 26) return 0;
        pid = pid * 10 + (core[i] - '0');
    }
    for (size_t i = dash + 1; i < core.size(); ++i)
        if (core[i] < '0' || core[i] > '9') return 0;
    return dash + 1 < core.size() ? pid : 0;
}

// The parts of a name inside the folder; empty when it has one that could leave it.
std::vector<std::string> Parts(const std::string& name) {
    std::vector<std::string> parts;
    // The condition is "at most" so that a trailing slash is seen: "a/" has size 2, the second
    // round starts at 2 and finds an empty part, which rejects the name. An empty name is rejected
    // the same way.
    for (size_t at = 0; at <= name.size();) {
        size_t end = name.find('/', at);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(at, end - at);
        if (part.empty() || part == "." || part == "..") return {};
        parts.push_back(part);
        at = end + 1;
    }
    return parts;
}

// Removes the folder at name inside folder with everything in it. A link inside is removed, not
// what it points at; anything but a folder at name is left as it is, for a rename to replace.
bool RemoveFolder(int folder, const std::string& name, int depth, std::string& problem) {
    if (depth > kMaxDepth) {
        problem = "a folder stands there, nested too deep to clear";
        return false;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // O_NOFOLLOW together with O_DIRECTORY makes the open fail on a link or a file, so what is
        // listed and emptied below is a real folder inside the parent.
        const int fd = ::openat(folder, name.c_str(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            // Nothing there, or something that is not a folder, counts as success, because the
            // caller's rename can then take the name.
            if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) return true;
            problem = "a folder stands there that cannot be cleared: " + Reason(errno);
            return false;
        }
        // From here the listing owns fd and closedir closes it; only when fdopendir fails must fd
        // be closed by hand. The loop still uses fd for its relative calls while the listing is
        // open.
        DIR* listing = ::fdopendir(fd);
        if (!listing) {
            problem = "a folder stands there that cannot be cleared: " + Reason(errno);
            ::close(fd);
            return false;
        }
        bool cleared = true;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string inside = entry->d_name;
            if (inside == "." || inside == "..") continue;
            // Unlinking is tried before asking what the entry is, so a link is removed as a name
            // and never entered. An entry that has vanished meanwhile is as good as removed.
            if (::unlinkat(fd, inside.c_str(), 0) == 0 || errno == ENOENT) continue;
            const int error = errno;
            // EPERM may mean either a folder or a real refusal, depending on the system, so the
            // kind is looked up before descending. The error was saved first because that lookup
            // can overwrite errno.
            if ((error == EISDIR || error == EPERM) && KindAt(fd, inside) == "a folder") {
                cleared = RemoveFolder(fd, inside, depth + 1, problem);
            } else {
                problem = "a folder stands there that cannot be cleared: " + Reason(error);
                cleared = false;
            }
            if (!cleared) break;
        }
        ::closedir(listing);
        if (!cleared) return false;
        // The folder can be removed only once empty. If another run has added something since the
        // listing, ENOTEMPTY or EEXIST leads to another round that lists it afresh.
        if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0) return true;
        // ENOTDIR: another run has put its file there already.
        if (errno == ENOENT || errno == ENOTDIR) return true;
        if (errno != ENOTEMPTY && errno != EEXIST) {
            problem = "a folder stands there that cannot be cleared: " + Reason(errno);
            return false;
        }
    }
    problem = "a folder stands there that keeps filling";
    return false;
}

// The real folder at name inside folder, never through a link. When make is set, one is made
// where none is and whatever else stands there is removed first.
Fd OpenFolder(int folder, const std::string& name, bool make, std::string& problem) {
    // Making a folder normally takes two rounds: the first finds nothing and makes it, the second
    // opens it. Opening it again, rather than trusting the mkdir, also covers a folder another run
    // made or a name that was swapped in between.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::openat(folder, name.c_str(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) return Fd(fd);
        // Saved because the calls below change errno, while the choice between missing, obstructed
        // and failed depends on the error of this open.
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR && error != ELOOP) {
            problem = name + ": " + Reason(error);
            return Fd();
        }
        if (!make) {
            problem =
                error == ENOENT ? "missing" : name + " is not a folder but " + KindAt(folder, name);
            return Fd();
        }
        // Not a folder, so unlinking it removes only the name, never what a link points at.
        // EISDIR: another run has made the folder meanwhile.
        if (error != ENOENT && ::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT &&
            errno != EISDIR) {
            // The reason is taken before KindAt runs, as its own lookup may replace errno.
            const std::string why = Reason(errno);
            problem = name + " is " + KindAt(folder, name) + " that cannot be removed: " + why;
            return Fd();
        }
        // EEXIST is no failure: another run may have made the folder first, and the next round
        // finds out what stands there.
        if (::mkdirat(folder, name.c_str(), 0777) != 0 && errno != EEXIST) {
            problem = "cannot make the folder " + name + ": " + Reason(errno);
            return Fd();
        }
    }
    problem = name + " keeps changing";
    return Fd();
}

}  // namespace

Fd::~Fd() {
    if (fd >= 0) ::close(fd);
}

// The descriptor held so far is closed before the new one is taken, and the source is left at -1
// so that its destructor closes nothing. The self-assignment test keeps an object from closing its
// own descriptor.
Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

// The descriptor may be one opened with O_PATH, since fstat works on those as well.
std::string PermissionsOf(int folder) {
    struct stat st {};
    if (::fstat(folder, &st) != 0) return Reason(errno);
    return FolderAccess::Permissions(st, "assetgen");
}

std::unique_ptr<OutputFolder> OutputFolder::Open(const std::string& path, bool make,
                                                 std::string& problem) {
    std::error_code ec;
    if (make) std::filesystem::create_directories(path, ec);
    if (ec) {
        problem = "cannot make " + path + ": " + ec.message();
        return nullptr;
    }
    // Links in the path itself are followed here, unlike names inside the folder, so the output
    // folder may be reached through one.
    Fd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    const int error = errno;
    if (fd.get() < 0 && DeniedByPermissions(error)) {
        // O_PATH needs no read permission on the folder itself, so it can still give a descriptor
        // whose owner and mode explain the refusal. It fails when a parent cannot be searched, and
        // the message then goes without them.
        Fd bare(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        problem = "cannot read " + path + ": " + Reason(error) +
                  (bare.get() >= 0 ? " (" + PermissionsOf(bare.get()) + ")" : "");
        return nullptr;
    }
    if (fd.get() < 0) {
        problem = "cannot read " + path + ": " + Reason(error);
        return nullptr;
    }
    // Listing it is not enough: its files are reached only where it may be searched.
    struct stat st {};
    // Looking up "." relative to the descriptor requires search permission on the folder, which a
    // plain fstat of the descriptor would not test.
    if (::fstatat(fd.get(), ".", &st, 0) != 0) {
        const std::string why = Reason(errno);
        problem = "cannot read " + path + ": " + why + " (" + PermissionsOf(fd.get()) + ")";
        return nullptr;
    }
    return std::unique_ptr<OutputFolder>(new OutputFolder(std::move(fd), path));
}

std::string OutputFolder::Writable() const {
    const std::string probe = TemporaryName("probe");
    // Making a real file asks the system itself, so read-only mounts and access rules beyond the
    // mode bits are covered. The probe has a temporary name, so one left by a killed run can be
    // recognised by SweepLeftovers.
    const int made = ::openat(fd.get(), probe.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) {
        const int error = errno;
        return "cannot write in " + path + ": " + Reason(error) +
               (DeniedByPermissions(error) ? " (" + PermissionsOf(fd.get()) + ")" : "");
    }
    ::close(made);
    ::unlinkat(fd.get(), probe.c_str(), 0);
    return "";
}

std::string OutputFolder::Write(const std::string& name, std::string_view bytes) const {
    const std::string shown = path + "/" + name;
    const std::vector<std::string> parts = Parts(name);
    if (parts.empty()) return "cannot write " + shown + ": not a name inside the folder";
    std::string problem;
    std::string where = path;
    Fd inner;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        // The right side runs before the assignment, so the parent stays open until its child has
        // been opened from it. For "a/b/c.ttf" this opens a from the root, then b from a, and
        // leaves c.ttf as the leaf.
        inner = OpenFolder(i == 0 ? fd.get() : inner.get(), parts[i], true, problem);
        if (inner.get() < 0) return "cannot write " + shown + ": " + problem;
        where += "/" + parts[i];
    }
    const int folder = parts.size() > 1 ? inner.get() : fd.get();
    const std::string& leaf = parts.back();
    // Said with the folder's permissions where they are what stops the write.
    auto failed = [&](int error) {
        return "cannot write " + shown + ": " + Reason(error) +
               (DeniedByPermissions(error)
                    ? " (the folder " + where + ": " + PermissionsOf(folder) + ")"
                    : "");
    };

    const std::string temp = TemporaryName(leaf);
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system and replaces the name in a single step. O_EXCL refuses a name already in use.
    const int out =
        ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out < 0) return failed(errno);
    int error = 0;
    // A write may take only part of the bytes, so the position moves by what was accepted. EINTR
    // leaves both error and position unchanged, which repeats the same piece.
    for (size_t at = 0; at < bytes.size() && error == 0;) {
        const ssize_t n = ::write(out, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) at += size_t(n);
    }
    // Some file systems report a failed write only on close, so this is checked before the rename.
    // An earlier error is kept, being the first cause.
    if (::close(out) != 0 && error == 0) error = errno;
    for (int attempt = 0; error == 0 && attempt < kAttempts; ++attempt) {
        if (::renameat(folder, temp.c_str(), folder, leaf.c_str()) == 0) return "";
        // A rename replaces a file, a link, a FIFO or a socket at once; only a folder stands.
        if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) {
            error = errno;
            break;
        }
        if (!RemoveFolder(folder, leaf, 0, problem)) {
            ::unlinkat(folder, temp.c_str(), 0);
            return "cannot write " + shown + ": " + problem;
        }
    }
    ::unlinkat(folder, temp.c_str(), 0);
    // With no error recorded, the loop can only have run out of attempts: each time a folder was
    // cleared, one was there again at the next rename.
    if (error == 0) return "cannot write " + shown + ": a folder keeps coming back at its name";
    return failed(error);
}

Fd OutputFolder::OpenRegular(const std::string& name, std::string& problem) const {
    const std::vector<std::string> parts = Parts(name);
    if (parts.empty()) {
        problem = "not a name inside the folder";
        return Fd();
    }
    Fd inner;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        // With make false a missing or obstructed folder ends the walk with its reason and nothing
        // on disk is touched.
        inner = OpenFolder(i == 0 ? fd.get() : inner.get(), parts[i], false, problem);
        if (inner.get() < 0) return Fd();
    }
    const int folder = parts.size() > 1 ? inner.get() : fd.get();
    const char* leaf = parts.back().c_str();
    // Looked at before it is opened: opening a FIFO or a device could block or act.
    struct stat st {};
    if (::fstatat(folder, leaf, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        problem = errno == ENOENT ? "missing" : Reason(errno);
        return Fd();
    }
    if (!S_ISREG(st.st_mode)) {
        problem = "not a regular file but " + KindOf(st.st_mode);
        return Fd();
    }
    // The name may have been swapped since the check above: O_NOFOLLOW refuses a link, O_NONBLOCK
    // keeps a FIFO from hanging the open, and O_NOCTTY keeps a terminal from becoming the
    // controlling one.
    Fd file(::openat(folder, leaf, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        problem = errno == ENOENT ? "missing" : Reason(errno);
        return Fd();
    }
    // Asked again of the open descriptor, which no rename can change, so the caller reads the very
    // file that was checked.
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = "not a regular file";
        return Fd();
    }
    return file;
}

void OutputFolder::SweepLeftovers(const std::vector<std::string>& folders) const {
    for (const std::string& name : folders) {
        std::string problem;
        // The folder's own descriptor is duplicated because inner closes what it holds; without
        // that, the sweep would close the descriptor the object goes on using.
        Fd inner = name.empty() ? Fd(::dup(fd.get())) : OpenFolder(fd.get(), name, false, problem);
        if (inner.get() < 0) continue;
        // closedir closes the descriptor given to the listing, so it gets a duplicate and inner
        // stays open for the removals after it.
        DIR* listing = ::fdopendir(::dup(inner.get()));
        if (!listing) continue;
        // Names are gathered first and removed after the listing is closed, so entries do not
        // disappear under readdir.
        std::vector<std::string> stale;
        while (const dirent* entry = ::readdir(listing)) {
            const pid_t writer = WriterOf(entry->d_name);
            // A run still going on keeps its files; only those of a run that has ended go.
            if (writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH)
                stale.push_back(entry->d_name);
        }
        ::closedir(listing);
        for (const std::string& s : stale) ::unlinkat(inner.get(), s.c_str(), 0);
    }
}

std::optional<std::string> ReadFile(const std::string& path, std::string& problem) {
    // O_NONBLOCK lets the open return even for a FIFO without a writer, so the type check below
    // can reject it.
    Fd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0) {
        problem = Reason(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        problem = "not a regular file but " + KindOf(st.st_mode);
        return std::nullopt;
    }
    std::string bytes;
    char block[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.get(), block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = Reason(errno);
            return std::nullopt;
        }
        // A read of 0 is the end of the file, so an empty file gives an empty string, distinct
        // from the nullopt of a failure.
        if (n == 0) return bytes;
        bytes.append(block, size_t(n));
    }
}

namespace {

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string EscapeAttribute(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Each input character is handled once and the replacements are never scanned again, so
        // the ampersand that starts one is not escaped a second time. Bytes of multi-byte UTF-8
        // characters match no case and pass through.
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string EncodePng(cairo_surface_t* surface, std::string& problem) {
    std::string bytes;
    // Pending drawing has to reach the surface before its pixels are read.
    cairo_surface_flush(surface);
    const cairo_status_t status =
        cairo_surface_write_to_png_stream(surface, AppendToString, &bytes);
    if (status == CAIRO_STATUS_SUCCESS) return bytes;
    // Whatever was appended before the failure is dropped, so a caller never receives part of an
    // image.
    problem = cairo_status_to_string(status);
    return {};
}

std::string DescriptorXml(const std::string& imageFile, int width, int height,
                          const std::vector<DescriptorRegion>& regions) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<atlas image=\"" + EscapeAttribute(imageFile) + "\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\">\n";
    for (const DescriptorRegion& r : regions) {
        xml += "  <region name=\"" + EscapeAttribute(r.name) + "\" x=\"" + std::to_string(r.x) +
               "\" y=\"" + std::to_string(r.y) + "\" width=\"" + std::to_string(r.width) +
               "\" height=\"" + std::to_string(r.height) + "\"" +
               (r.round ? " hit=\"round\"" : "") + "/>\n";
    }
    xml += "</atlas>\n";
    return xml;
}

}  // namespace assetgen
