/*
 * Runs one reusable obstacle slot: animated art, an optional second picture, collision rectangles
 * and an optional laser explosion. CreateObstacleArt loads an entry and resets its state,
 * setBounds fills in rectangles and offsets from the tables, and addObstacle attaches the art and
 * starts its clock. MoveX and MoveY then advance it one step per call, while myBounds, wBounds and
 * notBHit answer collision questions. The second picture is either the resting picture of a kind
 * that shoots off or the bullet of an attacker. The explosion belongs to the slot and survives
 * reloads until CleanUp.
 */
#include "gObject/Obstacle.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/Juggler.h"

namespace {

namespace ob = AssetNames::obstacles;
constexpr double kLaserExplosionFps = 15;

// Planet obstacles with rules of their own, by planet 1-20 and pool number 1-2.
constexpr std::string_view PlanetRun(int planet, int pool) {
    // Both numbers count from 1: PlanetRun(5, 2) reads entry [4][1]. The constants below are
    // evaluated at compile time, so a planet of 0 would not compile.
    return ob::kPlanetObstacles[planet - 1][pool - 1].run;
}
constexpr std::string_view kRainbow = PlanetRun(3, 1);    // shown kRainbowStretch times as wide
constexpr std::string_view kCactus = PlanetRun(5, 2);     // throws on frame index 5
constexpr std::string_view kEggPlant = PlanetRun(11, 2);  // plays once, slow shoot-off
constexpr std::string_view kFireOct = PlanetRun(12, 1);   // throws on frame index 2
constexpr std::string_view kFireBird = PlanetRun(12, 2);  // plays once

// The kind decides atlas, second picture and movement. kStage, kStageSpecial and kAttack draw from
// the planet atlas, the rest from the item atlas. kSpecial and kStageSpecial rest and then shoot
// off; kAttack carries a bullet.
constexpr int32_t kRegular = 1, kSpecial = 2, kStage = 3, kUniverse = 4, kStageSpecial = 5,
                  kAttack = 6, kAlienB = 100, kAlienG = 200, kAlienP = 300;

struct ArtOffset {
    double x, y;
};
// An empty offset keeps the placement CreateObstacleArt made, which is centred for kinds other
// than kStage and kStageSpecial.
constexpr std::optional<ArtOffset> kCentred = std::nullopt;
constexpr std::optional<ArtOffset> At(double x, double y) {
    return ArtOffset{x, y};
}

// Collision rectangle and art offset of every catalogue name, on the design canvas.
struct BoundsRow {
    std::string_view name;
    double w, h, x, y;
    std::optional<ArtOffset> art;  // replaces the first placement of the art
};

// Rectangles are relative to the obstacle's position and unscaled. The obs_1_ row spans -17 to 15
// across and -12 to 13 down.
constexpr std::array<BoundsRow, 57> kBounds{{
    {ob::alien_b_, 60, 60, -30, -30, At(-44, -43)},
    {ob::alien_g_, 65, 65, -33, -33, At(-42.5, -102.5)},
    {ob::alien_p_, 42, 42, -21, -21, At(-42, -48)},
    {ob::obs_1_, 32, 25, -17, -12, kCentred},
    {ob::obs_2_, 74, 74, -37, -37, At(-63, -63)},
    {ob::obs_3_, 66, 18, -33, -9, At(-40.5, -18)},
    {ob::obs_4_, 100, 100, -50, -50, At(-83, -114)},
    {ob::obs_5_, 130, 234, -66, -120, At(-95, -140)},
    {ob::obs_6_, 55, 55, -27.5, -27.5, At(-44.5, -45.5)},
    {ob::obs_7_, 73, 73, -36.5, -36.5, At(-71, -107)},
    {ob::obs_8_, 83, 176, -42, -88, At(-56.5, -112.5)},
    {ob::obs_9_, 78, 78, -39, -39, At(-72.5, -79.5)},
    {ob::obs_10_, 32, 32, -16, -16, At(-28, -26)},
    {ob::st1_obs_special_1_, 49, 37, -26, -19, At(-49, -39)},
    {ob::st1_obs_special_2_, 46, 31, -30, -7, At(-56, -39.5)},
    {ob::st2_obs_special_1_, 42, 80, -24, -16, At(-53, -66.5)},
    {ob::st2_obs_special_2_, 61, 61, -30.5, -30.5, At(-55, -41)},
    {ob::st3_obs_special_1_, 670, 144, 0, -72, At(0, -72)},
    {ob::st3_obs_special_2_, 55, 55, -27.5, -27.5, At(-70, -133)},
    {ob::st4_obs_special_1_, 60, 95, -32.5, -46, At(-42.5, -59)},
    {ob::st4_obs_special_2_, 95, 111, -48, -65, At(-135, -86.5)},
    {ob::st5_obs_special_1_, 24, 70, -6, -37, At(-10.5, -35.5)},
    {ob::st5_obs_special_2_, 54, 133, -26, -61, At(-53, -72)},
    {ob::st6_obs_special_1_, 62, 190, -31, -81, At(-90, -113)},
    {ob::st6_obs_special_2_, 30, 30, -15, -15, At(-29, -31)},
    {ob::st7_obs_special_1_, 81, 96, -38, -42, At(-64, -65.5)},
    {ob::st7_obs_special_2_, 74, 128, -37, -64, At(-128, -103.5)},
    {ob::st8_obs_special_1_, 44, 125, -11, -57, At(-55, -70)},
    {ob::st8_obs_special_2_, 85, 85, -42.5, -42.5, At(-71, -76)},
    {ob::st9_obs_special_1_, 74, 88, -37, -44, At(-48, -61)},
    {ob::st9_obs_special_2_, 95, 95, -47.5, -47.5, At(-57, -89)},
    {ob::st10_obs_special_1_, 35, 35, -17.5, -17.5, At(-35, -33)},
    {ob::st10_obs_special_2_, 60, 125, -27, -50, At(-35, -78)},
    {ob::st11_obs_special_1_, 111, 48, -55.5, -24, At(-66, -40)},
    {ob::st11_obs_special_2_, 19, 46, -9.5, -23, At(-35, -68)},
    {ob::st12_obs_special_1_, 99, 116, -49.5, -58, At(-92, -133)},
    {ob::st12_obs_special_2_, 140, 66, -70, -33, At(-85, -75)},
    {ob::st13_obs_special_1_, 78, 168, -39, -84, At(-75, -104)},
    {ob::st13_obs_special_2_, 36, 70, -18, -35, At(-26, -59)},
    {ob::st14_obs_special_1_, 80, 197, -40, -98.5, At(-51, -120)},
    {ob::st14_obs_special_2_, 37, 37, -18.5, -18.5, At(-88, -99)},
    {ob::st15_obs_special_1_, 50, 22, -18.5, -18.5, At(-37, -39)},
    {ob::st15_obs_special_2_, 66, 110, -33, -55, At(-69, -83)},
    {ob::st16_obs_special_1_, 58, 63, -29, -31.5, At(-46, -44)},
    {ob::st16_obs_special_2_, 96, 103, -48, -51.5, At(-87, -84)},
    {ob::st17_obs_special_1_, 42, 42, -21, -21, At(-35, -27)},
    {ob::st17_obs_special_2_, 84, 72, -42, -36, At(-123, -139)},
    {ob::st18_obs_special_1_, 46, 46, -23, -23, At(-33, -46)},
    {ob::st18_obs_special_2_, 47, 117, -23, -58.5, At(-73, -79)},
    {ob::st19_obs_special_1_, 82, 66, -41, -33, At(-65, -71)},
    {ob::st19_obs_special_2_, 45, 131, -22.5, -65.5, At(-70, -87)},
    {ob::st20_obs_special_1_, 17, 88, -35.5, -44, At(-66, -72)},
    {ob::st20_obs_special_2_, 117, 134, -58.5, -67, At(-94, -102)},
    {ob::special_s_obs_1_, 60, 13, -28, -12, kCentred},
    {ob::special_s_obs_2_, 91, 22, -54, -12, kCentred},
    {ob::u1_obs_1_, 125, 27, -60, -6, kCentred},
    {ob::u1_obs_2_, 45, 45, -22.5, -22.5, At(-36, -36)},
}};

enum class Axis { X, Y };

// The attack bullet of the twelve attackers: its rectangle, where its picture starts and the
// axis along which it flies.
struct BulletRow {
    std::string_view name;
    double w, h, x, y;
    double pictureX, pictureY;
    Axis axis;
};

// Rectangle and picture may start apart: for st5_obs_special_2_ at (-12, -20) and (-23, -25).
// MoveBullet shifts both by the same step, so the gap stays. The axis must suit the movement code
// used with the attacker, X for 3 and Y for 2 or 7, because only that one start coordinate is kept
// for the next shot.
constexpr std::array<BulletRow, 12> kBullets{{
    {ob::st4_obs_special_2_, 22, 22, -11, 0, -11, 0, Axis::Y},
    {ob::st5_obs_special_2_, 30, 40, -12, -20, -23, -25, Axis::X},
    {ob::st6_obs_special_1_, 41, 23, -67, -13, -72, -22, Axis::X},
    {ob::st7_obs_special_1_, 18, 24, -9, -8, -13.5, -5, Axis::Y},
    {ob::st9_obs_special_1_, 53, 40, -86, -26, -91, -33, Axis::X},
    {ob::st12_obs_special_1_, 34, 38, -72, -17, -92, -31, Axis::X},
    {ob::st15_obs_special_2_, 20, 20, -11.5, -61, -15, -95, Axis::Y},
    {ob::st16_obs_special_1_, 36, 35, -18, 22, -18, 22, Axis::Y},
    {ob::st16_obs_special_2_, 84, 72, -42, -35, -62, -43, Axis::Y},
    {ob::st17_obs_special_2_, 20, 20, -107, -61, -119.5, -72, Axis::X},
    {ob::st20_obs_special_1_, 95, 33, -123, 2, -127, -14, Axis::X},
    {ob::st20_obs_special_2_, 70, 118, -44, 35, -71, 8, Axis::Y},
}};

template <class Row, std::size_t N>
const Row* Find(const std::array<Row, N>& table, std::string_view name) {
    // Linear search by content. The result points into the constant table, or is nullptr for an
    // unlisted name, which setBounds turns into zero sizes.
    for (const Row& row : table)
        if (row.name == name) return &row;
    return nullptr;
}

// Planet index 0-19 to its atlas.
std::string PlanetAtlasName(int32_t planet) {
    return ob::PlanetAtlasName(planet + 1);
}

// Call it after the scale is set, since it uses the size as scaled at that moment.
void Centre(engine::DisplayObject& art) {
    art.SetPosition(-art.width() / 2, -art.height() / 2);
}

}  // namespace

