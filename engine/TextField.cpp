#include "TextField.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "Assets.h"
#include "backend/RenderSupport.h"

namespace engine {
namespace {

struct FontFiles {
    std::string regular, bold;
};

std::map<std::string, FontFiles>& Registry() {
    static std::map<std::string, FontFiles> r;
    return r;
}

std::string& FirstFont() {
    static std::string first;
    return first;
}

// One code point of UTF-8 at text[at] and its length in bytes; a byte that starts none stands
// for itself.
uint32_t CodePoint(const std::string& text, size_t at, size_t& length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = lead < 0x80         ? 1
             : (lead >> 5) == 6  ? 2
             : (lead >> 4) == 14 ? 3
             : (lead >> 3) == 30 ? 4
                                 : 1;
    if (length == 1 || at + length > text.size()) {
        length = 1;
        return lead;
    }
    uint32_t c = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    return c;
}

// The lines text breaks into in a box wrap pixels wide, broken where the font library breaks
// them (after the last space or tab that fits, at a new line, or inside a word too long for the
// box), each without the spaces it ends on: the library counts them in a line's width, which
// set a centred line half a space left of the middle.
std::vector<std::string> WrappedLines(TTF_Font* font, const std::string& text, int wrap) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        int extent = 0, fits = 0;
        if (TTF_MeasureUTF8(font, text.c_str() + at, wrap, &extent, &fits) != 0) return {};
        fits = std::max(fits, 1);
        size_t p = at, afterSpace = std::string::npos, end = std::string::npos;
        for (int count = 0; p < text.size();) {
            size_t length = 1;
            const uint32_t c = CodePoint(text, p, length);
            p += length;
            if (c == 0xFEFF || c == 0xFFFE) continue;  // byte-order marks take no place
            ++count;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                afterSpace = p;
                if (c == '\r' || c == '\n') {
                    end = p - length;
                    break;
                }
            }
            if (count == fits) break;
        }
        const size_t next = afterSpace != std::string::npos && p < text.size() ? afterSpace : p;
        std::string line = text.substr(at, (end != std::string::npos ? end : next) - at);
        line.erase(line.find_last_not_of(" \t") + 1);
        lines.push_back(std::move(line));
        at = next;
    }
    return lines;
}

// The text drawn in a box wrap pixels wide, each line aligned as the font is set to.
SDL_Surface* RenderWrapped(TTF_Font* font, const std::string& text, SDL_Color colour, int wrap) {
    // Lines set from the left end where they end; the library's own breaking draws them so.
    std::vector<std::string> lines;
    if (TTF_GetFontWrappedAlign(font) != TTF_WRAPPED_ALIGN_LEFT)
        lines = WrappedLines(font, text, wrap);
    if (lines.size() < 2) return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, wrap);
    // Broken here, so the library only aligns the lines as they are, each by its own width.
    std::string broken = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) broken += "\n" + lines[i];
    return TTF_RenderUTF8_Blended_Wrapped(font, broken.c_str(), colour, 0);
}

std::map<std::pair<std::string, int>, TTF_Font*>& FontCache() {
    static std::map<std::pair<std::string, int>, TTF_Font*> cache;
    return cache;
}

TTF_Font* OpenFont(const std::string& file, int px) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    auto key = std::make_pair(file, px);
    auto& cache = FontCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(Assets::PathOf(file).c_str(), px);
    if (!f) std::fprintf(stderr, "text: cannot open font %s: %s\n", file.c_str(), TTF_GetError());
    cache[key] = f;
    return f;
}

