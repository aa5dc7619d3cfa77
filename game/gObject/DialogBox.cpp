/*
 * Runs a two-speaker conversation or a single remark, each timed by a frame countdown. The
 * constructor loads every face and box and makes both labels hidden; then ShowDialog or
 * ShowMissionStart, whichever comes first, lays out the pictures and hooks its own frame handler,
 * and the started flag turns later calls away. In a story the handler steps through four lines of
 * kStoryTable, changing face, text and brightness as the speakers take turns. Both handlers end in
 * CleanUp, which disposes the pictures and releases the textures, so an object serves for one
 * showing.
 */
#include "DialogBox.h"

#include <cmath>

#include "AssetNames.h"
#include "Quillfen.h"
#include "ResTexture.h"
#include "engine/Event.h"
#include "engine/Numbers.h"
#include "engine/Random.h"

namespace {

using Speaker = DialogBox::Speaker;
using Face = DialogBox::Face;
// Short names for the table rows below; M and F also serve as the two cases in the code after
// them.
constexpr Speaker M = Speaker::Male;
constexpr Speaker F = Speaker::Female;
constexpr Face N = Face::Normal;
constexpr Face Hp = Face::Happy;
constexpr Face S = Face::Shock;

constexpr uint32_t kWhite = 0xFFFFFF;
// Story lines use 25, set when the labels are made; a remark raises the top label to 30.
constexpr double kStorySize = 25;
constexpr double kRemarkSize = 30;

// Line 1 is always the top speaker's, line 2 the bottom speaker's.
const std::array<DialogBox::Story, DialogBox::kPlanets> kStoryTable = {{
    {M,
     {{{M, N, "Planet one ahead, and its orbit is full of hats and coconuts."},
       {F, N, "Looks like a beach planet where somebody lost all their luggage…"},
       {F, Hp, "The little green Nimbets are out there waiting for us!"},
       {M, Hp, "Then let's dodge the junk and bring every one of them home~"}}}},
    {M,
     {{{M, S, "Skulls?! The natives of this planet don't look friendly at all!"},
       {F, Hp, "Relax, those are just masks from the jungle festival!"},
       {M, N, "Masks or not, those natives will throw themselves at our hull."},
       {F, Hp, "Then we simply dodge them, easy~"}}}},
    {F,
     {{{F, Hp, "Look at that rainbow, this planet is so pretty!"},
       {M, N, "That rainbow is as solid as a wall, so steer clear of it."},
       {M, N, "The ball fairies spin into anything that moves, too."},
       {F, Hp, "Nimbets first, sightseeing later!"}}}},
    {M,
     {{{M, N, "We're over the flower planet, and it smells sweet even from orbit."},
       {F, Hp, "The flowers are dancing, how cute!"},
       {M, N, "The big flowers shoot seeds at passing ships."},
       {F, N, "Understood, I'll keep away from the big ones."}}}},
    {F,
     {{{F, N, "A desert planet with nothing but sand and cacti below."},
       {M, N, "Those cacti fire their needles at anything that flies by."},
       {F, Hp, "Somebody left bottles everywhere, maybe with messages inside!"},
       {M, S, "Don't you dare stop to read them!"}}}},
    {M,
     {{{M, N, "Snow below us… this planet celebrates Christmas all year."},
       {F, N, "The trees here are armed and shoot their ornaments."},
       {M, Hp, "Ha, and the aliens dress up as Santa!"},
       {F, Hp, "Let's go and collect our presents: the Nimbets!"}}}},
    {M,
     {{{M, Hp, "A forest planet full of raccoons, I love raccoons!"},
       {F, Hp, "They're so fluffy, can we take one with us?"},
       {M, N, "Careful, some attack and some take off like rockets."},
       {F, S, "Rocket raccoons?! What is wrong with this place?"}}}},
    {F,
     {{{F, N, "It's freezing out there, the whole planet is made of ice."},
       {M, N, "A snowwoman just floated past the window."},
       {M, S, "Wait, is that a frozen man next to her?!"},
       {F, Hp, "They make a nice couple, just don't crash into them~"}}}},
    {M,
     {{{M, N, "A mountain planet with strong winds and angry birds."},
       {F, N, "The yetis up here throw themselves off the peaks."},
       {M, Hp, "A yeti in space, now I've seen everything!"},
       {F, Hp, "Keep flying and you'll see much more!"}}}},
    {M,
     {{{M, S, "Ugh, what is that smell?!"},
       {F, N, "It's a swamp planet, and those floating piles are what you think."},
       {M, S, "………"},
       {F, Hp, "Hold your nose and fly, the Nimbets need us!"}}}},
    {M,
     {{{M, Hp, "A new universe, and this planet looks like one big party!"},
       {F, Hp, "Whisky bottles and eggplants everywhere, some party!"},
       {F, N, "The bottles launch like rockets when you get close."},
       {M, N, "Then we won't get close, so stay sharp."}}}},
    {F,
     {{{F, S, "The whole planet is on fire!"},
       {M, N, "Fire octopuses live in the lava seas and spit fireballs."},
       {F, N, "The fire birds dash straight at passing ships."},
       {M, S, "Straight at us?! Hold on tight!"}}}},
    {M,
     {{{M, S, "It's so hot here that the ice cream towers are melting!"},
       {F, Hp, "Ice cream?! Can we stop for a scoop?"},
       {M, N, "Aliens sleep in bags out there, so don't wake them."},
       {F, S, "They sleep in space?! How do they breathe?"}}}},
    {F,
     {{{F, N, "This planet is one giant bathroom."},
       {M, N, "Watch out for the swirls from those huge toothpaste tubes."},
       {F, S, "Eek, cockroaches, and big ones!"},
       {M, Hp, "They're only bugs, just blast them~"}}}},
    {M,
     {{{M, S, "The volcanoes are erupting right below us!"},
       {F, Hp, "But look at the gems, the whole crust sparkles!"},
       {M, S, "Forget the gems, those volcanoes shoot lava straight up!"},
       {F, N, "Fine, we save the Nimbets first and talk about gems later."}}}},
    {M,
     {{{M, N, "The last universe, and this planet is a city of machines."},
       {F, Hp, "Flying robots and cars with eyes, it's like a toy shop!"},
       {M, N, "The robots drop bombs and the cars fling their tyres."},
       {F, Hp, "Then let's play with them very carefully~"}}}},
    {M,
     {{{M, S, "There are real dinosaurs down there!"},
       {F, Hp, "So big, and even the porcupines here are made of iron!"},
       {M, S, "That dinosaur is roaring plasma balls at us!"},
       {F, S, "………"}}}},
    {F,
     {{{F, Hp, "An ocean planet where everything swims!"},
       {M, N, "Even the dogs, look at that dog-headed fish."},
       {F, N, "The one-eyed aliens here are always angry, though."},
       {M, Hp, "Let them fume, we're faster than steam~"}}}},
    {M,
     {{{M, S, "Is that a snail the size of our ship?!"},
       {F, Hp, "It's slow, so we can easily outrun it!"},
       {M, S, "And who is that flying grandma?!"},
       {F, N, "......"}}}},
    {F,
     {{{F, Hp, "We made it to the very last planet!"},
       {M, Hp, "This is the last mission, so let's finish it together!"},
       {F, N, "The biggest monster of all lives here with its robot guards."},
       {M, S, "A big monster?! Nobody told me about a big monster!"}}}},
}};

// Even remarks are the male speaker's, odd ones the female's; two of each face.
const std::array<DialogBox::Remark, DialogBox::kRemarks> kRemarkTable = {{
    {M, N, "All systems go, let's fly!"},
    {F, N, "Watch out for the debris!"},
    {M, Hp, "Try not to scratch the paint~"},
    {F, Hp, "Last one home buys dinner!"},
    {M, S, "Incoming! Hold on tight!"},
    {F, S, "Did you remember to refuel?!"},
}};

// The names the constructor loads, listed for release in CleanUp. The order does not matter, but a
// picture added to the constructor belongs here too.
constexpr std::string_view kPictureNames[] = {
    ResTexture::maleFaceNormal,  ResTexture::maleFaceHappy,    ResTexture::maleFaceShock,
    ResTexture::femaleFaceHappy, ResTexture::femaleFaceNormal, ResTexture::femaleFaceShock,
    ResTexture::maleDiaglogBox,  ResTexture::femaleDialogBox};

// Row in faces: the constructor fills row 0 with the male faces and row 1 with the female ones.
int Index(Speaker s) {
    return s == M ? 0 : 1;
}
// Column in faces: normal, happy, shock. The constructor's lists must keep this order, or SetFace
// shows the wrong expression.
int Index(Face f) {
    return f == N ? 0 : f == Hp ? 1 : 2;
}
Speaker Other(Speaker s) {
    return s == M ? F : M;
}

}  // namespace

