// Compares screenshots pixel by pixel: two PNG files, or every PNG of one folder with the file
// of the same name in another. Prints one line per picture that differs (pixels changed, the
// largest change of one channel, how many pixels changed by how much, the box around the
// changes) and a summary; exit status 0 only when every picture is equal and none is missing.
//   shotdiff BEFORE AFTER
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Decodes pictures with SDL_image, converts both sides of a pair to one 32-bit ARGB layout and
// compares them pixel by pixel. The entry point either hands a single pair to the comparison or
// walks a folder and pairs files by relative path. Each comparison prints its own line and returns
// a code, which becomes the exit status for a single pair and is tallied for a folder. Pictures
// with changed pixels also add their counts to one shared total, so the closing summary has to be
// printed after the loop.
SDL_Surface* Load(const fs::path& p) {
    SDL_Surface* s = IMG_Load(p.c_str());
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// Changed pixels by their largest change of one channel: 1 or 2, 3 to 16, more.
struct Changes {
    long slight = 0, some = 0, large = 0, pixels = 0;
    // The conditional yields the counter itself, so the increment lands in exactly one bucket: a
    // delta of 2 goes to slight, 16 to some, 17 to large. It leaves pixels alone, which the caller
    // sets once per picture.
    void Count(int delta) { (delta <= 2 ? slight : delta <= 16 ? some : large)++; }
    void Add(const Changes& o) {
        slight += o.slight;
        some += o.some;
        large += o.large;
        pixels += o.pixels;
    }
    std::string Text() const {
        return "by 1-2: " + std::to_string(slight) + ", 3-16: " + std::to_string(some) +
               ", over 16: " + std::to_string(large);
    }
};

Changes total;  // over the pictures that differ

// 0 equal, 1 different, 2 unreadable.
int Compare(const fs::path& a, const fs::path& b, const std::string& label) {
    SDL_Surface* sa = Load(a);
    SDL_Surface* sb = Load(b);
    int result = 0;
    // When both files fail to load, only the first is named.
    if (!sa || !sb) {
        std::printf("%s: cannot read %s\n", label.c_str(), (!sa ? a : b).c_str());
        result = 2;
    } else if (sa->w != sb->w || sa->h != sb->h) {
        std::printf("%s: size %dx%d against %dx%d\n", label.c_str(), sa->w, sa->h, sb->w, sb->h);
        result = 1;
    } else {
        long changed = 0;
        // The box starts inside out, minimum at the far edge and maximum at -1, so the first
        // changed pixel sets all four sides. Both ends are inclusive.
        int maxDelta = 0, x0 = sa->w, y0 = sa->h, x1 = -1, y1 = -1;
        Changes changes;
        for (int y = 0; y < sa->h; ++y) {
            // Pitch is the row length in bytes and may include padding, so the row is found by
            // byte offset before the cast to 32-bit pixels.
            const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(sa->pixels) +
                                                               y * sa->pitch);
            const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(sb->pixels) +
                                                               y * sb->pitch);
            for (int x = 0; x < sa->w; ++x) {
                if (ra[x] == rb[x]) continue;
                ++changed;
                int delta = 0;
                // Visits all four bytes, alpha included. For 0xff102030 against 0xff112530 the
                // channels differ by 0, 1, 5 and 0, so delta is 5 and the pixel counts as 3-16.
                for (int sh = 0; sh < 32; sh += 8)
                    delta = std::max(
                        delta, std::abs(int((ra[x] >> sh) & 0xff) - int((rb[x] >> sh) & 0xff)));
                maxDelta = std::max(maxDelta, delta);
                changes.Count(delta);
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
        if (changed) {
            std::printf(
                "%s: %ld of %d pixels differ (%.3f %%), largest channel change %d (%s), "
                "in x %d..%d y %d..%d\n",
                label.c_str(), changed, sa->w * sa->h,
                100.0 * double(changed) / (double(sa->w) * sa->h), maxDelta, changes.Text().c_str(),
                x0, x1, y0, y1);
            // All pixels of the picture, not just the changed ones; widened before multiplying so
            // the product is computed as long.
            changes.pixels = long(sa->w) * sa->h;
            total.Add(changes);
            result = 1;
        }
    }
    // One surface may have loaded while the other failed, so each is released on its own.
    if (sa) SDL_FreeSurface(sa);
    if (sb) SDL_FreeSurface(sb);
    return result;
}

void Usage(std::FILE* to) {
    std::fputs(
        "usage: shotdiff BEFORE AFTER\n"
        "  Compares two PNG files, or every PNG under the folder BEFORE with the file of the\n"
        "  same name under AFTER, pixel by pixel: one line per picture that differs (the pixels\n"
        "  changed, the largest change of one channel, how many changed by 1-2, 3-16 and more,\n"
        "  the box around the changes), then a summary.\n"
        "  Exit status: 0 when every picture is equal and none is missing, 1 otherwise; 2 for\n"
        "  wrong arguments, or when one of two files cannot be read.\n",
        to);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        Usage(stdout);
        return 0;
    }
    if (argc != 3) {
        Usage(stderr);
        return 2;
    }
    const fs::path before = argv[1], after = argv[2];
    // A path that does not exist also takes this branch and ends as unreadable, with status 2.
    if (!fs::is_directory(before)) {
        const int r = Compare(before, after, after.filename().string());
        if (r == 0) std::printf("equal\n");
        return r;
    }
    std::vector<fs::path> files;
    // Paths are kept relative to BEFORE so the same path can be appended to either root. The
    // extension match is case-sensitive.
    for (const auto& e : fs::recursive_directory_iterator(before))
        if (e.is_regular_file() && e.path().extension() == ".png")
            files.push_back(fs::relative(e.path(), before));
    // Directory iteration order is unspecified; sorting keeps the output stable between runs.
    std::sort(files.begin(), files.end());
    int equal = 0, differ = 0, missing = 0;
    for (const fs::path& f : files) {
        // Checked first so that an absent counterpart is counted as missing; an unreadable file or
        // a size mismatch counts as differing.
        if (!fs::exists(after / f)) {
            std::printf("%s: missing in %s\n", f.c_str(), after.c_str());
            ++missing;
            continue;
        }
        (Compare(before / f, after / f, f.string()) == 0 ? equal : differ)++;
    }
    std::printf("%d pictures: %d equal, %d differ, %d missing\n", int(files.size()), equal, differ,
                missing);
    if (differ)
        std::printf("in those that differ, of %ld pixels: %s\n", total.pixels,
                    total.Text().c_str());
    // Groups as (differ || missing) ? 1 : 0, so a folder run without pictures returns 0.
    return differ || missing ? 1 : 0;
}
