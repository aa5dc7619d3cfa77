#include "BlackHole.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/Event.h"
#include "engine/Juggler.h"
#include "engine/TextureAtlas.h"

namespace {

namespace art = AssetNames::obstacles;

// The item atlas's Nimbet to rescue and small asteroid.
constexpr std::string_view kNimbetRun = art::kItemRuns[0];
constexpr std::string_view kAsteroidRun = art::kItemRuns[14];
static_assert(kNimbetRun == art::alien_b_ && kAsteroidRun == art::u1_obs_2_);

// The still of a run: its first frame.
engine::Texture Still(const std::shared_ptr<engine::TextureAtlas>& atlas, std::string_view run) {
    return atlas ? atlas->GetTexture(std::string(run) + std::string(art::kFirstFrame))
                 : engine::Texture{};
}

}  // namespace

BlackHole::BlackHole(int planet)
    : ScaleX(Quillfen::myScaleX),
      ScaleY(Quillfen::myScaleY),
      endX(-50 * ScaleX),
      endY(-50 * ScaleY),
      _spriteName(art::PlanetAtlasName(planet + 1)) {
    const double W = Quillfen::screenWidth, H = Quillfen::screenHeight;

    _blackHoleImg =
        engine::Held<engine::Image>::Make(ResTexture::GetTexture(AssetNames::pictures::blackHole));
    _blackHoleImg->SetScale(ScaleX, ScaleY);
    _blackHoleImg->SetPosition(-_blackHoleImg->width() / 2, -_blackHoleImg->height() / 2);

    auto stage = ResTexture::GetAtlas(_spriteName);
    auto item = ResTexture::GetAtlas(ResTexture::itemSpriteName);
    const auto& pool = art::kPlanetObstacles.at(planet);
    const engine::Texture stills[kPictures] = {Still(stage, pool[1].run), Still(item, kAsteroidRun),
                                               Still(stage, pool[1].run), Still(item, kNimbetRun),
                                               Still(stage, pool[0].run)};
    for (int i = 0; i < kPictures; ++i) {
        _obstacleImg[i] = engine::Held<engine::Image>::Make(stills[i]);
        _obstacleImg[i]->SetScale(ScaleX, ScaleY);
    }

    auto hit = ResTexture::GetAtlas(explosionSpriteName);
    for (auto& mc : _vanishedMc) {
        // No frame rate of its own: the clips run at the default rate.
        mc = engine::Held<engine::MovieClip>::Make(
            hit ? hit->GetTextures(AssetNames::shipHit::expr_1_) : std::vector<engine::Texture>{});
        mc->SetScale(ScaleX, ScaleY);
        mc->SetLoop(false);
        engine::Juggler::Shared().Add(*mc);
        mc->Stop();
    }
    _vanishedMcWidth = _vanishedMc[0]->width();
    _vanishedMcHeight = _vanishedMc[0]->height();

    // All five start off screen once the centre stands at (0.6 W, 0.5 H). Pictures 1 and 2
    // take picture 0's height; 3 and 4 take their y from the width.
    const double h0 = _obstacleImg[0]->height();
    _obstacleImg[0]->SetPosition(0.5 * W, -(h0 + H));
    _obstacleImg[1]->SetPosition(0.3 * W, h0 + 2 * H);
    _obstacleImg[2]->SetPosition(0.6 * W, h0 + 1.4 * H);
    _obstacleImg[3]->SetPosition(W + 0.5 * _obstacleImg[3]->width(), 0.3 * W);
    _obstacleImg[4]->SetPosition(-(W + 2.2 * _obstacleImg[4]->width()), 0.2 * W);
}

BlackHole::~BlackHole() = default;

void BlackHole::AddToStage() {
    if (removed) return;
    _blackHoleImg.AddTo(*this);
    for (int i = 0; i < kPictures; ++i) {
        _obstacleImg[i].AddTo(*this);
        _vanishedMc[i]->SetVisible(false);
        _vanishedMc[i].AddTo(*this);
    }
    AddEventListener(engine::Event::ENTER_FRAME, this, [this](engine::Event&) { onEnterFrame(); });
}

void BlackHole::onEnterFrame() {
    for (int i = 0; i < kPictures; ++i) {
        engine::Image* pic = _obstacleImg[i].get();
        engine::MovieClip* mc = _vanishedMc[i].get();
        if (!pic || !mc) continue;
        // Covers a share of the remaining distance each frame: slows down, never overshoots.
        pic->SetX(pic->x() - (pic->x() - endX) * speed);
        pic->SetY(pic->y() - (pic->y() - endY) * speed);
        // One design unit a frame on each axis, about the corner; zero stays zero.
        pic->SetWidth(pic->width() - 1 * ScaleX);
        pic->SetHeight(pic->height() - 1 * ScaleY);
        // Tested on the corner; the target lies inside the box, so every picture is caught once,
        // even one that has shrunk away.
        if (std::fabs(pic->x()) <= 70 * ScaleX && std::fabs(pic->y()) <= 90 * ScaleY &&
            pic->visible()) {
            mc->SetVisible(true);
            mc->SetPosition(pic->x() - _vanishedMcWidth / 2, pic->y() - _vanishedMcHeight / 2);
            mc->Play();
            pic->SetVisible(false);
            ResSound::PlaySE(AssetNames::effects::SE_Elimination);
        }
        if (mc->isComplete() && mc->alpha() > 0) mc->SetAlpha(mc->alpha() - 0.1);
    }
}

double BlackHole::theWidth() const {
    return _blackHoleImg ? 0.9 * _blackHoleImg->width() : 0;
}

void BlackHole::RemoveFromStage() {
    removed = true;
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    // Off the clock before they are disposed, the ones that never played included.
    for (auto& mc : _vanishedMc)
        if (mc) engine::Juggler::Shared().Remove(*mc);
    RemoveAndDisposeChildren();
    _blackHoleImg.Reset();
    for (auto& pic : _obstacleImg) pic.Reset();
    for (auto& mc : _vanishedMc) mc.Reset();
}

void BlackHole::CleanUp() {
    // A mission left before the intro ended must not leave its clips on the clock.
    if (!removed) RemoveFromStage();
    ResTexture::CleanTexture(AssetNames::pictures::blackHole);
}
