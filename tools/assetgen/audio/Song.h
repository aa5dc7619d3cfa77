#pragma once
// A looping tune: tempo, length in bars, its tracks and the shared room and echo. Render() plays
// every note into a loop whose tails wrap around to the start, and masters it.
#include <deque>
#include <string>
#include <string_view>

#include "audio/Track.h"
#include "audio/VorbisWriter.h"

namespace assetgen::audio {

struct Space {
    double room = 0.8;
    double damping = 0.4;
    double preDelay = 0.02;
    double reverbLevel = 1.0;
    int delaySteps = 3;  // echo time in sixteenths
    double delayFeedback = 0.35;
    double delayTone = 3500.0;
};

class Song {
  public:
    // bpm must give a whole number of samples per sixteenth, so every bar line is exact.
    Song(double bpm, int bars);
    Song(const Song&) = delete;
    Song& operator=(const Song&) = delete;

    Track& AddTrack(std::string name, Instrument instrument, TrackMix mix);
    // Bars from `bar` on with the given progression (see ParseProgression); its length is the
    // progression's.
    Section At(int bar, std::string_view chords) const;
    // Bars without chords, for drums.
    Section Bars(int bar, int count) const;
    void SetSwing(double fractionOfStep) { swing = fractionOfStep; }
    void SetSpace(const Space& s) { space = s; }
    // Tracks with a duck amount dip after every note of the trigger, recovering over `recovery`.
    void SetSidechain(const Track& trigger, double recovery);

    // The finished stereo loop, its length exactly the song's bars.
    PcmAudio Render() const;

  private:
    Mono RenderTrack(const Track& t) const;
    long OnsetFrame(double step) const;
    void Duck(Mono& buf, double amount) const;

    int _bars;
    long framesPerStep;
    long frames;
    std::deque<Track> tracks;  // stable references for AddTrack's callers
    double swing = 0.0;
    Space space;
    const Track* sidechain = nullptr;
    double sidechainRecovery = 0.15;
};

}  // namespace assetgen::audio
