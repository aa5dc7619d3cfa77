#pragma once
// The results screen's speech bubble: grows sideways from 1 px, then shows its unlock message.
#include <cstdint>
#include <string>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/TextField.h"

class EndUnlockedBubble : public engine::DisplayObjectContainer {
  public:
    EndUnlockedBubble();
    ~EndUnlockedBubble() override;

    void UnlockPITxt(int32_t item);
    void UnlockHard(int32_t mission);
    void AddBubble();
    void CleanUp();

    const std::string& message() const { return label->text(); }
    // The bubble's width once grown: the last step may take it past the picture's width.
    double grownWidth() const;
    bool shown() const { return bubble.InTree(); }
    bool textShown() const { return label.InTree(); }

    void onEnterFrame(engine::Event& e);

  private:
    engine::Held<engine::Image> bubble;
    engine::Held<engine::TextField> label;
    double fullWidth = 0;
};
