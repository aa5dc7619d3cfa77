#include "gObject/Spaceship.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/Juggler.h"

namespace {

constexpr std::string_view kHitFrames = "expr_6_";
constexpr std::string_view kDestroyFrames = "expr_1_";
constexpr double kShipFps = 10;
constexpr double kHitFps = 20;
constexpr double kFadeStep = 0.1;

// Tilt speed, hit points and collision rectangle (design canvas; offsets from the ship's
// position to the rectangle's left and top edges) of every ship.
struct ShipRow {
    std::string_view name;
    std::string_view atlas;
    int32_t speed, hp;
    double w, h, x, y;
};

constexpr std::array<ShipRow, 9> kShips{{
    {"ship_lv1_s1", ResTexture::shipS1SpriteName, 23, 5, 90, 60, -40, -31},
    {"ship_lv1_m1", ResTexture::shipM1SpriteName, 18, 10, 116, 59, -57, -30},
    {"ship_lv1_b1", ResTexture::shipB1SpriteName, 14, 15, 167, 79, -68, -40},
    {"ship_lv1_s2", ResTexture::shipS2SpriteName, 27, 10, 100, 50, -47, -26},
    {"ship_lv1_m2", ResTexture::shipM2SpriteName, 23, 17, 114, 60, -45, -30},
    {"ship_lv1_b2", ResTexture::shipB2SpriteName, 18, 30, 140, 120, -60, -60},
    {"ship_lv1_s3", ResTexture::shipS3SpriteName, 37, 15, 100, 45, -46, -23},
    {"ship_lv1_m3", ResTexture::shipM3SpriteName, 32, 25, 105, 55, -57, -27},
    {"ship_lv1_b3", ResTexture::shipB3SpriteName, 25, 35, 170, 60, -76, -30},
}};

engine::Held<engine::MovieClip> MakeClip(const engine::TextureAtlas* atlas,
                                         const std::string& prefix, double fps) {
    std::vector<engine::Texture> frames;
    if (atlas) frames = atlas->GetTextures(prefix);
    auto clip = engine::Held<engine::MovieClip>::Make(std::move(frames), fps);
    clip->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    return clip;
}

// Centred on the ship, each offset rounded up to a whole pixel, then nudged by (dx, dy).
void PlaceCentred(engine::MovieClip& clip, double dx, double dy) {
    clip.SetPosition(std::ceil(-clip.width() / 2) + dx, std::ceil(-clip.height() / 2) + dy);
}

}  // namespace

Spaceship::Spaceship() = default;

Spaceship::~Spaceship() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
}

void Spaceship::CreateSpaceShipClip(const std::string& shipName) {
    _gone = false;
    isDestroyed = false;
    built = true;
    auto hitAtlas = ResTexture::GetAtlas(ResTexture::shipHitSpriteName);
    destroyedClip = MakeClip(hitAtlas.get(), std::string(kDestroyFrames), kHitFps);
    destroyedClip->SetLoop(false);

    const ShipRow* row = nullptr;
    for (const ShipRow& r : kShips)
        if (r.name == shipName) row = &r;
    std::shared_ptr<engine::TextureAtlas> shipAtlas;
    if (row) {
        atlasName = std::string(row->atlas);
        shipAtlas = ResTexture::GetAtlas(atlasName);
        _spaceshipSpeed = row->speed;
        _spaceshipHP = row->hp;
        boundsX = row->x * Quillfen::myScaleX;
        boundsY = row->y * Quillfen::myScaleY;
        bounds.width = row->w * Quillfen::myScaleX;
        bounds.height = row->h * Quillfen::myScaleY;
    }
    spaceshipClip = MakeClip(shipAtlas.get(), shipName + "_", kShipFps);
    PlaceCentred(*spaceshipClip, 1, 1);
    PlaceCentred(*destroyedClip, 0, 0);

    engine::Juggler::Shared().Add(*spaceshipClip);
    engine::Juggler::Shared().Add(*destroyedClip);
    destroyedClip->Stop();
    spaceshipClip.AddTo(*this);

    hitExplodeClip = MakeClip(hitAtlas.get(), std::string(kHitFrames), kHitFps);
    PlaceCentred(*hitExplodeClip, 0, 1);
    hitExplodeClip->SetVisible(false);
    hitExplodeClip->SetLoop(false);
    engine::Juggler::Shared().Add(*hitExplodeClip);
    hitExplodeClip->Stop();
    hitExplodeClip.AddTo(*this);
}

void Spaceship::HitExplode() {
    // A destroyed ship takes no more hits: no second crash over the destruction.
    if (isDestroyed) return;
    ResSound::PlaySE("SE_Crash");
    if (engine::MovieClip* hit = hitExplodeClip.get()) {
        hit->SetVisible(true);
        // Playing while it plays changes nothing, so a second hit lets it run on.
        hit->Play();
    }
}

void Spaceship::ExplodeEnd() {
    if (engine::MovieClip* hit = hitExplodeClip.get()) {
        hit->Stop();
        hit->SetVisible(false);
    }
}

void Spaceship::Destroyed() {
    if (isDestroyed || !destroyedClip) return;
    isDestroyed = true;
    destroyedClip.AddTo(*this);
    destroyedClip->Play();
    if (spaceshipClip) spaceshipClip->SetVisible(false);
    if (hitExplodeClip) hitExplodeClip->SetVisible(false);
    ResSound::PlaySE("SE_Elimination");
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event& e) { onEnterFrame(e); });
}

void Spaceship::onEnterFrame(engine::Event&) {
    engine::MovieClip* boom = destroyedClip.get();
    if (boom && boom->isComplete()) boom->SetAlpha(boom->alpha() - kFadeStep);
    if (!boom || boom->alpha() <= 0) {
        RemoveEventListener(engine::Event::ENTER_FRAME, this);
        _gone = true;
    }
}

const engine::Rect& Spaceship::myBounds() const {
    bounds.x = x() + boundsX;
    bounds.y = y() + boundsY;
    return bounds;
}

bool Spaceship::Completed() const {
    const engine::MovieClip* hit = hitExplodeClip.get();
    return hit && hit->isComplete();
}

void Spaceship::CleanUp() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    for (auto* clip : {&spaceshipClip, &hitExplodeClip, &destroyedClip})
        if (engine::MovieClip* c = clip->get()) engine::Juggler::Shared().Remove(*c);
    spaceshipClip.Reset();
    hitExplodeClip.Reset();
    destroyedClip.Reset();
    if (!built) return;
    if (!atlasName.empty()) ResTexture::CleanAtlas(atlasName);
    ResTexture::CleanAtlas(ResTexture::shipHitSpriteName);
}
