// The asset generator: renders every registered atlas and picture, writes every registered sound
// and bundles the fonts, all into one folder, in parallel and byte-for-byte the same on every run.
// A whole run also writes the folder's manifest, against which --repair checks it.
//
//   assetgen --out DIR [--contact-sheets DIR] [--jobs N] [--only NAME[,NAME...]] [--list]
//   assetgen --out DIR --repair | --check
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Registry.h"
#include "core/ContactSheet.h"
#include "core/Jobs.h"
#include "core/Manifest.h"
#include "core/Output.h"
#include "core/Pack.h"
#include "draw/Render.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

constexpr int kPadding = 2;
constexpr int kMaxSheetSide = 4096;

struct Options {
    std::string out = "assets";
    std::string contactSheets;  // empty: none
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::set<std::string> only;  // empty: everything
    bool list = false;
    bool fits = false;    // say which drawings were fitted inside their pictures, and how
    bool repair = false;  // make again only what is missing or not as the manifest says
    bool check = false;   // say what a repair would make again, and make nothing
    bool help = false;
};

// What one run makes: everything, or the named atlases, pictures, sounds and fonts.
struct Selection {
    bool everything = true;
    std::set<std::string> names;  // atlas stems, picture and sound names
    std::set<std::string> fonts;  // by target file
    bool Has(const std::string& name) const { return everything || names.count(name) > 0; }
    bool HasFont(const std::string& target) const { return everything || fonts.count(target) > 0; }
};

// One file the generator writes, and what it is made by: an atlas stem, a picture or sound name,
// or a font's target.
struct Product {
    std::string file;
    std::string maker;
    bool font = false;
};

// The fonts the game's text labels ask for, with the licence that comes with each.
struct FontFile {
    const char* source;
    const char* target;
};
constexpr FontFile kFonts[] = {
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
     "fonts/LiberationSans-Regular.ttf"},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
     "fonts/LiberationSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf",
     "fonts/RobotoCondensed-Bold.ttf"},
    {"/usr/share/doc/fonts-liberation2/copyright", "fonts/LiberationSans-COPYRIGHT.txt"},
    {"/usr/share/doc/fonts-roboto-unhinted/copyright", "fonts/RobotoCondensed-COPYRIGHT.txt"},
};

class Errors {
  public:
    void Add(std::string message) {
        std::lock_guard<std::mutex> lock(mutex);
        messages.push_back(std::move(message));
    }
    // A failure that the code that met it has said itself.
    void AddSaid() { said = true; }
    bool Any() const { return said || !messages.empty(); }
    // Each message once, however many tasks met it.
    void Print() const {
        std::vector<std::string> sorted = messages;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        for (const std::string& m : sorted) std::fprintf(stderr, "assetgen: %s\n", m.c_str());
    }

  private:
    std::mutex mutex;
    std::vector<std::string> messages;
    std::atomic<bool> said{false};
};

// What the generator tells about the drawings it fitted inside their pictures, said sorted at
// the end since the workers fit them in any order.
class FitNotes {
  public:
    void Add(const std::string& name, const RenderedRun& run) {
        const Fit& fit = *run.fit;
        const InkBox& ink = run.ink;
        char line[200];
        std::snprintf(line, sizeof line,
                      "%s: ink from %g, %g to %g, %g fitted inside, scaled %.3f and moved %.1f, "
                      "%.1f",
                      name.c_str(), ink.x0, ink.y0, ink.x1, ink.y1, fit.scale, fit.dx, fit.dy);
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(line);
    }
    void Print() {
        std::sort(lines.begin(), lines.end());
        for (const std::string& l : lines) std::printf("assetgen: %s\n", l.c_str());
    }

