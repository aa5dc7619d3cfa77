/*
 * Turns written music, given as short text patterns and chords, into a flat list of timed notes.
 * Hits, Bass, Arp and Comp pass their pattern to Onsets, choose pitch and loudness for each onset,
 * and append the result through Note. Comp and Hold share the last chord voicing, so the order in
 * which they are called shapes the chords that follow. Ramp rescales notes already in the list, so
 * it has to come after the calls that write them.
 */
#include "audio/Track.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace assetgen::audio {
namespace {

// Lowest pitch at or above `lowest` with the given pitch class.
int PitchAbove(int pc, int lowest) {
    // The inner remainder takes the sign of its left side, so 12 is added and the remainder taken
    // again. For pc 0 and lowest 40, -40 % 12 is -4, which becomes 8 and gives 48.
    return lowest + ((pc - lowest) % 12 + 12) % 12;
}

// The step counts on the same scale as the section's start, as onsets do, not from zero within the
// section.
const Chord& ChordOrFail(const Section& s, int step) {
    const Chord* c = s.ChordAt(step);
    if (!c) throw std::invalid_argument("a chord-driven line needs chords over its section");
    return *c;
}

}  // namespace

// The seed reads the member _name because the parameter has been moved from by then. This relies
// on _name being declared before humanize, as members are initialised in declaration order.
Track::Track(std::string name, Instrument instrument, TrackMix mix)
    : _name(std::move(name)),
      _instrument(std::move(instrument)),
      _mix(mix),
      humanize(NameHash(_name)) {
}

void Track::Note(double step, double length, int pitch, double velocity) {
    // Callers may pass accented values above 1: 0.9 with an accent of 1.2 is 1.08 and is stored as
    // 1.0.
    _notes.push_back(NoteEvent{step, length, pitch, std::clamp(velocity, 0.0, 1.0)});
}

void Track::Play(const Section& s, std::string_view melody, double velocity, int transpose) {
    for (const WrittenNote& n : ParseMelody(melody)) {
        // Melody steps count from the section's start, and a note may end exactly on the section's
        // end. Notes before the failing one have already been added.
        if (n.step + n.length > s.length())
            throw std::invalid_argument("melody runs past its section in " + _name);
        // A player leans on the downbeats and lightens the off-beats.
        double metre = n.step % kStepsPerBar == 0 ? 1.08 : n.step % 4 == 0 ? 1.0 : 0.92;
        Note(s.start() + n.step, n.length, n.pitch + transpose, velocity * n.accent * metre);
    }
}

std::vector<Track::Onset> Track::Onsets(const Section& s, std::string_view pattern) const {
    std::string steps;
    for (char c : pattern)
        if (c != ' ' && c != '|') steps.push_back(c);
    // The empty test comes first because the remainder by zero would be undefined. If a bar had 16
    // steps, patterns of 8 or 32 would pass and 12 would fail.
    if (steps.empty() || (kStepsPerBar % steps.size() != 0 && steps.size() % kStepsPerBar != 0))
        throw std::invalid_argument("pattern must divide or span whole bars in " + _name);
    std::vector<Onset> out;
    for (int i = 0; i < s.length(); ++i) {
        char c = steps[static_cast<std::size_t>(i) % steps.size()];
        // A hold lengthens only an onset that ends exactly here, so "x--" gives one onset of
        // length 3, while the '-' in "x.-" does nothing. Holds also run on when the pattern
        // repeats.
        if (c == '-') {
            if (!out.empty() && out.back().step + out.back().length == s.start() + i)
                ++out.back().length;
            continue;
        }
        if (c == '.') continue;
        // Any other character starts an onset; the callers decide which symbols they accept.
        out.push_back(Onset{s.start() + i, 1, c});
    }
    return out;
}

void Track::Hits(const Section& s, std::string_view pattern, int pitch, double length) {
    for (const Onset& o : Onsets(s, pattern)) {
        double v;
        switch (o.symbol) {
            case 'g':
                v = 0.35;
                break;
            case 'x':
                v = 0.72;
                break;
            case 'X':
                v = 1.0;
                break;
            default:
                if (o.symbol < '1' || o.symbol > '9')
                    throw std::invalid_argument("bad hit symbol in " + _name);
                v = (o.symbol - '0') / 9.0;
        }
        // A small variation on each hit; if it lifts an 'X' above 1.0, Note caps it.
        v *= 1.0 + 0.06 * humanize.Bipolar();
        Note(o.step, length * o.length, pitch, v);
    }
}