// The slot starts without art; until CreateObstacleArt has run, addObstacle finds no clip and
// shows nothing.
Obstacle::Obstacle()
    : obsScaleX(Quillfen::myScaleX), obsScaleY(Quillfen::myScaleY), screenW(Quillfen::screenWidth) {
}

Obstacle::~Obstacle() = default;

// Loads an entry into the slot. The order matters: the old art goes first, scaling precedes
// measuring, and setBounds comes last because its table offsets override the first placement made
// here.
void Obstacle::CreateObstacleArt(const std::string& name, int32_t kind, int32_t planet,
                                 int32_t frameRate) {
    // A reload without RemoveObstacleArt must not leave the old art on the clock.
    ReleaseArt();
    SetVisible(true);
    // Cleared so that nothing of the slot's previous entry, such as a hit or a finished shoot-off,
    // carries over.
    _added = _shootOff = alreadyHit = _exploded = false;
    _shootOffSpeed = -20;
    disToShootOff = 40;
    snakeVariable = 0;
    _isAlien = -1;
    _obstacleName = name;
    _obstacleType = kind;
    stageNum = planet;
    // A slot refilled while its explosion still plays would carry it over to the next entry.
    HideLaserExplosion();

    const bool planetArt = kind == kStage || kind == kStageSpecial || kind == kAttack;
    auto atlas = planetArt ? ResTexture::GetAtlas(PlanetAtlasName(planet))
                           : ResTexture::GetAtlas(ResTexture::itemSpriteName);
    std::string prefix = name;
    std::string picture;
    if (kind == kSpecial) {
        // Frames and picture both take the selector's prefix, and _obstacleName keeps the prefixed
        // form because setBounds looks its row up by it. The comparisons further down use the
        // plain name.
        prefix = selector.obstacle_special_pre() + name;
        picture = selector.obstacle_special_pre() + ob::BaseName(name);
        _obstacleName = prefix;
    } else if (kind == kStageSpecial) {
        picture = ob::BaseName(name);
    } else if (kind == kAttack) {
        picture = ob::BulletName(name);
    }

    std::vector<engine::Texture> frames;
    // Without an atlas the clip is built from no frames, so the code below still has a clip to
    // scale and measure.
    if (atlas) frames = atlas->GetTextures(prefix);
    _obstacleClip = engine::Held<engine::MovieClip>::Make(std::move(frames), frameRate);
    engine::MovieClip& clip = *_obstacleClip;
    clip.SetScale(obsScaleX, obsScaleY);
    // The picture name stays empty for kinds without a second picture, and _obstacleImage then
    // stays empty too.
    if (!picture.empty()) {
        _obstacleImage = engine::Held<engine::Image>::Make(atlas ? atlas->GetTexture(picture)
                                                                 : engine::Texture{});
        _obstacleImage->SetScale(obsScaleX, obsScaleY);
    }

    // First placement: planet art other than an attacker's hangs from its top-left corner.
    if (kind == kStage || kind == kStageSpecial)
        clip.SetPosition(0, 0);
    else
        Centre(clip);
    if (engine::Image* image = _obstacleImage.get()) {
        if (kind == kSpecial)
            Centre(*image);
        else
            image->SetPosition(0, 0);
    }

    // Comes before halfW is measured, so that the stretched width counts. A clip that does not
    // loop plays its run once.
    if (name == kRainbow) {
        clip.SetScaleX(ob::kRainbowStretch * obsScaleX);
    } else if (name == kEggPlant) {
        clip.SetLoop(false);
        _shootOffSpeed = -5;
    } else if (name == kFireBird) {
        clip.SetLoop(false);
    }

    if (kind == kRegular || kind == kUniverse || kind == kAlienB || kind == kAlienG ||
        kind == kAlienP) {
        // The name, not the kind number, decides which alien it is. Values 0 and 1 make
        // addObstacle play a sound; 2 does not.
        if (name == selector.alien_boy())
            _isAlien = 0;
        else if (name == selector.alien_girl())
            _isAlien = 1;
        else if (name == selector.alien_prison())
            _isAlien = 2;
    }

    halfW = clip.width() / 2;
    setBounds(_obstacleName);
}

