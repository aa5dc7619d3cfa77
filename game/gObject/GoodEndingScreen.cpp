/*
 * Shows the results of a won mission and saves the progress it earned. The constructor builds the
 * pictures, buttons and text lines unattached; AddScreen attaches them, grades the mission, starts
 * four timers and calls DetermineStat. DetermineStat updates the saved records and moves _stageNum
 * and _levelNum on to the mission the next button will open. Each timer then runs Reveal for one
 * line, and the button handlers dispatch a navigation command. The save file is opened in
 * AddScreen and closed at the end of DetermineStat, so the two belong together.
 */
#include "GoodEndingScreen.h"

#include <cstdint>

#include "AssetNames.h"
#include "Game.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "SavedData.h"
#include "gEvents/NavigationEvent.h"

namespace {

namespace gi = AssetNames::gameInterface;
namespace se = AssetNames::effects;
// Same order as gradeImg and as the index from PictureOf; shownGrade relies on it to turn a
// visible picture back into its name.
constexpr std::string_view kGradeRegion[4] = {gi::end_score_s, gi::end_score_a, gi::end_score_b,
                                              gi::end_score_c};

// Grade 5..2 to its picture index 0..3; -1 for no picture.
int PictureOf(int32_t grade) {
    return grade >= 2 && grade <= 5 ? 5 - grade : -1;
}

// A counter raised by one stays at its largest value instead of wrapping to a negative one.
int32_t OneMore(int32_t counter) {
    // Compared before adding, because signed overflow is undefined in C++.
    return counter < INT32_MAX ? counter + 1 : counter;
}

}  // namespace

// _tutorial is settled here from the mission played, because DetermineStat later overwrites
// _stageNum and _levelNum with the next one.
GoodEndingScreen::GoodEndingScreen(int32_t planet, int32_t mission)
    : _stageNum(planet), _levelNum(mission), _tutorial(planet == 0 && mission == 1) {
    const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
    background =
        engine::Held<engine::Image>::Make(ResTexture::GetTexture(AssetNames::pictures::goodEnding));
    background->SetScale(sx, sy);
    auto atlas = ResTexture::GetAtlas(ResTexture::gameInterfaceSpriteName);
    for (int i = 0; i < 4; ++i) {
        gradeImg[i] = engine::Held<engine::Image>::Make(atlas->GetTexture(kGradeRegion[i]));
        gradeImg[i]->SetScale(sx, sy);
        gradeImg[i]->SetVisible(false);
    }
    nextBt = engine::Held<engine::Button>::Make(atlas->GetTexture(gi::mission_btn_continue));
    restartBt = engine::Held<engine::Button>::Make(atlas->GetTexture(gi::mission_btn_return));
    menuBt = engine::Held<engine::Button>::Make(atlas->GetTexture(gi::mission_btn_menue));
    for (auto* b : {&nextBt, &restartBt, &menuBt}) (*b)->SetScale(sx, sy);
    // The fourth line holds the score and gets a wider box than the others.
    const double widths[4] = {130, 130, 130, 165};
    for (int i = 0; i < 4; ++i) {
        lines[i] = engine::Held<engine::TextField>::Make(
            widths[i], 60, "", std::string(AssetNames::fonts::impactFace), 40, 0xffffff, true);
        lines[i]->SetHAlign(engine::HAlign::Left);
        lines[i]->SetScale(sx, sy);
        lines[i]->SetTouchable(false);
    }
}

GoodEndingScreen::~GoodEndingScreen() {
    // Covers a screen destroyed without CleanUp having run.
    StopListening();
}

// The top grade needs exactly 100, the same value that earns the all-rescued mark in
// DetermineStat: 99 gives 4, 79 gives 3 and 69 gives 2.
int32_t GoodEndingScreen::RescueGrade(int32_t rescued) {
    if (rescued == 100) return 5;
    if (rescued >= 80) return 4;
    if (rescued >= 70) return 3;
    return 2;
}

// Fewer destroyed obstacles grade higher: 3 of 10 is 0.3 and gives 4. A mission without obstacles
// counts as ratio 0 and gets 5 instead of dividing by zero.
int32_t GoodEndingScreen::DestructionGrade(int32_t destroyed, int32_t obstacles) {
    double ratio = obstacles > 0 ? static_cast<double>(destroyed) / obstacles : 0.0;
    if (ratio <= 0.2) return 5;
    if (ratio <= 0.4) return 4;
    if (ratio <= 0.6) return 3;
    // Above 0.8 the ladder simply goes on: a C, not a missing grade.
    return 2;
}

