#include "GameBackground.h"

#include "Quillfen.h"
#include "engine/Event.h"

namespace {

bool IsMission(int code) {
    return code >= 101 && code <= 120;
}

}  // namespace

GameBackground::GameBackground(int ID) : _ID(ID) {
    _bgLayer0 = engine::Held<BgLayer>::Make(ID);
    if (!IsMission(ID)) return;
    _warningLayer = engine::Held<BgLayer>::Make(-100);
    // The last planet of a universe has no planets ahead of it.
    const int position = (ID - 101) % 5 + 1;
    if (position <= 4) _bgLayer1 = engine::Held<BgLayer>::Make(ID - 100);
}

GameBackground::~GameBackground() = default;

void GameBackground::AddParallaxBG() {
    if (!_bgLayer0) return;
    _bgLayer0->SetParallax(kBaseParallax);
    _bgLayer0.AddTo(*this);
    // The tint covers the strip and lies under the planets.
    if (_warningLayer) _warningLayer.AddTo(*this);
    if (_bgLayer1) {
        _bgLayer1->SetX(Quillfen::screenWidth);
        _bgLayer1.AddTo(*this);
    }
    AddEventListener(engine::Event::ENTER_FRAME, this, [this](engine::Event&) { onEnterFrame(); });
}

void GameBackground::AddNormalBG() {
    if (_bgLayer0) _bgLayer0.AddTo(*this);
}

void GameBackground::MoveTopLayer() {
    if (!_bgLayer1) return;
    _moveTop = true;
    _bgLayer1->SetParallax(kTopParallax);
}

void GameBackground::ShowRandom() {
    if (_warningLayer) _warningLayer->AddRandom();
}

void GameBackground::HideRandom() {
    if (!_warningLayer) return;
    // The tint is a screen-sized texture of its own, made anew for every mission.
    _warningLayer->CleanRandom();
    _warningLayer.Reset();
}

// Steps are device pixels, not scaled to the screen.
void GameBackground::onEnterFrame() {
    if (BgLayer* base = _bgLayer0.get()) {
        base->SetX(base->x() - _speed * base->parallax());
        // The third strip picture repeats the first, so the jump back is seamless.
        if (base->x() < -2.0 * Quillfen::screenWidth) base->SetX(0);
    }
    BgLayer* top = _bgLayer1.get();
    if (top && _moveTop) {
        top->SetX(top->x() - _speed * top->parallax());
        if (top->x() < -1.1 * top->width()) top->SetX(Quillfen::screenWidth);
    }
}

void GameBackground::CleanUp() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    if (_bgLayer0) {
        _bgLayer0->CleanUp();
        _bgLayer0.Reset();
    }
    if (_bgLayer1) {
        _bgLayer1->CleanUp();
        _bgLayer1.Reset();
    }
    // The tint layer stays a child until the background itself is disposed; its texture and
    // listener go now.
    if (_warningLayer) _warningLayer->CleanUp();
}