// Turns the table rows into screen units. Each field is written even without a row, so a reloaded
// slot keeps no rectangle of its previous entry.
void Obstacle::setBounds(const std::string& name) {
    const BoundsRow* row = Find(kBounds, name);
    // A name outside the catalogue collides with nothing and keeps its first placement.
    boundsX = row ? row->x * obsScaleX : 0;
    boundsY = row ? row->y * obsScaleY : 0;
    boundsW = row ? row->w * obsScaleX : 0;
    boundsH = row ? row->h * obsScaleY : 0;
    if (row && row->art) {
        const double ax = row->art->x * obsScaleX, ay = row->art->y * obsScaleY;
        if (_obstacleClip) _obstacleClip->SetPosition(ax, ay);
        // Only a resting picture shares the clip's offset, so that the swap in ShootOff happens in
        // place. A bullet gets its own start further down.
        if (_obstacleType == kStageSpecial && _obstacleImage) _obstacleImage->SetPosition(ax, ay);
    }
    // Only the size is stored; myBounds fills in the position when asked.
    bounds.width = boundsW;
    bounds.height = boundsH;

    // Looked up by name whatever the kind, so a listed attacker has a bullet rectangle even when
    // loaded as another kind; notBHit tells whether it counts.
    const BulletRow* bullet = Find(kBullets, name);
    wBoundsX = bullet ? bullet->x * obsScaleX : 0;
    wBoundsY = bullet ? bullet->y * obsScaleY : 0;
    wBoundsW = bullet ? bullet->w * obsScaleX : 0;
    wBoundsH = bullet ? bullet->h * obsScaleY : 0;
    bulletOriginalPos = boundsOriginalPos = 0;
    if (bullet) {
        const double px = bullet->pictureX * obsScaleX, py = bullet->pictureY * obsScaleY;
        if (_obstacleType == kAttack && _obstacleImage) _obstacleImage->SetPosition(px, py);
        // Start values along the flight axis, to which MoveBullet returns picture and rectangle.
        // At scale 1 st6_obs_special_1_ returns to -72 and -67.
        bulletOriginalPos = bullet->axis == Axis::Y ? py : px;
        boundsOriginalPos = bullet->axis == Axis::Y ? wBoundsY : wBoundsX;
    }
    weaponBounds.width = wBoundsW;
    weaponBounds.height = wBoundsH;
}