void Track::Bass(const Section& s, std::string_view pattern, int lowest, double velocity) {
    for (const Onset& o : Onsets(s, pattern)) {
        const Chord& c = ChordOrFail(s, o.step);
        // The cast matters because tolower is undefined for negative char values.
        char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(o.symbol)));
        int pitch;
        switch (lower) {
            case 'r':
                pitch = PitchAbove(c.bass, lowest);
                break;
            case 'o':
                pitch = PitchAbove(c.bass, lowest) + 12;
                break;
            case 'f':
                // The tone is sought from the bass note rather than from lowest, so it can't fall
                // below the bass. With bass 0 and lowest 28 the bass is 36, and pitch class 7 then
                // lands on 43.
                pitch = PitchAbove(c.Degree(7), PitchAbove(c.bass, lowest));
                break;
            case 't':
                pitch = PitchAbove(c.Degree(4), PitchAbove(c.bass, lowest));
                break;
            case 's':
                pitch = PitchAbove(c.Degree(10), PitchAbove(c.bass, lowest));
                break;
            default:
                throw std::invalid_argument("bad bass symbol in " + _name);
        }
        double accent = std::isupper(static_cast<unsigned char>(o.symbol)) ? 1.2 : 1.0;
        Note(o.step, o.length, pitch, velocity * accent);
    }
}

void Track::Arp(const Section& s, std::string_view pattern, int lowest, double velocity) {
    for (const Onset& o : Onsets(s, pattern)) {
        if (o.symbol < '0' || o.symbol > '9')
            throw std::invalid_argument("bad arpeggio symbol in " + _name);
        std::vector<int> pcs = ChordOrFail(s, o.step).PitchClasses();
        // Four octaves of chord tones in rising order. Three pitch classes give 12 rungs, enough
        // for every digit; two give 8, so '8' throws. Rung 0 is the lowest chord tone in reach,
        // which need not be the root.
        std::vector<int> ladder;
        for (int p = lowest; p < lowest + 48; ++p)
            if (std::find(pcs.begin(), pcs.end(), p % 12) != pcs.end()) ladder.push_back(p);
        auto index = static_cast<std::size_t>(o.symbol - '0');
        if (index >= ladder.size())
            throw std::invalid_argument("arpeggio reaches above its chord in " + _name);
        Note(o.step, o.length, ladder[index], velocity);
    }
}

std::vector<int> Track::Voicing(const Chord& chord, int lowest) {
    std::vector<int> pcs = chord.PitchClasses();
    std::vector<int> best;
    double bestCost = std::numeric_limits<double>::max();
    // Every inversion stacked upwards from lowest; keep the one closest to the last voicing.
    for (std::size_t first = 0; first < pcs.size(); ++first) {
        std::vector<int> v;
        int p = PitchAbove(pcs[first], lowest);
        for (std::size_t k = 0; k < pcs.size(); ++k) {
            // Starting the search at p + 1 makes each voice higher than the one before. Classes 0,
            // 4, 7 above 55 give 60 64 67, then 64 67 72, then 55 60 64.
            p = v.empty() ? p : PitchAbove(pcs[(first + k) % pcs.size()], p + 1);
            v.push_back(p);
        }
        double cost = 0.0;
        // With equal voice counts the cost is the total semitones moved, voice by voice.
        if (lastVoicing.size() == v.size()) {
            for (std::size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - lastVoicing[k]);
        } else {
            // Otherwise the average heights are compared, and a first chord aims for lowest + 6.
            // For lowest 55 the target is 61, so the three stacks above cost 8, 20 and 4, and 55
            // 60 64 wins.
            double mean = std::accumulate(v.begin(), v.end(), 0.0) / v.size();
            double was = lastVoicing.empty()
                             ? lowest + 6.0
                             : std::accumulate(lastVoicing.begin(), lastVoicing.end(), 0.0) /
                                   lastVoicing.size();
            cost = std::abs(mean - was) * v.size();
        }
        // The strict comparison lets the earlier inversion win a tie.
        if (cost < bestCost) {
            bestCost = cost;
            best = v;
        }
    }
    lastVoicing = best;
    return best;
}

void Track::Comp(const Section& s, std::string_view pattern, int lowest, double velocity) {
    for (const Onset& o : Onsets(s, pattern)) {
        if (o.symbol != 'x' && o.symbol != 'X')
            throw std::invalid_argument("bad chord symbol in " + _name);
        double v = velocity * (o.symbol == 'X' ? 1.2 : 1.0);
        // Striking the same chord again with the same lowest repeats its voicing, since that one
        // costs nothing.
        for (int p : Voicing(ChordOrFail(s, o.step), lowest)) Note(o.step, o.length, p, v);
    }
}

void Track::Hold(const Section& s, int lowest, double velocity) {
    for (int step = s.start(); step < s.start() + s.length();) {
        const Chord& c = ChordOrFail(s, step);
        // A chord that outlasts the section is cut at its end. The loop moves on only because the
        // chord found ends after step.
        int end = std::min(c.start + c.length, s.start() + s.length());
        for (int p : Voicing(c, lowest)) Note(step, end - step, p, velocity);
        step = end;
    }
}

void Track::Ramp(const Section& s, double from, double to) {
    for (NoteEvent& n : _notes) {
        // The position runs from 0 up to but not including 1, so `to` is approached but not
        // reached: over 16 steps from 0.5 to 1.0, a note on step 15 is scaled by about 0.97.
        double x = (n.step - s.start()) / s.length();
        if (x < 0.0 || x >= 1.0) continue;
        n.velocity = std::clamp(n.velocity * (from + (to - from) * x), 0.0, 1.0);
    }
}

}  // namespace assetgen::audio
