/*
 * Turns compact text into timed notes and chords, measured in steps. Melodies and progressions
 * share one tokenizer, one ":length" suffix and one bar-line check, so a miscounted bar throws
 * with the offending text instead of shifting what follows. ParseMelody counts from zero at the
 * start of its text, whereas chords and sections hold absolute steps. A Section owns its chords,
 * and Bars cuts a narrower Section out of it.
 */
#include "audio/Score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <stdexcept>
#include <string>

namespace assetgen::audio {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view where) {
    throw std::invalid_argument(std::string(what) + ": \"" + std::string(where) + "\"");
}

// Splits at spaces; a bar line is a token of its own even without spaces around it.
std::vector<std::string_view> Tokens(std::string_view text) {
    // The tokens are views into text and must not outlive it. "F|C" yields "F", "|" and "C".
    std::vector<std::string_view> out;
    std::size_t i = 0;
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) ++i;
        if (i < text.size() && text[i] == '|') {
            out.push_back(text.substr(i++, 1));
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && !isSpace(text[j]) && text[j] != '|') ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

int ParseInt(std::string_view digits, std::string_view where) {
    int value = 0;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits have to be used up completely, so an empty string or "8x" is an error and not a
    // partial number.
    if (err != std::errc() || end != digits.data() + digits.size()) Fail("bad number", where);
    return value;
}

// Reads a letter and accidental at the front of text; returns the pitch class and eats them.
int PitchClass(std::string_view& text, std::string_view where) {
    static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') Fail("expected a note letter", where);
    int pc = kNatural[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '#') {
        ++pc;
        text.remove_prefix(1);
    } else if (!text.empty() && text[0] == 'b') {
        --pc;
        text.remove_prefix(1);
    }
    // Wraps both ways: Cb comes to -1 and becomes 11, B# comes to 12 and becomes 0.
    return (pc + 12) % 12;
}

// Splits "body:len" into its parts; the length stays as given when there is no colon.
std::string_view SplitLength(std::string_view token, int& length) {
    // Leaves length untouched without a colon, which lets each caller supply its own default.
    auto colon = token.find(':');
    if (colon == std::string_view::npos) return token;
    length = ParseInt(token.substr(colon + 1), token);
    if (length <= 0) Fail("length must be positive", token);
    return token.substr(0, colon);
}

// Only a written bar line triggers the check, so text that draws none is not tested.
void CheckBarLine(int step, std::string_view text) {
    if (step % kStepsPerBar != 0)
        Fail("bar line at step " + std::to_string(step) + " is not on a bar", text);
}

}  // namespace

// Folds ninths into the octave and drops repeats while keeping the chord's order, root first. Gm7
// gives 7, 10, 2, 5.
std::vector<int> Chord::PitchClasses() const {
    std::vector<int> out;
    for (int i : intervals) {
        int pc = (root + i) % 12;
        if (std::find(out.begin(), out.end(), pc) == out.end()) out.push_back(pc);
    }
    return out;
}

// Finds the chord tone nearest to the wanted interval above the root, so a part can ask for a
// third even when the chord has none: 4 on a sus4 chord picks the fourth, 5. On a tie the earlier
// interval wins. The intervals must not be empty, which ParseChord ensures.
int Chord::Degree(int semitones) const {
    int best = intervals.front();
    for (int i : intervals)
        if (std::abs(i % 12 - semitones) < std::abs(best % 12 - semitones)) best = i;
    return (root + best) % 12;
}

int ParsePitch(std::string_view name) {
    std::string_view rest = name;
    int pc = PitchClass(rest, name);
    if (rest.empty()) Fail("pitch needs an octave", name);
    int octave = ParseInt(rest, name);
    // C4 is 60 and A4 is 12 x 5 + 9 = 69, the usual MIDI numbering.
    return 12 * (octave + 1) + pc;
}

