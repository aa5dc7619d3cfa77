/*
 * Grows a picture by a fixed step each frame, then lays a text label over it. The constructor
 * builds both parts but shows neither; AddBubble puts the picture in the tree and starts the frame
 * listener that drives the growth. The message comes from UnlockPITxt or UnlockHard, and without
 * one of them the label stays empty. The listener removes itself when the label appears, and
 * CleanUp and the destructor also remove it in case the growth is cut short.
 */
#include "EndUnlockedBubble.h"

#include <cmath>

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResTexture.h"

namespace {
// The bubble picture's body above its tail, in the picture's pixels; the label is centred on it.
constexpr double kBodyX = 4, kBodyY = 4, kBodyW = 342, kBodyH = 128;
constexpr double kLabelW = 316, kLabelH = 134;

double GrowthStep() {
    return 30 * Quillfen::myScaleX;
}
}  // namespace

EndUnlockedBubble::EndUnlockedBubble() {
    const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
    bubble = engine::Held<engine::Image>::Make(
        ResTexture::GetTexture(AssetNames::pictures::goodEndBubble));
    bubble->SetScale(sx, sy);
    fullWidth = bubble->width();
    label = engine::Held<engine::TextField>::Make(
        kLabelW, kLabelH, "", std::string(AssetNames::fonts::arialFace), 20, 0x3a2a10, true);
    label->SetScale(sx, sy);
    // Unscaled, the label starts at x = 4 + (342 - 316) / 2 = 17 and y = 4 + (128 - 134) / 2 = 1,
    // as it is slightly taller than the body.
    label->SetPosition((kBodyX + (kBodyW - kLabelW) / 2) * sx,
                       (kBodyY + (kBodyH - kLabelH) / 2) * sy);
    label->SetTouchable(false);
}

EndUnlockedBubble::~EndUnlockedBubble() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
}

// Must match the start width of 1 and the step used in onEnterFrame. With a step of 30 and a full
// width of 350, 349 / 30 rounds up to 12 steps, giving 361.
double EndUnlockedBubble::grownWidth() const {
    return 1 + std::ceil((fullWidth - 1) / GrowthStep()) * GrowthStep();
}

void EndUnlockedBubble::UnlockPITxt(int32_t item) {
    label->SetText(
        item % 2 == 0
            ? "Great job. We just got a NEW WEAPON and we also received new missions at a NEW "
              "PLANET."
            : "Great job. We just got a NEW SPACESHIP and we also received new missions at a NEW "
              "PLANET.");
}

void EndUnlockedBubble::UnlockHard(int32_t mission) {
    label->SetText(mission < 5
                       ? "Wow...you are amazing. A new mission is available."
                       : "How did you do that? You are the best rescuer I've ever seen. The last "
                         "mission is available.");
}

void EndUnlockedBubble::AddBubble() {
    bubble.AddTo(*this);
    bubble->SetWidth(1);
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event& e) { onEnterFrame(e); });
}

void EndUnlockedBubble::onEnterFrame(engine::Event&) {
    if (bubble->width() < fullWidth) {
        // The step that reaches full width returns as well, so the label appears one frame later.
        bubble->SetWidth(bubble->width() + GrowthStep());
        return;
    }
    // The label takes the same stretch as the bubble around it.
    label->SetScaleX(Quillfen::myScaleX * bubble->width() / fullWidth);
    label.AddTo(*this);
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
}

void EndUnlockedBubble::CleanUp() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    // Picture and label where they were added; the label before the growth ends is not.
    RemoveAndDisposeChildren();
    ResTexture::CleanTexture(AssetNames::pictures::goodEndBubble);
}
