// Universe 2, teal ocean deep: a flowing, mysterious E minor tune at 98 bpm. A breathy flute
// sings over glassy FM arpeggios that ripple through a long echo, a slow pad and a deep sub bass;
// soft half-time drums, and bubbles rising in the breakdown.
#include <string>

#include "AssetNames.h"
#include "Registry.h"
#include "audio/Drums.h"
#include "audio/SoundAssets.h"

namespace assetgen::audio {
namespace {

// Bubbles at scattered pitches over two bars.
void Bubbles(Track& drop, const Section& s) {
    // Two bars of 16 steps, split by the bar sign. The four lines interlock: counted across both
    // bars the drops fall on steps 0, 6, 14, 20, 26 and 29, so no two start together. A range
    // passed in should be two bars long, as the callers do.
    drop.Hits(s, "x...............|................", 76);
    drop.Hits(s, "......x.........|..........x.....", 81);
    drop.Hits(s, "..............x.|....x...........", 71);
    drop.Hits(s, "................|.............x..", 86);
}

// The sections follow without a gap: 4 bars at 0, 8 at 4, 8 at 12, 4 at 20 and 4 at 24, which ends
// at bar 28. The chord strings set those lengths, so the start bars and the total in Register must
// move with them.
void Compose(Song& song) {
    // The room and the echo are shared by the whole song; the reverb and delay amounts on a track
    // say how much of it goes there. The bass sets neither, while the water drops and the glass
    // send about half their signal to the echo.
    song.SetSpace({.room = 0.88,
                   .damping = 0.5,
                   .preDelay = 0.03,
                   .reverbLevel = 1.6,
                   .delaySteps = 3,
                   .delayFeedback = 0.45,
                   .delayTone = 2800.0});

    Track& flute = song.AddTrack("flute",
                                 Wind({.breath = 0.06,
                                       .amp = {0.07, 0.4, 0.85, 0.25},
                                       .vibratoDepth = 0.18,
                                       .vibratoRate = 4.8,
                                       .vibratoDelay = 0.35}),
                                 {.gain = 0.3, .pan = -0.05, .reverb = 0.45, .delay = 0.28});
    // Sustain is 0.0, so a note rings down by itself over 0.9 seconds. A sixteenth at 98 bpm lasts
    // about 0.15 seconds, so notes of the arpeggio can overlap and blur into ripples.
    Track& glass = song.AddTrack("glass",
                                 Fm({.ratio = 2.0,
                                     .index = 1.3,
                                     .indexDecay = 0.25,
                                     .indexFloor = 0.1,
                                     .ratio2 = 5.19,
                                     .index2 = 0.35,
                                     .index2Decay = 0.05,
                                     .amp = {0.002, 0.9, 0.0, 0.6}}),
                                 {.gain = 0.18, .pan = 0.3, .reverb = 0.5, .delay = 0.45});
    // An attack of 1.0 second and a release of 1.4 are long but fit the harmony: a bar at 98 bpm
    // lasts about 2.45 seconds, so a chord has time to swell before the next one, and its tail
    // covers the change.
    Track& pad = song.AddTrack("pad",
                               Subtractive({.unison = 5,
                                            .spreadCents = 12.0,
                                            .cutoff = 850.0,
                                            .keyTrack = 0.3,
                                            .q = 0.7,
                                            .amp = {1.0, 1.5, 0.9, 1.4}}),
                               {.gain = 0.15, .pan = -0.15, .reverb = 0.6, .chorus = 0.8});
    // Used in the breakdown alone, where its slow 0.35 second attack suits notes of 4 to 16 steps;
    // short notes would end before they had fully spoken.
    Track& deep = song.AddTrack("deep",
                                Wind({.breath = 0.1,
                                      .amp = {0.35, 0.8, 0.8, 0.8},
                                      .vibratoDepth = 0.25,
                                      .vibratoRate = 3.5,
                                      .vibratoDelay = 0.5}),
                                {.gain = 0.5, .pan = 0.2, .reverb = 0.7, .delay = 0.35});
    Track& bass = song.AddTrack("bass",
                                Subtractive({.saw = 0.35,
                                             .sub = 0.9,
                                             .cutoff = 260.0,
                                             .keyTrack = 0.6,
                                             .q = 0.7,
                                             .amp = {0.02, 0.5, 0.8, 0.2}}),
                                {.gain = 0.25});
    Track& kick = song.AddTrack("kick",
                                Kick({.startHz = 110.0,
                                      .endHz = 45.0,
                                      .pitchDecay = 0.04,
                                      .decay = 0.3,
                                      .click = 0.1,
                                      .drive = 1.2}),
                                {.gain = 0.47});
    Track& brush = song.AddTrack("brush", Brush(), {.gain = 0.62, .pan = 0.1, .reverb = 0.4});
    Track& rim =
        song.AddTrack("rim", Rim(), {.gain = 0.86, .pan = -0.3, .reverb = 0.35, .delay = 0.3});
    Track& shaker = song.AddTrack("shaker", Shaker(), {.gain = 0.35, .pan = 0.35});
    Track& hat = song.AddTrack("hat", HiHat(0.05), {.gain = 1.0, .pan = 0.25});
    Track& drop = song.AddTrack("drop", WaterDrop(),
                                {.gain = 0.78, .pan = -0.4, .reverb = 0.6, .delay = 0.5});
    flute.SetLegato(0.97);
    deep.SetLegato(0.98);

    // Intro: pad and ripples, bubbles, the sub bass rising underneath.
    Section intro = song.At(0, "Em9 | Cmaj7 | Am9 | B7sus4");
    // The index climbs in skips, 0 2 4 6, and falls back through 5 3 1 3 the first time and 5 3 4
    // 2 the second, so the two halves of the bar differ.
    glass.Arp(intro, "0246531302465342", 64, 0.55);
    glass.Ramp(intro, 0.5, 1.0);
    pad.Hold(intro, 52, 0.55);
    bass.Bass(intro.Bars(2, 2), "R---------------", 40, 0.6);
    // Bubbles gets two bars because its patterns are two bars long. The shaker takes over in the
    // other half of the intro.
    Bubbles(drop, intro.Bars(0, 2));
    shaker.Hits(intro.Bars(2, 2), "..x...x...x...x.");

    // A: the flute's song.
    Section a = song.At(4, "Em9 | Cmaj7 | G | D/F# | Em9 | Cmaj7 | Am9 | B7");
    // The flute line spans all eight bars in one string, and its lengths add up to 16 in a bar, as
    // in 6+2+4+2+2. The D# in the last bar is the third of B7 and pulls back towards E.
    flute.Play(a,
               "B4:6 E5:2 F#5:4 G5:2 F#5:2 | E5:8 D5:4 B4:4 | D5:6 B4:2 G4:4 A4:4 |"
               "F#4:8 A4:4 D5:4 | B4:6 E5:2 F#5:4 G5:2 A5:2 | B5:8 G5:4 E5:4 |"
               "C6:6 B5:2 A5:4 E5:4 | D#5:8 F#5:4 B4:4");
    glass.Arp(a, "0246531302465342", 64, 0.42);
    pad.Hold(a, 52, 0.5);
    // The root is held for ten steps and struck again on step 10, together with the second kick of
    // the bar.
    bass.Bass(a, "R---------r-f---", 40, 0.7);
    kick.Hits(a, "x.........x.....");
    // One backbeat per bar, on step 8, makes the half-time feel. B moves the brush to steps 4 and
    // 12, which doubles the pulse at the same tempo.
    brush.Hits(a, "........x.......");
    rim.Hits(a, "...x.......x..x.");
    shaker.Hits(a, "xgxgxgxgxgxgxgxg");

    // B: the song rises; the glass answers higher, the groove fills out.
    Section b = song.At(12, "Cmaj7 | D | Bm7 | Em9 | Am9 | D | Gmaj7 | B7sus4:8 B7:8");
    flute.Play(b,
               "G5:4 B5:4 E6:8 | D6:6 C6:2 A5:8 | B5:6 A5:2 F#5:4 D5:4 | E5:12 F#5:4 |"
               "G5:6 A5:2 B5:4 C6:4 | A5:8 F#5:4 D5:4 | F#5:6 G5:2 B5:4 D6:4 | E6:8 D#6:8");
    glass.Arp(b, "0246531302465342", 64, 0.42);
    // A second layer on the same track and the same bars. It adds two notes, on steps 4 and 12,
    // from a base 12 higher than the ripple, and plays them softer, 0.35 against 0.42.
    glass.Arp(b, "....0.......1...", 76, 0.35);
    pad.Hold(b, 52, 0.55);
    bass.Bass(b, "R-------R---f---", 40, 0.75);
    kick.Hits(b, "x.........x...x.");
    brush.Hits(b, "....x.......x...");
    rim.Hits(b, "...x.......x..x.");
    shaker.Hits(b, "xgxgxgxgxgxgxgxg");
    hat.Hits(b, "..x...x...x...x.");

    // Breakdown: the drums sink away; a low voice and bubbles over the drone.
    Section down = song.At(20, "Em9 | Cmaj7 | Em9 | Cmaj7");
    deep.Play(down, "B3:12 A3:4 | G3:16 | B3:12 C4:4 | B3:16", 0.7);
    // One note per beat instead of a run of sixteenths, which leaves room for the low voice and
    // the drops.
    glass.Arp(down, "0...2...4...3...", 64, 0.45);
    pad.Hold(down, 52, 0.6);
    bass.Bass(down, "R---------------", 40, 0.55);
    Bubbles(drop, down.Bars(0, 2));
    // Called once for each half of the breakdown, so the six drops come round twice in four bars.
    Bubbles(drop, down.Bars(2, 2));
    shaker.Hits(down.Bars(2, 2), "..x...x...x...x.");
    kick.Hits(down.Bars(3, 1), "x.......x.......");

    // A': the song's first phrase, left hanging on the suspension that leads round again.
    Section back = song.At(24, "Em9 | Cmaj7 | Am9 | B7sus4");
    // The first two bars copy the opening of A by hand. The last bar stays on E and F# over B7sus4
    // and does not fall to D# as B does, so the tension is released by the Em9 at the start of the
    // loop.
    flute.Play(back,
               "B4:6 E5:2 F#5:4 G5:2 F#5:2 | E5:8 D5:4 B4:4 | C5:6 B4:2 A4:4 E5:4 | E5:8 F#5:8");
    glass.Arp(back, "0246531302465342", 64, 0.42);
    pad.Hold(back, 52, 0.5);
    bass.Bass(back, "R---------r-f---", 40, 0.7);
    kick.Hits(back, "x.........x.....");
    brush.Hits(back, "........x.......");
    rim.Hits(back, "...x.......x..x.");
    shaker.Hits(back, "xgxgxgxgxgxgxgxg");
}

void Register() {
    // The 28 is the end of the last section, 24 + 4. At 98 bpm, 112 beats last about 68.6 seconds.
    RegisterMusic(std::string(AssetNames::music::stage2BGM), 98.0, 28, Compose);
}
ASSETGEN_REGISTER(Register);

}  // namespace
}  // namespace assetgen::audio
