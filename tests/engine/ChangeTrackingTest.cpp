// The displayed tree knows when anything it shows changed, so that a frame without a change
// draws nothing; a change that cannot show (off the stage, under a hidden or transparent
// parent, a value set to what it was) does not count.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/DisplayObjectContainer.h"
#include "engine/Image.h"
#include "engine/MovieClip.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

// Built afresh for each case, with a picture in each place that matters: shown, under an invisible
// parent, under a transparent one, and off the stage. The raw pointers own nothing; the stage or
// offStageRoot does, so pic must not be read once a case has removed it.
struct Scene {
    Stage stage{960, 640};
    DisplayObjectContainer* box;
    DisplayObjectContainer* hidden;  // invisible: nothing under it shows
    DisplayObjectContainer* clear;   // fully transparent
    DisplayObjectContainer* offStage;
    // Owns the off-stage tree until the last case moves it onto the stage. Only ownership moves,
    // so offStage still points at the same container.
    std::unique_ptr<DisplayObjectContainer> offStageRoot;
    Image* pic;
    Image* hiddenPic;
    Image* clearPic;
    Image* offPic;
    TextField* label;
    MovieClip* clip;
    // Initialised before the constructor's body runs, so the body can cut regions from it.
    Texture sheet = Texture::FromColor(64, 64, 0xff00ff00);

    Scene() {
        box = &stage.AddChild(std::make_unique<DisplayObjectContainer>());
        // As the first child of box it has index 0, which the case that moves it to its own index
        // relies on.
        pic = &box->AddChild(std::make_unique<Image>(sheet.Region({0, 0, 8, 8})));
        label = &box->AddChild(std::make_unique<TextField>(100, 20, "score"));
        // The two frames show different regions of the sheet, so passing from one to the other
        // changes what is drawn.
        clip = &box->AddChild(std::make_unique<MovieClip>(
            std::vector<Texture>{sheet.Region({0, 0, 8, 8}), sheet.Region({8, 0, 8, 8})}));
        hidden = &stage.AddChild(std::make_unique<DisplayObjectContainer>());
        hiddenPic = &hidden->AddChild(std::make_unique<Image>(sheet));
        hidden->SetVisible(false);
        clear = &stage.AddChild(std::make_unique<DisplayObjectContainer>());
        clearPic = &clear->AddChild(std::make_unique<Image>(sheet));
        clear->SetAlpha(0);
        offStageRoot = std::make_unique<DisplayObjectContainer>();
        offStage = offStageRoot.get();
        offPic = &offStage->AddChild(std::make_unique<Image>(sheet));
        // Building the scene marks the stage as changed. Taking that mark here leaves only what
        // the case does to be seen.
        stage.TakeChanged();
    }
};

struct Case {
    const char* what;
    std::function<void(Scene&)> act;
    bool changed;
};

// Rows that set a value to what it already is stand beside rows that change it, so a setter that
// marks without comparing fails, as does one that forgets to mark. The results lean on the
// starting state: alpha is already 1, so asking for 3 changes nothing. Showing the hidden
// container, or raising the clear one from alpha 0 to 0.1, counts because its picture comes into
// view.
const Case kCases[] = {
    {"nothing", [](Scene&) {}, false},
    {"x", [](Scene& s) { s.pic->SetX(3); }, true},
    {"y", [](Scene& s) { s.box->SetY(-2); }, true},
    {"position set to what it was", [](Scene& s) { s.pic->SetPosition(0, 0); }, false},
    {"scale", [](Scene& s) { s.pic->SetScale(2, 2); }, true},
    {"scale set to what it was", [](Scene& s) { s.pic->SetScaleX(1); }, false},
    {"width", [](Scene& s) { s.pic->SetWidth(20); }, true},
    {"rotation", [](Scene& s) { s.pic->SetRotation(0.5); }, true},
    {"a whole turn is no turn", [](Scene& s) { s.pic->SetRotation(0); }, false},
    {"alpha", [](Scene& s) { s.pic->SetAlpha(0.5); }, true},
    {"alpha above 1 stays 1", [](Scene& s) { s.pic->SetAlpha(3); }, false},
    {"hidden", [](Scene& s) { s.pic->SetVisible(false); }, true},
    {"a container shown again", [](Scene& s) { s.hidden->SetVisible(true); }, true},
    {"a transparent container fading in", [](Scene& s) { s.clear->SetAlpha(0.1); }, true},
    {"texture region", [](Scene& s) { s.pic->SetTexture(s.sheet.Region({8, 8, 8, 8})); }, true},
    {"texture set to the same region",
     [](Scene& s) { s.pic->SetTexture(s.sheet.Region({0, 0, 8, 8})); }, false},
    {"another texture of the same size",
     [](Scene& s) { s.pic->SetTexture(Texture::FromColor(64, 64, 0xff0000ff).Region({0, 0, 8, 8})); },
     true},
    {"movie clip frame",
     [](Scene& s) {
         // At 30 fps a frame lasts 1/30 second, so the one step below ends the first frame and
         // shows the second.
         s.clip->SetFps(30);
         s.clip->AdvanceTime(1.0 / 30);
     },
     true},
    {"movie clip time within a frame",
     [](Scene& s) { s.clip->AdvanceTime(0.001); }, false},
    {"text", [](Scene& s) { s.label->SetText("score 10"); }, true},
    {"text set to what it was", [](Scene& s) { s.label->SetText("score"); }, false},
    {"text colour", [](Scene& s) { s.label->SetColor(0xff0000); }, true},
    {"text alignment", [](Scene& s) { s.label->SetVAlign(VAlign::Top); }, true},
    {"child added", [](Scene& s) { s.box->AddChild(std::make_unique<Image>(s.sheet)); }, true},
    {"child removed", [](Scene& s) { s.box->RemoveChildAndDispose(*s.pic); }, true},
    {"children swapped", [](Scene& s) { s.box->SwapChildren(*s.pic, *s.label); }, true},
    {"child moved to its own index", [](Scene& s) { s.box->SetChildIndex(*s.pic, 0); }, false},
    {"the screen's colour", [](Scene& s) { s.stage.SetColor(0x102030); }, true},
    {"the screen's colour set to what it was", [](Scene& s) { s.stage.SetColor(0); }, false},
    {"under a hidden parent", [](Scene& s) { s.hiddenPic->SetX(50); }, false},
    {"under a transparent parent", [](Scene& s) { s.clearPic->SetRotation(1); }, false},
    {"a child added under a hidden parent",
     [](Scene& s) { s.hidden->AddChild(std::make_unique<Image>(s.sheet)); }, false},
    {"a hidden object moved", [](Scene& s) {
         // Hiding the picture is itself a change, so its mark is taken before the move; only the
         // move is left to judge.
         s.pic->SetVisible(false);
         s.stage.TakeChanged();
         s.pic->SetPosition(5, 5);
     }, false},
    {"off the stage", [](Scene& s) { s.offPic->SetX(9); }, false},
    {"an off-stage tree added to the stage",
     [](Scene& s) { s.stage.AddChild(std::move(s.offStageRoot)); }, true},
};

}  // namespace

// The second TakeChanged must return false even where the first returned true, because reading the
// mark clears it. A mark that stayed would have later frames drawn for nothing.
TEST(ChangeTracking, OnlyChangesThatCanShowMarkTheStage) {
    for (const Case& c : kCases) {
        Scene s;
        c.act(s);
        EXPECT_EQ(s.stage.TakeChanged(), c.changed) << c.what;
        EXPECT_FALSE(s.stage.TakeChanged()) << c.what << ": taken once";
    }
}