void Obstacle::addObstacle() {
    // Set even when there is no clip; MoveX holds back the shoot-off countdown until it is true.
    _added = true;
    engine::MovieClip* clip = _obstacleClip.get();
    if (!clip) return;
    // The juggler advances the frames from here on, so ReleaseArt must take the clip off before
    // disposing of it.
    engine::Juggler::Shared().Add(*clip);
    engine::Image* image = _obstacleImage.get();
    switch (_obstacleType) {
        case kAttack:
            clip->SetVisible(true);
            _obstacleClip.AddTo(*this);
            if (image) {
                image->SetVisible(true);
                _obstacleImage.AddTo(*this);
            }
            break;
        case kSpecial:
        case kStageSpecial:
            // Resting picture until the shoot-off; the run waits on its first frame.
            clip->Stop();
            clip->SetVisible(false);
            _obstacleClip.AddTo(*this);
            if (image) {
                image->SetVisible(true);
                _obstacleImage.AddTo(*this);
            }
            break;
        default:
            clip->SetVisible(true);
            _obstacleClip.AddTo(*this);
            if (_isAlien == 0 || _isAlien == 1) ResSound::PlaySE(AssetNames::effects::SE_GNimbet);
            break;
    }
}

void Obstacle::RemoveObstacleArt() {
    // The laser explosion is left alone, since it belongs to the slot and not to the entry.
    ReleaseArt();
}