int32_t GoodEndingScreen::HullGrade(int32_t hull) {
    if (hull >= 80) return 5;
    if (hull >= 60) return 4;
    if (hull >= 40) return 3;
    return 2;
}

// Rounds the average to the nearest grade. Grades 5, 4 and 4 average 4.33 and give 4; 5, 5 and 4
// average 4.67 and give 5.
int32_t GoodEndingScreen::TotalGrade(double avg) {
    if (avg >= 4.5) return 5;
    if (avg >= 3.5) return 4;
    if (avg >= 2.5) return 3;
    return 2;
}

void GoodEndingScreen::AddScreen(int32_t rescued, int32_t destroyed, int32_t obstacles,
                                 int32_t hull, int32_t score) {
    const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
    added = true;
    unlockBubble = engine::Held<EndUnlockedBubble>::Make();
    // Held until DetermineStat's CloseFile: another copy saving now writes its win beside the
    // file, and is not lost.
    SavedData::OpenFile(SavedData::Access::Update);
    // DetermineStat indexes both strings by mission number minus one and writes single characters
    // back, so they must be loaded before it runs.
    accomp = SavedData::GetAccompMission(_stageNum);
    ranking = SavedData::GetRanking(_stageNum);
    rescuedPercent = rescued;
    background.AddTo(*this);

    // Design-canvas places matched to the results picture: the value boxes of its panel, the
    // grade circle on the left, the button tray along the bottom, and the bubble in the top
    // right corner above the panel, grown clear of the screen's edges.
    background->SetPosition(0, 0);
    for (int i = 0; i < 4; ++i) lines[i]->SetPosition(504 * sx, (178 + i * 66) * sy);
    for (auto& g : gradeImg)
        g->SetPosition((133 - g->width() / sx / 2) * sx, (432 - g->height() / sy / 2) * sy);
    const double trayY = 580;
    const double centres[3] = {325, 450, 575};
    engine::Button* order[3] = {restartBt.get(), nextBt.get(), menuBt.get()};
    // Dividing the on-screen width by the scale gives design units, so the centring is done on the
    // canvas and scaled once: a button 100 units wide centred on 325 starts at 275.
    for (int i = 0; i < 3; ++i)
        order[i]->SetPosition((centres[i] - order[i]->width() / sx / 2) * sx,
                              (trayY - order[i]->height() / sy / 2) * sy);
    // grownWidth() is subtracted after scaling, so it counts in screen units; the fully grown
    // bubble ends 12 design units short of the right edge.
    unlockBubble->SetPosition((960 - 12) * sx - unlockBubble->grownWidth(), 8 * sy);

    lines[0]->SetText(std::to_string(rescued) + " %");
    lines[1]->SetText(std::to_string(destroyed));
    // Shows the damage, not the hull left: a hull of 65 reads "35 %", while HullGrade judges the
    // 65.
    lines[2]->SetText(std::to_string(100 - hull) + " %");
    lines[3]->SetText(std::to_string(score));
    _grades[0] = RescueGrade(rescued);
    _grades[1] = DestructionGrade(destroyed, obstacles);
    _grades[2] = HullGrade(hull);
    average = (_grades[0] + _grades[1] + _grades[2]) / 3.0;
    _grades[3] = TotalGrade(average);

    for (auto& g : gradeImg) g.AddTo(*this);
    nextBt.AddTo(*this);
    restartBt.AddTo(*this);
    menuBt.AddTo(*this);
    unlockBubble.AddTo(*this);

    // The delays are 500, 1000, 1500 and 2000, so the total grade comes last. k is captured by
    // value, which gives each callback its own line.
    for (int k = 0; k < 4; ++k)
        timers[k].Start(500.0 * (k + 1), [this, k] { Reveal(k, _grades[k]); });
    // Runs before the listeners are attached because it may drop nextBt or menuBt, hence the tests
    // below. It never drops restartBt.
    DetermineStat();
    if (nextBt)
        nextBt->AddEventListener(engine::Event::TRIGGERED, this,
                                 [this](engine::Event& e) { onNext(e); });
    restartBt->AddEventListener(engine::Event::TRIGGERED, this,
                                [this](engine::Event& e) { onRestart(e); });
    if (menuBt)
        menuBt->AddEventListener(engine::Event::TRIGGERED, this,
                                 [this](engine::Event& e) { onMenu(e); });
}

