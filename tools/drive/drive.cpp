// Runs the real game headless, frame by frame, with scripted input; writes screenshots and
// prints the state it ended in.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "Game.h"
#include "Monkey.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "SavedData.h"
#include "engine/Accelerometer.h"
#include "engine/App.h"
#include "engine/KeyValueStore.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "engine/backend/Display.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelScripts.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/Spaceship.h"
#include "gScreen/GamePlay.h"
#include "gScreen/MainMenu.h"
#include "gSelector/GameStateSelector.h"

namespace {

// One scripted input. main checks the kind while reading the options, but reads arg only on the
// frame the input is due.
struct Input {
    long frame;
    std::string kind;  // touch, tilt, key
    std::string arg;
};

// A screenshot to write once the given frame has run.
struct Shot {
    long frame;
    std::string file;
};

void Usage(std::FILE* to) {
    std::fprintf(
        to,
        "usage: drive [--size WxH] [--save-dir DIR] [--seed N] [--frames N] [--until SCREEN]\n"
        "             [--window] [--fullscreen] [--window-size WxH] [--mission P M] [--ship NAME] "
        "[--weapon ID] [--autopilot]\n"
        "             [--input F:touch:X,Y] [--input F:tilt:X,Y] [--input F:key:NAME]\n"
        "             [--shot F:FILE.png] ... [--monkey SEED] [--play-span]\n"
        "       drive --dump-record P M\n"
        "  Starts at the splash, headless; runs N frames (default 300) or until SCREEN shows.\n"
        "  --window opens the real window instead (under xvfb-run too); --fullscreen starts\n"
        "  it full screen, --window-size resizes it after it opens (the stage keeps --size).\n"
        "  --mission starts at the mission screen: P planet index 0-19, M mission 1-6, with\n"
        "  --ship (default ship_lv1_s1) and --weapon 0-11 (default 1); --autopilot plays it to\n"
        "  its end and prints rescued=R/A destroyed=D damage=H score=S grade=G.\n"
        "  --play-span also prints play frames=A-B presents=P-Q: the mission's play (the ship\n"
        "  under control, from the fly-in's end to the fly-out) ran from frame A to frame B,\n"
        "  and from the window's P-th present to its Q-th.\n"
        "  touch X,Y are design-canvas coordinates (960 x 640), a tap at frame F.\n"
        "  tilt X,Y is the accelerometer reading from frame F on.\n"
        "  key NAME: a key pressed (-NAME releases it): left, right, up, down, w, a, s, d,\n"
        "  space, escape, p, f11, alt+enter; or activate, deactivate.\n"
        "  --dump-record prints the record of planet index P, mission M, and exits.\n"
        "  --monkey SEED sends random taps, tilts and trips to the background every frame\n"
        "  (default 100000 frames) and checks after each that the saved file still reads;\n"
        "  the same SEED replays the same run.\n"
        "  SIGINT, SIGTERM or SIGHUP (the terminal hung up), or closing the window, ends the run\n"
        "  after the frame in progress, as it ends the game: the state line is printed and the\n"
        "  status is 0.\n"
        "  Exit status: 0; 1 when the game cannot start or --monkey finds the saved file\n"
        "  unreadable; 2 for a wrong option or a --save-dir that cannot be a folder.\n");
}

// Returns false only so that it can stand in a comma expression: "return Fail(...), 2" prints the
// message and the usage, drops the false and makes main return 2.
bool Fail(const std::string& what) {
    std::fprintf(stderr, "drive: %s\n", what.c_str());
    Usage(stderr);
    return false;
}

// Prints the record that planet index p's level script builds for mission m.
int DumpRecord(int p, int m) {
    if (p < 0 || p > 19 || m < 1 || m > 6) {
        std::fprintf(stderr, "drive: --dump-record wants a planet index 0-19 and a mission 1-6\n");
        return 2;
    }
    std::unique_ptr<LevelDesign> script = MakeLevelScript(p);
    if (!script) {
        std::fprintf(stderr, "drive: planet index %d has no level script yet\n", p);
        return 2;
    }
    RunMission(*script, m);
    LevelRecord r = script->TakeRecord();
    script->CleanUp();
    std::printf("numOfObs=%d randomStartNum=%d randomEndNum=%d alienCount=%d\n", r.numOfObs,
                r.randomStartNum, r.randomEndNum, r.alienCount);
    // obsName sets the number of rows; the other columns are read with the same index, so they
    // must be at least as long.
    for (size_t i = 0; i < r.obsName.size(); ++i)
        std::printf("%zu\t%.6g\t%.6g\t%.6g\t%.6g\t%d\t%d\t%d\t%s\n", i, r.obsX[i], r.obsY[i],
                    r.obsSpeedX[i], r.obsRotateSpeed[i], r.obsType[i], r.obsMoveTypeY[i],
                    r.obsFrameRate[i], r.obsName[i].c_str());
    return 0;
}

// The folder given, made when absent; false, said, when it is not and cannot be one.
bool UseSaveFolder(const std::string& dir) {
    // Both filesystem calls report through ec instead of throwing. A folder that already exists
    // passes, so a run can go on from an earlier run's saves.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec && std::filesystem::is_directory(dir, ec)) return true;
    std::fprintf(stderr, "drive: --save-dir %s cannot be a folder%s\n", dir.c_str(),
                 ec ? (" (" + ec.message() + ")").c_str() : " (something else stands there)");
    return false;
}

// Accepts the nine names from ship_lv1_s1 to ship_lv1_b3. The length test comes first, so the
// letter at index 9 and the digit at index 10 are there to be read.
bool ValidShip(const std::string& name) {
    if (name.size() != 11 || name.rfind("ship_lv1_", 0) != 0) return false;
    return std::string("smb").find(name[9]) != std::string::npos && name[10] >= '1' &&
           name[10] <= '3';
}

// Any number outside 2 to 5 gives '-', including the 0 that ResultsLine passes when there is no
// results screen.
char GradeLetter(int32_t g) {
    return g == 5 ? 'S' : g == 4 ? 'A' : g == 3 ? 'B' : g == 2 ? 'C' : '-';
}

// The mission has ended: the results are showing, or the ship was lost and has faded out.
bool MissionOver(const GamePlay& m) {
    const GoodEndingScreen* r = m.results();
    // A results screen without children is not showing yet, so its mere existence does not end the
    // mission.
    if (r && r->numChildren() > 0) return true;
    return m.failed() && m.ship() && m.ship()->gone();
}

// rescued=R/A destroyed=D damage=H score=S grade=G, as the mission stands now; a destroyed
// ship has no grade.
std::string ResultsLine(const GamePlay& m) {
    const GoodEndingScreen* r = m.results();
    // A whole percentage, rounded down: 2 of 3 points left gives 66, printed as damage=34. A total
    // of 0 skips the division and prints damage=100.
    const int32_t hull =
        m.spaceshipTotalHP() > 0 ? 100 * m.spaceshipHP() / m.spaceshipTotalHP() : 0;
    char line[256];
    std::snprintf(line, sizeof line, "rescued=%d/%d destroyed=%d damage=%d score=%d grade=%c",
                  m.alienSaved(), m.record().alienCount, m.obsDestroyed(), 100 - hull, m.score(),
                  m.failed() ? '-' : GradeLetter(r ? r->grades()[3] : 0));
    return line;
}

// Looks only at the stage's direct children and returns null when no Game is among them. The
// pointer is not kept from one frame to the next; main asks for it again before and after each
// step.
Game* FindGame() {
    engine::Stage& st = engine::App::GetStage();
    for (int i = 0; i < st.numChildren(); ++i)
        if (auto* g = dynamic_cast<Game*>(st.GetChildAt(i))) return g;
    return nullptr;
}

// Empty when there is no Game. main compares it with --until only when that option holds a name,
// so an empty result cannot end the run.
std::string ScreenName() {
    Game* g = FindGame();
    return g ? g->CurrentScreenName() : "";
}

// Reads the saved file again whenever it has been replaced or changed since the last look.
class SaveWatch {
  public:
    // False when the file is there and the store cannot read it.
    bool StillReadable() {
        // The word struct is needed because the function stat has the same name as the type.
        struct stat st {};
        const std::string path = engine::KeyValueStore::PathOf(SavedData::kStoreName);
        // No file counts as readable, since nothing may have been saved yet.
        if (::stat(path.c_str(), &st) != 0) return true;
        // A file put in place by a rename normally shows as a new inode, and one rewritten in
        // place as a new size or modification time. If all of these match the last look, the file
        // is not parsed again, which keeps a check on every frame cheap.
        if (st.st_ino == last.st_ino && st.st_size == last.st_size &&
            st.st_mtim.tv_sec == last.st_mtim.tv_sec && st.st_mtim.tv_nsec == last.st_mtim.tv_nsec)
            return true;
        // Remembered before parsing, so each version of the file is parsed and counted once. The
        // count is printed as saves= at the end of a monkey run.
        last = st;
        ++changes;
        std::ifstream in(path, std::ios::binary);
        return engine::KeyValueStore::ParseDocument(
            std::string(std::istreambuf_iterator<char>(in), {}));
    }
    long changes = 0;

