#pragma once
// Writing the generator's files: each one whole or not at all, so an interrupted run never
// leaves a truncated asset behind, and two runs at once never meet on a temporary name.
#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// A file descriptor, closed at the end of the scope.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : fd(other.fd) { other.fd = -1; }
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd; }

  private:
    int fd;
};

// A folder the generator writes into, and nothing outside it. Each file goes in through a
// temporary file of this process's own and a rename. Whatever stands in a file's place is
// cleared first: a folder at its name with all it holds, and anything but a real folder on its
// way (a file, a link or a FIFO named "fonts"). No link inside the folder is ever followed: a
// link is replaced, and what it points at is left as it is.
class OutputFolder {
  public:
    // The folder at path, made with its parents when missing and make is set; nullptr, and why,
    // when it cannot be made or read.
    static std::unique_ptr<OutputFolder> Open(const std::string& path, bool make,
                                              std::string& problem);

    const std::string& Path() const { return path; }
    // "" when files can be written in it; otherwise why not, with its permissions.
    std::string Writable() const;
    // Writes bytes as the file at name ("a.png", "fonts/a.ttf"); "" when done, otherwise why not.
    std::string Write(const std::string& name, std::string_view bytes) const;
    // The regular file at name opened for reading, not through a link and not a FIFO; an empty
    // Fd, and why, otherwise.
    Fd OpenRegular(const std::string& name, std::string& problem) const;
    // Removes from the given folders inside it ("" for itself) the temporary files of runs that
    // have ended, killed on their way.
    void SweepLeftovers(const std::vector<std::string>& folders) const;

  private:
    OutputFolder(Fd fd, std::string path) : fd(std::move(fd)), path(std::move(path)) {}
    Fd fd;
    std::string path;
};

// How a folder's permissions stand against this process: "mode 0555, owner root; assetgen runs
// as nobody".
std::string PermissionsOf(int folder);

// The file at path read whole (links followed: a source outside the output folder); nullopt, and
// why, when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path, std::string& problem);

struct DescriptorRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool round = false;
};

// The surface as PNG bytes (8-bit RGBA, no timestamp, so the same pixels give the same bytes);
// empty, and why in problem, when it cannot be encoded.
std::string EncodePng(cairo_surface_t* surface, std::string& problem);

// The region descriptor the engine reads, regions in the given order:
//   <atlas image="..." width=".." height=".."><region name=".." x=".." .../></atlas>
// with hit="round" on the regions drawn round.
std::string DescriptorXml(const std::string& imageFile, int width, int height,
                          const std::vector<DescriptorRegion>& regions);

}  // namespace assetgen