uint32_t BigEndian32(const std::string& b, size_t at) {
    auto u = [&](size_t i) { return uint32_t(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// The sum of the bytes as big-endian words, the last one padded with zeros.
uint32_t WordSum(std::string bytes) {
    bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
    uint32_t sum = 0;
    for (size_t w = 0; w < bytes.size(); w += 4) sum += BigEndian32(bytes, w);
    return sum;
}

// "" when every table the font's directory names lies within the file and sums to its checksum,
// and the whole file to its own.
std::string TablesProblem(const std::string& font) {
    if (font.size() < 12) return "not the kind of file its name says";
    const uint32_t version = BigEndian32(font, 0);
    if (version != 0x00010000u && version != 0x74727565u /* true */ &&
        version != 0x4f54544fu /* OTTO */)
        return "not the kind of file its name says";
    const size_t tables =
        size_t(static_cast<unsigned char>(font[4])) << 8 | static_cast<unsigned char>(font[5]);
    if (12 + 16 * tables > font.size()) return "not whole: its table directory is cut short";
    size_t end = 12 + 16 * tables;
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = 12 + 16 * i;
        const std::string tag = font.substr(entry, 4);
        const uint32_t sum = BigEndian32(font, entry + 4);
        const size_t at = BigEndian32(font, entry + 8), length = BigEndian32(font, entry + 12);
        if (at > font.size() || length > font.size() - at)
            return "not whole: its " + tag + " table runs past the end of the file";
        end = std::max(end, at + length);
        // The head table counts its whole-file adjustment (bytes 8 to 11) as zero.
        std::string table = font.substr(at, length);
        if (tag == "head" && length >= 12) table.replace(8, 4, 4, '\0');
        if (WordSum(std::move(table)) != sum)
            return "damaged inside: its " + tag + " table fails its checksum";
    }
    if ((end + 3) / 4 * 4 < font.size()) return "not whole: it does not end where its tables end";
    // The whole file, directory and padding too, sums to a fixed value through that adjustment.
    if (WordSum(font) != 0xb1b0afbau) return "damaged inside: it fails its whole-file checksum";
    return "";
}

// One pixel's colour, premultiplied by its opacity, while layers are laid over it.
struct Paint {
    float r = 0, g = 0, b = 0, a = 0;
    void Over(uint32_t rgb, float alpha) {
        const float keep = 1 - alpha;
        r = (rgb >> 16 & 255) * alpha + r * keep;
        g = (rgb >> 8 & 255) * alpha + g * keep;
        b = (rgb & 255) * alpha + b * keep;
        a = alpha + a * keep;
    }
    uint32_t Argb() const {
        if (a <= 0) return 0;
        const auto byte = [](float v) { return uint32_t(std::min(v, 255.0f) + 0.5f); };
        return byte(a * 255) << 24 | byte(r / a) << 16 | byte(g / a) << 8 | byte(b / a);
    }
};

// Along one row of n cells, each cell's squared distance in the plane to the nearest inside
// pixel, given each cell's squared distance f to the nearest one in its column: the lower
// envelope of the parabolas rooted at the cells. v and z are scratch for n and n + 1 values.
void SquaredDistances(const float* f, int n, float* out, int* v, float* z) {
    const auto at = [&](int q) { return f[q]; };
    // Where the parabola rooted at q comes below the one rooted at p.
    const auto meet = [&](int q, int p) {
        return ((at(q) + float(q) * q) - (at(p) + float(p) * p)) / (2.0f * (q - p));
    };
    int k = 0;
    v[0] = 0;
    z[0] = -HUGE_VALF;
    z[1] = HUGE_VALF;
    for (int q = 1; q < n; ++q) {
        float s = meet(q, v[k]);
        while (s <= z[k]) s = meet(q, v[--k]);
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = HUGE_VALF;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        out[q] = float(q - v[k]) * float(q - v[k]) + at(v[k]);
    }
}

// The letters (their coverage in the alpha of argb, w x h) laid on a canvas that also holds
// a rim `rim` pixels wide round them and a shadow of letters and rim moved by (dx, dy), all
// drawn from the letters' own shape, so any layout the font library made is rimmed alike. The
// letters stand at (left, top) of the canvas.
struct Edged {
    std::vector<uint32_t> argb;
    int w = 0, h = 0, left = 0, top = 0;
};
Edged EdgeLetters(const uint32_t* argb, int w, int h, uint32_t fill, double rim, uint32_t rimColour,
                  int dx, int dy, uint32_t shadow) {
    const int reach = rim > 0 ? static_cast<int>(std::ceil(rim + 0.5)) : 0;
    Edged e;
    e.left = reach + std::max(0, -dx);
    e.top = reach + std::max(0, -dy);
    e.w = w + 2 * reach + std::abs(dx);
    e.h = h + 2 * reach + std::abs(dy);
    const size_t n = size_t(e.w) * e.h;
    std::vector<uint8_t> letters(n, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            letters[size_t(y + e.top) * e.w + x + e.left] = uint8_t(argb[size_t(y) * w + x] >> 24);
    // The rim: every pixel within rim of the letters, its edge softened over a pixel. A pixel an
    // eighth covered counts as letter, so thin strokes of small text are rimmed too.
    constexpr uint8_t kInside = 32;
    std::vector<uint8_t> rimmed = letters;
    if (reach > 0) {
        // Down each column, the distance to its nearest inside pixel, in two sweeps along the
        // rows; then along each row, the distance in the plane.
        constexpr float kFar = 1e20f;
        const float none = float(e.h) + 1;
        std::vector<float> down(n), squared(n);
        for (int y = 0; y < e.h; ++y)
            for (int x = 0; x < e.w; ++x) {
                const size_t i = size_t(y) * e.w + x;
                down[i] = letters[i] >= kInside ? 0 : y > 0 ? down[i - size_t(e.w)] + 1 : none;
            }
        for (int y = e.h - 2; y >= 0; --y)
            for (int x = 0; x < e.w; ++x) {
                const size_t i = size_t(y) * e.w + x;
                down[i] = std::min(down[i], down[i + size_t(e.w)] + 1);
            }
        for (size_t i = 0; i < n; ++i) down[i] = down[i] >= none ? kFar : down[i] * down[i];
        std::vector<int> v(static_cast<size_t>(e.w));
        std::vector<float> z(static_cast<size_t>(e.w) + 1);
        for (int y = 0; y < e.h; ++y)
            SquaredDistances(&down[size_t(y) * e.w], e.w, &squared[size_t(y) * e.w], v.data(),
                             z.data());
        const float outer = static_cast<float>(rim) + 0.5f;
        for (size_t i = 0; i < n; ++i) {
            const float near = std::clamp(outer - std::sqrt(squared[i]), 0.0f, 1.0f);
            rimmed[i] = std::max(rimmed[i], uint8_t(near * 255 + 0.5f));
        }
    }
    e.argb.assign(n, 0);
    const float shadowAlpha = (shadow >> 24) / (255.0f * 255.0f);
    const uint32_t opaqueFill = 0xFF000000u | (fill & 0xFFFFFF);
    for (int y = 0; y < e.h; ++y)
        for (int x = 0; x < e.w; ++x) {
            const size_t at = size_t(y) * e.w + x;
            if (letters[at] == 255) {
                e.argb[at] = opaqueFill;
                continue;
            }
            const int sx = x - dx, sy = y - dy;
            const int under =
                sx >= 0 && sy >= 0 && sx < e.w && sy < e.h ? rimmed[size_t(sy) * e.w + sx] : 0;
            if (under == 0 && rimmed[at] == 0) continue;
            Paint p;
            if (under) p.Over(shadow, shadowAlpha * under);
            if (reach > 0) p.Over(rimColour, rimmed[at] / 255.0f);
            p.Over(fill, letters[at] / 255.0f);
            e.argb[at] = p.Argb();
        }
    return e;
}

}  // namespace

bool TextField::CanOpenFont(const std::string& file, std::string* problem) {
    // Every printable ASCII character and the ellipsis: all that the labels write.
    static constexpr const char* kSample =
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
        "abcdefghijklmnopqrstuvwxyz{|}~\u2026";
    auto fail = [&](const std::string& why) {
        if (problem) *problem = why;
        return false;
    };
    const std::optional<std::string> bytes = Assets::ReadText(file);
    if (!bytes) return fail("cannot be read");
    if (std::string why = TablesProblem(*bytes); !why.empty()) return fail(why);
    if (!TTF_WasInit() && TTF_Init() != 0) return fail(TTF_GetError());
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, 24);
    if (!font) return fail(std::string("cannot be opened: ") + TTF_GetError());
    int w = 0, h = 0;
    const bool sized = TTF_SizeUTF8(font, kSample, &w, &h) == 0 && w > 0 && h > 0;
    const std::string why = sized ? "" : std::string("cannot set text: ") + TTF_GetError();
    TTF_CloseFont(font);
    return why.empty() || fail(why);
}

namespace backend {
void CloseFonts() {
    for (auto& [key, font] : FontCache())
        if (font) TTF_CloseFont(font);
    FontCache().clear();
    if (TTF_WasInit()) TTF_Quit();
}
}  // namespace backend

TextField::TextField(double width, double height, std::string text, std::string fontName,
                     double fontSize, uint32_t color, bool bold)
    : boxW(width),
      boxH(height),
      _text(std::move(text)),
      _fontName(std::move(fontName)),
      _fontSize(fontSize),
      _color(color),
      _bold(bold) {
}

TextField::~TextField() = default;

void TextField::RegisterFont(const std::string& name, const std::string& regularFile,
                             const std::string& boldFile) {
    Registry()[name] = {regularFile, boldFile};
    if (FirstFont().empty()) FirstFont() = name;
}

void TextField::SetText(std::string v) {
    if (v != _text) {
        _text = std::move(v);
        Invalidate();
    }
}
void TextField::SetFontName(std::string v) {
    if (v == _fontName) return;
    _fontName = std::move(v);
    Invalidate();
}
void TextField::SetFontSize(double v) {
    if (v == _fontSize) return;
    _fontSize = v;
    Invalidate();
}
void TextField::SetColor(uint32_t rgb) {
    if (rgb == _color) return;
    _color = rgb;
    Invalidate();
}
void TextField::SetBold(bool v) {
    if (v == _bold) return;
    _bold = v;
    Invalidate();
}
void TextField::SetUnderline(bool v) {
    if (v == _underline) return;
    _underline = v;
    Invalidate();
}
void TextField::SetHAlign(HAlign v) {
    if (v == _hAlign) return;
    _hAlign = v;
    Invalidate();
}
void TextField::SetOutline(uint32_t rgb, double width) {
    width = std::max(0.0, width);
    if (rgb == _outlineColor && width == _outlineWidth) return;
    _outlineColor = rgb;
    _outlineWidth = width;
    Invalidate();
}
void TextField::SetShadow(uint32_t argb, double dx, double dy) {
    if (argb == _shadowColor && dx == _shadowX && dy == _shadowY) return;
    _shadowColor = argb;
    _shadowX = dx;
    _shadowY = dy;
    Invalidate();
}
void TextField::SetVAlign(VAlign v) {
    if (v == _vAlign) return;
    _vAlign = v;
    Changed();
}

DisplayObject* TextField::HitTest(Point local, bool forTouch) {
    return DisplayObject::HitTest(local, forTouch);
}

void TextField::Render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (!visible() || a <= 0 || _text.empty()) return;
    Matrix m = parentMatrix * TransformationMatrix();
    // Lay the text out at the size it appears on screen, so it stays sharp when stretched.
    double scale = std::sqrt(m.c * m.c + m.d * m.d);
    if (scale <= 0) return;
    if (dirty || std::fabs(scale - renderedScale) > 1e-6) {
        dirty = false;
        renderedScale = scale;
        rendered = {};
        auto it = Registry().find(_fontName);
        if (it == Registry().end()) it = Registry().find(FirstFont());
        if (it == Registry().end()) return;
        bool useBoldFile = _bold && !it->second.bold.empty();
        int px = std::max(1, static_cast<int>(std::lround(_fontSize * scale)));
        TTF_Font* font = OpenFont(useBoldFile ? it->second.bold : it->second.regular, px);
        if (!font) return;
        int style = TTF_STYLE_NORMAL;
        if (_bold && !useBoldFile) style |= TTF_STYLE_BOLD;
        if (_underline) style |= TTF_STYLE_UNDERLINE;
        TTF_SetFontStyle(font, style);
        TTF_SetFontWrappedAlign(font, _hAlign == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : _hAlign == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Color col{Uint8(_color >> 16), Uint8(_color >> 8), Uint8(_color), 255};
        int wrap = std::max(1, static_cast<int>(boxW * scale));
        SDL_Surface* s = RenderWrapped(font, _text, col, wrap);
        if (!s) return;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb) return;
        std::vector<uint32_t> px32(size_t(argb->w) * argb->h);
        for (int y = 0; y < argb->h; ++y)
            std::memcpy(&px32[size_t(y) * argb->w],
                        static_cast<uint8_t*>(argb->pixels) + y * argb->pitch, size_t(argb->w) * 4);
        textW = argb->w / scale;
        textH = argb->h / scale;
        const double rim = _outlineWidth * scale;
        if (rim > 0 || (_shadowColor >> 24) != 0) {
            const Edged e =
                EdgeLetters(px32.data(), argb->w, argb->h, _color, rim, _outlineColor,
                            static_cast<int>(std::lround(_shadowX * scale)),
                            static_cast<int>(std::lround(_shadowY * scale)), _shadowColor);
            rendered = Texture::FromPixels(e.w, e.h, e.argb.data());
            edgeX = e.left / scale;
            edgeY = e.top / scale;
            drawnW = e.w / scale;
            drawnH = e.h / scale;
        } else {
            rendered = Texture::FromPixels(argb->w, argb->h, px32.data());
            edgeX = edgeY = 0;
            drawnW = textW;
            drawnH = textH;
        }
        SDL_FreeSurface(argb);
    }
    if (rendered.IsEmpty()) return;
    double ox = _hAlign == HAlign::Left    ? 0
                : _hAlign == HAlign::Right ? boxW - textW
                                           : (boxW - textW) / 2;
    double oy = _vAlign == VAlign::Top      ? 0
                : _vAlign == VAlign::Bottom ? boxH - textH
                                            : (boxH - textH) / 2;
    // The texture holds pixels at screen scale; map them back to the box's units.
    Matrix local = Matrix::Compose(ox - edgeX, oy - edgeY, drawnW / rendered.width(),
                                   drawnH / rendered.height(), 0);
    support.DrawTexture(rendered, m * local, a);
}

}  // namespace engine
