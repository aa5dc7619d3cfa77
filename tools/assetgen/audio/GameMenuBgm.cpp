// The menu's tune: a sunny F major bounce at 108 bpm, pulse-lead melody over kalimba, electric
// piano off-beats and a round bass. Intro, A, B, a breakdown and a tag that leads back home.
#include <string>

#include "AssetNames.h"
#include "Registry.h"
#include "audio/Drums.h"
#include "audio/SoundAssets.h"

namespace assetgen::audio {
namespace {

// Sets up the space and the tracks, then writes five sections end to end, placed by their first
// bar: 0, 4, 12, 20 and 24. A section carries its chords, so the arpeggio, chord and bass parts
// that receive it share one harmony and a chord edit reaches them together. The track references
// stay in use while later tracks are added, so AddTrack has to return references that remain valid
// as the song grows.
void Compose(Song& song) {
    // Three sixteenth steps make a dotted eighth, about 0.417 s at 108 bpm. The tune's notes start
    // on even steps, so their first echo lands on an odd step, between the written eighths.
    song.SetSpace({.room = 0.72,
                   .damping = 0.45,
                   .preDelay = 0.018,
                   .reverbLevel = 1.0,
                   .delaySteps = 3,
                   .delayFeedback = 0.3,
                   .delayTone = 3200.0});

    // The saw has to be switched off by hand because the patch default is 1.0. For A4 at velocity
    // 0.7 the filter rests at 1500 + 1.2 x 440 = 2028 Hz, and the envelope opens it by up to 1800
    // x 0.7 = 1260 Hz more.
    Track& lead = song.AddTrack("lead",
                                Subtractive({.saw = 0.0,
                                             .pulse = 0.8,
                                             .pulseWidth = 0.32,
                                             .sub = 0.15,
                                             .cutoff = 1500.0,
                                             .keyTrack = 1.2,
                                             .envAmount = 1800.0,
                                             .filterDecay = 0.18,
                                             .q = 0.8,
                                             .amp = {0.012, 0.35, 0.72, 0.16},
                                             .vibratoDepth = 0.16,
                                             .vibratoRate = 5.6,
                                             .vibratoDelay = 0.22,
                                             .scoop = 0.25}),
                                {.gain = 0.32, .pan = 0.05, .reverb = 0.28, .delay = 0.16});
    // The second modulator runs at seven times the pitch and decays in 12 ms, so it is heard only
    // as the strike. The zero sustain lets a note die away even while it is held, which keeps the
    // long notes in B from ringing on beside the lead.
    Track& kalimba = song.AddTrack("kalimba",
                                   Fm({.ratio = 1.0,
                                       .index = 0.9,
                                       .indexDecay = 0.05,
                                       .indexFloor = 0.1,
                                       .ratio2 = 7.0,
                                       .index2 = 1.4,
                                       .index2Decay = 0.012,
                                       .amp = {0.002, 0.45, 0.0, 0.3}}),
                                   {.gain = 0.36, .pan = 0.3, .reverb = 0.3, .delay = 0.3});
    // Five cents of detune puts the second carrier at 1.0029 times the pitch, so an A3 at 220 Hz
    // beats slowly, about 0.64 times a second.
    Track& piano = song.AddTrack("piano",
                                 Fm({.ratio = 1.0,
                                     .index = 1.4,
                                     .indexDecay = 0.35,
                                     .indexFloor = 0.25,
                                     .ratio2 = 14.0,
                                     .index2 = 0.45,
                                     .index2Decay = 0.02,
                                     .detuneCents = 5.0,
                                     .amp = {0.003, 1.1, 0.35, 0.25}}),
                                 {.gain = 0.25, .pan = -0.25, .reverb = 0.25, .chorus = 0.3});
    // The saw level stays at its default of 1.0. Five unison saws over 14 cents sit at -14, -7, 0,
    // 7 and 14 cents.
    Track& pad = song.AddTrack("pad",
                               Subtractive({.unison = 5,
                                            .spreadCents = 14.0,
                                            .cutoff = 1000.0,
                                            .keyTrack = 0.4,
                                            .q = 0.6,
                                            .amp = {0.6, 1.0, 0.85, 0.9}}),
                               {.gain = 0.16, .reverb = 0.45, .chorus = 0.6});
    // The sub sine sounds an octave below the written note: a C2 at 65.4 Hz gets a 32.7 Hz sine
    // under its saw. A drive of 1.4 holds the filtered signal within 1 / 1.4 = 0.71 before the
    // envelope.
    Track& bass = song.AddTrack("bass",
                                Subtractive({.saw = 0.55,
                                             .sub = 0.8,
                                             .cutoff = 380.0,
                                             .keyTrack = 1.5,
                                             .envAmount = 900.0,
                                             .filterDecay = 0.12,
                                             .q = 0.9,
                                             .amp = {0.004, 0.3, 0.7, 0.07},
                                             .drive = 1.4}),
                                {.gain = 0.59});
    Track& kick =
        song.AddTrack("kick", Kick({.startHz = 140.0, .endHz = 52.0, .decay = 0.22, .click = 0.22}),
                      {.gain = 0.66});
    Track& snare = song.AddTrack("snare", Snare({.toneHz = 205.0, .noiseDecay = 0.12}),
                                 {.gain = 0.8, .pan = 0.05, .reverb = 0.25});
    Track& clap = song.AddTrack("clap", Clap(), {.gain = 0.52, .pan = -0.1, .reverb = 0.3});
    Track& hat = song.AddTrack("hat", HiHat(0.035), {.gain = 0.7, .pan = 0.3});
    Track& shaker = song.AddTrack("shaker", Shaker(), {.gain = 0.38, .pan = -0.35});
    Track& tambourine = song.AddTrack("tambourine", Tambourine(), {.gain = 0.55, .pan = 0.4});
    Track& crash = song.AddTrack("crash", Crash(), {.gain = 0.55, .pan = -0.2, .reverb = 0.2});
    bass.SetLegato(0.85);
    piano.SetLegato(0.8);
    lead.SetLegato(0.94);

    // Intro: kalimba and piano, the groove creeping in, a little fill into A.
    Section intro = song.At(0, "F | Dm7 | Bbmaj7 | C7sus4:8 C7:8");
    kalimba.Arp(intro, "0.2.4.2.1.3.5.3.", 65, 0.7);
    piano.Comp(intro, "x-------x-------", 57, 0.5);
    // Bars counts from zero inside the section, so bass and kick enter for the last two of the
    // four bars, steps 32 to 63 of the song.
    bass.Bass(intro.Bars(2, 2), "R-----.r-----f-.", 36, 0.7);
    shaker.Hits(intro, "gxgxgxgxgxgxgxgx");
    kick.Hits(intro.Bars(2, 2), "x.......x.......");
    snare.Hits(intro.Bars(3, 1), "........x..x.xXX");
    snare.Ramp(intro.Bars(3, 1), 0.5, 1.0);

    // A: the tune, piano skanking on the off-beats.
    Section a = song.At(4, "F | C/E | Dm7 | F/C | Bb | F/A | Gm7 | C7");
    // The lengths in each bar have to add up to 16, or the next bar line is rejected. The fourth
    // bar is 8 + 4 + 2 + 2, its last two notes being a pickup into the Bb bar.
    lead.Play(a,
              "A4:4 C5:2 F5:2 E5:2 F5:2 G5:4 | E5:6 D5:2 C5:4 G4:4 |"
              "F5:4 A5:2 G5:2 F5:2 E5:2 D5:4 | C5:8 r:4 A4:2 C5:2 |"
              "D5:4 F5:2 D5:2 Bb4:4 D5:4 | C5:4 A4:2 C5:2 F5:4 E5:2 F5:2 |"
              "G5:4 F5:2 E5:2 D5:4 Bb4:4 | C5:2 D5:2 E5:2 F5:2 G5:4 Bb5:4");
    // The chords fall on steps 2, 6, 10 and 14, halfway between the beats at 0, 4, 8 and 12. The
    // capital hits of the hat pattern sit on the same steps.
    piano.Comp(a, "..x-..x-..x-..x-", 57, 0.62);
    // The slash chords give this section a bass note that walks down the scale, F E D C Bb A G,
    // before C7 turns it back to F. Dropping a slash breaks that line.
    bass.Bass(a, "R-.r-.f-R-.r-.o-", 36);
    kick.Hits(a, "x.......x.x.....");
    snare.Hits(a, "....x.......x...");
    hat.Hits(a, "x.X.x.X.x.X.x.X.");
    shaker.Hits(a, "gxgxgxgxgxgxgxgx");
    crash.Hits(a.Bars(0, 1), "X...............");

    // B: the tune climbs; the kalimba doubles it an octave up and a pad opens underneath.
    Section b = song.At(12, "Bbmaj7 | C | Am7 | Dm7 | Gm7 | C7 | Fmaj7 | D7");
    // One text serves both lead and kalimba, so an edit to the tune keeps the two in unison. The
    // closing F#5 lies outside F major: it is the third of D7, which pulls towards the Gm7 that
    // opens the breakdown.
    const char* tuneB =
        "A5:8 F5:4 D5:4 | E5:4 G5:4 C6:6 Bb5:2 | A5:8 G5:2 E5:2 C5:4 | D5:4 F5:4 A5:4 C6:4 |"
        "Bb5:8 A5:2 G5:2 F5:4 | E5:4 G5:2 E5:2 C5:4 Bb4:4 | A4:4 C5:4 E5:4 F5:4 | F#5:8 A5:4 C6:4";
    lead.Play(b, tuneB);
    kalimba.Play(b, tuneB, 0.45, 12);
    pad.Hold(b, 53, 0.6);
    piano.Comp(b, "x--.x-.x--.x-.x-", 57, 0.5);
    bass.Bass(b, "R.r.f.r.R.r.o.f.", 36);
    // Compared with A, the added kicks on steps 6 and 14 push into the beats on step 8 and on the
    // next bar's start.
    kick.Hits(b, "x.....x.x.....x.");
    snare.Hits(b, "....x.......x...");
    clap.Hits(b, "....x.......x...");
    hat.Hits(b, "x.X.x.X.x.X.x.XX");
    tambourine.Hits(b, "....x.......x..g");
    crash.Hits(b.Bars(0, 1), "X...............");

    // Breakdown: drums drop out, kalimba and pad alone, the lead sneaks back in.
    Section down = song.At(20, "Gm7 | C7 | Am7:8 Dm7:8 | Gm7:8 C7:8");
    kalimba.Arp(down, "0.2.4.6.5.3.4.2.", 62, 0.6);
    pad.Hold(down, 53, 0.55);
    piano.Comp(down, "x-------x-------", 57, 0.4);
    // Two strikes a bar, on steps 0 and 8, meet the chord changes of the last two bars, where the
    // harmony moves every half bar. The piano pattern above is spaced the same way.
    bass.Bass(down, "R-------R-------", 36, 0.6);
    shaker.Hits(down, "g.x.g.x.g.x.g.x.");
    // Half a bar of rest comes first, so the lead returns on the Dm7 and climbs to C6 just before
    // the tag.
    lead.Play(down.Bars(2, 2), "r:8 C5:2 D5:2 E5:2 F5:2 | G5:4 A5:4 Bb5:4 C6:4");
    kick.Hits(down.Bars(3, 1), "x.......x...x.x.");
    snare.Hits(down.Bars(3, 1), "....x...x.x.xxXX");
    snare.Ramp(down.Bars(3, 1), 0.4, 1.0);

    // Tag: the opening phrase once more, settling on C7 so the loop falls home to F.
    Section tag = song.At(24, "F | C/E | Dm7 | C7sus4:8 C7:8");
    // The last bar's F5 and E5 are the fourth of C7sus4 and the third of C7. E5 arrives on step 6,
    // two steps ahead of its chord, and the final rest leaves the lead silent for the last beat
    // before the loop restarts.
    lead.Play(tag,
              "A5:4 G5:2 F5:2 E5:2 F5:2 G5:4 | E5:6 D5:2 C5:4 G4:4 |"
              "F5:4 A5:2 G5:2 F5:2 E5:2 D5:4 | F5:6 E5:6 r:4");
    piano.Comp(tag, "..x-..x-..x-..x-", 57, 0.6);
    pad.Hold(tag, 53, 0.45);
    bass.Bass(tag, "R-.r-.f-R-.r-.o-", 36);
    kick.Hits(tag, "x.......x.x.....");
    snare.Hits(tag, "....x.......x...");
    clap.Hits(tag, "....x.......x...");
    hat.Hits(tag, "x.X.x.X.x.X.x.X.");
    shaker.Hits(tag, "gxgxgxgxgxgxgxgx");
    crash.Hits(tag.Bars(0, 1), "X...............");
}

void Register() {
    // The 28 has to match the end of the last section: the tag starts at bar 24 and runs four
    // bars. Compose is handed over as a callback and is not run here.
    RegisterMusic(std::string(AssetNames::music::gameMenuBGM), 108.0, 28, Compose);
}
ASSETGEN_REGISTER(Register);

}  // namespace
}  // namespace assetgen::audio
