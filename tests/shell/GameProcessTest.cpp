// The game itself, as a player starts it: without a display, with damaged art, and in a real
// window (under a display server the test starts) closed in every way a desktop closes it.
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "ChildProcess.h"
#include "engine/backend/Display.h"
#include "shell/ShellFixture.h"

#if QF_HAVE_X11
#include "shell/XScreen.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr ChildProcess::Ms kDeadline{60000};

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t at = 0; at <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', at), dirs.size());
        if (::access((dirs.substr(at, end - at) + "/" + program).c_str(), X_OK) == 0) return true;
        at = end + 1;
    }
    return false;
}

std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        out.push_back(it->path().lexically_relative(dir).string());
    std::sort(out.begin(), out.end());
    return out;
}

class GameProcessTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        fs::create_directories(root / "cwd");
        fs::create_directories(root / "data");
    }
    // The environment of a player's desktop session, the test's own display choice removed;
    // the dummy audio driver unless the machine's own sound is asked for.
    std::vector<std::string> Env(const std::string& display, bool machineAudio = false) {
        std::vector<std::string> env = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY",
                                        machineAudio ? "SDL_AUDIODRIVER" : "SDL_AUDIODRIVER=dummy",
                                        "XDG_DATA_HOME=" + (root / "data").string(),
                                        // The desktop's libraries keep memory to the end.
                                        "ASAN_OPTIONS=detect_leaks=0"};
        env.push_back(display.empty() ? "DISPLAY" : "DISPLAY=" + display);
        return env;
    }
    // Nothing written but the empty save folder the game made for itself.
    void ExpectNothingWritten() {
        EXPECT_TRUE(fs::is_empty(root / "cwd"));
        const auto data = Entries(root / "data");
        for (const std::string& e : data)
            EXPECT_TRUE(e == "Quillfen" || e == "Quillfen/Quillfen") << e;
    }
};

}  // namespace

// Also where the video driver is named: the Wayland library's own line about the runtime folder
// is never said, only ours.
TEST_F(GameProcessTest, WithoutADisplayItSaysSoInOneLineAndEndsWithAnError) {
    fs::create_directories(root / "runtime");
    const std::string runtime = (root / "runtime").string();
    constexpr const char* kNoDisplay = "app: no display to show the game on";
    const struct Case {
        const char* name;
        std::string runtime;  // XDG_RUNTIME_DIR, unset when empty
        const char* driver;   // SDL_VIDEODRIVER, unset when empty
        const char* said;     // how the one line begins
    } cases[] = {
        {"no runtime folder", "", "", kNoDisplay},
        {"a runtime folder that is not a path", "runtime", "", kNoDisplay},
        {"a runtime folder with no display in it", runtime, "", kNoDisplay},
        {"Wayland named, no runtime folder", "", "wayland", kNoDisplay},
        {"Wayland named in capitals, a runtime folder that is not a path", "runtime", "Wayland",
         kNoDisplay},
        {"Wayland named, a runtime folder with no display in it", runtime, "wayland",
         "app: cannot start SDL: wayland not available"},
        {"X11 and Wayland named, no runtime folder", "", "x11,wayland",
         "app: cannot start SDL: x11 not available"},
        {"Wayland and X11 named, no runtime folder", "", "wayland,x11",
         "app: cannot start SDL: x11 not available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto env = Env("");
        env.push_back(c.runtime.empty() ? "XDG_RUNTIME_DIR" : "XDG_RUNTIME_DIR=" + c.runtime);
        env.push_back(*c.driver ? std::string("SDL_VIDEODRIVER=") + c.driver : "SDL_VIDEODRIVER");
        ChildProcess game({QF_GAME_EXE}, env, (root / "cwd").string());
        const auto status = game.Wait(kDeadline);
        ASSERT_TRUE(status) << "still running with no display:\n" << game.text();
        EXPECT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 1);
        const std::string& said = game.text();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
    }
    ExpectNothingWritten();
}

