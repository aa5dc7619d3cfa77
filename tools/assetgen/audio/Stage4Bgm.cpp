// Universe 4, cold magenta void: tense and energetic, C minor at 150 bpm. A resonant sixteenth
// bass squelches under a wide saw lead and off-beat stabs; breakbeat drums turn four-on-the-floor
// for the anthem, drop to half time in the breakdown and build back to the theme.
#include <string>

#include "AssetNames.h"
#include "Registry.h"
#include "audio/Drums.h"
#include "audio/SoundAssets.h"

namespace assetgen::audio {
namespace {

// One bar of bass with capitals on steps 0, 4, 8 and 12, so an accent marks each beat, and rests
// on 2, 6 and 10. The breakdown is the one section that does not use it, so a change here reaches
// the other six.
constexpr const char* kAcid = "Rr.rOr.rRr.rOrfr";

// The sections must tile the 40 bars: 4 at 0, 8 at 4, 8 at 12, 4 at 20, 4 at 24, 8 at 28 and 4 at
// 36. Lengths come from the chord strings; start bars are written by hand and have to agree with
// them.
void Compose(Song& song) {
    song.SetSpace({.room = 0.82,
                   .damping = 0.3,
                   .preDelay = 0.012,
                   .reverbLevel = 0.9,
                   .delaySteps = 3,
                   .delayFeedback = 0.4,
                   .delayTone = 4500.0});

    Track& lead = song.AddTrack("lead",
                                Subtractive({.unison = 5,
                                             .spreadCents = 16.0,
                                             .cutoff = 2200.0,
                                             .keyTrack = 0.8,
                                             .envAmount = 3000.0,
                                             .filterDecay = 0.2,
                                             .q = 0.9,
                                             .amp = {0.004, 0.25, 0.75, 0.1},
                                             .vibratoDepth = 0.15,
                                             .vibratoRate = 6.0,
                                             .vibratoDelay = 0.25,
                                             .drive = 1.3}),
                                {.gain = 0.56, .reverb = 0.3, .delay = 0.25, .chorus = 0.3});
    // The envelope has no sustain and a decay of 0.12 seconds, so a stab stays short whatever its
    // written length.
    Track& stab =
        song.AddTrack("stab",
                      Subtractive({.unison = 2,
                                   .spreadCents = 8.0,
                                   .saw = 0.7,
                                   .pulse = 0.5,
                                   .pulseWidth = 0.4,
                                   .cutoff = 900.0,
                                   .envAmount = 3500.0,
                                   .filterDecay = 0.07,
                                   .q = 1.5,
                                   .amp = {0.002, 0.12, 0.0, 0.08}}),
                      {.gain = 0.25, .pan = -0.3, .reverb = 0.3, .delay = 0.3, .duck = 0.3});
    Track& pad =
        song.AddTrack("pad",
                      Subtractive({.unison = 6,
                                   .spreadCents = 20.0,
                                   .cutoff = 1800.0,
                                   .keyTrack = 0.3,
                                   .q = 1.2,
                                   .amp = {0.5, 1.0, 0.85, 1.0}}),
                      {.gain = 0.2, .pan = 0.15, .reverb = 0.5, .duck = 0.6, .chorus = 0.8});
    Track& bell = song.AddTrack("bell",
                                Fm({.ratio = 3.5,
                                    .index = 1.8,
                                    .indexDecay = 0.6,
                                    .indexFloor = 0.2,
                                    .amp = {0.002, 1.2, 0.0, 1.0}}),
                                {.gain = 0.32, .pan = 0.3, .reverb = 0.6, .delay = 0.45});
    // High resonance with a short filter decay gives the squelch. velocityToCutoff opens the
    // filter further on harder notes, so the capitals in kAcid and the ramps shape the tone as
    // well as the level.
    Track& acid = song.AddTrack("acid",
                                Subtractive({.saw = 1.0,
                                             .sub = 0.4,
                                             .cutoff = 220.0,
                                             .keyTrack = 0.8,
                                             .envAmount = 3000.0,
                                             .filterDecay = 0.09,
                                             .q = 5.0,
                                             .velocityToCutoff = 1.5,
                                             .amp = {0.002, 0.15, 0.6, 0.04},
                                             .drive = 2.5}),
                                {.gain = 0.71, .delay = 0.08, .duck = 0.25});
    Track& kick = song.AddTrack("kick",
                                Kick({.startHz = 180.0,
                                      .endHz = 50.0,
                                      .pitchDecay = 0.028,
                                      .decay = 0.22,
                                      .click = 0.4,
                                      .drive = 2.0}),
                                {.gain = 0.37});
    Track& snare = song.AddTrack(
        "snare", Snare({.toneHz = 210.0, .toneDecay = 0.05, .noiseDecay = 0.13, .noise = 1.0}),
        {.gain = 0.57, .pan = 0.05, .reverb = 0.3});
    Track& clap = song.AddTrack("clap", Clap(), {.gain = 0.5, .pan = -0.1, .reverb = 0.35});
    Track& hat = song.AddTrack("hat", HiHat(0.025), {.gain = 0.6, .pan = 0.3});
    Track& openHat = song.AddTrack("openHat", HiHat(0.2), {.gain = 0.55, .pan = 0.35});
    Track& crash = song.AddTrack("crash", Crash(), {.gain = 0.6, .pan = -0.25, .reverb = 0.3});
    Track& riser = song.AddTrack("riser", Riser(), {.gain = 0.35, .pan = -0.1, .reverb = 0.5});
    // The kick must be added before it can trigger the ducking. Stab, pad and bass dip by 0.3, 0.6
    // and 0.25; the pad has the deepest dip, which is most regular in B, where the kick falls on
    // all four beats.
    song.SetSidechain(kick, 0.13);
    acid.SetLegato(0.75);
    riser.SetLegato(1.0);

    // Intro: the bass alone, its filter opening, then kick, rise and roll.
    Section intro = song.At(0, "Cm | Cm | Ab | G");
    acid.Bass(intro, kAcid, 36);
    // Covers the four bars just written, rising from 0.35 to 1.0. As the bass filter follows
    // velocity, this is what opens the sound.
    acid.Ramp(intro, 0.35, 1.0);
    hat.Hits(intro, "x.x.x.x.x.x.x.x.");
    kick.Hits(intro.Bars(2, 2), "x...x...x...x...");
    snare.Hits(intro.Bars(3, 1), "x.x.x.x.xxxxXXXX");
    snare.Ramp(intro.Bars(3, 1), 0.3, 1.0);
    riser.Hits(intro.Bars(2, 2), "x-------------------------------");

    // A: the theme over a broken beat and off-beat stabs.
    const char* themeOpening =
        "C5:3 Eb5:3 G5:2 F5:2 Eb5:2 D5:2 Eb5:2 | C5:3 Eb5:3 Ab5:2 G5:4 Eb5:4 |";
    // Opening and close hold bars 0 and 1 and bars 6 and 7 of the theme for the tag. The full
    // theme below repeats the same notes in its own text, so an edit to one must be made in the
    // other too.
    const char* themeClose = "Db5:3 F5:3 Ab5:2 Db6:4 C6:2 Ab5:2 | B4:6 C5:2 D5:4 F5:4";
    const char* theme =
        "C5:3 Eb5:3 G5:2 F5:2 Eb5:2 D5:2 Eb5:2 | C5:3 Eb5:3 Ab5:2 G5:4 Eb5:4 |"
        "F5:3 Ab5:3 C6:2 Bb5:2 Ab5:2 G5:2 F5:2 | G5:8 B4:4 D5:4 |"
        "C5:3 Eb5:3 G5:2 C6:4 Bb5:2 G5:2 | Ab5:6 G5:2 Eb5:4 C5:4 |"
        "Db5:3 F5:3 Ab5:2 Db6:4 C6:2 Ab5:2 | B4:6 C5:2 D5:4 F5:4";
    // Used for both full statements of the theme, so melody and chords stay matched in A and A'.
    const char* progressionA = "Cm | Ab | Fm | G | Cm | Ab | Db | G7";
    Section a = song.At(4, progressionA);
    // The bars mostly start with lengths 3+3+2, which push against the beat while the total stays
    // at 16. The B natural in the last bar is the third of G7 and leads back to C.
    lead.Play(a, theme);
    // Comp strikes the chord on steps 2, 6, 10, 13 and 15, clear of the beats on 0, 4, 8 and 12
    // where the bass has its accents.
    stab.Comp(a, "..x...x...x..x.x", 60, 0.7);
    acid.Bass(a, kAcid, 36);
    kick.Hits(a, "x.x.......xx....");
    // Capitals on steps 4 and 12 are the backbeat; the ghost strokes on 7, 9 and 15 fill the gaps
    // and make the beat sound broken.
    snare.Hits(a, "....X..g.g..X..g");
    hat.Hits(a, "x.x.x.x.x.x.x.x.");
    openHat.Hits(a, "..............x.");
    crash.Hits(a.Bars(0, 1), "X...............");

    // B: the anthem, four on the floor, pad and claps.
    Section b = song.At(12, "Ab | Bb | Gm | Cm | Ab | Bb | Db | G");
    lead.Play(b,
              "Eb6:8 C6:4 Ab5:4 | D6:8 Bb5:4 F5:4 | G5:4 Bb5:4 D6:4 C6:2 Bb5:2 | C6:12 G5:4 |"
              "Ab5:4 C6:4 Eb6:6 D6:2 | D6:4 F6:4 Bb5:8 | Db6:6 C6:2 Ab5:4 F5:4 |"
              "G5:4 B5:4 D6:4 F6:4");
    pad.Hold(b, 55, 0.55);
    stab.Comp(b, "..x...x...x...x.", 60, 0.6);
    acid.Bass(b, kAcid, 36);
    // A kick on each beat replaces the broken pattern, while the snare loses its ghost strokes and
    // gains a clap on the same two steps.
    kick.Hits(b, "x...x...x...x...");
    snare.Hits(b, "....x.......x...");
    clap.Hits(b, "....x.......x...");
    // The accents on steps 2, 6, 10 and 14 coincide with the open hat below, which strengthens the
    // off-beat.
    hat.Hits(b, "xxXxxxXxxxXxxxXx");
    openHat.Hits(b, "..x...x...x...x.");
    crash.Hits(b.Bars(0, 1), "X...............");
    crash.Hits(b.Bars(4, 1), "x...............");

    // Breakdown: half time, pad and a cold bell over a held sub.
    Section down = song.At(20, "Fm | Db | Fm | G");
    bell.Play(down, "C6:12 Ab5:4 | F5:16 | C6:8 Eb6:4 C6:4 | D6:8 B5:8", 0.7);
    pad.Hold(down, 55, 0.6);
    // Two held roots per bar, played at 0.45. The low velocity also keeps the filter more closed,
    // so the squelching voice turns into a dull sub without a second track.
    acid.Bass(down, "R-------r-------", 36, 0.45);
    kick.Hits(down, "x...............");
    // One kick on step 0 and one snare on step 8 halve the pulse; the tempo itself does not
    // change.
    snare.Hits(down, "........x.......");

    // Build: the bass returns, the roll tightens, the rise leads into the theme.
    Section build = song.At(24, "Cm | Cm | Ab | G");
    acid.Bass(build, kAcid, 36);
    acid.Ramp(build, 0.5, 1.0);
    // The pad leaves after two bars, just where the kick enters, so the second half of the build
    // is drier and more driven.
    pad.Hold(build.Bars(0, 2), 55, 0.4);
    stab.Comp(build, "x.x.x.x.x.x.x.x.", 60, 0.5);
    stab.Ramp(build, 0.4, 1.0);
    kick.Hits(build.Bars(2, 2), "x...x...x...x...");
    snare.Hits(build.Bars(0, 2), "x.......x.......");
    // The roll thickens from bar to bar: two hits in each of the first two bars, four in the
    // third, twelve in the fourth.
    snare.Hits(build.Bars(2, 1), "x...x...x...x...");
    snare.Hits(build.Bars(3, 1), "x.x.x.x.xxxxXXXX");
    // One ramp spans the whole build and so takes in all three snare calls above. Ramping each
    // range by itself would drop the level back at every join.
    snare.Ramp(build, 0.3, 1.0);
    hat.Hits(build, "x.x.x.x.x.x.x.x.");
    // A single hit held for four bars, twice as long as in the intro, so the rise ends where the
    // theme begins.
    riser.Hits(build, "x---------------------------------------------------------------");

    // A': the theme with the bell an octave up answering it.
    Section again = song.At(28, progressionA);
    lead.Play(again, theme);
    // The base is 72 against 60 for the stabs. Four notes fall on the beats and one more on step
    // 14 leads into the next bar.
    bell.Arp(again, "0...2...1...2.3.", 72, 0.45);
    stab.Comp(again, "..x...x...x..x.x", 60, 0.7);
    pad.Hold(again, 55, 0.4);
    acid.Bass(again, kAcid, 36);
    kick.Hits(again, "x.x.......xx....");
    snare.Hits(again, "....X..g.g..X..g");
    clap.Hits(again, "....x.......x...");
    hat.Hits(again, "xxXxxxXxxxXxxxXx");
    openHat.Hits(again, "..............x.");
    crash.Hits(again.Bars(0, 1), "X...............");

    // Tag: the theme's first and last lines, ending on G7 to fall back into the intro.
    Section tag = song.At(36, "Cm | Ab | Db | G7");
    // themeOpening ends with a bar sign, so the two halves join into four bars that match the four
    // chords of the tag. The std::string is needed because both parts are plain character
    // pointers.
    lead.Play(tag, std::string(themeOpening) + themeClose);
    stab.Comp(tag, "..x...x...x..x.x", 60, 0.7);
    acid.Bass(tag, kAcid, 36);
    kick.Hits(tag, "x.x.......xx....");
    snare.Hits(tag, "....X..g.g..X..g");
    hat.Hits(tag, "x.x.x.x.x.x.x.x.");
    openHat.Hits(tag, "..............x.");
}

void Register() {
    // The 40 is the end of the tag, 36 + 4. At 150 bpm, 160 beats last exactly 64 seconds. Compose
    // is handed over as a function and is not called here.
    RegisterMusic(std::string(AssetNames::music::stage4BGM), 150.0, 40, Compose);
}
// Register and Compose sit in an unnamed namespace, which lets the other stage files use the same
// two names without a clash when the program is linked.
ASSETGEN_REGISTER(Register);

}  // namespace
}  // namespace assetgen::audio
