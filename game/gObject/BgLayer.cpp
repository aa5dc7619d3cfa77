/*
 * Turns a code into background pictures: the code picks the title, strip, planet or tint branch
 * once, on the first frame event, or sooner if AddRandom is called. Build and TextureNames read
 * the code through the same helpers, so the names that CleanUp releases match the ones that were
 * loaded. The flags _built and cleaned let building happen at most once and not after clean-up.
 * The tint is made by the build but stays off the display until AddRandom.
 */
#include "BgLayer.h"

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResTexture.h"
#include "engine/Event.h"

namespace {

constexpr int kTitle = -1;
constexpr int kTint = -100;
// FD5754 at a quarter opacity.
constexpr uint32_t kTintColor = 0x40FD5754;

struct Spot {
    double x, y;
};
// Design-canvas places of Planet2 .. Planet5, by universe.
constexpr Spot kPlanetSpots[4][4] = {
    {{1096, 45}, {66, 45}, {292, 364}, {802, 225}},
    {{1198, 94}, {76, 39}, {1615, 400}, {273, 368}},
    {{211, 94}, {48, 0}, {1562, 18}, {975, 112}},
    {{779, 175}, {1375, 21}, {34, 251}, {14, 21}},
};

bool IsStrip(int code) {
    return code >= 101 && code <= 120;
}
// Five codes share a strip: 101 to 105 give universe 1, and 120 gives 19 / 5 + 1 = 4.
int StripUniverse(int code) {
    return (code - 101) / 5 + 1;
}
// Multiples of 5 are left out, which keeps code / 5 + 1 in PlanetUniverse right: 4 gives 1, 6
// gives 2, 19 gives 4.
bool IsPlanets(int code) {
    return code >= 1 && code <= 19 && code % 5 != 0;
}
int PlanetUniverse(int code) {
    return code / 5 + 1;
}

namespace pictures = AssetNames::pictures;

std::string FirstStrip(int u) {
    return std::string(pictures::firstStrips[u - 1]);
}
std::string SecondStrip(int u) {
    return std::string(pictures::secondStrips[u - 1]);
}
std::string Planet(int u, int k) {
    return std::string(pictures::universePlanets[u - 1][k - 2]);
}

}  // namespace

BgLayer::BgLayer(int code) : _code(code) {
    AddEventListener(engine::Event::ENTER_FRAME, this, [this](engine::Event&) { onEnterFrame(); });
}

BgLayer::~BgLayer() = default;

std::vector<std::string> BgLayer::TextureNames(int code) {
    if (code == kTitle) return {std::string(pictures::mainMenuBG)};
    if (IsStrip(code)) {
        int u = StripUniverse(code);
        return {FirstStrip(u), SecondStrip(u)};
    }
    if (IsPlanets(code)) {
        int u = PlanetUniverse(code);
        return {Planet(u, 2), Planet(u, 3), Planet(u, 4), Planet(u, 5)};
    }
    return {};
}

// Built once the layer is on stage, so a background made during set-up loads nothing early.
void BgLayer::onEnterFrame() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    Build();
}

void BgLayer::Build() {
    if (_built || cleaned) return;
    _built = true;
    if (_code == kTitle) {
        AddPicture(std::string(pictures::mainMenuBG));
    } else if (IsStrip(_code)) {
        BuildStrip(StripUniverse(_code));
    } else if (IsPlanets(_code)) {
        int u = PlanetUniverse(_code);
        // Position within the universe: code 7 is universe 2, position 2, so planets 3, 4 and 5
        // show.
        BuildPlanets(u, _code - 5 * (u - 1));
    } else if (_code == kTint) {
        BuildTint();
    }
}

// Fills the next of the four slots in pics; a planet build uses all four, so a fifth picture would
// need a larger array.
engine::Image& BgLayer::AddPicture(const std::string& name) {
    auto& held = pics[picCount++];
    held = engine::Held<engine::Image>::Make(ResTexture::GetTexture(name));
    held->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    return held.AddTo(*this);
}

void BgLayer::BuildStrip(int u) {
    engine::Image& first = AddPicture(FirstStrip(u));
    // The height includes the scale set in AddPicture, so the strip rests on the bottom edge of
    // the screen.
    first.SetPosition(0, Quillfen::screenHeight - first.height());
    engine::Image& second = AddPicture(SecondStrip(u));
    // At its own width, not the first's: seamless only because both are one screen wide.
    second.SetPosition(second.width(), first.y());
    engine::Image& third = AddPicture(FirstStrip(u));
    third.SetPosition(2 * first.width(), first.y());
}

void BgLayer::BuildPlanets(int u, int position) {
    for (int k = 2; k <= 5; ++k) {
        engine::Image& pic = AddPicture(Planet(u, k));
        const Spot& at = kPlanetSpots[u - 1][k - 2];
        pic.SetPosition(at.x * Quillfen::myScaleX, at.y * Quillfen::myScaleY);
        // Only the planets still ahead show; the others still count in the layer's width.
        pic.SetVisible(position < k);
    }
}

void BgLayer::BuildTint() {
    tintTexture =
        engine::Texture::FromColor(Quillfen::screenWidth, Quillfen::screenHeight, kTintColor);
    _tint = engine::Held<engine::Image>::Make(tintTexture);
}

// Builds first, so the tint can show before any frame has passed; for other codes _tint is empty
// and nothing is added.
void BgLayer::AddRandom() {
    Build();
    if (_tint) _tint.AddTo(*this);
}

// _built stays true, so a later AddRandom does not make the tint again.
void BgLayer::CleanRandom() {
    _tint.Reset();
    tintTexture = engine::Texture{};
}

std::vector<engine::Image*> BgLayer::pictures() const {
    std::vector<engine::Image*> out;
    for (int i = 0; i < picCount; ++i) out.push_back(pics[i].get());
    return out;
}

void BgLayer::CleanUp() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    CleanRandom();
    RemoveAndDisposeChildren();
    // Only names this layer asked for: an unbuilt layer must not drop another holder's entry.
    if (_built && !cleaned)
        for (const std::string& name : TextureNames(_code)) ResTexture::CleanTexture(name);
    cleaned = true;
}
