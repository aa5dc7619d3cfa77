#pragma once
// A frame-by-frame animation advanced by the shared clock once it is added to it.
#include <vector>

#include "Image.h"
#include "Juggler.h"

namespace engine {

class MovieClip : public Image, public Animatable {
  public:
    static constexpr double kDefaultFps = 12;

    // Starts in the playing state at frame 0; it moves only while on a juggler.
    explicit MovieClip(std::vector<Texture> frames, double fps = kDefaultFps);
    ~MovieClip() override;

    // Playing while already playing changes nothing.
    void Play();
    void Pause();
    // Rewinds to frame 0, clears the completed flag and stops.
    void Stop();
    bool isPlaying() const { return playing; }
    // A non-looping clip that has reached the end of its last frame, until it is stopped.
    bool isComplete() const;
    bool loop() const { return _loop; }
    void SetLoop(bool v) { _loop = v; }
    int currentFrame() const { return _currentFrame; }
    void SetCurrentFrame(int frame);
    int numFrames() const { return static_cast<int>(frames.size()); }
    double fps() const { return _fps; }
    void SetFps(double v);
    double totalTime() const;

    void AdvanceTime(double seconds) override;
    const std::vector<Texture>* Frames() const override { return &frames; }

  protected:
    void OnDispose() override;

  private:
    std::vector<Texture> frames;
    double _fps;
    double currentTime = 0;
    int _currentFrame = 0;
    bool _loop = true;
    bool playing = true;
};

}  // namespace engine
