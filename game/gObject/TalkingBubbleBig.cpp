/*
 * Prepares a bubble picture and a random tip, then grows the whole container from a sliver to the
 * picture's width. AddBubble adds the picture and starts a frame listener; onEnterFrame widens the
 * container step by step and, once it is wide enough, stops listening, adds the text and sets
 * done(). CleanUp may come at any point of the growth.
 */
#include "TalkingBubbleBig.h"

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResTexture.h"
#include "engine/Numbers.h"
#include "engine/Random.h"

// The array's size is fixed by kTipCount, so change both together: with too few entries the rest
// would be empty tips that the draw can still pick.
const std::array<std::string_view, TalkingBubbleBig::kTipCount> TalkingBubbleBig::kTips = {
    "The bomb blasts debris but never harms a Nimbet. Drop it when they float close to junk.",
    "Careful with the laser: it cuts through debris and through any Nimbet in its way.",
    "The shield stops what hits it, Nimbets too. Raise it when debris crowds you.",
    "Open every planet and the best ships and weapons are yours.",
    "Some missions suit some ships and weapons better. Try another pair!",
    "Every mission has its own pattern of debris. Learn it and you will see them coming.",
    "Plan ahead: look at what drifts in from the right before you move.",
    "Good timing counts. Wait for the gap, then fly through it.",
    "You do not have to stay at the back. Fly forward when the way is clear.",
    "Shoot the right piece of debris and a path opens to the Nimbets behind it.",
    "Destroy the debris that throws things at you first.",
    "Missed a Nimbet? It will wait for you. Rescue it next time.",
    "Keep trying. Every try teaches you a little more.",
    "Take a deep breath and relax. A calm pilot flies better.",
    "Zzz... Sorry, I dozed off. Tip: tilt gently, small moves keep you safe.",
    "Finish every mission and a very special photograph will be yours.",
};

TalkingBubbleBig::TalkingBubbleBig() : ScaleX(Quillfen::myScaleX), ScaleY(Quillfen::myScaleY) {
    bubble =
        engine::Held<engine::Image>::Make(ResTexture::GetTexture(AssetNames::pictures::bigBubble));
    bubble->SetScale(ScaleX, ScaleY);
    // The anchor, which stays put while the bubble grows, is 300 right of and 146 below the
    // picture's top-left corner.
    bubble->SetPosition(-300 * ScaleX, -146 * ScaleY);
    // Measured after scaling, in device pixels, to compare with the container's width.
    fullWidth = bubble->width();
    // The draw must stay below 1 to keep the index in the table: 0.99 * 16 = 15.84 gives 15, the
    // last tip.
    const int k = engine::ToInt32(engine::Random::Next() * kTipCount);
    bText = engine::Held<engine::TextField>::Make(406, 260, std::string(kTips[k]),
                                                  std::string(AssetNames::fonts::arialFace), 25,
                                                  0x4a3426, true);
    bText->SetScale(ScaleX, ScaleY);
    // Relative to the picture's corner this is 300 - 277 = 23 right and 146 - 130 = 16 down.
    bText->SetPosition(-277 * ScaleX, -130 * ScaleY);
    bText->SetTouchable(false);
}

TalkingBubbleBig::~TalkingBubbleBig() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
}

void TalkingBubbleBig::AddBubble() {
    // The picture goes in before SetWidth, since an empty container has no width to scale.
    bubble.AddTo(*this);
    SetWidth(1 * ScaleX);
    _growing = true;
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event& e) { onEnterFrame(e); });
}

void TalkingBubbleBig::onEnterFrame(engine::Event&) {
    // The last step may pass the target. At scale 1 and a target of 400 the widths run 1, 31, ...
    // 391, 421; the frame after that adds the text.
    if (width() < fullWidth) {
        SetWidth(width() + 30 * ScaleX);
        return;
    }
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    _growing = false;
    bText.AddTo(*this);
    _done = true;
}

void TalkingBubbleBig::CleanUp() {
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    _growing = false;
    // The label is not added before the growth ends; it goes with the bubble then.
    RemoveAndDisposeChildren();
    ResTexture::CleanTexture(AssetNames::pictures::bigBubble);
}
