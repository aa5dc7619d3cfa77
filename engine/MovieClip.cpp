/*
 * Shows a list of textures one at a time through the Image base. While playing, AdvanceTime adds
 * the elapsed seconds to currentTime and derives the frame from it; SetCurrentFrame sets the time
 * from the frame. A clip that ended without looping stays there until its time is moved back, as
 * Stop does.
 */
#include "MovieClip.h"

#include <cmath>

namespace engine {
namespace {
// Frame times are sums of 1/30 s steps; without a tolerance a frame can last one step too long.
constexpr double kEps = 1e-9;
}  // namespace

// The base is built before frames, so f is still full when its first texture is taken.
MovieClip::MovieClip(std::vector<Texture> f, double fps)
    : Image(f.empty() ? Texture{} : f.front()),
      frames(std::move(f)),
      _fps(fps > 0 ? fps : kDefaultFps) {
}

MovieClip::~MovieClip() {
    Juggler::Shared().Remove(*this);
}

void MovieClip::Play() {
    playing = true;
}
void MovieClip::Pause() {
    playing = false;
}

void MovieClip::Stop() {
    playing = false;
    currentTime = 0;
    SetCurrentFrame(0);
}

double MovieClip::totalTime() const {
    return frames.size() / _fps;
}

bool MovieClip::isComplete() const {
    return !_loop && !frames.empty() && currentTime + kEps >= totalTime();
}

void MovieClip::SetCurrentFrame(int frame) {
    if (frames.empty()) return;
    if (frame < 0) frame = 0;
    if (frame >= numFrames()) frame = numFrames() - 1;
    _currentFrame = frame;
    currentTime = frame / _fps;
    SetTexture(frames[frame]);
}

// Rescales the time to keep the same frame: 0.5 s at 10 fps and 0.25 s at 20 are both frame 5.
void MovieClip::SetFps(double v) {
    if (v <= 0) return;
    double ratio = _fps / v;
    _fps = v;
    currentTime *= ratio;
}

void MovieClip::AdvanceTime(double seconds) {
    if (!playing || frames.empty() || seconds <= 0) return;
    double total = totalTime();
    if (!_loop && currentTime + kEps >= total) return;
    currentTime += seconds;
    bool finished = false;
    if (currentTime + kEps >= total) {
        if (_loop) {
            // Keeps the overshoot: 2.3 s in a 1 s clip becomes 0.3.
            currentTime = std::fmod(currentTime + kEps, total);
            if (currentTime < kEps) currentTime = 0;
        } else {
            currentTime = total;
            finished = true;
        }
    }
    int frame =
        finished ? numFrames() - 1 : static_cast<int>(std::floor(currentTime * _fps + kEps));
    if (frame >= numFrames()) frame = numFrames() - 1;
    if (frame != _currentFrame) {
        _currentFrame = frame;
        SetTexture(frames[frame]);
    }
    // Sent last, so that a listener's rewind is not overwritten here.
    if (finished) DispatchEventWith(Event::COMPLETE);
}

void MovieClip::OnDispose() {
    Juggler::Shared().Remove(*this);
}

}  // namespace engine