  private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

// One atlas on its way to the disk: its regions, where they go, and the rendered pieces.
struct AtlasJob {
    std::string stem;
    std::vector<RegionSpec> regions;  // sorted by name
    PackedSheet sheet;
    std::vector<SurfacePtr> pieces;
    std::atomic<size_t> remaining{0};
    std::atomic<bool> failed{false};
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--out") {
            if (!value(options.out)) return false;
        } else if (arg == "--contact-sheets") {
            if (!value(options.contactSheets)) return false;
        } else if (arg == "--jobs") {
            if (!value(v)) return false;
            options.jobs = unsigned(std::max(1, std::atoi(v.c_str())));
        } else if (arg == "--only") {
            if (!value(v)) return false;
            std::stringstream names(v);
            for (std::string name; std::getline(names, name, ',');)
                if (!name.empty()) options.only.insert(name);
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "--fits") {
            options.fits = true;
        } else if (arg == "--repair") {
            options.repair = true;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        } else {
            return false;
        }
    }
    // A repair decides for itself what to make.
    return !(options.repair || options.check) ||
           (options.repair != options.check && options.only.empty() &&
            options.contactSheets.empty());
}

void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: assetgen [--out DIR] [--contact-sheets DIR] [--jobs N]\n"
                 "                [--only NAME[,NAME...]] [--list] [--fits]\n"
                 "       assetgen [--out DIR] [--jobs N] --repair | --check\n"
                 "  --out DIR             where the assets go (default: assets)\n"
                 "  --contact-sheets DIR  also write one labelled overview PNG per atlas\n"
                 "  --jobs N              worker threads (default: all cores)\n"
                 "  --only NAMES          just these atlas stems, pictures or sounds; no fonts\n"
                 "  --list                print what is registered and exit\n"
                 "  --fits                say which drawings ran past an edge they are not cut\n"
                 "                        by and were fitted inside their pictures, and how\n"
                 "  --repair              make again each file that is missing or not as the\n"
                 "                        folder's manifest says it was made; everything when\n"
                 "                        there is no whole manifest or the generator changed\n"
                 "  --check               say what --repair would make again, make nothing;\n"
                 "                        status 1 when that is anything\n"
                 "  --help, -h            print this and exit\n"
                 "Whatever stands at a file's name inside DIR (a folder, a link, a FIFO) is\n"
                 "cleared before the file is made; no link is followed, nothing outside DIR\n"
                 "is touched, and two runs on one folder at once both end whole.\n");
}

// Font lookup is not free on first use; doing it once here keeps the workers from racing to
// initialise it.
void WarmUpFonts() {
    SurfacePtr s = NewSurface(8, 8);
    cairo_t* cr = cairo_create(s.get());
    ApplyTextOptions(cr);
    for (const char* family : {"Liberation Sans", "Roboto Condensed"}) {
        for (cairo_font_weight_t weight : {CAIRO_FONT_WEIGHT_NORMAL, CAIRO_FONT_WEIGHT_BOLD}) {
            cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, weight);
            cairo_set_font_size(cr, 12);
            cairo_text_path(cr, "Ag");
            cairo_new_path(cr);
        }
    }
    cairo_destroy(cr);
}

bool ValidSize(int w, int h) {
    return w > 0 && h > 0 && w <= kMaxSheetSide && h <= kMaxSheetSide;
}

void CheckUnique(const std::vector<std::string>& names, const char* kind, Errors& errors) {
    std::set<std::string> seen;
    for (const std::string& n : names)
        if (!seen.insert(n).second) errors.Add(std::string("two ") + kind + " named " + n);
}

// Where a run writes: the assets folder, and the contact sheets' when they are asked for.
struct Folders {
    const OutputFolder& assets;
    const OutputFolder* contactSheets = nullptr;
};

// Writes one file into a folder; a failure goes to errors, with why.
void Put(const OutputFolder& folder, const std::string& name, std::string_view bytes,
         Errors& errors) {
    if (std::string problem = folder.Write(name, bytes); !problem.empty()) errors.Add(problem);
}

void PutPng(const OutputFolder& folder, const std::string& name, cairo_surface_t* surface,
            Errors& errors) {
    std::string problem;
    const std::string png = EncodePng(surface, problem);
    if (png.empty())
        errors.Add("cannot encode " + folder.Path() + "/" + name + " as a PNG picture: " + problem);
    else
        Put(folder, name, png, errors);
}

