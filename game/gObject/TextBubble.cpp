/*
 * Shows a line of text over a bubble picture for a limited time. The constructor adds both hidden;
 * Addbubble fills and reveals them and starts the timer, whose callback is HideIcon. After CleanUp
 * both handles are empty and Addbubble does nothing.
 */
#include "TextBubble.h"

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResTexture.h"

TextBubble::TextBubble() {
    const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
    auto atlas = ResTexture::GetAtlas(ResTexture::commonUISpriteName);
    bubble = engine::Held<engine::Image>::Make(
        atlas->GetTexture(AssetNames::commonInterface::inter_com_ani_boy_nice));
    bubble->SetScale(sx, sy);
    bubble->SetPosition(-bubble->width() / 2, -bubble->height() / 2);
    bubble->SetVisible(false);
    bubble.AddTo(*this);

    bubbleText = engine::Held<engine::TextField>::Make(
        160, 80, "default", std::string(AssetNames::fonts::arialFace), 22, 0x666666);
    bubbleText->SetScale(sx, sy);
    bubbleText->SetHAlign(engine::HAlign::Left);
    // Offset from the picture's corner, so the text follows if the picture's size changes.
    bubbleText->SetPosition(bubble->x() + 40 * sx, bubble->y() + 20 * sy);
    bubbleText->SetVisible(false);
    bubbleText.AddTo(*this);
}

void TextBubble::Addbubble(const std::string& text, int32_t fontSize, int32_t colorKind) {
    // Drops the earlier hide so that it cannot cut the new text short: texts set at 0 and 3000 ms
    // disappear at 8000, not 5000.
    ID.Cancel();
    if (!bubble || !bubbleText) return;
    bubble->SetVisible(true);
    bubbleText->SetVisible(true);
    bubbleText->SetText(text);
    bubbleText->SetFontSize(fontSize);
    if (colorKind == 0) bubbleText->SetColor(kRed);
    if (colorKind == 1) bubbleText->SetColor(kBlue);
    ID.Start(kShowMs, [this] { HideIcon(); });
}

void TextBubble::HideIcon() {
    if (bubble) bubble->SetVisible(false);
    if (bubbleText) bubbleText->SetVisible(false);
    // Also needed when called directly, before the timer has run out.
    ID.Cancel();
}

void TextBubble::CleanUp() {
    ID.Cancel();
    bubble.Reset();
    bubbleText.Reset();
    ResTexture::CleanAtlas(ResTexture::commonUISpriteName);
}