const std::array<DialogBox::Story, DialogBox::kPlanets>& DialogBox::Stories() {
    return kStoryTable;
}
const std::array<DialogBox::Remark, DialogBox::kRemarks>& DialogBox::Remarks() {
    return kRemarkTable;
}

DialogBox::DialogBox() : ScaleX(Quillfen::myScaleX), ScaleY(Quillfen::myScaleY) {
    // Held for the whole showing, so SetFace only swaps textures and requests nothing in the
    // middle of a conversation.
    faces[0] = {ResTexture::GetTexture(ResTexture::maleFaceNormal),
                ResTexture::GetTexture(ResTexture::maleFaceHappy),
                ResTexture::GetTexture(ResTexture::maleFaceShock)};
    faces[1] = {ResTexture::GetTexture(ResTexture::femaleFaceNormal),
                ResTexture::GetTexture(ResTexture::femaleFaceHappy),
                ResTexture::GetTexture(ResTexture::femaleFaceShock)};
    const auto picture = [this](engine::Texture t) {
        auto held = engine::Held<engine::Image>::Make(std::move(t));
        held->SetScale(ScaleX, ScaleY);
        return held;
    };
    // In a story the top speaker can be seen with this face until the first line arrives; the
    // bottom speaker's is replaced on entry.
    _maleImg = picture(faces[0][Index(N)]);
    _femaleImg = picture(faces[1][Index(Hp)]);
    _maleBox = picture(ResTexture::GetTexture(ResTexture::maleDiaglogBox));
    _femaleBox = picture(ResTexture::GetTexture(ResTexture::femaleDialogBox));
    // x and y are design units, scaled here to the screen. The label stays hidden until it has a
    // line or remark to show.
    const auto label = [this](double x, double y) {
        auto held = engine::Held<engine::TextField>::Make(
            413.0, 106.0, "", std::string(AssetNames::fonts::arialFace), kStorySize, kWhite, false);
        held->SetScale(ScaleX, ScaleY);
        held->SetPosition(x * ScaleX, y * ScaleY);
        held->SetVisible(false);
        return held;
    };
    _textTop = label(234, 111);
    _textBottom = label(321, 495);
}