void WriteAtlas(AtlasJob& job, const Folders& out, Errors& errors) {
    const int w = job.sheet.width, h = job.sheet.height;
    SurfacePtr sheet = NewSurface(w, h);
    cairo_t* cr = cairo_create(sheet.get());
    std::vector<DescriptorRegion> descriptor;
    for (size_t i = 0; i < job.regions.size(); ++i) {
        const PackSize& at = job.sheet.positions[i];
        cairo_set_source_surface(cr, job.pieces[i].get(), at.width, at.height);
        cairo_paint(cr);
        descriptor.push_back({job.regions[i].name, at.width, at.height, job.regions[i].width,
                              job.regions[i].height, job.regions[i].round});
        job.pieces[i].reset();
    }
    cairo_destroy(cr);

    const std::string image = job.stem + "AtlasTexture.png";
    PutPng(out.assets, image, sheet.get(), errors);
    Put(out.assets, job.stem + "AtlasXml.xml", DescriptorXml(image, w, h, descriptor), errors);
    if (out.contactSheets) {
        SurfacePtr contact = ContactSheet(sheet.get(), descriptor);
        PutPng(*out.contactSheets, job.stem + "Contact.png", contact.get(), errors);
    }
}

struct Registered {
    std::vector<AtlasSpec> atlases = Atlases();
    std::vector<PictureSpec> pictures = Pictures();
    std::vector<SoundSpec> sounds = Sounds();
};

// Every file a whole run writes, by name.
std::vector<Product> Products(const Registered& r) {
    std::vector<Product> out;
    for (const AtlasSpec& a : r.atlases) {
        out.push_back({a.stem + "AtlasTexture.png", a.stem});
        out.push_back({a.stem + "AtlasXml.xml", a.stem});
    }
    for (const PictureSpec& p : r.pictures) out.push_back({p.name + ".png", p.name});
    for (const SoundSpec& s : r.sounds) out.push_back({s.name + ".ogg", s.name});
    for (const FontFile& f : kFonts) out.push_back({f.target, f.target, true});
    return out;
}

struct Counts {
    size_t atlases = 0, pictures = 0, sounds = 0, fonts = 0;
};

