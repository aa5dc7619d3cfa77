#pragma once
// A text label in a fixed box; centred both ways unless told otherwise; wraps within the box.
#include <cstdint>
#include <memory>
#include <string>

#include "DisplayObject.h"
#include "Texture.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class TextField : public DisplayObject {
  public:
    TextField(double width, double height, std::string text, std::string fontName = "Arial",
              double fontSize = 12, uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    // Typefaces by name; a name without a file falls back to the first registered one.
    static void RegisterFont(const std::string& name, const std::string& regularFile,
                             const std::string& boldFile);
    // True when the font file under the asset folder is whole (every table within the file and
    // matching its checksum), opens, and sets every character the game writes; false, and why
    // in problem, otherwise.
    static bool CanOpenFont(const std::string& file, std::string* problem = nullptr);

    const std::string& text() const { return _text; }
    void SetText(std::string v);
    const std::string& fontName() const { return _fontName; }
    void SetFontName(std::string v);
    double fontSize() const { return _fontSize; }
    void SetFontSize(double v);
    uint32_t color() const { return _color; }
    void SetColor(uint32_t rgb);
    bool bold() const { return _bold; }
    void SetBold(bool v);
    bool underline() const { return _underline; }
    void SetUnderline(bool v);
    HAlign hAlign() const { return _hAlign; }
    void SetHAlign(HAlign v);
    VAlign vAlign() const { return _vAlign; }
    void SetVAlign(VAlign v);
    // A rim of the colour round every letter, width box units wide (0 for none).
    uint32_t outlineColor() const { return _outlineColor; }
    double outlineWidth() const { return _outlineWidth; }
    void SetOutline(uint32_t rgb, double width);
    // A copy of the letters and their rim under them, offset by (dx, dy) box units, in the
    // colour whose top byte is its opacity (0 for none).
    uint32_t shadowColor() const { return _shadowColor; }
    double shadowX() const { return _shadowX; }
    double shadowY() const { return _shadowY; }
    void SetShadow(uint32_t argb, double dx, double dy);
    double boxWidth() const { return boxW; }
    double boxHeight() const { return boxH; }

    Rect LocalBounds() const override { return {0, 0, boxW, boxH}; }
    DisplayObject* HitTest(Point local, bool forTouch) override;
    void Render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) override;

  private:
    void Invalidate() {
        dirty = true;
        Changed();
    }
    double boxW, boxH;
    std::string _text, _fontName;
    double _fontSize;
    uint32_t _color;
    bool _bold, _underline = false;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Center;
    uint32_t _outlineColor = 0;
    double _outlineWidth = 0;
    uint32_t _shadowColor = 0;
    double _shadowX = 0, _shadowY = 0;
    bool dirty = true;
    double renderedScale = 0;
    Texture rendered;               // the laid-out text at the scale it was last drawn at
    double textW = 0, textH = 0;    // the letters' extent, which the alignment places
    double edgeX = 0, edgeY = 0;    // how far the rim and the shadow reach left of and above them
    double drawnW = 0, drawnH = 0;  // the whole texture's extent
};

}  // namespace engine
