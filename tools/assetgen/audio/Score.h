#pragma once
// The written side of a tune: pitch names, chord symbols, melodies and sections, all counted in
// sixteenth-note steps. Mistakes in the writing (a bar that does not add up, an unknown chord)
// throw std::invalid_argument, so a broken tune fails the generator instead of sounding wrong.
#include <string_view>
#include <vector>

namespace assetgen::audio {

inline constexpr int kStepsPerBar = 16;

struct Chord {
    int start = 0;  // step
    int length = kStepsPerBar;
    int root = 0;                // pitch class, C = 0
    std::vector<int> intervals;  // semitones above the root, ascending, starting with 0
    int bass = 0;                // pitch class of the lowest note (the slash bass, else the root)

    // The chord's pitch classes, each once, in interval order.
    std::vector<int> PitchClasses() const;
    // Pitch class a given distance above the root, if the chord has one that close.
    int Degree(int semitonesAboveRoot) const;
};

// "C4" is 60; sharps with '#', flats with 'b': "Bb3", "F#5".
int ParsePitch(std::string_view name);

// "Dm7", "Bbmaj7", "C/E", "A7sus4"; a ":8" suffix sets the length in steps (a bar otherwise).
Chord ParseChord(std::string_view symbol);

struct WrittenNote {
    int step = 0;
    int length = 1;
    int pitch = 60;
    double accent = 1.0;
};

// Melody text: "D5:3 A4:1 D5:2 | F5:4 r:4 _:8". A token is a pitch, "r" for a rest or "_" to
// extend the note before; ":n" sets the length in steps and stays in force for the tokens after
// it; a trailing '!' accents the note, '?' softens it. Every '|' must fall on a bar line.
std::vector<WrittenNote> ParseMelody(std::string_view text);

// A stretch of whole bars with the chords that sound over it.
class Section {
  public:
    Section(int start, int length, std::vector<Chord> chords);

    // A part of this section: count bars from the first-th bar on (counted from zero).
    Section Bars(int first, int count) const;
    // The chord sounding at an absolute step, or nullptr where the section has none.
    const Chord* ChordAt(int step) const;
    int start() const { return _start; }
    int length() const { return _length; }

  private:
    int _start;
    int _length;
    std::vector<Chord> chords;
};

// Chord symbols separated by spaces (bar lines '|' are checked as in a melody), laid end to end
// from step start.
std::vector<Chord> ParseProgression(std::string_view text, int start);

}  // namespace assetgen::audio