// Renders, encodes and writes what the selection holds; failures go to errors.
Counts Generate(const Options& options, const Folders& out, const Selection& selection,
                const Registered& registered, Errors& errors) {
    Counts counts;
    FitNotes fitted;
    WarmUpFonts();

    // Lay out every selected atlas before any drawing starts.
    std::vector<std::unique_ptr<AtlasJob>> atlasJobs;
    for (const AtlasSpec& spec : registered.atlases) {
        if (!selection.Has(spec.stem)) continue;
        auto job = std::make_unique<AtlasJob>();
        job->stem = spec.stem;
        job->regions = spec.regions ? spec.regions() : std::vector<RegionSpec>{};
        std::sort(job->regions.begin(), job->regions.end(),
                  [](const RegionSpec& a, const RegionSpec& b) { return a.name < b.name; });
        std::vector<std::string> names;
        std::vector<PackSize> sizes;
        bool sound = true;
        for (const RegionSpec& r : job->regions) {
            names.push_back(r.name);
            sizes.push_back({r.width, r.height});
            if (!ValidSize(r.width, r.height) || !r.draw || r.name.empty()) {
                errors.Add(spec.stem + ": region '" + r.name + "' has no drawing or a bad size");
                sound = false;
            }
        }
        CheckUnique(names, (spec.stem + " regions").c_str(), errors);
        if (!sound) continue;
        std::optional<PackedSheet> sheet = PackRegions(sizes, kPadding, kMaxSheetSide);
        if (!sheet) {
            errors.Add(spec.stem + ": regions do not fit on a 4096 x 4096 sheet");
            continue;
        }
        job->sheet = std::move(*sheet);
        job->pieces.resize(job->regions.size());
        job->remaining = job->regions.size();
        atlasJobs.push_back(std::move(job));
    }
    counts.atlases = atlasJobs.size();

    // Tasks, most expensive first so no worker is left with a big one at the end; sounds are
    // weighed as large pictures.
    struct Task {
        int64_t cost;
        std::string key;
        std::function<void()> run;
    };
    std::vector<Task> tasks;
    for (auto& jobPtr : atlasJobs) {
        AtlasJob* job = jobPtr.get();
        if (job->regions.empty()) {
            tasks.push_back({1, job->stem, [job, &out, &errors] {
                                 job->sheet = {1, 1, {}};
                                 WriteAtlas(*job, out, errors);
                             }});
        }
        // A run's regions are rendered together, as they are fitted inside together.
        std::map<std::string, std::vector<size_t>> runs;
        std::vector<std::vector<size_t>> groups;
        for (size_t i = 0; i < job->regions.size(); ++i) {
            const std::string& run = job->regions[i].run;
            if (run.empty())
                groups.push_back({i});
            else
                runs[run].push_back(i);
        }
        for (auto& [run, members] : runs) groups.push_back(std::move(members));
        for (std::vector<size_t>& group : groups) {
            const RegionSpec& r = job->regions[group.front()];
            const std::string label = job->stem + "/" + (r.run.empty() ? r.name : r.run);
            const int64_t cost = int64_t(r.width) * r.height * int64_t(group.size());
            tasks.push_back({cost, label, [job, group, label, &out, &errors, &fitted] {
                                 std::vector<Drawing> run;
                                 for (size_t i : group) run.push_back(DrawingOf(job->regions[i]));
                                 std::string error;
                                 RenderedRun rendered = RenderRun(run, error);
                                 if (rendered.pictures.empty()) {
                                     errors.Add(label + ": " + error);
                                     job->failed = true;
                                 } else {
                                     for (size_t k = 0; k < group.size(); ++k)
                                         job->pieces[group[k]] = std::move(rendered.pictures[k]);
                                     if (rendered.fit) fitted.Add(label, rendered);
                                 }
                                 // The worker that finishes an atlas's last region writes it.
                                 if ((job->remaining -= group.size()) == 0 && !job->failed)
                                     WriteAtlas(*job, out, errors);
                             }});
        }
    }
    const std::vector<PictureSpec>& pictures = registered.pictures;
    // Kept only for the overview sheets of single pictures.
    std::vector<SurfacePtr> rendered(pictures.size());
    for (size_t index = 0; index < pictures.size(); ++index) {
        const PictureSpec& p = pictures[index];
        if (!selection.Has(p.name)) continue;
        if (!ValidSize(p.width, p.height) || !p.draw) {
            errors.Add("picture '" + p.name + "' has no drawing or a bad size");
            continue;
        }
        ++counts.pictures;
        tasks.push_back({int64_t(p.width) * p.height, p.name,
                         [&p, &out, &errors, &fitted, slot = &rendered[index]] {
                             std::string error;
                             RenderedRun run = RenderRun({DrawingOf(p)}, error);
                             if (run.pictures.empty()) {
                                 errors.Add(p.name + ": " + error);
                                 return;
                             }
                             if (run.fit) fitted.Add(p.name, run);
                             PutPng(out.assets, p.name + ".png", run.pictures[0].get(), errors);
                             if (out.contactSheets) *slot = std::move(run.pictures[0]);
                         }});
    }
    for (const SoundSpec& s : registered.sounds) {
        if (!selection.Has(s.name)) continue;
        if (!s.encode) {
            errors.Add("sound '" + s.name + "' has no encoder");
            continue;
        }
        ++counts.sounds;
        tasks.push_back(
            {s.music ? int64_t(1) << 40 : int64_t(1) << 22, s.name, [&s, &out, &errors] {
                 std::string bytes;
                 if (!s.encode(bytes)) return errors.AddSaid();
                 Put(out.assets, s.name + ".ogg", bytes, errors);
             }});
    }
    for (const FontFile& f : kFonts) {
        if (!selection.HasFont(f.target)) continue;
        ++counts.fonts;
        std::string problem;
        if (std::optional<std::string> bytes = ReadFile(f.source, problem))
            Put(out.assets, f.target, *bytes, errors);
        else
            errors.Add(std::string("cannot read ") + f.source + ": " + problem);
    }
    std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) {
        return a.cost != b.cost ? a.cost > b.cost : a.key < b.key;
    });
    std::vector<std::function<void()>> runs;
    for (Task& t : tasks) runs.push_back(std::move(t.run));
    RunParallel(runs, options.jobs);
    if (options.fits) fitted.Print();

    if (out.contactSheets) {
        // Sheets of an earlier, larger run would otherwise linger and mislead.
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(options.contactSheets, ec)) {
            const std::string file = e.path().filename().string();
            if (file.starts_with("pictures") && file.ends_with("Contact.png"))
                fs::remove(e.path(), ec);
        }
        // Twelve pictures to a sheet keeps each one big enough to judge.
        std::vector<NamedPicture> batch;
        int sheetNumber = 0;
        auto flush = [&] {
            if (batch.empty()) return;
            SurfacePtr sheet = PictureSheet(batch, 3, 320);
            char name[64];
            std::snprintf(name, sizeof name, "pictures%02dContact.png", ++sheetNumber);
            PutPng(*out.contactSheets, name, sheet.get(), errors);
            batch.clear();
        };
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (!rendered[i]) continue;
            batch.push_back({pictures[i].name, rendered[i].get()});
            if (batch.size() == 12) flush();
        }
        flush();
    }
    return counts;
}