// Where the Wayland library would find a display, the game still reaches for it (the socket
// here answers nothing, so the game is stopped once it has connected).
TEST_F(GameProcessTest, AWaylandDisplayWhereTheWaylandLibraryLooksIsStillReachedFor) {
    // A short folder of its own: a socket's path has room for 107 bytes.
    std::string shortDir = (fs::temp_directory_path() / "qf-wl-XXXXXX").string();
    ASSERT_NE(::mkdtemp(shortDir.data()), nullptr);
    const struct Removed {
        std::string dir;
        ~Removed() { fs::remove_all(dir); }
    } removed{shortDir};
    const std::string runtime = shortDir + "/runtime", own = shortDir + "/wl";
    fs::create_directories(runtime);
    const struct Case {
        const char* name;
        std::string socket;
        std::vector<std::string> env;
    } cases[] = {
        {"the default name in the runtime folder",
         runtime + "/wayland-0",
         {"XDG_RUNTIME_DIR=" + runtime}},
        {"a name in the runtime folder",
         runtime + "/wayland-qf",
         {"XDG_RUNTIME_DIR=" + runtime, "WAYLAND_DISPLAY=wayland-qf"}},
        {"a path of its own, with no runtime folder",
         own,
         {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY=" + own}},
        {"Wayland named, the default name in the runtime folder",
         runtime + "/wayland-0",
         {"XDG_RUNTIME_DIR=" + runtime, "SDL_VIDEODRIVER=wayland"}},
        {"X11 and Wayland named, a path of its own, with no runtime folder",
         own,
         {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY=" + own, "SDL_VIDEODRIVER=x11,wayland"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(server, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(c.socket.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, c.socket.c_str(), c.socket.size());
        ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(server, 1), 0);
        auto env = Env("");
        env.insert(env.end(), c.env.begin(), c.env.end());
        ChildProcess game({QF_GAME_EXE}, env, (root / "cwd").string());
        pollfd fds[2] = {{server, POLLIN, 0}, {game.endedFd(), POLLIN, 0}};
        ::poll(fds, game.endedFd() >= 0 ? 2 : 1, int(kDeadline.count()));
        EXPECT_TRUE(fds[0].revents & POLLIN) << "the game did not reach for the display:\n"
                                             << game.text();
        game.Signal(SIGKILL);
        game.Wait(kDeadline);
        ::close(server);
        fs::remove(c.socket);
    }
}

// The message bus library forks to start a session bus with dbus-launch only where it finds
// none; where it could start none either, the game says so before it tries.
TEST(SessionBus, UnreachableOnlyWhereTheLibraryWouldFindAndStartNone) {
    const fs::path dir = fs::temp_directory_path() / ("qf-bus-" + std::to_string(::getpid()));
    fs::create_directories(dir / "runtime");
    fs::create_directories(dir / "tools");
    const struct Removed {
        fs::path dir;
        ~Removed() { fs::remove_all(dir); }
    } removed{dir};
    const fs::path starter = dir / "tools" / "dbus-launch";
    { std::ofstream(starter) << "#!/bin/sh\n"; }
    const std::string runtime = (dir / "runtime").string(), tools = (dir / "tools").string();
    const bool starterInUsrBin = ::access("/usr/bin/dbus-launch", X_OK) == 0;
    const struct Case {
        const char* name;
        const char* address;
        bool busFile, starterRuns;
        std::string path;
        bool unreachable;
    } cases[] = {
        {"nothing anywhere", nullptr, false, false, "/nowhere", !starterInUsrBin},
        {"an empty address", "", false, false, "/nowhere", !starterInUsrBin},
        {"an address named", "unix:path=/run/bus", false, false, "/nowhere", false},
        {"a bus in the runtime folder", nullptr, true, false, "/nowhere", false},
        {"a starter on the path", nullptr, false, true, "/nowhere:" + tools, false},
        {"a starter that cannot run", nullptr, false, false, tools, !starterInUsrBin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "runtime" / "bus");
        if (c.busFile) std::ofstream(dir / "runtime" / "bus") << "";
        fs::permissions(starter, c.starterRuns ? fs::perms::owner_all : fs::perms::owner_read);
        EXPECT_EQ(
            engine::backend::SessionBusUnreachable(c.address, runtime.c_str(), c.path.c_str()),
            c.unreachable);
    }
}

// An interrupt or a termination while the game starts ends it the normal way, however early it
// comes. The signals are blocked across the start here, so that one sent before the game's own
// code runs waits for it rather than meeting the dynamic loader; the game takes it at once.
TEST_F(GameProcessTest, AClosingSignalDuringTheStartEndsTheGameWithStatusZero) {
    auto env = Env("");
    env.push_back("SDL_VIDEODRIVER=offscreen");  // named, so the game starts, invisible
    sigset_t closing, before;
    sigemptyset(&closing);
    sigaddset(&closing, SIGINT);
    sigaddset(&closing, SIGTERM);
    struct Run {
        std::unique_ptr<ChildProcess> game;
        int sig;
        bool atOnce;  // right after the fork, or once all have started and said nothing yet
    };
    // Several at once, so that the signals meet the start at different moments.
    std::vector<Run> runs;
    for (int round = 0; round < 3; ++round)
        for (int sig : {SIGINT, SIGTERM})
            for (bool atOnce : {true, false}) {
                ::pthread_sigmask(SIG_BLOCK, &closing, &before);
                auto game = std::make_unique<ChildProcess>(std::vector<std::string>{QF_GAME_EXE},
                                                           env, (root / "cwd").string());
                ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
                if (atOnce) game->Signal(sig);
                runs.push_back({std::move(game), sig, atOnce});
            }
    for (Run& r : runs) {
        if (r.atOnce) continue;
        EXPECT_EQ(r.game->text(), "");
        r.game->Signal(r.sig);
    }
    for (Run& r : runs) {
        SCOPED_TRACE(std::string(r.sig == SIGINT ? "SIGINT" : "SIGTERM") +
                     (r.atOnce ? " at once" : " a little later"));
        const auto status = r.game->Wait(kDeadline);
        ASSERT_TRUE(status) << "the game did not end:\n" << r.game->text();
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0) << r.game->text();
        EXPECT_EQ(r.game->text(), "");
    }
    ExpectNothingWritten();
}

// The title's page opener, in this process: a failure is one line with the address, said at
// once when there is no opener, and once, when it ends, of an opener that fails later; the
// caller never waits for it, and what ended is not left a zombie.
TEST_F(GameProcessTest, ThePageOpenerSaysOnceWhyThePageDidNotOpenAndKeepsNobodyWaiting) {
    // A stand-in for xdg-open: it tells its pid and address, then ends with `status` once let.
    struct Opener {
        fs::path dir;
        int told = -1, gate = -1;
    };
    auto makeOpener = [&](const std::string& name, int status) {
        Opener o{root / name};
        fs::create_directories(o.dir);
        EXPECT_EQ(::mkfifo((o.dir / "told").c_str(), 0600), 0);
        EXPECT_EQ(::mkfifo((o.dir / "gate").c_str(), 0600), 0);
        // Held open both ways, so that the opener's own opening of them never waits.
        o.told = ::open((o.dir / "told").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        o.gate = ::open((o.dir / "gate").c_str(), O_RDWR | O_CLOEXEC);
        std::ofstream(o.dir / "xdg-open")
            << "#!/bin/sh\nprintf '%s %s\\n' \"$$\" \"$1\" > '" << (o.dir / "told").string()
            << "'\nread go < '" << (o.dir / "gate").string() << "'\nexit " << status << "\n";
        fs::permissions(o.dir / "xdg-open", fs::perms::owner_all);
        return o;
    };
    // What the opener told: its pid and the address it was given.
    auto told = [](const Opener& o, pid_t& pid) {
        pollfd p{o.told, POLLIN, 0};
        if (::poll(&p, 1, int(kDeadline.count())) != 1) return std::string();
        char buf[256] = "";
        const ssize_t n = ::read(o.told, buf, sizeof buf - 1);
        std::istringstream line(std::string(buf, n > 0 ? size_t(n) : 0));
        std::string url;
        line >> pid >> url;
        return url;
    };
    const Opener fine = makeOpener("fine", 0), failing = makeOpener("failing", 3);
    fs::create_directories(root / "none");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";

    // This process's stderr, read through a pipe.
    int err[2];
    ASSERT_EQ(::pipe2(err, O_CLOEXEC | O_NONBLOCK), 0);
    const int saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    ::dup2(err[1], STDERR_FILENO);
    std::string said;
    auto read = [&](size_t lines) {
        const auto until = std::chrono::steady_clock::now() + kDeadline;
        char buf[1024];
        for (;;) {
            for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) said.append(buf, size_t(n));
            if (size_t(std::count(said.begin(), said.end(), '\n')) >= lines ||
                std::chrono::steady_clock::now() > until)
                return said;
            pollfd p{err[0], POLLIN, 0};
            ::poll(&p, 1, 1000);
        }
    };

    ::setenv("PATH", (root / "none").c_str(), 1);
    EXPECT_FALSE(engine::App::OpenURL("https://example.org/none"));
    EXPECT_EQ(read(0),
              "app: cannot open https://example.org/none in a browser (xdg-open is not "
              "installed); open it there by hand\n");
    said.clear();

    ::setenv("PATH", fine.dir.c_str(), 1);
    EXPECT_TRUE(engine::App::OpenURL("https://example.org/fine"));
    pid_t finePid = 0;
    EXPECT_EQ(told(fine, finePid), "https://example.org/fine");
    const int fineEnd = static_cast<int>(::syscall(SYS_pidfd_open, finePid, 0));
    EXPECT_EQ(::write(fine.gate, "go\n", 3), 3);
    if (fineEnd >= 0) {
        pollfd p{fineEnd, POLLIN, 0};
        ::poll(&p, 1, int(kDeadline.count()));
        ::close(fineEnd);
    }

    ::setenv("PATH", failing.dir.c_str(), 1);
    EXPECT_TRUE(engine::App::OpenURL("https://example.org/failing"));
    ::setenv("PATH", path.c_str(), 1);
    pid_t failingPid = 0;
    EXPECT_EQ(told(failing, failingPid), "https://example.org/failing");
    EXPECT_EQ(read(0), "") << "said before the opener ended";
    EXPECT_EQ(::write(failing.gate, "go\n", 3), 3);
    EXPECT_EQ(read(1),
              "app: cannot open https://example.org/failing in a browser (xdg-open found no "
              "browser); open it there by hand\n");
    errno = 0;
    EXPECT_EQ(::waitpid(failingPid, nullptr, WNOHANG), -1) << "left a zombie";
    EXPECT_EQ(errno, ECHILD);

    ::dup2(saved, STDERR_FILENO);
    for (int fd : {saved, err[0], err[1], fine.told, fine.gate, failing.told, failing.gate})
        ::close(fd);
}

TEST_F(GameProcessTest, DamagedArtIsNamedBeforeTheSplashAndTheGameDoesNotStart) {
    // The game next to a copy of its assets, two of them damaged.
    const fs::path bin = CopyOfTheGame();
    fs::remove(bin / "assets" / "homeInterfaceAtlasXml.xml");
    std::ofstream(bin / "assets" / "homeInterfaceAtlasXml.xml") << "<atlas><region name=";
    const std::string logo = (fs::path(QF_BUILD_DIR) / "assets" / "logo.png").string();
    std::string bytes;
    {
        std::ifstream in(logo, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    fs::remove(bin / "assets" / "logo.png");
    std::ofstream(bin / "assets" / "logo.png", std::ios::binary)
        << bytes.substr(0, bytes.size() / 2);

    // A named video driver is the user's choice: the game starts on it, invisible.
    auto env = Env("");
    env.push_back("SDL_VIDEODRIVER=offscreen");
    ChildProcess game({(bin / "quillfen").string()}, env, (root / "cwd").string());
    const auto status = game.Wait(kDeadline);
    ASSERT_TRUE(status) << game.text();
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_NE(WEXITSTATUS(*status), 0);
    const std::string& said = game.text();
    EXPECT_NE(said.find("homeInterfaceAtlasXml.xml (not a region descriptor)"), std::string::npos)
        << said;
    EXPECT_NE(said.find("logo.png (not whole"), std::string::npos) << said;
    EXPECT_NE(said.find("2 files"), std::string::npos) << said;
    EXPECT_NE(said.find("scripts/build"), std::string::npos) << said;
    ExpectNothingWritten();
}

#if QF_HAVE_X11
TEST_F(GameProcessTest, TheWindowClosesTheGameWithStatusZeroHoweverItGoes) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "no Xvfb to stand in for a display";
    struct Case {
        const char* name;
        // How the game is ended once its window is up; ours is the test's own connection, closed
        // (and emptied) by a case that takes the server away.
        void (*end)(Display*& ours, Window game, ChildProcess& server, ChildProcess& player);
        const char* said;  // a line the game must print, or nullptr
        // Sound through the machine's own drivers, present or not: the sound library says
        // nothing of its own on the terminal.
        bool machineAudio = false;
    };
    const Case cases[] = {
        {"the window closed",
         [](Display*& d, Window w, ChildProcess&, ChildProcess&) {
             XEvent e{};
             e.xclient.type = ClientMessage;
             e.xclient.window = w;
             e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
             e.xclient.format = 32;
             e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
             e.xclient.data.l[1] = CurrentTime;
             XSendEvent(d, w, False, NoEventMask, &e);
             XFlush(d);
         },
         nullptr, true},
        {"the display server gone",
         [](Display*& d, Window, ChildProcess& server, ChildProcess&) {
             XCloseDisplay(d);
             d = nullptr;
             server.Signal(SIGKILL);
         },
         "connection to the display was lost"},
        {"the window destroyed by another program",
         [](Display*& d, Window w, ChildProcess&, ChildProcess&) {
             XDestroyWindow(d, w);
             XFlush(d);
         },
         "window was destroyed from outside"},
        {"interrupted", [](Display*&, Window, ChildProcess&, ChildProcess& p) { p.Signal(SIGINT); },
         nullptr},
        {"terminated", [](Display*&, Window, ChildProcess&, ChildProcess& p) { p.Signal(SIGTERM); },
         nullptr},
        {"hung up", [](Display*&, Window, ChildProcess&, ChildProcess& p) { p.Signal(SIGHUP); },
         nullptr},
    };
    // A window gone before a message reaches it is no error of the test's.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XServer x("1280x800x24");
        ASSERT_FALSE(x.display().empty()) << x.process().text();
        ChildProcess& server = x.process();
        const std::string& display = x.display();

        // Watch the root before the game starts, so that its window's mapping is not missed.
        Display* ours = XOpenDisplay(display.c_str());
        ASSERT_NE(ours, nullptr);
        XSelectInput(ours, DefaultRootWindow(ours), SubstructureNotifyMask);
        XSync(ours, False);
        ChildProcess player({QF_GAME_EXE}, Env(display, c.machineAudio), (root / "cwd").string());
        // Every window mapped is pinged; the game's event loop answers on the root, so the
        // answer says the game is running (its first window may be replaced by the renderer's).
        const Atom protocols = XInternAtom(ours, "WM_PROTOCOLS", False);
        const Atom ping = XInternAtom(ours, "_NET_WM_PING", False);
        bool running = false;
        const auto until = std::chrono::steady_clock::now() + kDeadline;
        while (ours && !player.Ended() && std::chrono::steady_clock::now() < until) {
            while (ours && XPending(ours)) {
                XEvent e;
                XNextEvent(ours, &e);
                if (e.type == MapNotify) {
                    XEvent q{};
                    q.xclient.type = ClientMessage;
                    q.xclient.window = e.xmap.window;
                    q.xclient.message_type = protocols;
                    q.xclient.format = 32;
                    q.xclient.data.l[0] = long(ping);
                    q.xclient.data.l[2] = long(e.xmap.window);
                    XSendEvent(ours, e.xmap.window, False, NoEventMask, &q);
                    XFlush(ours);
                } else if (e.type == ClientMessage && !running &&
                           e.xclient.message_type == protocols &&
                           Atom(e.xclient.data.l[0]) == ping) {
                    running = true;
                    c.end(ours, Window(e.xclient.data.l[2]), server, player);
                }
            }
            if (!ours) break;
            pollfd p[2] = {{ConnectionNumber(ours), POLLIN, 0}, {player.endedFd(), POLLIN, 0}};
            ::poll(p, player.endedFd() >= 0 ? 2 : 1, 1000);
        }
        if (ours) XCloseDisplay(ours);
        ASSERT_TRUE(running) << "the game's window never answered:\n" << player.text();
        const auto status = player.Wait(kDeadline);
        ASSERT_TRUE(status) << "the game did not end:\n" << player.text();
        EXPECT_TRUE(WIFEXITED(*status)) << player.text();
        EXPECT_EQ(WEXITSTATUS(*status), 0) << player.text();
        if (c.said) {
            EXPECT_NE(player.text().find(c.said), std::string::npos) << player.text();
        }
        EXPECT_EQ(player.text().find("XIO"), std::string::npos) << player.text();
        EXPECT_EQ(player.text().find("X Error"), std::string::npos) << player.text();
        EXPECT_EQ(player.text().find("ALSA lib"), std::string::npos) << player.text();
        // Of the closing, one line of ours at most (a machine without sound says so apart).
        std::istringstream lines(player.text());
        int closingLines = 0;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("audio: ", 0) != 0) ++closingLines;
        EXPECT_LE(closingLines, c.said ? 1 : 0) << player.text();
        ExpectNothingWritten();
    }
}
#endif

#if QF_HAVE_X11
namespace {

constexpr int kStageW = 960, kStageH = 640;
// Not the stage's shape: full screen has bars left and right.
constexpr Place kScreen{0, 0, 1600, 1000};
// Where SDL puts the first window without a window manager: the screen's middle.
constexpr Place kCentred{320, 180, kStageW, kStageH};
// START's green, and VISIT US!'s purple, on the stage.
constexpr int kStartX = 600, kStartY = 380, kVisitX = 915, kVisitY = 600;

bool Green(uint32_t c) {
    const int r = int(c >> 16 & 0xff), g = int(c >> 8 & 0xff), b = int(c & 0xff);
    return g > r + 60 && g > b + 60;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > tolerance) return false;
    return true;
}

// The stage's pixels as a window of its own size showed them.
struct StagePicture {
    std::vector<uint32_t> argb;
    uint32_t At(int x, int y) const { return argb[size_t(y) * kStageW + size_t(x)]; }
};

// What the screen shows of the window at `place`: "" when the whole title picture is there,
// scaled to fit with black bars around, START where the stage has it (and, given the picture a
// window of the stage's size showed, that picture); else what is wrong.
std::string PictureFault(const ScreenPicture& screen, const Place& place,
                         const StagePicture* before) {
    const engine::Viewport v = engine::App::FitStage(place.w, place.h, kStageW, kStageH);
    const auto onScreen = [&](double sx, double sy) {
        return screen.At(place.x + v.x + int((sx + 0.5) * v.scale),
                         place.y + v.y + int((sy + 0.5) * v.scale));
    };
    // Each bar's middle row and column, where there are bars.
    const int right = place.w - v.x - v.w, bottom = place.h - v.y - v.h;
    const struct {
        int x, y;
    } bars[] = {{v.x / 2, place.h / 2},
                {v.x + v.w + right / 2, place.h / 2},
                {place.w / 2, v.y / 2},
                {place.w / 2, v.y + v.h + bottom / 2}};
    const bool hasBar[] = {v.x > 0, right > 0, v.y > 0, bottom > 0};
    for (int i = 0; i < 4; ++i)
        if (hasBar[i] && screen.At(place.x + bars[i].x, place.y + bars[i].y) != 0)
            return "no black bar at " + std::to_string(bars[i].x) + "," + std::to_string(bars[i].y);
    if (!Green(onScreen(kStartX, kStartY))) return "START is not where the stage has it";
    if (!before) return "";
    for (auto [x, y] : {std::pair{kStartX, kStartY}, {kVisitX, kVisitY}})
        if (!Near(onScreen(x, y), before->At(x, y) & 0xffffff, 40))
            return "the stage's " + std::to_string(x) + "," + std::to_string(y) +
                   " is not as the window of the stage's size showed it";
    // Over the whole stage, but for what moves (the aliens wave, stars twinkle) and the
    // smoothing of edges by the scale.
    int same = 0, all = 0;
    for (int y = 20; y < kStageH; y += 40)
        for (int x = 20; x < kStageW; x += 40, ++all)
            same += Near(onScreen(x, y), before->At(x, y) & 0xffffff, 40);
    if (same * 10 < all * 9)
        return std::to_string(all - same) + " of " + std::to_string(all) +
               " points of the stage are not as the window of the stage's size showed them";
    return "";
}

}  // namespace

