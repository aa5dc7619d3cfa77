#pragma once
// One instrument's part in a tune: its notes in steps, and where it sits in the mix. The writing
// helpers turn melodies, drum patterns and chord-driven lines into notes.
#include <string>
#include <string_view>
#include <vector>

#include "audio/Instruments.h"
#include "audio/Score.h"

namespace assetgen::audio {

struct TrackMix {
    double gain = 1.0;
    double pan = 0.0;  // -1 left .. 1 right
    double reverb = 0.0;
    double delay = 0.0;
    double duck = 0.0;    // how far the kick pushes this track down, 0..1
    double chorus = 0.0;  // width from two slowly swaying copies, 0..1
};

struct NoteEvent {
    double step = 0.0;
    double length = 1.0;
    int pitch = 60;
    double velocity = 0.8;
};

class Track {
  public:
    Track(std::string name, Instrument instrument, TrackMix mix);

    void Note(double step, double length, int pitch, double velocity);
    // A written melody (see ParseMelody) from the section's start.
    void Play(const Section& s, std::string_view melody, double velocity = 0.8, int transpose = 0);
    // A step pattern repeated over the section: '.' nothing, 'g' ghost, 'x' hit, 'X' accent,
    // '1'..'9' a level in ninths. Spaces and '|' are for the eye.
    void Hits(const Section& s, std::string_view pattern, int pitch = 60, double length = 1.0);
    // A bass line from the chords: 'r' root (the slash bass), 'f' fifth, 'o' octave, 't' third,
    // 's' seventh; upper case accents; '-' holds the note before; '.' rests.
    void Bass(const Section& s, std::string_view pattern, int lowest, double velocity = 0.8);
    // Broken chords: '0'..'9' the n-th chord tone upwards from lowest; '-' holds; '.' rests.
    void Arp(const Section& s, std::string_view pattern, int lowest, double velocity = 0.7);
    // Chords struck on 'x' ('X' accented) and held on '-', each voiced near the one before.
    void Comp(const Section& s, std::string_view pattern, int lowest, double velocity = 0.7);
    // Each chord of the section held for its whole length.
    void Hold(const Section& s, int lowest, double velocity = 0.6);
    // Scales the velocities of the notes starting inside the section, from `from` to `to`.
    void Ramp(const Section& s, double from, double to);
    // Fraction of a note's written length that the key is held.
    void SetLegato(double fraction) { legato = fraction; }

    const std::string& name() const { return _name; }
    const Instrument& instrument() const { return _instrument; }
    const TrackMix& mix() const { return _mix; }
    const std::vector<NoteEvent>& notes() const { return _notes; }
    double legatoFraction() const { return legato; }

  private:
    // Expands a pattern over the section into (step, length, symbol) onsets.
    struct Onset {
        int step;
        int length;
        char symbol;
    };
    std::vector<Onset> Onsets(const Section& s, std::string_view pattern) const;
    std::vector<int> Voicing(const Chord& chord, int lowest);

    std::string _name;
    Instrument _instrument;
    TrackMix _mix;
    std::vector<NoteEvent> _notes;
    double legato = 0.92;
    std::vector<int> lastVoicing;
    Rng humanize;
};

}  // namespace assetgen::audio