  private:
    struct stat last {};
};

}  // namespace

int main(int argc, char** argv) {
    // Before anything: SIGINT, SIGTERM or SIGHUP during the start still ends the run through its
    // end.
    engine::backend::CatchClosingSignals();
    int width = 960, height = 640;
    // -1 means that --frames was not given; the default is chosen after the loop, when the other
    // options are known.
    long frames = -1;
    std::string until, saveDir;
    bool seeded = false;
    unsigned long long seed = 0;
    std::vector<Input> inputs;
    std::vector<Shot> shots;
    int dumpPlanet = -1, dumpMission = -1;
    int missionPlanet = -1, missionNumber = 1, weapon = 1;
    std::string shipName = "ship_lv1_s1";
    bool autopilot = false;
    bool playSpan = false;
    bool window = false, fullscreen = false;
    int windowW = 0, windowH = 0;
    bool monkeyMode = false;
    unsigned long long monkeySeed = 0;

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument as the option's value and moves i past it, or returns null
        // at the end of the line. Options with two values call it in two separate statements,
        // which fixes the order: P first, then M.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--mission") {
            const char* p = next();
            const char* m = next();
            if (!p || !m) return Fail("--mission wants P M"), 2;
            missionPlanet = std::atoi(p);
            missionNumber = std::atoi(m);
            if (missionPlanet < 0 || missionPlanet > 19 || missionNumber < 1 || missionNumber > 6)
                return Fail("--mission wants a planet index 0-19 and a mission 1-6"), 2;
        } else if (a == "--ship") {
            const char* v = next();
            if (!v) return Fail("--ship wants a ship name"), 2;
            shipName = v;
            if (!ValidShip(shipName)) return Fail("unknown ship " + shipName), 2;
        } else if (a == "--weapon") {
            const char* v = next();
            // The value is stored inside the condition, after the null test has passed, and then
            // checked against the range.
            if (!v || (weapon = std::atoi(v)) < 0 || weapon > 11)
                return Fail("--weapon wants 0-11"), 2;
        } else if (a == "--autopilot") {
            autopilot = true;
        } else if (a == "--play-span") {
            playSpan = true;
        } else if (a == "--monkey") {
            const char* v = next();
            if (!v) return Fail("--monkey wants a seed"), 2;
            monkeySeed = std::strtoull(v, nullptr, 10);
            monkeyMode = true;
        } else if (a == "--window") {
            window = true;
        } else if (a == "--fullscreen") {
            fullscreen = true;
        } else if (a == "--window-size") {
            const char* v = next();
            // Both numbers must be read: "1280x720" sets windowW to 1280 and windowH to 720. The
            // starting 0 in windowW later tells that the option was not given.
            if (!v || std::sscanf(v, "%dx%d", &windowW, &windowH) != 2 || windowW < 64 ||
                windowH < 64)
                return Fail("--window-size wants WxH"), 2;
        } else if (a == "--dump-record") {
            const char* p = next();
            const char* m = next();
            if (!p || !m) return Fail("--dump-record wants P M"), 2;
            dumpPlanet = std::atoi(p);
            dumpMission = std::atoi(m);
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else if (a == "--size") {
            const char* v = next();
            if (!v || std::sscanf(v, "%dx%d", &width, &height) != 2 || width < 64 || height < 64)
                return Fail("--size wants WxH"), 2;
        } else if (a == "--save-dir") {
            const char* v = next();
            if (!v) return Fail("--save-dir wants a folder"), 2;
            saveDir = v;
        } else if (a == "--seed") {
            const char* v = next();
            if (!v) return Fail("--seed wants a number"), 2;
            seed = std::strtoull(v, nullptr, 10);
            seeded = true;
        } else if (a == "--frames") {
            const char* v = next();
            if (!v || (frames = std::atol(v)) < 0) return Fail("--frames wants a count"), 2;
        } else if (a == "--until") {
            const char* v = next();
            if (!v) return Fail("--until wants a screen name"), 2;
            until = v;
        } else if (a == "--input") {
            const char* v = next();
            long f;
            char kind[16], arg[256];
            // The widths leave room for the terminator: 15 letters in kind[16], 255 characters in
            // arg[256]. "120:touch:480,320" gives frame 120, kind "touch" and arg "480,320"; %s
            // stops at white space, so arg cannot hold any.
            if (!v || std::sscanf(v, "%ld:%15[a-z]:%255s", &f, kind, arg) != 3)
                return Fail("--input wants F:KIND:ARG"), 2;
            std::string k = kind;
            if (k != "touch" && k != "tilt" && k != "key")
                return Fail("unknown input kind " + k), 2;
            inputs.push_back({f, k, arg});
        } else if (a == "--shot") {
            const char* v = next();
            std::string s = v ? v : "";
            // Splits at the first colon, so the file name may itself contain colons.
            auto colon = s.find(':');
            if (colon == std::string::npos) return Fail("--shot wants F:FILE.png"), 2;
            shots.push_back({std::atol(s.substr(0, colon).c_str()), s.substr(colon + 1)});
        } else {
            return Fail("unknown option " + a), 2;
        }
    }
    // These checks wait until all options are read, so that --autopilot may come before --mission
    // on the command line.
    if (autopilot && missionPlanet < 0) return Fail("--autopilot needs --mission"), 2;
    if (playSpan && missionPlanet < 0) return Fail("--play-span needs --mission"), 2;
    if (autopilot && monkeyMode) return Fail("--monkey and --autopilot both want the input"), 2;
    // A plain run gets 300 frames. A run with --until, --autopilot or --monkey gets 100000, which
    // for the first two is a ceiling in case the awaited end does not come. A given --frames 0 is
    // kept and runs no frame at all.
    if (frames < 0) frames = (until.empty() && !autopilot && !monkeyMode) ? 300 : 100000;
    // Dumping needs neither a save folder nor the app, so it returns before either is set up. Size
    // and seed are still applied first, so --size and --seed hold for a dump too.
    if (dumpPlanet != -1 || dumpMission != -1) {
        Quillfen::SetScreen(width, height);
        if (seeded) engine::Random::Seed(seed);
        return DumpRecord(dumpPlanet, dumpMission);
    }

    bool tempSave = saveDir.empty();
    if (tempSave) {
        std::error_code ec;
        std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
        if (ec) tmp = "/tmp";
        std::string tmpl = (tmp / "quillfen-save-XXXXXX").string();
        // mkdtemp writes the real name over the XXXXXX in place, hence the writable data(). tmpl
        // then names a folder made for this run alone, which is removed at the end; a folder given
        // with --save-dir stays.
        if (!mkdtemp(tmpl.data())) return Fail("cannot make a temporary save folder"), 2;
        saveDir = tmpl;
    } else if (!UseSaveFolder(saveDir)) {
        return 2;
    }
    // Set before the app and the game start, so that from their first access on they use this
    // folder.
    engine::KeyValueStore::SetFolder(saveDir);
    if (seeded) engine::Random::Seed(seed);
    if (monkeyMode) {
        // Without --seed the monkey's seed also seeds the game's own random numbers, so that one
        // number replays both the input and the game.
        if (!seeded) engine::Random::Seed(monkeySeed);
        // A tap on the maker's page button must not start a browser.
        MainMenu::pageOpener = [](const std::string&) {};
        std::printf("monkey seed=%llu frames=%ld\n", monkeySeed, frames);
        // Flushed at once, so the seed is on record even if the run dies before its end.
        std::fflush(stdout);
    }

    engine::AppConfig config;
    config.width = width;
    config.height = height;
    config.headless = !window;
    config.realAudio = false;
    config.title = "Quillfen (drive)";
    config.fullscreen = fullscreen;
    // Drawing is turned on only when there is something to see: a window or at least one
    // screenshot.
    config.draw = window || !shots.empty();
    if (!engine::App::Init(config)) return 1;

    int status = 0;
    long frame = 0;
    {
        // The game and everything driving it live in this block, so they are destroyed before the
        // sounds, the textures and the app are shut down below it. frame and status stand outside
        // because they must outlast the block or its loop.
        Quillfen entry;
        // Scripted touches and the monkey's taps are in design-canvas units and are multiplied by
        // these before they are injected.
        double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
        Autopilot pilot;
        Monkey monkey(monkeySeed);
        SaveWatch saves;
        std::map<std::string, long> visits;
        std::string lastScreen;
        bool over = false;
        // Failure after the fade, or the results screen: recorded once, when the mission ends.
        std::string resultsLine;
        // The mission's play: its first and last frame, and the presents before and after them.
        long playFirst = -1, playLast = -1;
        int64_t presentsBefore = 0, presentsAfter = 0;
        if (windowW > 0) engine::App::InjectWindowSize(windowW, windowH);
        for (frame = 1; frame <= frames; ++frame) {
            // The jump waits for frame 2, so the game has been through one step. Planet, mission,
            // weapon and ship are set before Jump is called.
            if (frame == 2 && missionPlanet >= 0) {
                if (!GamePlay::HasLevelScript(missionPlanet)) {
                    std::fprintf(stderr, "drive: planet index %d has no level script yet\n",
                                 missionPlanet);
                    status = 2;
                    break;
                }
                Game::stageNum = missionPlanet;
                Game::levelNum = missionNumber;
                Game::weaponID = weapon;
                Game::shipName = shipName;
                if (Game* g = FindGame()) g->Jump("START_MISSION");
            }
            // Looked up anew every frame, as a step can replace the mission or take it away.
            Game* game = FindGame();
            GamePlay* mission = game ? game->mission() : nullptr;
            if (autopilot && mission) pilot.Drive(*mission);
            if (monkeyMode) monkey.Play(sx, sy);
            // Scripted input comes after the autopilot and the monkey, so on the same frame a
            // scripted tilt is the last reading set.
            for (const Input& in : inputs) {
                if (in.frame != frame) continue;
                double x = 0, y = 0;
                if (in.kind == "touch" && std::sscanf(in.arg.c_str(), "%lf,%lf", &x, &y) == 2) {
                    engine::App::InjectTap(x * sx, y * sy);
                } else if (in.kind == "tilt" &&
                           std::sscanf(in.arg.c_str(), "%lf,%lf", &x, &y) == 2) {
                    engine::Accelerometer::SetReading(x, y, 0.9);
                } else if (in.kind == "key") {
                    if (in.arg == "activate" || in.arg == "deactivate") {
                        engine::App::InjectActivation(in.arg == "activate");
                    } else {
                        // A leading minus means release: "-left" gives the key "left" with down
                        // false, while "left" gives down true.
                        bool down = in.arg[0] != '-';
                        std::string key = down ? in.arg : in.arg.substr(1);
                        // A bad input sets the status but does not leave the loop, so every bad
                        // input of this frame is reported. The run then ends before the step.
                        if (!engine::App::InjectKey(key, down)) {
                            std::fprintf(stderr, "drive: unknown key %s\n", key.c_str());
                            status = 2;
                        }
                    }
                } else {
                    std::fprintf(stderr, "drive: bad input %s:%s\n", in.kind.c_str(),
                                 in.arg.c_str());
                    status = 2;
                }
            }
            if (status) break;
            // The figures as they stand before the frame: a lost mission is taken down within
            // the frame that ends it.
            std::string before = mission ? ResultsLine(*mission) : "";
            // Judged before the step, so a frame counts as play by the state it starts in. The
            // step that leaves OBSMOVE is therefore still the last play frame.
            const bool playing = mission && mission->built() &&
                                 mission->gameState() == GameStateSelector().OBSMOVE();
            if (playing && playFirst < 0) {
                // Taken once, before the first play frame is stepped, while the count after the
                // step is renewed on each play frame. The difference between the two is what was
                // presented during play.
                playFirst = frame;
                presentsBefore = engine::App::FramesDrawn();
            }
            engine::App::Step();
            if (playing) {
                playLast = frame;
                presentsAfter = engine::App::FramesDrawn();
            }
            if (monkeyMode) {
                // The message gives the seeds in use and the current frame as --frames, so the
                // replay stops right where the reading failed.
                if (!saves.StillReadable()) {
                    std::fprintf(stderr,
                                 "drive: the saved file cannot be read after frame %ld "
                                 "(replay with --monkey %llu --seed %llu --frames %ld)\n",
                                 frame, monkeySeed, seeded ? seed : monkeySeed, frame);
                    status = 1;
                    break;
                }
                const std::string now = ScreenName();
                // Counts arrivals, not frames: going from one screen to another and back counts
                // the first one twice. The assignment inside the index also remembers the new name
                // for the next frame.
                if (now != lastScreen) ++visits[lastScreen = now];
            }
            // Taken after the step, so a shot for frame F shows that frame's outcome. A failed
            // write is reported but leaves the exit status alone.
            for (const Shot& s : shots)
                if (s.frame == frame && !engine::App::SaveScreenshot(s.file))
                    std::fprintf(stderr, "drive: cannot write %s\n", s.file.c_str());
            // Comes after the shots, so one due on the frame that reaches the screen is still
            // written.
            if (!until.empty() && ScreenName() == until) break;
            game = FindGame();
            GamePlay* after = game ? game->mission() : nullptr;
            // The mission was there before the step and is gone after it, so the line saved
            // beforehand is used. From here on mission is only tested for null, never followed,
            // because its object may no longer exist.
            if (!over && mission && !after && !before.empty() && ScreenName() == "MissionFailed") {
                over = true;
                resultsLine = before;
            } else if (!over && after && !after->built() && MissionOver(*after)) {
                over = true;
                resultsLine = ResultsLine(*after);
            }
            // Only an autopilot run without --until stops at the mission's end. Other runs keep
            // the line and go on to their own end.
            if (over && autopilot && until.empty()) break;
            if (engine::App::QuitRequested()) break;
        }
        // A loop that runs out leaves frame one too high: with 300 frames it stands at 301 and is
        // set back to 300. After a break it already names the frame that ended the run.
        if (frame > frames) frame = frames;
        if (monkeyMode) {
            std::printf("monkey taps=%ld tilts=%ld backgrounds=%ld saves=%ld", monkey.taps(),
                        monkey.tilts(), monkey.deactivations(), saves.changes);
            for (const auto& [name, n] : visits) std::printf(" %s=%ld", name.c_str(), n);
            std::printf("\n");
        }
        std::printf("frame=%ld screen=%s\n", frame, ScreenName().c_str());
        if (!resultsLine.empty()) std::printf("%s\n", resultsLine.c_str());
        // Frames count from 1, so playFirst is above 0 only if play was reached; otherwise no span
        // is printed.
        if (playSpan && playFirst > 0)
            std::printf("play frames=%ld-%ld presents=%lld-%lld\n", playFirst, playLast,
                        static_cast<long long>(presentsBefore),
                        static_cast<long long>(presentsAfter));
    }
    ResSound::Reset();
    ResTexture::Reset();
    engine::App::Shutdown();
    std::error_code ec;
    // Removes only the folder made for this run. With ec passed in, a failed removal does not
    // throw and the status stays as it was.
    if (tempSave) std::filesystem::remove_all(saveDir, ec);
    return status;
}