// Leaves one grade picture showing, that of the latest line, so the total grade is the one that
// stays. The text lines accumulate instead. The last line sounds a bell, or wood when the total is
// a C, picture index 3.
void GoodEndingScreen::Reveal(int line, int32_t grade) {
    for (auto& g : gradeImg)
        if (g) g->SetVisible(false);
    int pic = PictureOf(grade);
    if (pic >= 0 && gradeImg[pic]) gradeImg[pic]->SetVisible(true);
    lines[line].AddTo(*this);
    if (line < 3)
        ResSound::PlaySE(se::SE_Explosion);
    else
        ResSound::PlaySE(pic == 3 ? se::SE_Wood : se::SE_Bell);
}

void GoodEndingScreen::DetermineStat() {
    // Copies of the mission just won; next() changes the members while the branches below still
    // need the old numbers.
    const int32_t s = _stageNum, m = _levelNum;
    EndUnlockedBubble& bub = *unlockBubble;
    auto newMissionMessage = [&] {
        bub.UnlockHard(3);
        bub.AddBubble();
    };
    auto lastMissionMessage = [&] {
        bub.UnlockHard(5);
        bub.AddBubble();
    };
    auto next = [&](int32_t p, int32_t n) {
        _stageNum = p;
        _levelNum = n;
    };
    // Asks again on each use, since the branches save a new value between two reads. A record of 3
    // lets the next button lead on to mission 4, and 5 lets it lead to mission 6.
    auto M = [&] { return SavedData::GetMission(s); };
    auto all = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            if (accomp[i - 1] != '1') return false;
        return true;
    };

    // 1-2: the equipment counter and the grade digit, which never falls.
    const int32_t item = SavedData::GetItem();
    // The stored digit is compared with the unrounded average. Over a stored '4', 4.67 writes '5',
    // 4.33 writes '4' again and 3.67 writes nothing; an average above a digit never rounds below
    // it.
    if (average > ranking[m - 1] - '0') ranking[m - 1] = static_cast<char>('0' + _grades[3]);
    SavedData::SaveRanking(s, ranking);
    // 3: the all-rescued mark.
    if (rescuedPercent == 100) {
        // Set before the switch, because all() reads this string and the present win may be the
        // one that completes the set.
        accomp[m - 1] = '1';
        SavedData::SaveAccompMission(s, accomp);
    }
    // 4: unlocks by mission.
    switch (m) {
        case 1:
        case 2:
            // Raises the record only, so replaying mission 1 does not undo a win of mission 2.
            if (m > M()) SavedData::SaveMission(s, m);
            // A replay can supply the last missing mark of missions 1 to 3; the M() test keeps the
            // message from showing again later.
            if (all(1, 3) && M() < 3) {
                newMissionMessage();
                SavedData::SaveMission(s, 3);
            }
            next(s, m + 1);
            break;
        case 3:
            if (s <= 18) {
                if (M() >= 3) {
                    next(s, 4);
                } else if (s + 2 > SavedData::GetPlanet()) {
                    // First win that opens the following planet. With s = 0 the planet record
                    // becomes 2, index 1 starts with mission record 0, and the next button leads
                    // there. The raised record keeps a replay from adding equipment again.
                    SavedData::SavePlanet(s + 2);
                    SavedData::SaveItem(OneMore(item));
                    SavedData::SaveMission(s + 1, 0);
                    bub.UnlockPITxt(OneMore(item));
                    bub.AddBubble();
                    SavedData::SaveCompletedPlanet(OneMore(SavedData::GetCompletedPlanet()));
                    // Mission 4 is opened without its own message here, and the next button still
                    // leads to the new planet.
                    if (all(1, 3)) SavedData::SaveMission(s, 3);
                    next(s + 1, 1);
                } else if (all(1, 3)) {
                    SavedData::SaveMission(s, 3);
                    newMissionMessage();
                    next(s, 4);
                } else {
                    next(s + 1, 1);
                }
            } else {
                if (M() >= 3) {
                    next(19, 4);
                } else {
                    if (all(1, 3)) {
                        SavedData::SaveMission(s, 3);
                        newMissionMessage();
                    }
                    SavedData::SaveCompletedPlanet(OneMore(SavedData::GetCompletedPlanet()));
                    // No planet follows, so next() is not called: _completeID 0 makes onNext send
                    // CGPLANET, and the menu button is taken away.
                    menuBt.Reset();
                    _completeID = 0;
                }
            }
            break;
        case 4:
            if (M() < 4) SavedData::SaveMission(s, 4);
            if (all(4, 5) && M() < 5) {
                SavedData::SaveMission(s, 5);
                lastMissionMessage();
            }
            next(s, 5);
            break;
        case 5:
            // Mission 6 follows once missions 4 and 5 both carry the all-rescued mark, now or
            // earlier. Otherwise the way leads to the next planet, or nowhere on the last one,
            // where the next button goes.
            if (all(4, 5) && M() < 5) {
                SavedData::SaveMission(s, 5);
                lastMissionMessage();
                next(s, 6);
            } else if (M() < 5) {
                if (s <= 18)
                    next(s + 1, 1);
                else
                    nextBt.Reset();
            } else {
                next(s, 6);
            }
            break;
        default: {
            // Kept in a local so that the limit of 20 below is tested against the very number
            // saved.
            const int32_t done = OneMore(SavedData::GetCompletedMission());
            SavedData::SaveCompletedMission(done);
            if (s <= 18) {
                next(s + 1, 1);
            } else if (done < 20) {
                nextBt.Reset();
            } else {
                menuBt.Reset();
                _completeID = 1;
            }
            break;
        }
    }
    // Every branch above ends here, so the changes are written before the hold taken in AddScreen
    // is given up.
    SavedData::SaveFile();
    SavedData::CloseFile();
}