// Off the clock first, then disposed whether or not it was ever shown.
void Obstacle::ReleaseArt() {
    if (engine::MovieClip* clip = _obstacleClip.get()) engine::Juggler::Shared().Remove(*clip);
    _obstacleClip.Reset();
    _obstacleImage.Reset();
}

void Obstacle::AddLaserExplode() {
    // One explosion for the life of the slot.
    if (_laserExplodeClip) return;
    // Tells CleanUp that the laser atlas was used and has to be released.
    _laserMode = true;
    std::vector<engine::Texture> frames;
    if (auto atlas = ResTexture::GetAtlas(AssetNames::laser::atlas))
        frames = atlas->GetTextures(AssetNames::laser::expr_4_);
    _laserExplodeClip =
        engine::Held<engine::MovieClip>::Make(std::move(frames), kLaserExplosionFps);
    engine::MovieClip& boom = *_laserExplodeClip;
    boom.SetScale(obsScaleX, obsScaleY);
    // Completed waits for the clip to finish, which a looping one would not do.
    boom.SetLoop(false);
    // Keeps the left edge of the entry loaded now, also for the slot's later entries.
    boom.SetPosition(_obstacleClip ? _obstacleClip->x() : 0, -boom.height() / 2);
    boom.SetVisible(false);
    engine::Juggler::Shared().Add(boom);
    // Waits hidden and stopped until ShowLaserExplosion plays it.
    boom.Stop();
    _laserExplodeClip.AddTo(*this);
}

