/*
 * Builds the three clips of a ship chosen by name, places them around the object's origin and lets
 * the shared juggler run them. CreateSpaceShipClip comes first; after it HitExplode, Completed and
 * ExplodeEnd form a cycle that can repeat, while Destroyed works once per build and leaves the
 * rest to a frame listener that fades the blast and raises gone(). The hit points are a starting
 * figure that no method here lowers. CleanUp takes the clips off the juggler and releases the
 * atlases.
 */
#include "gObject/Spaceship.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/Juggler.h"

namespace {

constexpr double kShipFps = 10;
constexpr double kHitFps = 20;
constexpr double kFadeStep = 0.1;

// Tilt speed, hit points and collision rectangle (design canvas; offsets from the ship's
// position to the rectangle's left and top edges) of every ship.
struct ShipRow {
    std::string_view name;
    int32_t speed, hp;
    double w, h, x, y;
};

constexpr std::array<ShipRow, 9> kShips{{
    {AssetNames::ShipOf(0, 1).shipName, 23, 5, 90, 60, -40, -31},
    {AssetNames::ShipOf(1, 1).shipName, 18, 10, 116, 59, -57, -30},
    {AssetNames::ShipOf(2, 1).shipName, 14, 15, 167, 79, -68, -40},
    {AssetNames::ShipOf(0, 2).shipName, 27, 10, 100, 50, -47, -26},
    {AssetNames::ShipOf(1, 2).shipName, 23, 17, 114, 60, -45, -30},
    {AssetNames::ShipOf(2, 2).shipName, 18, 30, 140, 120, -60, -60},
    {AssetNames::ShipOf(0, 3).shipName, 37, 15, 100, 45, -46, -23},
    {AssetNames::ShipOf(1, 3).shipName, 32, 25, 105, 55, -57, -27},
    {AssetNames::ShipOf(2, 3).shipName, 25, 35, 170, 60, -76, -30},
}};

// A null atlas gives a clip without frames, so an unknown ship name still leaves a clip for the
// other methods to work on.
engine::Held<engine::MovieClip> MakeClip(const engine::TextureAtlas* atlas, std::string_view prefix,
                                         double fps) {
    std::vector<engine::Texture> frames;
    if (atlas) frames = atlas->GetTextures(prefix);
    auto clip = engine::Held<engine::MovieClip>::Make(std::move(frames), fps);
    clip->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    return clip;
}

// Centred on the ship, each offset rounded up to a whole pixel, then nudged by (dx, dy).
void PlaceCentred(engine::MovieClip& clip, double dx, double dy) {
    // The size already includes the scale set in MakeClip. A clip 101 wide gives ceil(-50.5) =
    // -50, and a nudge of 1 makes it -49.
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
    auto hitAtlas = ResTexture::GetAtlas(AssetNames::shipHit::atlas);
    destroyedClip = MakeClip(hitAtlas.get(), AssetNames::shipHit::expr_1_, kHitFps);
    // Must not loop: the fade in onEnterFrame waits for isComplete.
    destroyedClip->SetLoop(false);

    const ShipRow* row = nullptr;
    for (const ShipRow& r : kShips)
        if (r.name == shipName) row = &r;
    const AssetNames::Ship* art = nullptr;
    for (const AssetNames::Ship& a : AssetNames::ships)
        if (a.shipName == shipName) art = &a;
    std::shared_ptr<engine::TextureAtlas> shipAtlas;
    if (art) {
        atlasName = std::string(art->atlas);
        shipAtlas = ResTexture::GetAtlas(atlasName);
    }
    // A name without a row keeps the earlier speed, hit points and rectangle, which start at zero.
    // For the first row the edges lie 40 left and 90 - 40 = 50 right of the ship's position, times
    // the scale.
    if (row) {
        _spaceshipSpeed = row->speed;
        _spaceshipHP = row->hp;
        boundsX = row->x * Quillfen::myScaleX;
        boundsY = row->y * Quillfen::myScaleY;
        bounds.width = row->w * Quillfen::myScaleX;
        bounds.height = row->h * Quillfen::myScaleY;
    }
    spaceshipClip = MakeClip(shipAtlas.get(), art ? art->prefix : std::string_view(), kShipFps);
    PlaceCentred(*spaceshipClip, 1, 1);
    PlaceCentred(*destroyedClip, 0, 0);

    engine::Juggler::Shared().Add(*spaceshipClip);
    engine::Juggler::Shared().Add(*destroyedClip);
    // Holds the clip still on the juggler until Destroyed plays it and makes it a child.
    destroyedClip->Stop();
    spaceshipClip.AddTo(*this);

    hitExplodeClip = MakeClip(hitAtlas.get(), AssetNames::shipHit::expr_6_, kHitFps);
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
    ResSound::PlaySE(AssetNames::effects::SE_Crash);
    if (engine::MovieClip* hit = hitExplodeClip.get()) {
        hit->SetVisible(true);
        // Playing while it plays changes nothing, so a second hit lets it run on.
        hit->Play();
    }
}

// Closes what HitExplode opened, once Completed() is true; otherwise the finished clip would stay
// visible over the ship.
void Spaceship::ExplodeEnd() {
    if (engine::MovieClip* hit = hitExplodeClip.get()) {
        hit->Stop();
        hit->SetVisible(false);
    }
}

// The flag keeps a second call from adding another listener and sound. The ship is hidden, not
// removed, so it remains a child for CleanUp to dispose of.
void Spaceship::Destroyed() {
    if (isDestroyed || !destroyedClip) return;
    isDestroyed = true;
    destroyedClip.AddTo(*this);
    destroyedClip->Play();
    if (spaceshipClip) spaceshipClip->SetVisible(false);
    if (hitExplodeClip) hitExplodeClip->SetVisible(false);
    ResSound::PlaySE(AssetNames::effects::SE_Elimination);
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event& e) { onEnterFrame(e); });
}

void Spaceship::onEnterFrame(engine::Event&) {
    engine::MovieClip* boom = destroyedClip.get();
    // One step per frame, starting when the clip has played out. In 64-bit reals ten steps from 1
    // leave about 1.4e-16, so the eleventh ends the fade.
    if (boom && boom->isComplete()) boom->SetAlpha(boom->alpha() - kFadeStep);
    if (!boom || boom->alpha() <= 0) {
        RemoveEventListener(engine::Event::ENTER_FRAME, this);
        _gone = true;
    }
}

// Callers share one rectangle: a reference kept from an earlier call changes with the next one, so
// copy it to compare positions.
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
    // Before the disposal below, so that the shared juggler does not go on advancing disposed
    // clips.
    for (auto* clip : {&spaceshipClip, &hitExplodeClip, &destroyedClip})
        if (engine::MovieClip* c = clip->get()) engine::Juggler::Shared().Remove(*c);
    // The destruction only if it was added.
    RemoveAndDisposeChildren();
    if (!built) return;
    // Empty when the name matched no art; the hit atlas is requested for any name.
    if (!atlasName.empty()) ResTexture::CleanAtlas(atlasName);
    ResTexture::CleanAtlas(AssetNames::shipHit::atlas);
}
