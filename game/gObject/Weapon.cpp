/*
 * Holds the pictures, blast and state of one reusable shot, with all the differences between the
 * families decided here. SelectWeapon loads the art hidden; until it has accepted a family, the
 * firing and explosion methods return at once. For bomb and bullet the flags go from FireWeapon
 * (fired) through HitExplode (fired and exploded) to ExplodeEnd (neither), and the shot can be
 * fired again. Shield and laser stay fired through hits until RemoveWeapon. Nothing here moves the
 * shot; myBounds follows whatever position the object is given.
 */
#include "gObject/Weapon.h"

#include <array>
#include <string_view>
#include <vector>

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/Juggler.h"

namespace {

constexpr double kExplosionFps = 15;
constexpr double kTailRise = 6;  // design pixels from the shot's position up to the tail's top

struct FamilyRow {
    std::string_view atlas;
    std::string_view explosion;  // empty: the laser has none of its own
    std::string_view fireSound;
};

// Indexed by family number, so the rows must keep the order of kBomb, kBullet, kLaser and kShield.
constexpr std::array<FamilyRow, 4> kFamilies{{
    {AssetNames::bomb::atlas, AssetNames::bomb::expr_5_, AssetNames::effects::SE_Bomb},
    {AssetNames::bullet::atlas, AssetNames::bullet::expr_2_, AssetNames::effects::SE_Gun},
    {AssetNames::laser::atlas, "", AssetNames::effects::SE_Laser},
    {AssetNames::shield::atlas, AssetNames::shield::expr_3_, AssetNames::effects::SE_Shield},
}};

// Pictures start hidden and FireWeapon reveals them. A null atlas gives an empty texture.
engine::Held<engine::Image> MakePicture(const engine::TextureAtlas* atlas,
                                        const std::string& region) {
    auto image =
        engine::Held<engine::Image>::Make(atlas ? atlas->GetTexture(region) : engine::Texture{});
    image->SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    image->SetVisible(false);
    return image;
}

}  // namespace

Weapon::Weapon() = default;
Weapon::~Weapon() = default;

void Weapon::SelectWeapon(int32_t weaponFamily) {
    // Rejecting other numbers here is what lets the later code index kFamilies without a range
    // check.
    if (weaponFamily < kBomb || weaponFamily > kShield) return;
    family = weaponFamily;
    const FamilyRow& row = kFamilies[static_cast<size_t>(family)];
    atlasName = std::string(row.atlas);
    auto atlas = ResTexture::GetAtlas(atlasName);

    if (family == kLaser) {
        headImage = MakePicture(atlas.get(), selector.weapon_laser_head());
        tailImage = MakePicture(atlas.get(), selector.weapon_laser_tail());
        engine::Image& head = *headImage;
        engine::Image& tail = *tailImage;
        head.SetPosition(-head.width() / 2, -head.height() / 2);
        // The tail starts under the head's right part: a head 80 wide spans -40 to 40 and the tail
        // begins at 20, which hides the joint.
        tail.SetPosition(head.width() / 4, -kTailRise * Quillfen::myScaleY);
        // Replaces the horizontal scale set in MakePicture; the height keeps its own.
        tail.SetWidth(Quillfen::screenWidth);
        // Tail first, so that the head is drawn over it.
        tailImage.AddTo(*this);
        headImage.AddTo(*this);
        boundsX = head.x();
        boundsY = head.y();
        bounds.width = Quillfen::screenWidth;
        bounds.height = tail.height();
        return;
    }

    const std::string& picture = family == kBomb     ? selector.weapon_bomb()
                                 : family == kBullet ? selector.weapon_bullet()
                                                     : selector.weapon_shield();
    shotImage = MakePicture(atlas.get(), picture);
    engine::Image& shot = *shotImage;
    shot.SetPosition(-shot.width() / 2, -shot.height() / 2);
    shotImage.AddTo(*this);

    std::vector<engine::Texture> frames;
    if (atlas) frames = atlas->GetTextures(row.explosion);
    explosion = engine::Held<engine::MovieClip>::Make(std::move(frames), kExplosionFps);
    engine::MovieClip& boom = *explosion;
    boom.SetLoop(false);
    boom.SetScale(Quillfen::myScaleX, Quillfen::myScaleY);
    // The shield's blast stands clear of the shield, one blast width ahead.
    boom.SetPosition(family == kShield ? boom.width() : 0, -boom.height() / 2);
    boom.SetVisible(false);
    engine::Juggler::Shared().Add(boom);
    // Keeps the blast still on the juggler until HitExplode plays it.
    boom.Stop();
    explosion.AddTo(*this);

    // The rectangle comes from the shot alone; the blast does not widen it.
    boundsX = shot.x();
    boundsY = shot.y();
    bounds.width = shot.width();
    bounds.height = shot.height();
}

void Weapon::FireWeapon() {
    if (family < 0) return;
    ResSound::PlaySE(kFamilies[static_cast<size_t>(family)].fireSound);
    _fired = true;
    // Clears the flag of an earlier shot, whose blast is hidden below.
    _exploded = false;
    if (family == kLaser) {
        if (headImage) headImage->SetVisible(true);
        if (tailImage) tailImage->SetVisible(true);
        return;
    }
    if (shotImage) shotImage->SetVisible(true);
    if (explosion) explosion->SetVisible(false);
}

void Weapon::HitExplode() {
    if (family < 0) return;
    ResSound::PlaySE(AssetNames::effects::SE_Explosion);
    // The laser has no blast of its own: a hit only sounds, and beam and flags stay as they are.
    if (family == kLaser) return;
    // A shield stays up and keeps striking; bomb and bullet are spent.
    if (family != kShield) {
        _exploded = true;
        if (shotImage) shotImage->SetVisible(false);
    }
    if (explosion) {
        explosion->SetVisible(true);
        explosion->Play();
    }
}

void Weapon::ExplodeEnd() {
    if (family < 0 || family == kLaser) return;
    _exploded = false;
    // Clearing this frees a bomb or bullet for the next shot, while a shield is still up after its
    // blast.
    if (family != kShield) _fired = false;
    if (explosion) {
        explosion->Stop();
        explosion->SetVisible(false);
    }
}

// Takes the shot away without a blast. Except for the laser, _exploded and a running blast are
// left alone; ExplodeEnd clears those.
void Weapon::RemoveWeapon() {
    if (family < 0) return;
    _fired = false;
    if (family == kLaser) {
        _exploded = false;
        if (headImage) headImage->SetVisible(false);
        if (tailImage) tailImage->SetVisible(false);
        return;
    }
    if (shotImage) shotImage->SetVisible(false);
}

// False for the laser, which has no clip, so do not wait on it to end a beam.
bool Weapon::Completed() const {
    const engine::MovieClip* boom = explosion.get();
    return boom && boom->isComplete();
}

// One rectangle serves every call, so a kept reference moves with the next read.
const engine::Rect& Weapon::myBounds() const {
    bounds.x = x() + boundsX;
    bounds.y = y() + boundsY;
    return bounds;
}

void Weapon::CleanUp() {
    // Taken off the shared juggler before the disposal, so that it does not advance a disposed
    // clip.
    if (engine::MovieClip* boom = explosion.get()) engine::Juggler::Shared().Remove(*boom);
    // Last child first: explosion over shot, head over tail.
    RemoveAndDisposeChildren();
    // Empty when SelectWeapon never accepted a family, and then no atlas was requested.
    if (!atlasName.empty()) ResTexture::CleanAtlas(atlasName);
}