void GoodEndingScreen::Send(std::string_view command) {
    NavigationEvent nav(NavigationEvent::CHANGE_SCREEN, command, true);
    DispatchEvent(nav);
}

void GoodEndingScreen::onNext(engine::Event&) {
    ResSound::PlaySE(se::SE_Btn);
    ResTexture::inUse = false;
    Game::stageNum = _stageNum;
    Game::levelNum = _levelNum;
    // The tutorial takes precedence over _completeID; -1, the initial value, falls through to
    // NEXT_MISSION.
    Send(_tutorial          ? NavigationCommand::TUTORIAL
         : _completeID == 0 ? NavigationCommand::CGPLANET
         : _completeID == 1 ? NavigationCommand::CGSTAGE
                            : NavigationCommand::NEXT_MISSION);
}

void GoodEndingScreen::onRestart(engine::Event&) {
    ResSound::PlaySE(se::SE_Btn);
    ResTexture::inUse = true;
    // Same command as onNext, but the advanced stage and level are not written to Game.
    Send(NavigationCommand::NEXT_MISSION);
}

void GoodEndingScreen::onMenu(engine::Event&) {
    ResSound::PlaySE(se::SE_Btn);
    ResTexture::inUse = false;
    Send(NavigationCommand::START_GAME);
}

void GoodEndingScreen::StopListening() {
    for (auto* b : {&nextBt, &restartBt, &menuBt})
        if (*b) (*b)->RemoveEventListener(engine::Event::TRIGGERED, this);
}

// What is not a child now (everything after a lost mission, lines not yet revealed) goes with
// the screen.
void GoodEndingScreen::CleanUp() {
    // Listeners first: the buttons are disposed below.
    StopListening();
    // A pending Reveal would otherwise run on a screen whose children are already disposed.
    for (engine::Timer& t : timers) t.Cancel();
    if (added && unlockBubble) unlockBubble->CleanUp();
    RemoveAndDisposeChildren();
    ResSound::StopBGM();
    // Textures are released after the attached pictures that use them.
    ResTexture::CleanTexture(AssetNames::pictures::goodEnding);
    ResTexture::CleanAtlas(ResTexture::gameInterfaceSpriteName);
}

std::string GoodEndingScreen::shownGrade() const {
    // A picture counts only while attached, so the name is empty before AddScreen as well as
    // before the first Reveal.
    for (int i = 0; i < 4; ++i)
        if (gradeImg[i] && gradeImg[i]->visible() && gradeImg[i].InTree())
            return std::string(kGradeRegion[i]);
    return "";
}

int GoodEndingScreen::revealedLines() const {
    int n = 0;
    // Reveal is what attaches a line, so being in the tree means being revealed.
    for (auto& l : lines)
        if (l.InTree()) ++n;
    return n;
}
