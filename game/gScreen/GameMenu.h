#pragma once
// The mission-select menu: planet page, mission page, ship-and-weapon page with its
// confirmation, and the reward gallery. Reads the saved progress (never writes it) to lock what
// is not yet open, and writes the player's choice into Game's statics before it sends
// "TUTORIAL" or "START_MISSION".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AssetNames.h"
#include "engine/Button.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "engine/Timers.h"
#include "engine/TouchEvent.h"
#include "gSelector/GameStateSelector.h"

class BtImage;
class CgView;
class LoadingIcon;
class RankingImg;
class TextBubble;

class GameMenu : public engine::DisplayObjectContainer {
  public:
    static constexpr int32_t btsMoveWidth = 850;
    static constexpr int32_t kSlideStep = 50;
    static constexpr int32_t baseItemCnt = 5;
    static constexpr int32_t kGalleryCount = 20;
    static constexpr double kBuildMs = 500;
    static constexpr std::string_view comUISpriteName = AssetNames::commonInterface::atlas;
    static constexpr std::string_view missionUISpriteName = AssetNames::missionInterface::atlas;
    static constexpr std::string_view selectUISpriteName = AssetNames::shopInterface::atlas;

    // Items of the select page in the order of the equipment counter.
    enum Item : int32_t {
        kBullet = 0,
        kLightShip,
        kBomb,
        kMediumShip,
        kShield,
        kHeavyShip,
        kLaser,
        kItemCount
    };

    // Opens the saved progress and reads it; builds only the loading icon and the gallery
    // overlay.
    GameMenu();
    GameMenu(const GameMenu&) = delete;
    GameMenu& operator=(const GameMenu&) = delete;
    ~GameMenu() override;

    void LoadScreen();
    void Initialize();
    void CleanUp();

    void SetBackground();
    void SetPlanetScreen();
    void RemovePlanetScreen();
    void SetMissionScreen();
    void RemoveMissionScreen();
    void SetSelectScreen();
    void RemoveSelectScreen();
    void LeftClicked();
    void RightClicked();
    void CheckWeaponButton();
    void ShowPopUp();
    void RemovePopUp();

    // What tests and drive read.
    bool built() const { return _built; }
    const std::string& currentPage() const { return _currentPage; }
    int32_t planetSet() const { return _planetSet; }
    int32_t selectionSet() const { return _selectionSet; }
    int32_t setNumber() const { return _setNumber; }
    int32_t itemUnlocked() const { return _itemUnlocked; }
    bool gateOpen() const { return !_sliding && !_popUpShowed && !_cgClicked; }
    bool popUpShowed() const { return _popUpShowed; }
    bool cgClicked() const { return _cgClicked; }
    bool sliding() const { return _sliding; }
    // Whether the item is open in the equipment set shown.
    bool ItemOpen(int32_t c) const { return ItemOpen(c, _selectionSet); }
    bool ItemOpen(int32_t c, int32_t set) const;
    const TextBubble* bubble() const;
    const engine::TextField* setNumberLabel() const { return setText.get(); }
    const engine::Image* box() const { return boxImg.get(); }
    const BtImage* circle() const;
    const engine::Image* maleCharacter() const { return maleChar.get(); }
    const engine::Image* femaleCharacter() const { return femaleChar.get(); }
    engine::Button* returnButton() const { return returnBt.get(); }
    engine::Button* prevButton() const { return prevBt.get(); }
    engine::Button* nextButton() const { return nextBt.get(); }
    // k and m count from 1, as the player does.
    engine::Button* planetButton(int k) const { return planetBt[k - 1].get(); }
    const engine::Image* planetLock(int k) const { return planetLocks[k - 1].get(); }
    engine::Button* missionButton(int m) const { return missionBt[m - 1].get(); }
    // Missions 2 to 6.
    const engine::Image* missionLock(int m) const { return missionLocks[m - 2].get(); }
    const engine::Image* accompMark(int m) const { return accompMarks[m - 1].get(); }
    const RankingImg* badge(int m) const;
    engine::Button* itemButton(int32_t c) const { return itemBt[c].get(); }
    const engine::Image* itemLock(int32_t c) const { return itemLocks[c].get(); }
    const BtImage* shipCircle(int ship) const;
    const engine::TextField* shipLabel(int ship) const { return shipLabels[ship].get(); }
    // Bullet, bomb, shield, laser.
    const engine::TextField* countLabel(int w) const { return countLabels[w].get(); }
    const engine::Image* shipCheck() const { return shipCheckImg.get(); }
    const engine::Image* weaponCheck() const { return weaponCheckImg.get(); }
    const engine::Image* popUp() const { return popUpImg.get(); }
    engine::Button* yesButton() const { return yesBt.get(); }
    engine::Button* noButton() const { return noBt.get(); }
    // 0 all planets, 1 all missions.
    engine::Button* galleryButton(int which) const {
        return (which ? cgStageBt : cgPlanetBt).get();
    }
    const CgView* galleryOverlay() const;
    const LoadingIcon* loadingIcon() const;