Chord ParseChord(std::string_view symbol) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"5", {0, 7}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"9", {0, 4, 7, 10, 14}},
        {"m9", {0, 3, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"dim", {0, 3, 6}},
        {"m7b5", {0, 3, 6, 10}},
        {"aug", {0, 4, 8}},
        {"7b9", {0, 4, 7, 10, 13}},
    };
    Chord chord;
    // The length goes first because it ends the symbol, after any slash. "C/E:8" loses ":8", then
    // the root C, then the bass E, and the empty quality left over means a major triad.
    std::string_view body = SplitLength(symbol, chord.length);
    chord.root = PitchClass(body, symbol);
    chord.bass = chord.root;
    auto slash = body.find('/');
    if (slash != std::string_view::npos) {
        std::string_view bass = body.substr(slash + 1);
        chord.bass = PitchClass(bass, symbol);
        if (!bass.empty()) Fail("bad slash bass", symbol);
        body = body.substr(0, slash);
    }
    auto quality = kQualities.find(body);
    if (quality == kQualities.end()) Fail("unknown chord quality", symbol);
    chord.intervals = quality->second;
    return chord;
}

std::vector<WrittenNote> ParseMelody(std::string_view text) {
    std::vector<WrittenNote> notes;
    int step = 0;
    // Declared outside the loop so that a length carries over: in "A4:2 C5" both notes last 2
    // steps. Without any length a note lasts 4.
    int length = 4;
    bool lastWasNote = false;
    for (std::string_view token : Tokens(text)) {
        if (token == "|") {
            CheckBarLine(step, text);
            continue;
        }
        double accent = 1.0;
        // The accent mark stands after the length, as in "A4:2!", and has to come off before the
        // number is parsed.
        if (token.back() == '!' || token.back() == '?') {
            accent = token.back() == '!' ? 1.2 : 0.65;
            token.remove_suffix(1);
        }
        std::string_view body = SplitLength(token, length);
        if (body == "r") {
            lastWasNote = false;
        } else if (body == "_") {
            if (!lastWasNote) Fail("'_' must follow a note", token);
            // Lengthens the previous note instead of striking a new one, which is how a note
            // crosses a bar line: "A4:8 _:4" is one note of 12 steps. Several ties may follow each
            // other, but not a rest.
            notes.back().length += length;
        } else {
            notes.push_back(WrittenNote{step, length, ParsePitch(body), accent});
            lastWasNote = true;
        }
        step += length;
    }
    return notes;
}

Section::Section(int start, int length, std::vector<Chord> chordList)
    : _start(start), _length(length), chords(std::move(chordList)) {
}

// Bars are counted from the section's own start. A range that is empty or reaches outside the
// section throws.
Section Section::Bars(int first, int count) const {
    int from = _start + first * kStepsPerBar;
    int to = from + count * kStepsPerBar;
    if (first < 0 || count <= 0 || to > _start + _length)
        throw std::invalid_argument("bars outside the section");
    std::vector<Chord> inside;
    for (Chord c : chords) {
        // Keeps the overlap of chord and range. The loop works on a copy, so a chord crossing the
        // edge is shortened in the result while this section keeps it whole.
        int a = std::max(c.start, from);
        int b = std::min(c.start + c.length, to);
        if (a >= b) continue;
        c.start = a;
        c.length = b - a;
        inside.push_back(c);
    }
    return Section(from, to - from, inside);
}

// Takes an absolute step. A chord's end belongs to the next chord, and a step no chord covers
// gives nullptr. The pointer refers into this section and lasts no longer than it does.
const Chord* Section::ChordAt(int step) const {
    for (const Chord& c : chords)
        if (step >= c.start && step < c.start + c.length) return &c;
    return nullptr;
}

std::vector<Chord> ParseProgression(std::string_view text, int start) {
    std::vector<Chord> out;
    int step = start;
    for (std::string_view token : Tokens(text)) {
        if (token == "|") {
            // Measured from start, so the bar lines count the progression's own bars wherever it
            // is placed.
            CheckBarLine(step - start, text);
            continue;
        }
        Chord c = ParseChord(token);
        c.start = step;
        step += c.length;
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace assetgen::audio
