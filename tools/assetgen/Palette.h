#pragma once
// The game's look, shared by every art module: a cartoon-space style with dark rounded outlines,
// flat colour fills with one soft highlight and one shade, and a palette per universe so that a
// planet's obstacles sit well on its universe's background strips.
#include <array>
#include <cstdint>

namespace assetgen {

struct Rgb {
    double r, g, b;
};

constexpr Rgb Hex(uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// Outline of every subject: a dark plum, 3 px at design size (2 px below 40 px subjects).
constexpr Rgb kOutline = Hex(0x1d1433);
constexpr double kOutlineWidth = 3.0;
constexpr double kOutlineWidthSmall = 2.0;
constexpr Rgb kHighlight = Hex(0xffffff);  // drawn at 35-45 % opacity
constexpr Rgb kShade = Hex(0x1d1433);      // drawn at 20-30 % opacity

// Nimbets are always this green family, on every planet.
constexpr Rgb kNimbetGreen = Hex(0x5fd35a);
constexpr Rgb kNimbetGreenDark = Hex(0x2f9a3a);

struct UniversePalette {
    Rgb skyTop, skyBottom;  // background strip gradient
    Rgb nebulaA, nebulaB;   // soft clouds in the strips
    Rgb starTint;
    Rgb accentA, accentB, accentC;  // planet obstacles' main colours
};

// Universe 1: warm violet dusk. 2: teal ocean deep. 3: amber desert haze. 4: cold magenta void.
constexpr std::array<UniversePalette, 4> kUniverses = {{
    {Hex(0x2a1b5e), Hex(0x6b3f8f), Hex(0xc86fb3), Hex(0xff9e6b), Hex(0xfff3c4), Hex(0xff8a3d),
     Hex(0xffd23f), Hex(0x6ec6ff)},
    {Hex(0x08284a), Hex(0x0f6f80), Hex(0x38c0b0), Hex(0x7fe0ff), Hex(0xdff9ff), Hex(0x2ec4b6),
     Hex(0xffbf69), Hex(0xff6b8b)},
    {Hex(0x3d1f0f), Hex(0xa8572a), Hex(0xf0a14a), Hex(0xffd98a), Hex(0xfff0d0), Hex(0xe2711d),
     Hex(0x9bd34a), Hex(0x4aa8d8)},
    {Hex(0x14051f), Hex(0x4a1150), Hex(0xb0267a), Hex(0x5a4fd6), Hex(0xf0d8ff), Hex(0xd83aa0),
     Hex(0x48e0d0), Hex(0xffe14a)},
}};

// Planet number 1-20 to its universe's palette.
inline const UniversePalette& PaletteOfPlanet(int planet) { return kUniverses[(planet - 1) / 5]; }

}  // namespace assetgen
