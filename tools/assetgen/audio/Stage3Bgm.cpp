// Universe 3, amber desert haze: a driving, warm tune at 126 bpm in E Phrygian dominant. A
// nasal reed carries the tune over a plucked oud, a drone pad and a running bass; goblet-drum
// strokes in a four-beat groove drive it, with a percussion breakdown before the last round.
#include <string>

#include "AssetNames.h"
#include "Registry.h"
#include "audio/Drums.h"
#include "audio/SoundAssets.h"

namespace assetgen::audio {
namespace {

// Pitches for the two low drums. Tek and ka strokes are placed without a pitch, so they need no
// constant here.
constexpr int kDoum = 43;
constexpr int kFrameDrum = 45;

// Three tracks share one bar without colliding: doum on steps 0 and 8, tek on 2, 6 and 12, ka on
// 3, 9, 14 and 15. A stroke moved on one line should be checked against the others. Intro, A, B,
// breakdown and last round all call this, so an edit here is heard in each of them.
void Groove(Track& doum, Track& tek, Track& ka, const Section& s) {
    doum.Hits(s, "X.......x.......", kDoum);
    tek.Hits(s, "..x...x.....x...");
    ka.Hits(s, "...g.....g....gg");
}

// The sections join end to end: 4 bars at 0, 8 at 4, 8 at 12, 4 at 20 and 8 at 24, which ends at
// bar 32. A change to a chord string shifts what comes after it and the total in Register.
void Compose(Song& song) {
    song.SetSpace({.room = 0.7,
                   .damping = 0.55,
                   .preDelay = 0.015,
                   .reverbLevel = 0.9,
                   .delaySteps = 2,
                   .delayFeedback = 0.3,
                   .delayTone = 2500.0});

    // The wind voice with its reed switch on; the two formants give it fixed resonances that stay
    // put while the melody moves, which is where the nasal colour comes from.
    Track& reed = song.AddTrack("reed",
                                Wind({.reed = true,
                                      .breath = 0.05,
                                      .amp = {0.03, 0.3, 0.85, 0.12},
                                      .vibratoDepth = 0.28,
                                      .vibratoRate = 6.0,
                                      .vibratoDelay = 0.18,
                                      .formant1 = 900.0,
                                      .formant2 = 2400.0}),
                                {.gain = 0.24, .pan = 0.05, .reverb = 0.3, .delay = 0.2});
    Track& oud = song.AddTrack("oud",
                               Pluck({.decay = 1.2,
                                      .release = 0.1,
                                      .brightness = 0.75,
                                      .pickPosition = 0.13,
                                      .bodyHz = 180.0,
                                      .body = 0.6}),
                               {.gain = 0.99, .pan = -0.3, .reverb = 0.25, .delay = 0.15});
    Track& pad = song.AddTrack("pad",
                               Subtractive({.unison = 4,
                                            .spreadCents = 10.0,
                                            .cutoff = 1400.0,
                                            .keyTrack = 0.3,
                                            .q = 0.6,
                                            .amp = {0.3, 1.0, 0.8, 0.6}}),
                               {.gain = 0.167, .pan = 0.2, .reverb = 0.4, .chorus = 0.5});
    Track& zill = song.AddTrack("zill",
                                Fm({.ratio = 2.76,
                                    .index = 1.5,
                                    .indexDecay = 0.2,
                                    .indexFloor = 0.2,
                                    .amp = {0.001, 0.5, 0.0, 0.5}}),
                                {.gain = 0.21, .pan = 0.4, .reverb = 0.4});
    Track& bass = song.AddTrack("bass",
                                Subtractive({.saw = 0.8,
                                             .sub = 0.6,
                                             .cutoff = 350.0,
                                             .keyTrack = 1.0,
                                             .envAmount = 800.0,
                                             .filterDecay = 0.15,
                                             .q = 0.9,
                                             .amp = {0.003, 0.25, 0.7, 0.06},
                                             .drive = 1.5}),
                                {.gain = 0.5});
    Track& kick =
        song.AddTrack("kick", Kick({.startHz = 130.0, .endHz = 48.0, .decay = 0.26, .click = 0.2}),
                      {.gain = 0.5});
    Track& doum = song.AddTrack("doum", Doum(), {.gain = 0.5, .pan = -0.1, .reverb = 0.2});
    // Tek and ka use the same drum voice with different settings, 0.8 and 0.3, and sit on opposite
    // sides, so the light strokes stand apart from the main ones.
    Track& tek = song.AddTrack("tek", Tek(0.8), {.gain = 0.83, .pan = 0.15, .reverb = 0.2});
    Track& ka = song.AddTrack("ka", Tek(0.3), {.gain = 0.76, .pan = -0.2, .reverb = 0.2});
    Track& frame = song.AddTrack("frame", Tom(), {.gain = 0.5, .pan = 0.1, .reverb = 0.35});
    Track& clap = song.AddTrack("clap", Clap(), {.gain = 0.62, .pan = 0.0, .reverb = 0.35});
    Track& tambourine = song.AddTrack("tambourine", Tambourine(), {.gain = 0.39, .pan = 0.35});
    Track& shaker = song.AddTrack("shaker", Shaker(), {.gain = 0.33, .pan = -0.35});
    oud.SetLegato(0.9);
    bass.SetLegato(0.8);
    reed.SetLegato(0.96);

    // Intro: the oud's riff over the drone, the drums joining in the second half.
    Section intro = song.At(0, "E | E | F | E");
    // Four bars of the riff, 16 sixteenths in each; the first adds up as 2+1+1+2+2+2+1+1+2+2. The
    // closing 0.75 sets how hard it is played.
    oud.Play(intro,
             "E3:2 E3:1 F3:1 G#3:2 A3:2 B3:2 A3:1 G#3:1 F3:2 E3:2 |"
             "E3:2 E3:1 F3:1 G#3:2 A3:2 B3:2 C4:2 B3:2 A3:1 G#3:1 |"
             "F3:2 F3:1 G#3:1 A3:2 C4:2 B3:2 A3:1 G#3:1 F3:2 E3:2 |"
             "E3:2 G#3:2 B3:2 E4:2 D4:2 C4:2 B3:2 G#3:2",
             0.75);
    pad.Hold(intro, 52, 0.5);
    bass.Bass(intro, "R---------------", 40, 0.55);
    Groove(doum, tek, ka, intro.Bars(2, 2));
    tambourine.Hits(intro, "g.x.g.x.g.x.g.x.");
    zill.Hits(intro.Bars(0, 1), "x...............", 96);

    // A: the reed's tune over picked chords.
    const char* tuneA =
        "| E5:4 F5:2 E5:2 D5:2 C5:2 B4:4 | A4:4 C5:4 F5:6 E5:2 |"
        "D5:4 B4:2 D5:2 G5:4 F5:2 E5:2 | A4:2 C5:2 D5:2 C5:2 B4:8";
    // Shared by A and the last round, so both keep the same eight bars. The final bar is split,
    // eight sixteenths of F and eight of E, and the tune lands on its long B4 when E arrives.
    const char* progressionA = "E | F | E | Dm | E | F | G | F:8 E:8";
    Section a = song.At(4, progressionA);
    // tuneA holds bars 4 to 7 and begins with the bar sign, because the text in front of it ends
    // without one. One side has to be a std::string, since two plain character pointers cannot be
    // added.
    reed.Play(a, std::string("B4:4 C5:2 B4:2 G#4:2 A4:2 B4:4 | C5:4 D5:2 C5:2 A4:4 F4:4 |"
                             "G#4:2 A4:2 B4:4 E5:6 D5:2 | F5:4 E5:2 D5:2 A4:4 D5:4 ") +
                     tuneA);
    // A note falls on each even step, with tone 2 or 1 between the low strokes. The digits follow
    // the chord, so the split last bar needs no pattern of its own.
    oud.Arp(a, "0.2.1.2.0.2.1.3.", 52, 0.6);
    pad.Hold(a, 52, 0.45);
    bass.Bass(a, "R.r.R.r.R.r.f.r.", 40);
    kick.Hits(a, "x.......x.......");
    Groove(doum, tek, ka, a);
    tambourine.Hits(a, "g.x.g.x.g.x.g.x.");
    shaker.Hits(a, "xgxgxgxgxgxgxgxg");
    zill.Hits(a.Bars(0, 1), "x...............", 96);

    // B: the Andalusian descent, handclaps and a heavier kick.
    Section b = song.At(12, "Am | G | F | E | Am | G | F | E");
    // The reed plays G# over Am and E but G natural over the G chords. Keep that apart when
    // editing, or the melody will clash with the chord beneath it.
    reed.Play(b,
              "E5:8 A5:4 G#5:2 A5:2 | B5:4 A5:2 G5:2 D5:8 | C5:4 D5:2 E5:2 F5:4 A5:4 |"
              "G#5:8 F5:2 E5:2 D5:2 C5:2 | A5:4 C6:4 B5:2 A5:2 G#5:2 A5:2 |"
              "B5:6 A5:2 G5:4 D5:4 | F5:4 E5:2 F5:2 A5:4 C6:4 | B5:8 G#5:4 E5:4");
    oud.Arp(b, "0.1.2.1.3.2.1.2.", 52, 0.6);
    pad.Hold(b, 52, 0.5);
    bass.Bass(b, "R.r.o.r.R.r.f.r.", 40);
    kick.Hits(b, "x.....x.x.......");
    Groove(doum, tek, ka, b);
    clap.Hits(b, "....x.......x...");
    tambourine.Hits(b, "x.X.x.X.x.X.x.X.");
    shaker.Hits(b, "xgxgxgxgxgxgxgxg");
    // This pattern is 32 steps long, so the stroke returns every two bars; in A the same sound is
    // limited to the first bar.
    zill.Hits(b, "x...............................", 96);

    // Breakdown: drums and drone alone, the oud answering, a frame-drum roll to finish.
    Section down = song.At(20, "E | E | F | E");
    Groove(doum, tek, ka, down);
    frame.Hits(down, "x.....x.....x...", kFrameDrum);
    // Adds a higher voice, 7 above the base pitch, to the last bar while the three-stroke pattern
    // goes on below it. Strokes on 8 and 10 lead to four in a row from step 12, the last two
    // accented.
    frame.Hits(down.Bars(3, 1), "........x.x.xxXX", kFrameDrum + 7);
    tambourine.Hits(down, "g.x.g.x.g.x.g.x.");
    bass.Bass(down, "R---------------", 40, 0.5);
    pad.Hold(down.Bars(2, 2), 52, 0.4);
    // The range starts at bar 1 of the breakdown and the line opens with a rest of 8, so the oud
    // enters halfway through that bar and stops at the end of bar 2.
    oud.Play(down.Bars(1, 2), "r:8 B3:2 C4:1 B3:1 A3:2 G#3:2 | F3:4 G#3:2 A3:2 C4:4 B3:4", 0.7);
    zill.Hits(down, "x...............x...............", 96);

    // A': the tune again, ornamented, with the oud doubling it below.
    Section last = song.At(24, progressionA);
    // The ornaments borrow time from the notes they decorate, so the bars still add up to 16: B4:4
    // becomes C5:1 B4:3, C5:4 becomes D5:1 C5:3 and E5:6 becomes F5:1 E5:5. Bars 4 to 7 come from
    // tuneA unchanged.
    std::string ornamented = std::string(
                                 "C5:1 B4:3 C5:2 B4:2 G#4:2 A4:2 B4:4 |"
                                 "D5:1 C5:3 D5:2 C5:2 A4:4 F4:4 |"
                                 "G#4:2 A4:2 B4:4 F5:1 E5:5 D5:2 | F5:4 E5:2 D5:2 A4:4 D5:4 ") +
                             tuneA;
    reed.Play(last, ornamented);
    // Plays the very same string at a shift of -12 and with less force, so the two instruments
    // stay together however the tune is edited.
    oud.Play(last, ornamented, 0.55, -12);
    pad.Hold(last, 52, 0.5);
    bass.Bass(last, "R.r.R.r.R.r.f.r.", 40);
    kick.Hits(last, "x.....x.x.......");
    Groove(doum, tek, ka, last);
    // The claps wait for the second half, so the last round still has something to add after bar
    // 4.
    clap.Hits(last.Bars(4, 4), "....x.......x...");
    tambourine.Hits(last, "x.X.x.X.x.X.x.X.");
    shaker.Hits(last, "xgxgxgxgxgxgxgxg");
    zill.Hits(last.Bars(0, 1), "x...............", 96);
}

void Register() {
    // The 32 equals the end of the last round, 24 + 8. At 126 bpm, 128 beats last about 61
    // seconds.
    RegisterMusic(std::string(AssetNames::music::stage3BGM), 126.0, 32, Compose);
}
ASSETGEN_REGISTER(Register);

}  // namespace
}  // namespace assetgen::audio
