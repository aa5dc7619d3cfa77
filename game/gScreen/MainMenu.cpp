/*
 * Shows the title and turns its two buttons into a change of screen or an opened page. The
 * constructor makes the clips and buttons from one atlas and puts both clips on the shared
 * juggler; AddScreen attaches the pieces to a hidden screen, adds the listeners and starts the
 * timer that calls Show. From then on a frame event may play a random effect, and a TRIGGERED
 * event goes by its target to the start or the logo branch. CleanUp stops the timer, the listeners
 * and the clips before it disposes of the children and releases the atlas.
 */
#include "MainMenu.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "AssetNames.h"
#include "MakerPage.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Juggler.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "gEvents/NavigationEvent.h"
#include "gObject/GameBackground.h"

namespace {
// Top-left corners on the design canvas.
constexpr engine::Point kClip1{20, 300};
constexpr engine::Point kClip2{230, 272};
constexpr engine::Point kStart{560, 296};
constexpr engine::Point kLogo{770, 540};
constexpr int kDraws = 130;

// Makes the page's path absolute; if that fails, the path is used as the assets folder gives it.
// lexically_normal folds "." and ".." as text, without asking the disk.
std::string OwnPagePath() {
    const std::filesystem::path page = engine::Assets::PathOf(std::string(MainMenu::kOwnPage));
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(page, ec);
    return (ec ? page : whole).lexically_normal().string();
}

// Why the page at path cannot be opened; "" when it can be read.
std::string PageProblem(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) return ec.message();
    // status follows symbolic links, so a link to a file passes, while a directory is refused here
    // even though status succeeds.
    if (!std::filesystem::is_regular_file(status)) return "not a regular file";
    // errno is read at once, before another call can replace it.
    if (::access(path.c_str(), R_OK) != 0) return std::strerror(errno);
    return "";
}
}  // namespace

std::function<void(const std::string&)> MainMenu::pageOpener = [](const std::string& url) {
    engine::App::OpenURL(url);
};

std::string_view MainMenu::EffectFor(int r) {
    switch (r) {
        case 1:
            return AssetNames::effects::SE_Laser;
        // The bullet's own effect.
        case 2:
            return AssetNames::effects::SE_Gun;
        case 3:
            return AssetNames::effects::SE_Saved;
        case 4:
            return AssetNames::effects::SE_Crash;
        case 5:
            return AssetNames::effects::SE_Shield;
        case 6:
            return AssetNames::effects::SE_Explosion;
        default:
            return {};
    }
}

std::string MainMenu::MakerPage(std::string_view setting) {
    return setting.empty() ? FileUrl(OwnPagePath()) : std::string(setting);
}

std::string MainMenu::FileUrl(const std::string& absolutePath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // The unsigned type matters: a byte above 127 held in a signed char would give a negative
    // index into kHex below.
    for (const unsigned char c : absolutePath) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') ||
                          std::string_view("-._~/").find(char(c)) != std::string_view::npos;
        if (kept) {
            url += char(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

MainMenu::MainMenu()
    : ScaleX(Quillfen::myScaleX),
      ScaleY(Quillfen::myScaleY),
      interfaceSpriteName(ResTexture::homeUISpriteName) {
    menuBG = engine::Held<GameBackground>::Make(-1);
    menuBG->AddNormalBG();
    auto atlas = ResTexture::GetAtlas(interfaceSpriteName);
    // Positions are scaled along with the sizes: kClip2 at x 230 lands on 460 when ScaleX is 2.
    // The juggler is shared, so CleanUp has to take each clip off it again.
    auto clip = [&](std::string_view prefix, engine::Point at) {
        auto c = engine::Held<engine::MovieClip>::Make(atlas->GetTextures(prefix), kClipFps);
        c->SetFps(kClipFps);
        c->SetScale(ScaleX, ScaleY);
        c->SetPosition(at.x * ScaleX, at.y * ScaleY);
        engine::Juggler::Shared().Add(*c);
        return c;
    };
    mainClip1 = clip(AssetNames::homeInterface::inter_front_ani_aliB_, kClip1);
    mainClip2 = clip(AssetNames::homeInterface::inter_front_ani_aliG_, kClip2);
    auto button = [&](std::string_view region, engine::Point at) {
        engine::Texture t = atlas->GetTexture(region);
        auto b = engine::Held<engine::Button>::Make(t, "", t);
        b->SetScale(ScaleX, ScaleY);
        b->SetPosition(at.x * ScaleX, at.y * ScaleY);
        return b;
    };
    startBt = button(AssetNames::homeInterface::inter_front_btn_start_001, kStart);
    logoBt = button(AssetNames::homeInterface::inter_front_btn_logo_001, kLogo);
}

MainMenu::~MainMenu() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    RemoveEventListener(engine::Event::TRIGGERED, this);
}

void MainMenu::AddScreen() {
    SetVisible(false);
    menuBG.AddTo(*this);
    mainClip1.AddTo(*this);
    mainClip2.AddTo(*this);
    startBt.AddTo(*this);
    logoBt.AddTo(*this);
    AddEventListener(engine::Event::TRIGGERED, this, [this](engine::Event& e) { onTriggered(e); });
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event& e) { onEnterFrame(e); });
    showTimer.Start(kShowMs, [this] { Show(); });
}

void MainMenu::Show() {
    SetVisible(true);
}

void MainMenu::onEnterFrame(engine::Event&) {
    // Values 1 to 6 of the 130 possible play something, so an effect comes about once in 22 frames
    // on average.
    const int r = engine::ToInt32(engine::Random::Next() * kDraws);
    if (std::string_view effect = EffectFor(r); !effect.empty()) ResSound::PlaySE(effect);
}

void MainMenu::onTriggered(engine::Event& e) {
    ResSound::PlaySE(AssetNames::effects::SE_Btn);
    if (e.target() == startBt.get()) {
        ResTexture::inUse = false;
        RemoveEventListener(engine::Event::ENTER_FRAME, this);
        SetVisible(false);
        // Last: Game takes the title down inside the dispatch.
        NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, gs.START_GAME(), true);
        DispatchEvent(nav);
    } else if (e.target() == logoBt.get()) {
        OpenMakerPage();
    }
}

// A missing page is said rather than handed to a browser that could only say it is not found.
void MainMenu::OpenMakerPage() {
    // Only the game's own page is checked on disk; an address given by the build goes to
    // pageOpener unchanged.
    if (kMakerPageSetting.empty()) {
        const std::string path = OwnPagePath();
        if (const std::string problem = PageProblem(path); !problem.empty()) {
            std::fprintf(stderr,
                         "title: the game's page %s cannot be opened (%s); building the game "
                         "writes it again\n",
                         path.c_str(), problem.c_str());
            return;
        }
    }
    // An empty std::function would throw when called, so with no opener set the press does nothing
    // more.
    if (pageOpener) pageOpener(MakerPage(kMakerPageSetting));
}

// The animations, the background and the buttons go with the screen.
void MainMenu::CleanUp() {
    // Cancelled first, so that Show cannot run on a screen already taken down.
    showTimer.Cancel();
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    RemoveEventListener(engine::Event::TRIGGERED, this);
    // The juggler has to let go of the clips before they are disposed of below.
    for (auto* c : {mainClip1.get(), mainClip2.get()})
        if (c) engine::Juggler::Shared().Remove(*c);
    if (menuBG) menuBG->CleanUp();
    RemoveAndDisposeChildren();
    // Released only after the children that draw from it are gone.
    ResTexture::CleanAtlas(interfaceSpriteName);
    engine::App::ReclaimMemory();
}