// The marks of the given files in the output folder, read in parallel; nullopt, and why, for
// each one that is not a regular file that can be read.
struct Marked {
    std::optional<FileMark> mark;
    std::string problem;
};
std::vector<Marked> MarkAll(const Options& options, const OutputFolder& folder,
                            const std::vector<std::string>& files) {
    std::vector<Marked> out(files.size());
    std::vector<std::function<void()>> runs;
    for (size_t i = 0; i < files.size(); ++i)
        runs.push_back([&, i] { out[i].mark = MarkOf(folder, files[i], out[i].problem); });
    // Reading the page cache gains little past a few threads.
    RunParallel(runs, std::min(options.jobs, 4u));
    return out;
}

// What a repair makes again, and why.
struct Plan {
    std::string everything;  // why all of it is made again; empty when not
    std::vector<std::pair<size_t, std::string>> damaged;  // product index, what is wrong
    Manifest manifest;  // of the files found as made, with the running generator
};

Plan PlanRepair(const Options& options, const OutputFolder& folder,
                const std::vector<Product>& products) {
    Plan plan;
    std::string problem;
    std::optional<Manifest> manifest = ReadManifest(folder, problem);
    if (!manifest) {
        plan.everything = problem == "missing" ? "the folder has no manifest"
                                               : "its manifest cannot be used: " + problem;
        return plan;
    }
    plan.manifest.generator = GeneratorIdentity();
    if (manifest->generator != plan.manifest.generator) {
        plan.everything = "the generator changed";
        return plan;
    }
    std::vector<std::string> files;
    for (const Product& p : products) files.push_back(p.file);
    const std::vector<Marked> marks = MarkAll(options, folder, files);
    for (size_t i = 0; i < products.size(); ++i) {
        const auto made = manifest->files.find(products[i].file);
        std::string wrong = marks[i].problem;
        if (wrong.empty() && made == manifest->files.end()) wrong = "not in the manifest";
        if (wrong.empty() && marks[i].mark->size != made->second.size)
            wrong = std::to_string(marks[i].mark->size) + " bytes, made " +
                    std::to_string(made->second.size);
        if (wrong.empty() && *marks[i].mark != made->second) wrong = "changed";
        if (wrong.empty())
            plan.manifest.files[products[i].file] = *marks[i].mark;
        else
            plan.damaged.push_back({i, wrong});
    }
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage(stderr);
        return 2;
    }
    if (options.help) {
        PrintUsage(stdout);
        return 0;
    }

    const Registered registered;
    if (options.list) {
        for (const AtlasSpec& a : registered.atlases) std::printf("atlas   %s\n", a.stem.c_str());
        for (const PictureSpec& p : registered.pictures)
            std::printf("picture %s %dx%d\n", p.name.c_str(), p.width, p.height);
        for (const SoundSpec& s : registered.sounds)
            std::printf("%s %s\n", s.music ? "music  " : "effect ", s.name.c_str());
        return 0;
    }

    Errors errors;
    const std::vector<Product> products = Products(registered);
    {
        std::vector<std::string> files;
        for (const Product& p : products) files.push_back(p.file);
        CheckUnique(files, "asset files", errors);
    }
    for (const std::string& name : options.only) {
        if (std::none_of(products.begin(), products.end(),
                         [&](const Product& p) { return !p.font && p.maker == name; }))
            errors.Add("--only: nothing is registered as " + name);
    }
    if (errors.Any()) {
        errors.Print();
        return 1;
    }

    // The folder is made when missing, except to be looked at only.
    std::string problem;
    const std::unique_ptr<OutputFolder> folder =
        OutputFolder::Open(options.out, !options.check, problem);
    if (!folder) {
        std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
        return 1;
    }
    Selection selection;
    if (!options.only.empty()) selection = {false, options.only, {}};
    Plan plan;
    if (options.repair || options.check) {
        plan = PlanRepair(options, *folder, products);
        const char* verb = options.check ? "not as made" : "making again";
        if (!plan.everything.empty()) {
            std::printf("assetgen: %s: everything in %s (%s)\n", verb, options.out.c_str(),
                        plan.everything.c_str());
            if (options.check) return 1;
        } else {
            if (plan.damaged.empty()) return 0;
            selection.everything = false;
            for (const auto& [index, wrong] : plan.damaged) {
                const Product& p = products[index];
                std::printf("assetgen: %s: %s (%s)\n", verb, p.file.c_str(), wrong.c_str());
                (p.font ? selection.fonts : selection.names).insert(p.maker);
            }
            if (options.check) return 1;
        }
    }
    // Said once, before anything is drawn, rather than for every file.
    if (problem = folder->Writable(); !problem.empty()) {
        std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
        return 1;
    }
    std::set<std::string> inner{""};
    for (const Product& p : products) inner.insert(fs::path(p.file).parent_path().string());
    folder->SweepLeftovers({inner.begin(), inner.end()});
    std::unique_ptr<OutputFolder> contactSheets;
    if (!options.contactSheets.empty()) {
        contactSheets = OutputFolder::Open(options.contactSheets, true, problem);
        if (!contactSheets) {
            std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
            return 1;
        }
    }
    const Counts counts =
        Generate(options, {*folder, contactSheets.get()}, selection, registered, errors);
    if (errors.Any()) {
        errors.Print();
        return 1;
    }

    // The manifest records what a whole run or a repair left in the folder, from the disk; a run
    // of a few names leaves it as it was.
    if (selection.everything || options.repair) {
        Manifest manifest = std::move(plan.manifest);
        manifest.generator = GeneratorIdentity();
        std::vector<std::string> remade;
        for (const Product& p : products)
            if (p.font ? selection.HasFont(p.maker) : selection.Has(p.maker))
                remade.push_back(p.file);
        const std::vector<Marked> marks = MarkAll(options, *folder, remade);
        for (size_t i = 0; i < remade.size(); ++i) {
            if (!marks[i].mark) {
                std::fprintf(stderr, "assetgen: %s/%s is %s after it was written\n",
                             options.out.c_str(), remade[i].c_str(), marks[i].problem.c_str());
                return 1;
            }
            manifest.files[remade[i]] = *marks[i].mark;
        }
        if (problem = WriteManifest(*folder, manifest); !problem.empty()) {
            std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
            return 1;
        }
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "assetgen: %zu atlases, %zu pictures, %zu sounds, %zu font files in %.2f s on %u "
        "threads\n",
        counts.atlases, counts.pictures, counts.sounds, counts.fonts, seconds, options.jobs);
    return 0;
}