DialogBox::~DialogBox() = default;

// Valid only until CleanUp, which empties the holders dereferenced here; the same goes for BoxOf
// and LabelOf.
engine::Image& DialogBox::FaceOf(Speaker s) const {
    return s == M ? *_maleImg : *_femaleImg;
}
engine::Image& DialogBox::BoxOf(Speaker s) const {
    return s == M ? *_maleBox : *_femaleBox;
}
// The top speaker always speaks through the top label.
engine::TextField& DialogBox::LabelOf(Speaker s) const {
    // Depends on top, so top must be set before any call that gets here, SetSpeakerAlpha included.
    // With the female speaker on top, her words go to _textTop and the male's to _textBottom.
    return s == top ? *_textTop : *_textBottom;
}

void DialogBox::SetFace(Speaker s, Face f) {
    FaceOf(s).SetTexture(faces[Index(s)][Index(f)]);
}

void DialogBox::SetSpeakerAlpha(Speaker s, double a) {
    FaceOf(s).SetAlpha(a);
    BoxOf(s).SetAlpha(a);
    LabelOf(s).SetAlpha(a);
}

// Leaves the label alone: onEnterFrame shows each label when it gets its first text.
void DialogBox::ShowSpeaker(Speaker s, bool show) {
    FaceOf(s).SetVisible(show);
    BoxOf(s).SetVisible(show);
}

void DialogBox::ShowDialog(int planet) {
    if (started) return;
    started = true;
    // No caller passes another index; keep any other within the table.
    if (planet < 0 || planet >= kPlanets) planet = planet < 0 ? 0 : kPlanets - 1;
    _stageNum = planet;
    // The handler decrements before use, so 4 becomes 3 for the first line and 0 for the last, and
    // -1 ends the dialog.
    _numDialog = 4;
    const double sx = ScaleX, sy = ScaleY;
    // The boxes share one top and one bottom place, but each face has its own coordinates for
    // either, so both layouts are spelt out.
    if (kStoryTable[planet].top == F) {
        top = F;
        _femaleImg->SetPosition(TopFX * sx, TopFY * sy);
        _femaleBox->SetPosition(TopBX * sx, TopBY * sy);
        _maleImg->SetPosition(BottomMX * sx, BottomMY * sy);
        _maleBox->SetPosition(BottomBX * sx, BottomBY * sy);
    } else {
        top = M;
        _maleImg->SetPosition(TopMX * sx, TopMY * sy);
        _maleBox->SetPosition(TopBX * sx, TopBY * sy);
        _femaleImg->SetPosition(BottomFX * sx, BottomFY * sy);
        _femaleBox->SetPosition(BottomBX * sx, BottomBY * sy);
    }
    // The bottom speaker appears with line 2.
    ShowSpeaker(Other(top), false);
    _textBottom->SetVisible(false);
    // Fixed order whatever the layout: with the female speaker on top her box and face are
    // drawn over the top label.
    _maleBox.AddTo(*this);
    _maleImg.AddTo(*this);
    _textTop.AddTo(*this);
    _femaleBox.AddTo(*this);
    _femaleImg.AddTo(*this);
    _textBottom.AddTo(*this);
    AddEventListener(engine::Event::ENTER_FRAME, this, [this](engine::Event&) { onEnterFrame(); });
}

