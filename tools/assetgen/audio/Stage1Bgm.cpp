// Universe 1, violet dusk: an upbeat D minor adventure at 140 bpm. A saw lead states the theme
// twice over a sixteenth-note pluck arpeggio and driving octave bass, soars in the B part, rests
// in a bell breakdown and builds back in.
#include <string>

#include "AssetNames.h"
#include "Registry.h"
#include "audio/Drums.h"
#include "audio/SoundAssets.h"

namespace assetgen::audio {
namespace {

// Base pitch of the tom fill that closes B. The fill is written as offsets from it, +12, +5 and
// +0, which gives 62, 55 and 50, so changing this one number moves the whole fall and keeps its
// intervals.
constexpr int kTom = 50;

// The room and the tracks are set up first, then the sections are laid end to end: 4 bars at 0, 8
// at 4, 8 at 12, 8 at 20, 4 at 28 and 4 at 32, which ends at bar 36. A section is as long as its
// chord string, so adding a bar of chords means moving the start of the later sections and raising
// the total in Register.
void Compose(Song& song) {
    song.SetSpace({.room = 0.8,
                   .damping = 0.35,
                   .preDelay = 0.02,
                   .reverbLevel = 1.0,
                   .delaySteps = 3,
                   .delayFeedback = 0.38,
                   .delayTone = 3800.0});

    // The references returned by AddTrack stay in use after more tracks are added, so this relies
    // on Song keeping its tracks in place. Designated initialisers must follow the order in which
    // the struct declares its fields, and a field left out takes its default.
    Track& lead = song.AddTrack("lead",
                                Subtractive({.unison = 3,
                                             .spreadCents = 9.0,
                                             .cutoff = 1700.0,
                                             .keyTrack = 1.0,
                                             .envAmount = 2600.0,
                                             .filterDecay = 0.25,
                                             .q = 1.0,
                                             .amp = {0.005, 0.3, 0.8, 0.12},
                                             .vibratoDepth = 0.2,
                                             .vibratoRate = 5.8,
                                             .vibratoDelay = 0.2,
                                             .scoop = 0.4,
                                             .drive = 1.2}),
                                {.gain = 0.49, .pan = 0.0, .reverb = 0.3, .delay = 0.22});
    // velocityToCutoff ties the filter to how hard a note is struck, so the ramp in the intro
    // brightens this sound as well as raising it. The sustain level in amp is 0.0, so a note fades
    // by itself even while it is held.
    Track& arp =
        song.AddTrack("arp",
                      Subtractive({.saw = 0.7,
                                   .pulse = 0.5,
                                   .pulseWidth = 0.25,
                                   .cutoff = 500.0,
                                   .keyTrack = 0.5,
                                   .envAmount = 4200.0,
                                   .filterDecay = 0.08,
                                   .q = 1.4,
                                   .velocityToCutoff = 1.2,
                                   .amp = {0.002, 0.18, 0.0, 0.1}}),
                      {.gain = 0.26, .pan = 0.35, .reverb = 0.2, .delay = 0.35, .duck = 0.3});
    Track& pad =
        song.AddTrack("pad",
                      Subtractive({.unison = 6,
                                   .spreadCents = 18.0,
                                   .cutoff = 1300.0,
                                   .keyTrack = 0.4,
                                   .q = 0.6,
                                   .amp = {0.4, 1.0, 0.85, 0.8}}),
                      {.gain = 0.17, .pan = -0.1, .reverb = 0.45, .duck = 0.5, .chorus = 0.7});
    Track& bell = song.AddTrack("bell",
                                Fm({.ratio = 3.5,
                                    .index = 2.2,
                                    .indexDecay = 0.5,
                                    .indexFloor = 0.15,
                                    .amp = {0.002, 1.0, 0.0, 0.8}}),
                                {.gain = 0.38, .pan = -0.35, .reverb = 0.45, .delay = 0.3});
    Track& bass = song.AddTrack("bass",
                                Subtractive({.saw = 1.0,
                                             .sub = 0.5,
                                             .cutoff = 280.0,
                                             .keyTrack = 1.2,
                                             .envAmount = 1300.0,
                                             .filterDecay = 0.1,
                                             .q = 1.1,
                                             .amp = {0.003, 0.2, 0.6, 0.05},
                                             .drive = 2.0}),
                                {.gain = 0.74, .duck = 0.3});
    Track& kick = song.AddTrack(
        "kick",
        Kick({.startHz = 170.0, .endHz = 50.0, .pitchDecay = 0.03, .decay = 0.25, .click = 0.35}),
        {.gain = 0.48});
    Track& snare =
        song.AddTrack("snare", Snare({.toneHz = 185.0, .noiseDecay = 0.16, .noise = 0.9}),
                      {.gain = 0.65, .pan = 0.05, .reverb = 0.3});
    Track& clap = song.AddTrack("clap", Clap(), {.gain = 0.49, .pan = -0.1, .reverb = 0.3});
    Track& hat = song.AddTrack("hat", HiHat(0.03), {.gain = 0.6, .pan = 0.3});
    Track& openHat = song.AddTrack("openHat", HiHat(0.22), {.gain = 0.61, .pan = 0.35});
    Track& crash = song.AddTrack("crash", Crash(), {.gain = 0.6, .pan = -0.25, .reverb = 0.25});
    Track& tom = song.AddTrack("tom", Tom(), {.gain = 0.6, .pan = -0.15, .reverb = 0.25});
    Track& riser = song.AddTrack("riser", Riser(), {.gain = 0.3, .pan = 0.1, .reverb = 0.4});
    // The kick triggers the ducking, so its track has to exist before this call. Arpeggio, pad and
    // bass carry a duck amount and dip under it; lead and bell have none and stay level.
    song.SetSidechain(kick, 0.16);
    bass.SetLegato(0.8);
    arp.SetLegato(0.7);
    riser.SetLegato(1.0);

    // Intro: the arpeggio opens up, the bass and kick join, a snare roll and a rise into A.
    Section intro = song.At(0, "Dm | Bb | C | A");
    // A digit picks a tone of the current chord, not a fixed pitch, so one pattern serves the
    // whole progression. The index runs 0 1 2 3 4 3 2 1, eight sixteenths, twice in a bar.
    arp.Arp(intro, "0123432101234321", 62, 0.8);
    // Scales the notes placed by the call above, over the same bars, so the two ranges should be
    // changed together.
    arp.Ramp(intro, 0.35, 1.0);
    pad.Hold(intro, 57, 0.5);
    // Bars takes a first bar, counted from the start of the section, and a number of bars: (2, 2)
    // is bars 2 and 3 of the intro. In the pattern a dash holds the note before it, while a dot is
    // silence.
    bass.Bass(intro.Bars(2, 2), "R-------r---o---", 38, 0.7);
    hat.Hits(intro, "x.x.x.x.x.x.x.x.");
    kick.Hits(intro.Bars(2, 2), "x.......x.......");
    // The roll tightens inside one bar: four hits on steps 0, 2, 4 and 6, then eight in a row, the
    // last four accented. The ramp below adds a steady rise on top of those accents.
    snare.Hits(intro.Bars(3, 1), "x.x.x.x.xxxxXXXX");
    snare.Ramp(intro.Bars(3, 1), 0.3, 1.0);
    riser.Hits(intro.Bars(2, 2), "x-------------------------------");

    // A: the theme.
    const char* themeOpening =
        "D5:3 A4:1 D5:2 E5:2 F5:4 E5:2 D5:2 | D5:6 C5:2 Bb4:4 F4:4 |"
        "C5:3 A4:1 C5:2 D5:2 F5:4 G5:2 A5:2 | G5:8 E5:4 C5:4 |";
    Section a = song.At(4, "Dm | Bb | F | C | Dm | Bb | Gm | A");
    // Melody text is note:length in sixteenths, and the lengths in a bar must add up to 16:
    // 3+1+2+2+4+2+2 in the first. The phrase is four bars long, so it is placed on the first half
    // of the section and a new ending is written for the second.
    lead.Play(a.Bars(0, 4), themeOpening);
    lead.Play(a.Bars(4, 4),
              "D5:3 A4:1 D5:2 E5:2 F5:4 A5:2 G5:2 | F5:6 D5:2 Bb5:4 A5:2 G5:2 |"
              "G5:4 Bb5:4 A5:2 G5:2 F5:2 E5:2 | A5:8 G5:2 F5:2 E5:4");
    arp.Arp(a, "0123432101234321", 62, 0.6);
    pad.Hold(a, 57, 0.45);
    bass.Bass(a, "R.o.r.o.R.o.r.o.", 38);
    kick.Hits(a, "x.....x.x.......");
    snare.Hits(a, "....x.......x...");
    hat.Hits(a, "x.X.x.X.x.X.x.X.");
    // Limited to one bar because a 16-step pattern repeats for the length of the range it is
    // given; on the full section the crash would sound in all eight bars.
    crash.Hits(a.Bars(0, 1), "X...............");

    // A2: the theme again with a bell answering above; busier hats and a clap.
    Section a2 = song.At(12, "Dm | Bb | F | C | Dm | Bb | Gm7 | A7");
    // Shares the string used in A, so an edit to the opening changes both statements of the theme.
    lead.Play(a2.Bars(0, 4), themeOpening);
    lead.Play(a2.Bars(4, 4),
              "A5:3 F5:1 A5:2 Bb5:2 A5:4 G5:2 F5:2 | F5:4 D5:4 F5:4 Bb5:4 |"
              "Bb5:4 A5:2 G5:2 F5:4 E5:4 | E5:2 F5:2 E5:2 C#5:2 A4:8");
    bell.Play(a2.Bars(0, 4), "A5:12 F5:4 | F5:8 D5:8 | A5:12 C6:4 | G5:8 E5:8", 0.5);
    arp.Arp(a2, "0123432101234321", 62, 0.6);
    pad.Hold(a2, 57, 0.45);
    bass.Bass(a2, "R.o.r.o.R.o.r.o.", 38);
    kick.Hits(a2, "x.....x.x.....x.");
    snare.Hits(a2, "....x.......x...");
    clap.Hits(a2, "....x.......x...");
    hat.Hits(a2, "xgXgxgXgxgXgxgXg");
    crash.Hits(a2.Bars(0, 1), "X...............");

    // B: the lead soars over the relative major; open hats on the off-beats, a tom fill.
    Section b = song.At(20, "Bb | C | Am | Dm | Gm | C | F | A");
    lead.Play(b,
              "F5:4 Bb5:8 A5:4 | G5:4 C6:8 Bb5:4 | A5:8 E5:4 C5:4 | D5:4 F5:4 A5:8 |"
              "Bb5:8 D6:4 C6:2 Bb5:2 | C6:8 G5:4 E5:4 | F5:4 A5:4 C6:4 A5:4 | C#6:8 A5:4 E5:4");
    // The pattern moves in overlapping skips, 0 2 1 3 2 4 3 5, and reaches one index higher than
    // the main figure. Its base is 58 instead of 62.
    arp.Arp(b, "0213243502132435", 58, 0.55);
    pad.Hold(b, 57, 0.55);
    bass.Bass(b, "R.r.o.r.R.r.o.f.", 38);
    // The drums of B are split into bars 0 to 6 and bar 7, so that the last bar can carry the fill
    // instead of stacking it on the full groove. In bar 7 the kick loses its hit on step 10 and
    // the clap and open hat drop out.
    kick.Hits(b.Bars(0, 7), "x.....x.x.x.....");
    kick.Hits(b.Bars(7, 1), "x.....x.x.......");
    snare.Hits(b.Bars(0, 7), "....x.......x...");
    clap.Hits(b.Bars(0, 7), "....x.......x...");
    hat.Hits(b, "x.x.x.x.x.x.x.x.");
    openHat.Hits(b.Bars(0, 7), "..x...x...x...x.");
    crash.Hits(b.Bars(0, 1), "X...............");
    crash.Hits(b.Bars(4, 1), "x...............");
    // The fill begins on step 8 at the highest pitch, falls to +5 on step 12 and reaches the base
    // pitch on step 14. The snare keeps its hit on step 4 of this bar but leaves step 12 to the
    // toms.
    tom.Hits(b.Bars(7, 1), "........X.x.....", kTom + 12);
    tom.Hits(b.Bars(7, 1), "............X.x.", kTom + 5);
    tom.Hits(b.Bars(7, 1), "..............x.", kTom);
    snare.Hits(b.Bars(7, 1), "....x...........");

    // Breakdown: no kick; pad, arpeggio and a slow bell line echo the theme, then a build.
    Section down = song.At(28, "Bbmaj7 | C | Dm | A");
    bell.Play(down, "D6:6 A5:2 F5:8 | E5:6 C5:2 G5:8 | F5:6 D5:2 A5:8 | C#6:8 E6:8", 0.7);
    // The same rise and fall as the main figure with a rest after each note, so one cycle now
    // takes a whole bar instead of half.
    arp.Arp(down, "0.1.2.3.4.3.2.1.", 62, 0.5);
    pad.Hold(down, 57, 0.6);
    bass.Bass(down.Bars(0, 3), "R---------------", 38, 0.55);
    // The held roots of the first three bars give way to eighths and then sixteenths, in step with
    // the snare roll in the same bar.
    bass.Bass(down.Bars(3, 1), "R.R.R.R.RRRRRRRR", 38, 0.6);
    hat.Hits(down.Bars(2, 2), "..x...x...x...x.");
    kick.Hits(down.Bars(3, 1), "x...x...x...x...");
    snare.Hits(down.Bars(3, 1), "x.x.x.x.xxxxXXXX");
    snare.Ramp(down.Bars(3, 1), 0.3, 1.0);
    riser.Hits(down.Bars(2, 2), "x-------------------------------");

    // Tag: the opening phrase, ending on A so the loop turns back to D minor.
    Section tag = song.At(32, "Dm | Bb | C | A");
    // Bars 0 and 1 repeat the start of themeOpening and the last bar repeats the end of A, but
    // they are written out here, so a change to the theme must be copied by hand.
    lead.Play(tag,
              "D5:3 A4:1 D5:2 E5:2 F5:4 E5:2 D5:2 | D5:6 C5:2 Bb4:4 F4:4 |"
              "E5:3 C5:1 E5:2 F5:2 G5:4 A5:2 Bb5:2 | A5:8 G5:2 F5:2 E5:4");
    arp.Arp(tag, "0123432101234321", 62, 0.6);
    pad.Hold(tag, 57, 0.45);
    bass.Bass(tag, "R.o.r.o.R.o.r.o.", 38);
    kick.Hits(tag, "x.....x.x.......");
    snare.Hits(tag, "....x.......x...");
    clap.Hits(tag, "....x.......x...");
    hat.Hits(tag, "x.X.x.X.x.X.x.X.");
    crash.Hits(tag.Bars(0, 1), "X...............");
}

void Register() {
    // The 36 must match the end of the last section, 32 + 4. At 140 bpm with four beats to the bar
    // that is 144 beats, or about 61.7 seconds of music.
    RegisterMusic(std::string(AssetNames::music::stage1BGM), 140.0, 36, Compose);
}
ASSETGEN_REGISTER(Register);

}  // namespace
}  // namespace assetgen::audio