    void onTriggered(engine::Event& e);
    void onEnterFrame(engine::Event& e);
    void onTouch(engine::TouchEvent& e);

  private:
    // A display object that slides between sets, with its place when no slide runs (device px).
    struct SlideItem {
        engine::DisplayObject* object;
        double layoutX;
        double layoutY;
    };

    void Send(const std::string& command);
    void PressPlanet(int k);
    void PressMission(int m);
    void PressItem(int32_t c);
    void PressGallery(int which);
    void PressYes();
    void PressReturn();
    // Locks, enabled flags and planetEnabled of the universe shown.
    void ApplyPlanetLocks();
    // Locks, enabled flags and count labels of the equipment set shown.
    void ApplyItemLocks();
    void ShowSetNumber();
    // Pictures and lock rule of the set just stepped to, at a slide's switch.
    void ShowNewSet();
    void SlideStep();
    std::vector<SlideItem> SlideItems(std::string_view page) const;
    void PlaceAtLayout(std::string_view page, double offsetX);
    void MoveChecksOffScreen();
    void BringToFront(engine::DisplayObject* object);
    std::string_view PlanetRegion(int32_t universe, int k) const;
    std::string_view ShipRegion(int ship, int32_t set) const;
    void RemoveLoadScreen();
    void StopListening();

    GameStateSelector gs;
    double ScaleX, ScaleY;

    // Saved progress, read once.
    int32_t planetAccomp = 1;
    int32_t _itemUnlocked = 1;
    int32_t cgPlanetCnt = 0, cgStageCnt = 0;

    std::string _currentPage;
    int32_t _planetSet = 0;
    int32_t _selectionSet = 1;
    int32_t _setNumber = 1;
    int32_t currentPlanet = 0;
    std::string missionAccomp = "000000", ranking = "000000";
    int32_t missionUnlocked = 0;
    std::array<bool, 5> planetEnabled{};
    std::array<bool, 5> missionEnabled{};  // missions 2 to 6

    // Slide: requested by an arrow, run from the next frame. Its own flag, apart from the
    // pop-up's, so that neither reopens the gate the other closed.
    bool btsMoveL = false, btsMoveR = false;
    bool moveOut = true;
    int32_t movePlanetDis = btsMoveWidth;
    bool _sliding = false;
    bool _cgClicked = false;
    int32_t boxMoveAmount = 40, boxDirection = 1;

    bool shipSelected = false, weaponSelected = false;
    int32_t selectedShipSet = 0, selectedWeaponSet = 0;
    bool _popUpShowed = false;
    std::optional<engine::TouchPoint> touch;

    bool _built = false;
    engine::Timer buildTimer{*this};

    engine::Held<LoadingIcon> loading;
    engine::Held<CgView> cgView;

    engine::Held<engine::Image> menuBG, boxImg, screenFrame, maleChar, femaleChar;
    engine::Held<BtImage> circleImg;
    engine::Held<engine::Button> returnBt, prevBt, nextBt;
    engine::Held<engine::TextField> setText;
    engine::Held<TextBubble> textBubble;

    std::array<engine::Held<engine::Button>, 5> planetBt;
    std::array<engine::Held<engine::Image>, 5> planetLocks;
    std::array<engine::Held<engine::Button>, 6> missionBt;
    std::array<engine::Held<engine::Image>, 5> missionLocks;
    std::array<engine::Held<engine::Image>, 6> accompMarks;
    std::array<engine::Held<RankingImg>, 6> rankImg;

    std::array<engine::Held<BtImage>, 3> shipCircles;
    std::array<engine::Held<engine::TextField>, 3> shipLabels;
    std::array<engine::Held<engine::Button>, kItemCount> itemBt;
    std::array<engine::Held<engine::Image>, kItemCount> itemLocks;
    std::array<engine::Held<engine::TextField>, 4> countLabels;
    engine::Held<engine::Image> shipCheckImg, weaponCheckImg;
    engine::Held<engine::Image> popUpImg;
    engine::Held<engine::Button> yesBt, noBt;
    engine::Held<engine::Button> cgPlanetBt, cgStageBt;

    // Layout places of the slide items (device px), fixed in Initialize.
    std::array<engine::Point, 5> planetPlace{}, planetLockPlace{};
    std::array<engine::Point, kItemCount> itemPlace{}, itemLockPlace{};
    std::array<engine::Point, 3> shipCirclePlace{};
    std::array<engine::Point, 4> countPlace{};
};