void Obstacle::ShowLaserExplosion() {
    // Keeps a later ShootOff from showing the run again, because the countdown in MoveX does not
    // stop for an explosion. Without an explosion clip the obstacle simply disappears.
    _exploded = true;
    if (_laserExplodeClip) _laserExplodeClip->SetVisible(true);
    if (_obstacleClip) _obstacleClip->SetVisible(false);
    if (_obstacleImage) _obstacleImage->SetVisible(false);
    if (_laserExplodeClip) _laserExplodeClip->Play();
}

void Obstacle::HideLaserExplosion() {
    if (engine::MovieClip* boom = _laserExplodeClip.get()) {
        boom->SetVisible(false);
        // Stopped as well as hidden, so it does not play on unseen.
        boom->Stop();
    }
}

void Obstacle::MoveX(int32_t kind, double speed) {
    switch (kind) {
        case kRegular:
        case kStage:
        case kUniverse:
        case kAttack:
        case kAlienB:
        case kAlienG:
        case kAlienP:
            SetX(x() + speed);
            break;
        case kSpecial:
        case kStageSpecial:
            // After the shoot-off the obstacle's own speed replaces the caller's: -20, or -5 for
            // the egg plant.
            SetX(x() + (_shootOff ? _shootOffSpeed : speed));
            if (_added) {
                // The countdown runs on the width, wherever the obstacle stands.
                if (width() < screenW + halfW) disToShootOff -= 1;
                // Fires on the 40th counted call; further counted calls take the number below 0
                // and do not repeat it. The position was already moved above, so the new speed
                // applies from the next call.
                if (disToShootOff == 0) ShootOff();
            }
            break;
        default:
            break;
    }
}

// Swaps the resting picture for the run. An exploded obstacle shows neither, but _shootOff is
// still set and it flies on at the shoot-off speed.
void Obstacle::ShootOff() {
    if (_obstacleImage) _obstacleImage->SetVisible(false);
    if (!_exploded && _obstacleClip) {
        _obstacleClip->SetVisible(true);
        _obstacleClip->Play();
    }
    _shootOff = true;
}

// Codes 1 and 4 swing gently in opposite directions, 5 and 6 four times as far, and 2, 3 and 7
// move only the bullet. Other codes leave the position alone.
void Obstacle::MoveY(int32_t movementCode) {
    double swing = 0;
    switch (movementCode) {
        case 1:
            swing = 5;
            break;
        case 4:
            swing = -5;
            break;
        case 5:
            swing = 20;
            break;
        case 6:
            swing = -20;
            break;
        case 2:
        case 3:
        case 7:
            MoveBullet(movementCode);
            return;
        default:
            break;
    }
    // The sine is added to the current y, so the steps accumulate. With a swing of 5 and a phase
    // step of 0.1, about 31 calls carry it some 100 design units away and the next 31 bring it
    // back.
    if (swing != 0) {
        // The phase wraps at 360, not at a full turn.
        SetY(y() + swing * std::sin(std::fmod(snakeVariable, 360.0)) * obsScaleY);
        snakeVariable += 0.1;
    }
    // A struck attacker's bullet goes for good, also one that never moves.
    if (alreadyHit && _obstacleType == kAttack && _obstacleImage) _obstacleImage->SetVisible(false);
}

