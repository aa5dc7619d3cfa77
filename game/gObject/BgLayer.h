#pragma once
// One layer of a background, chosen by its code: the title picture, a universe's strip, the
// planet pictures of a universe, or the red tint. It builds its pictures on the first frame it
// spends in the displayed tree, hidden or not.
#include <array>
#include <string>
#include <vector>

#include "engine/DisplayObjectContainer.h"
#include "engine/Held.h"
#include "engine/Image.h"
#include "engine/Texture.h"

class BgLayer : public engine::DisplayObjectContainer {
  public:
    // -1 title; 101-120 strip of universe (code - 101) / 5 + 1; 1-4, 6-9, 11-14, 16-19 planet
    // pictures; -100 red tint; any other code shows nothing.
    explicit BgLayer(int code);
    BgLayer(const BgLayer&) = delete;
    BgLayer& operator=(const BgLayer&) = delete;
    ~BgLayer() override;

    // Shows the tint (code -100).
    void AddRandom();
    // Disposes the tint picture and lets its texture go.
    void CleanRandom();
    void CleanUp();

    double parallax() const { return _parallax; }
    void SetParallax(double v) { _parallax = v; }
    int code() const { return _code; }
    bool built() const { return _built; }
    // Pictures in the order they were added; nullptr for those disposed.
    std::vector<engine::Image*> pictures() const;
    engine::Image* tint() const { return _tint.get(); }
    // The names this layer requests from the texture cache.
    static std::vector<std::string> TextureNames(int code);

    void onEnterFrame();

  private:
    void Build();
    engine::Image& AddPicture(const std::string& name);
    void BuildStrip(int universe);
    void BuildPlanets(int universe, int position);
    void BuildTint();

    int _code;
    double _parallax = 0;
    bool _built = false;
    bool cleaned = false;
    std::array<engine::Held<engine::Image>, 4> pics;
    int picCount = 0;
    engine::Held<engine::Image> _tint;
    engine::Texture tintTexture;
};
