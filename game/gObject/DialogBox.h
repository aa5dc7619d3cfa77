#pragma once
// The pre-mission dialog: on mission 1 four story lines between the two crew members, one every
// 90 frames, one speaker at the top left and the other at the bottom right; on other missions a
// one-line remark for 90 frames. It cleans itself up when it ends and then reports done.
#include <array>
#include <string_view>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "engine/Texture.h"

class DialogBox : public engine::DisplayObjectContainer {
  public:
    enum class Speaker { Male, Female };
    enum class Face { Normal, Happy, Shock };
    struct Line {
        Speaker speaker;
        Face face;
        std::string_view text;
    };
    struct Story {
        Speaker top;
        std::array<Line, 4> lines;
    };
    struct Remark {
        Speaker speaker;
        Face face;
        std::string_view text;
    };
    static constexpr int kPlanets = 20;
    static constexpr int kRemarks = 6;
    static const std::array<Story, kPlanets>& Stories();
    static const std::array<Remark, kRemarks>& Remarks();

    DialogBox();
    DialogBox(const DialogBox&) = delete;
    DialogBox& operator=(const DialogBox&) = delete;
    ~DialogBox() override;

    // The story of planet index 0 to 19.
    void ShowDialog(int planet);
    // One remark drawn at random.
    void ShowMissionStart();
    // Ends the dialog; the dialog calls it itself.
    void CleanUp();

    bool done() const { return _done; }
    int stageNum() const { return _stageNum; }
    int numDialog() const { return _numDialog; }
    int dialogType() const { return _dialogType; }
    int dialogTime() const { return _dialogTime; }
    // nullptr once the dialog has ended.
    engine::Image* maleImg() const { return _maleImg.get(); }
    engine::Image* femaleImg() const { return _femaleImg.get(); }
    engine::Image* maleBox() const { return _maleBox.get(); }
    engine::Image* femaleBox() const { return _femaleBox.get(); }
    engine::TextField* textTop() const { return _textTop.get(); }
    engine::TextField* textBottom() const { return _textBottom.get(); }

    void onEnterFrame();
    void onEnterFrameShort();

  private:
    engine::Image& FaceOf(Speaker s) const;
    engine::Image& BoxOf(Speaker s) const;
    engine::TextField& LabelOf(Speaker s) const;
    void SetFace(Speaker s, Face f);
    void SetSpeakerAlpha(Speaker s, double a);
    void ShowSpeaker(Speaker s, bool show);

    static constexpr int DialogTotalTime = 90;
    static constexpr double TopMX = 20, TopMY = 10;
    static constexpr double TopFX = 15, TopFY = 29;
    static constexpr double TopBX = 30, TopBY = 67;
    static constexpr double BottomMX = 729, BottomMY = 398;
    static constexpr double BottomFX = 734, BottomFY = 417;
    static constexpr double BottomBX = 258, BottomBY = 455;

    const double ScaleX, ScaleY;
    engine::Held<engine::Image> _maleImg, _femaleImg, _maleBox, _femaleBox;
    engine::Held<engine::TextField> _textTop, _textBottom;
    // Faces by speaker and face, taken once when the dialog is made.
    std::array<std::array<engine::Texture, 3>, 2> faces;
    Speaker top = Speaker::Male;
    int _stageNum = -1;
    int _numDialog = 0;
    int _dialogType = 0;
    int _dialogTime = 0;
    bool started = false;
    bool _done = false;
};