void Obstacle::MoveBullet(int32_t movementCode) {
    engine::Image* bullet = _obstacleImage.get();
    if (_obstacleType != kAttack || !bullet) return;
    // A struck attacker fires no more: the bullet is hidden and neither moved nor returned to its
    // start.
    if (alreadyHit) {
        bullet->SetVisible(false);
        return;
    }
    const bool alongY = movementCode != 3;
    const double b = alongY ? bullet->y() : bullet->x();
    bool past = false;
    double step = 0;
    // Positions are relative to the obstacle, so the limits are distances from it and not screen
    // edges. With code 2, a start of 0 and scale 1, 65 calls take the bullet to 650, and the next
    // call finds it past 640 and returns it.
    if (movementCode == 2) {
        past = b > 640 * obsScaleY;
        step = 10 * obsScaleY;
    } else if (movementCode == 7) {
        past = b < -640 * obsScaleY;
        step = -10 * obsScaleY;
    } else {
        past = b < -960 * obsScaleX;
        step = -10 * obsScaleX;
    }
    if (past) {
        // Until the clip shows the throwing frame, the bullet and its rectangle wait where they
        // are, beyond the limit. The first shot after loading does not wait for it.
        if (movementCode == 3 && _obstacleClip) {
            // Two attackers fire only on the frame of their art that throws the shot.
            const int frame = _obstacleClip->currentFrame();
            if (_obstacleName == kCactus && frame != 5) return;
            if (_obstacleName == kFireOct && frame != 2) return;
        }
        // Picture and rectangle go back together, each to its own start; resetting one alone would
        // make hits miss the visible bullet.
        if (alongY) {
            bullet->SetY(bulletOriginalPos);
            wBoundsY = boundsOriginalPos;
        } else {
            bullet->SetX(bulletOriginalPos);
            wBoundsX = boundsOriginalPos;
        }
        // Undoes RemoveBullet, so the next shot is visible again.
        bullet->SetVisible(true);
        return;
    }
    if (alongY) {
        bullet->SetY(b + step);
        // The rectangle follows the picture by the same step, as it is kept separately.
        wBoundsY += step;
    } else {
        bullet->SetX(b + step);
        wBoundsX += step;
    }
}

void Obstacle::RemoveBullet() {
    // Ends the current shot only. Unlike alreadyHit, it lets MoveBullet carry the hidden bullet on
    // to its limit and fire again.
    if (_obstacleType == kAttack && _obstacleImage) _obstacleImage->SetVisible(false);
}

// Returns a member that is rewritten on each call, so copy it to keep an earlier position. At
// scale 1 an obs_1_ at x = 500 covers 483 to 515.
const engine::Rect& Obstacle::myBounds() const {
    bounds.x = x() + boundsX;
    bounds.y = y() + boundsY;
    return bounds;
}

const engine::Rect& Obstacle::wBounds() const {
    // The obstacle's own movement adds to the bullet's: at scale 1, a MoveX speed of -4 with a
    // step of -10 shifts the rectangle by -14.
    weaponBounds.x = x() + wBoundsX;
    weaponBounds.y = y() + wBoundsY;
    return weaponBounds;
}

bool Obstacle::Completed() const {
    const engine::MovieClip* boom = _laserExplodeClip.get();
    // False while no explosion has been built.
    return boom && boom->isComplete();
}

bool Obstacle::notBHit() const {
    // Once struck, the bullet is harmless even before the next MoveY hides it.
    const engine::Image* bullet = _obstacleImage.get();
    // The visibility test stops a shot hidden by RemoveBullet from counting until MoveBullet
    // returns it to its start.
    return _obstacleType == kAttack && bullet && bullet->visible() && !alreadyHit;
}

// Ends the use of the slot. Clips leave the juggler and are disposed of before the atlases that
// hold their textures are released.
void Obstacle::CleanUp() {
    if (_laserMode) {
        if (engine::MovieClip* boom = _laserExplodeClip.get())
            engine::Juggler::Shared().Remove(*boom);
        // An empty handle also lets AddLaserExplode build a new explosion if the slot is used
        // again.
        _laserExplodeClip.Reset();
        ResTexture::CleanAtlas(AssetNames::laser::atlas);
        _laserMode = false;
    }
    ReleaseArt();
    // A negative index names no planet: -1 would ask for planet 0, while the catalogue starts at
    // 1. Otherwise both atlases are released, whichever of them the last entry drew from.
    if (stageNum >= 0) {
        ResTexture::CleanAtlas(ResTexture::itemSpriteName);
        ResTexture::CleanAtlas(PlanetAtlasName(stageNum));
    }
}
