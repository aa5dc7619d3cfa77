#pragma once
// Compressed sounds from assets/<name>.ogg, played on channels that mix; music streams on its
// own channel. Without an audio device every call works on a silent backend that keeps count.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SoundData;

class SoundChannel {
  public:
    SoundChannel() = default;
    void Stop();
    bool IsPlaying() const;
    explicit operator bool() const { return id != 0; }

  private:
    friend class Sound;
    explicit SoundChannel(uint64_t channelId) : id(channelId) {}
    uint64_t id = 0;
};

class Sound {
  public:
    // nullopt when the file is missing or cannot be decoded (one line on stderr).
    static std::optional<Sound> Load(const std::string& name, bool isMusic);
    // loops: how many times it repeats after the first play; very large counts loop forever.
    SoundChannel Play(double startMs = 0, int loops = 0) const;
    const std::string& name() const;
    bool isMusic() const;

  private:
    explicit Sound(std::shared_ptr<SoundData> d) : data(std::move(d)) {}
    std::shared_ptr<SoundData> data;
};

class Audio {
  public:
    // Starts opening the device (SDL2_mixer) on a thread of its own unless told not to; falls
    // back to the silent backend. Until it is open the backend is silent: effects asked for are
    // skipped, music asked for starts once the device is open.
    static void Open(bool realDevice);
    // Between frames: takes up the opened device once it is ready.
    static void Update();
    // Waits for the device to be open (or to have failed) and takes it up.
    static void FinishOpening();
    static bool IsOpening();
    static void Close();
    static bool IsReal();
    // Plays started since the last ClearLog, by name, in order.
    static const std::vector<std::string>& PlayLog();
    static void ClearLog();
    static int ActiveChannels();
    static int LiveSounds();
};

}  // namespace engine