// Full screen on a display server with no window manager (a kiosk, a bare X session), on both
// renderers and from the start, and under a window manager: F11, Alt+Enter and --fullscreen make
// the window cover the screen with the whole picture, bars where the shapes differ; F11 again
// puts it back at its size and place, the picture whole; a click lands on START where it is
// drawn. What is checked is the server's: the window's place and the screen's pixels.
TEST_F(GameProcessTest, FullScreenCoversTheScreenWithTheWholePictureAndComesBackAsItWas) {
#if !QF_HAVE_XTEST
    GTEST_SKIP() << "built without the X test extension's library (libxtst-dev)";
#else
    if (!OnPath("Xvfb")) GTEST_SKIP() << "no Xvfb to stand in for a display";
    struct Case {
        const char* name;
        const char* renderer = "software";
        bool fromStart = false;  // --fullscreen
        bool manager = false;    // under openbox
        bool resized = false;    // moved and sized by another program before full screen
        bool claimed = false;    // a window manager's mark on the root, and none that does anything
    };
    std::vector<Case> cases = {
        {.name = "no window manager", .resized = true},
        {.name = "no window manager, GPU", .renderer = "gpu"},
        {.name = "no window manager, --fullscreen", .fromStart = true},
        {.name = "a window manager that says it makes full screen and does not, GPU",
         .renderer = "gpu",
         .claimed = true},
    };
    if (OnPath("openbox")) {
        cases.push_back({.name = "under a window manager", .manager = true, .resized = true});
        cases.push_back({.name = "under a window manager, GPU, --fullscreen",
                         .renderer = "gpu",
                         .fromStart = true,
                         .manager = true});
    }
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window between two looks
    struct Run {
        Case c;
        std::unique_ptr<XServer> server;
        Display* d = nullptr;
        std::unique_ptr<ChildProcess> manager, game;
    };
    // All start at once, so that their splashes pass together.
    std::vector<Run> runs;
    const std::string screen = std::to_string(kScreen.w) + "x" + std::to_string(kScreen.h) + "x24";
    for (const Case& c : cases) {
        Run r{c, std::make_unique<XServer>(screen), nullptr, nullptr, nullptr};
        ASSERT_FALSE(r.server->display().empty()) << r.server->process().text();
        r.d = XOpenDisplay(r.server->display().c_str());
        ASSERT_NE(r.d, nullptr);
        auto env = Env(r.server->display());
        env.push_back(std::string("QUILLFEN_RENDERER=") + c.renderer);
        if (c.manager) {
            fs::create_directories(root / "home");
            r.manager = std::make_unique<ChildProcess>(
                std::vector<std::string>{"openbox"},
                std::vector<std::string>{"DISPLAY=" + r.server->display(),
                                         "HOME=" + (root / "home").string()});
            // Once it says so on the root, windows are its own.
            const auto until = std::chrono::steady_clock::now() + kDeadline;
            while (!WindowManagerMark(r.d) && !r.manager->Ended() &&
                   std::chrono::steady_clock::now() < until) {
                pollfd p{r.manager->endedFd(), POLLIN, 0};
                ::poll(&p, 1, 20);
            }
            ASSERT_FALSE(r.manager->Ended()) << r.manager->text();
        }
        if (c.claimed) ClaimFullScreen(r.d);
        std::vector<std::string> argv = {QF_GAME_EXE};
        if (c.fromStart) argv.push_back("--fullscreen");
        // The keyboard goes where the pointer is, where no window manager gives the focus.
        MovePointer(r.d, kScreen.w / 2, kScreen.h / 2);
        r.game = std::make_unique<ChildProcess>(argv, env, (root / "cwd").string());
        runs.push_back(std::move(r));
    }

    for (Run& r : runs) {
        SCOPED_TRACE(r.c.name);
        Display* d = r.d;
        Window window = 0;
        std::optional<Place> place;
        std::string fault;
        // Looks again, as long as the game runs and at most the deadline, until it is so.
        const auto until = [&](const auto& done) {
            const auto end = std::chrono::steady_clock::now() + kDeadline;
            while (!r.game->Ended() && std::chrono::steady_clock::now() < end) {
                if (done()) return true;
                pollfd p{r.game->endedFd(), POLLIN, 0};
                ::poll(&p, 1, 50);
            }
            return false;
        };
        // The window at `want` (anywhere when not given; only of its size where sizeOnly)
        // showing the whole picture.
        const auto shows = [&](std::optional<Place> want, const StagePicture* before,
                               bool sizeOnly = false) {
            return until([&] {
                if (!window) window = FindWindowNamed(d, DefaultRootWindow(d), "Quillfen");
                place = PlaceOf(d, window);
                if (want && sizeOnly && place) want->x = place->x, want->y = place->y;
                if (!place) {
                    fault = "no window shown";
                } else if (want && *place != *want) {
                    fault = "the window is at " + Describe(*place);
                } else {
                    fault = PictureFault(ScreenPicture(d), *place, before);
                }
                return fault.empty();
            });
        };
        const auto picture = [&] {
            ScreenPicture screen(d);
            StagePicture p;
            for (int y = 0; y < kStageH; ++y)
                for (int x = 0; x < kStageW; ++x)
                    p.argb.push_back(screen.At(place->x + x, place->y + y));
            return p;
        };
        std::optional<Place> windowed;
        if (r.c.fromStart) {
            ASSERT_TRUE(shows(kScreen, nullptr)) << fault << "\n" << r.game->text();
            PressKey(d, XK_F11);
            ASSERT_TRUE(shows(kCentred, nullptr, r.c.manager)) << "F11 out: " << fault;
            windowed = place;
        } else {
            // Where no window manager places it, SDL does: in the middle.
            ASSERT_TRUE(shows(r.c.manager ? std::nullopt : std::optional(kCentred), nullptr))
                << fault << "\n"
                << r.game->text();
            windowed = place;
            EXPECT_EQ(windowed->w, kStageW);
            EXPECT_EQ(windowed->h, kStageH);
        }
        const StagePicture before = picture();
        if (r.c.resized) {
            // A window manager puts its frame's corner there, the window's own a little in.
            const Place asked{100, 60, 1200, 700};
            XMoveResizeWindow(d, window, asked.x, asked.y, unsigned(asked.w), unsigned(asked.h));
            XFlush(d);
            ASSERT_TRUE(shows(asked, &before, r.c.manager)) << "resized: " << fault;
            windowed = place;
        }
        const struct {
            const char* what;
            KeySym key, modifier;
            std::optional<Place> at;
        } steps[] = {{"F11 in", XK_F11, NoSymbol, kScreen},
                     {"F11 out", XK_F11, NoSymbol, windowed},
                     {"Alt+Enter in", XK_Return, XK_Alt_L, kScreen}};
        bool whole = true;
        for (const auto& step : steps) {
            PressKey(d, step.key, step.modifier);
            whole = shows(step.at, &before);
            if (!whole) {
                ADD_FAILURE() << step.what << ": " << fault;
                break;
            }
        }
        if (whole) {
            // START where it is drawn takes the game on to the next screen.
            const engine::Viewport v =
                engine::App::FitStage(kScreen.w, kScreen.h, kStageW, kStageH);
            const int x = v.x + int(kStartX * v.scale), y = v.y + int(kStartY * v.scale);
            ClickAt(d, x, y);
            EXPECT_TRUE(until([&] { return !Green(ScreenPicture(d).At(x, y)); }))
                << "START did not take the click";
        }
        r.game->Signal(SIGTERM);
        const auto status = r.game->Wait(kDeadline);
        ASSERT_TRUE(status) << "the game did not end:\n" << r.game->text();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << r.game->text();
        EXPECT_EQ(r.game->text().find("X Error"), std::string::npos) << r.game->text();
    }
    for (Run& r : runs) {
        if (r.manager) {
            r.manager->Signal(SIGTERM);
            r.manager->Wait(kDeadline);
        }
        XCloseDisplay(r.d);
    }
#endif
}
#endif