void DialogBox::onEnterFrame() {
    // Decrements before the test, so a wait of N acts on the Nth frame: with 3, two frames pass
    // and the third brings the next line.
    if (--_dialogTime > 0) return;
    --_numDialog;
    if (_numDialog < 0) {
        RemoveEventListener(engine::Event::ENTER_FRAME, this);
        // CleanUp empties every holder, so the handler must return before it touches a label or
        // face.
        CleanUp();
        return;
    }
    const Story& story = kStoryTable[_stageNum];
    const Line& line = story.lines[3 - _numDialog];
    const Speaker bottom = Other(top);
    if (_numDialog == 3) {
        SetFace(top, line.face);
        _textTop->SetVisible(true);
        _textTop->SetText(std::string(line.text));
    } else if (_numDialog == 2) {
        // The bottom speaker enters here, so face, box and label must all be made visible, as
        // ShowDialog hid them. The line's own speaker field is not read in this branch; a second
        // line given to the top speaker would still appear as the bottom one's.
        SetSpeakerAlpha(top, 0.5);
        ShowSpeaker(bottom, true);
        _textBottom->SetVisible(true);
        SetSpeakerAlpha(bottom, 1);
        SetFace(bottom, line.face);
        _textBottom->SetText(std::string(line.text));
    } else {
        // The silent speaker keeps the last line, dimmed.
        SetSpeakerAlpha(line.speaker, 1);
        // Both speakers are set each time, since one may speak twice running: in the first story
        // the female has the second and third lines, so she stays at 1 and the male at 0.5.
        SetSpeakerAlpha(Other(line.speaker), 0.5);
        SetFace(line.speaker, line.face);
        LabelOf(line.speaker).SetText(std::string(line.text));
    }
    // Each line gets the same wait, whatever its length.
    _dialogTime = DialogTotalTime;
}

// Shows one random remark in the top place and cleans up when DialogTotalTime runs out. It shares
// the started flag with ShowDialog, so it does nothing on an object that has begun either one.
void DialogBox::ShowMissionStart() {
    if (started) return;
    started = true;
    // Scales the draw to a table index: 0.7 * 6 = 4.2, floored to 4, the shocked male remark. The
    // check below sends any index outside the table to 0.
    _dialogType = engine::ToInt32(std::floor(engine::Random::Next() * kRemarks));
    if (_dialogType < 0 || _dialogType >= kRemarks) _dialogType = 0;
    _dialogTime = DialogTotalTime;
    _textTop->SetVisible(true);
    const Remark& remark = kRemarkTable[_dialogType];
    top = remark.speaker;
    SetFace(remark.speaker, remark.face);
    if (remark.speaker == M)
        _maleImg->SetPosition(TopMX * ScaleX, TopMY * ScaleY);
    else
        _femaleImg->SetPosition(TopFX * ScaleX, TopFY * ScaleY);
    BoxOf(remark.speaker).SetPosition(TopBX * ScaleX, TopBY * ScaleY);
    _textTop->SetFontSize(kRemarkSize);
    _textTop->SetText(std::string(remark.text));
    // The other speaker is not shown at all.
    (remark.speaker == M ? _maleBox : _femaleBox).AddTo(*this);
    (remark.speaker == M ? _maleImg : _femaleImg).AddTo(*this);
    // Added after the box and face, so the text is drawn over them.
    _textTop.AddTo(*this);
    AddEventListener(engine::Event::ENTER_FRAME, this,
                     [this](engine::Event&) { onEnterFrameShort(); });
}

// There is only one text, so the first time the countdown runs out ends the showing.
void DialogBox::onEnterFrameShort() {
    if (--_dialogTime > 0) return;
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    CleanUp();
}

// Removes the frame handler itself, so a call before the countdown ends also stops the dialog.
// _done makes a repeat call return at once, which keeps it from clearing inUse or releasing the
// names a second time.
void DialogBox::CleanUp() {
    if (_done) return;
    RemoveEventListener(engine::Event::ENTER_FRAME, this);
    // From the end of the dialog on, releases take effect again, also after a restart.
    ResTexture::inUse = false;
    RemoveAndDisposeChildren();  // last child first
    // Pictures never shown (the other speaker of a remark) go too.
    _maleImg.Reset();
    _femaleImg.Reset();
    _maleBox.Reset();
    _femaleBox.Reset();
    _textTop.Reset();
    _textBottom.Reset();
    // Drops this object's own texture handles before the cache entries are released below.
    faces = {};
    for (std::string_view name : kPictureNames) ResTexture::CleanTexture(name);
    _done = true;
}
