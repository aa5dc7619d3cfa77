#include "Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <atomic>
#include <climits>
#include <cstdio>
#include <map>

#include "Assets.h"

namespace engine {

class SoundData {
  public:
    std::string name;
    bool music = false;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* stream = nullptr;
    static int live;

    SoundData() { ++live; }
    ~SoundData() {
        if (chunk) Mix_FreeChunk(chunk);
        if (stream) Mix_FreeMusic(stream);
        --live;
    }
};

int SoundData::live = 0;

namespace {

struct ChannelInfo {
    std::string name;
    bool music;
    int mixChannel;                   // effect channel index, -1 for music
    std::shared_ptr<SoundData> data;  // keeps the samples alive while it plays
    bool stopped = false;
    // Music asked for while the device was still opening: started once it is open.
    double startMs = 0;
    int loops = 0;
};

struct State {
    bool real = false;
    bool opened = false;
    uint64_t nextId = 1;
    uint64_t musicId = 0;  // the channel that holds the music stream now
    std::map<uint64_t, ChannelInfo> channels;
    std::vector<std::string> log;
    // The device opens on a thread of its own; the game's thread takes the result up between
    // frames. Sounds made meanwhile are decoded then.
    // An SDL thread, so that SDL's own per-thread data (its error text) goes with it.
    SDL_Thread* opener = nullptr;
    bool opening = false;
    std::atomic<bool> openerDone{false};
    bool openerResult = false;
    std::vector<std::weak_ptr<SoundData>> undecoded;
    // A program that ends without closing the audio still waits for the opener.
    ~State() {
        if (opener) SDL_WaitThread(opener, nullptr);
    }
};

State& S() {
    static State s;
    return s;
}

// Channels that the real mixer has finished with are forgotten here, on the game's thread.
void Prune() {
    State& s = S();
    for (auto it = s.channels.begin(); it != s.channels.end();) {
        ChannelInfo& c = it->second;
        bool done = c.stopped;
        if (s.real && !done) {
            if (c.music)
                done = (it->first != s.musicId) || !Mix_PlayingMusic();
            else
                done = !Mix_Playing(c.mixChannel) || Mix_GetChunk(c.mixChannel) != c.data->chunk;
        }
        it = done ? s.channels.erase(it) : std::next(it);
    }
}

#if defined(__linux__)
void Unreported(const char*, int, const char*, int, const char*, ...) {
}
#endif

// ALSA writes a line to stderr for every step of a device it cannot find, before SDL goes on to
// the next driver; the game's own line below says what it means. The library is reached through
// the loader (SDL's own copy where SDL has one), so the game does not need it where it is
// missing.
void QuietAlsa() {
#if defined(__linux__)
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Never closed: the handler is kept in the library's own data.
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(Unreported);
#endif
}

// Runs on the opener thread: nothing here touches the state but its two result fields.
bool OpenDevice() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no device (%s); playing silently\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "audio: cannot open the mixer (%s); playing silently\n",
                     Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(24);
    return true;
}

void Decode(SoundData& d) {
    const std::string path = Assets::PathOf(d.name + ".ogg");
    if (d.music)
        d.stream = Mix_LoadMUS(path.c_str());
    else
        d.chunk = Mix_LoadWAV(path.c_str());
    if (!d.stream && !d.chunk)
        std::fprintf(stderr, "audio: cannot load %s: %s\n", path.c_str(), Mix_GetError());
}

// The device has opened (or failed to): decode what was made meanwhile and start the music
// that was asked for; effects asked for meanwhile were skipped.
void TakeUpDevice() {
    State& s = S();
    SDL_WaitThread(s.opener, nullptr);
    s.opener = nullptr;
    s.opening = false;
    s.real = s.openerResult;
    std::vector<std::weak_ptr<SoundData>> waiting;
    waiting.swap(s.undecoded);
    if (!s.real) return;
    for (auto& w : waiting)
        if (auto d = w.lock()) Decode(*d);
    auto it = s.channels.find(s.musicId);
    if (it == s.channels.end() || it->second.stopped) return;
    ChannelInfo& c = it->second;
    const bool forever = c.loops >= 1000000;
    if (!c.data->stream || Mix_PlayMusic(c.data->stream, forever ? -1 : c.loops + 1) != 0) {
        s.channels.erase(it);
        s.musicId = 0;
        return;
    }
    if (c.startMs > 0) Mix_SetMusicPosition(c.startMs / 1000.0);
}

}  // namespace

void Audio::Open(bool realDevice) {
    State& s = S();
    if (s.opened) return;
    s.opened = true;
    s.real = false;
    if (!realDevice) return;
    s.opening = true;
    s.openerDone = false;
    s.opener = SDL_CreateThread(
        [](void*) -> int {
            S().openerResult = OpenDevice();
            S().openerDone = true;
            return 0;
        },
        "audio-open", nullptr);
    if (!s.opener) {
        // No thread: open here, on the start-up path after all.
        s.openerResult = OpenDevice();
        s.openerDone = true;
    }
}

void Audio::Update() {
    State& s = S();
    if (s.opening && s.openerDone) TakeUpDevice();
}

void Audio::FinishOpening() {
    if (S().opening) TakeUpDevice();
}

bool Audio::IsOpening() {
    return S().opening;
}

void Audio::Close() {
    State& s = S();
    FinishOpening();
    s.channels.clear();
    if (s.real) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.real = false;
    s.opened = false;
    s.musicId = 0;
}

bool Audio::IsReal() {
    return S().real;
}
const std::vector<std::string>& Audio::PlayLog() {
    return S().log;
}
void Audio::ClearLog() {
    S().log.clear();
}

int Audio::ActiveChannels() {
    Prune();
    return static_cast<int>(S().channels.size());
}

int Audio::LiveSounds() {
    return SoundData::live;
}

std::optional<Sound> Sound::Load(const std::string& name, bool isMusic) {
    std::string path = Assets::PathOf(name + ".ogg");
    auto data = std::make_shared<SoundData>();
    data->name = name;
    data->music = isMusic;
    if (S().real) {
        Decode(*data);
        if (!data->stream && !data->chunk) return std::nullopt;
    } else if (!Assets::Exists(name + ".ogg")) {
        std::fprintf(stderr, "audio: missing %s\n", path.c_str());
        return std::nullopt;
    } else if (S().opening) {
        S().undecoded.push_back(data);
    }
    return Sound(std::move(data));
}

const std::string& Sound::name() const {
    return data->name;
}
bool Sound::isMusic() const {
    return data->music;
}

SoundChannel Sound::Play(double startMs, int loops) const {
    State& s = S();
    Prune();
    s.log.push_back(data->name);
    // Counts this large mean "until stopped".
    bool forever = loops >= 1000000;
    int mixChannel = -1;
    if (s.real) {
        if (data->music) {
            if (Mix_PlayMusic(data->stream, forever ? -1 : loops + 1) != 0) return {};
            if (startMs > 0) Mix_SetMusicPosition(startMs / 1000.0);
        } else {
            mixChannel = Mix_PlayChannel(-1, data->chunk, forever ? -1 : loops);
            if (mixChannel < 0) return {};
        }
    }
    uint64_t id = s.nextId++;
    // Without a device an effect is over as soon as it starts (while the device is still
    // opening too: a late effect would be out of step); only the music is kept.
    if (!s.real && !data->music) return SoundChannel(id);
    s.channels[id] = ChannelInfo{data->name, data->music, mixChannel, data, false, startMs, loops};
    if (data->music) {
        // Only one stream plays at a time: the previous one has been replaced.
        if (auto it = s.channels.find(s.musicId); it != s.channels.end()) it->second.stopped = true;
        s.musicId = id;
    }
    return SoundChannel(id);
}

void SoundChannel::Stop() {
    State& s = S();
    auto it = s.channels.find(id);
    if (it == s.channels.end()) return;
    ChannelInfo& c = it->second;
    if (s.real && !c.stopped) {
        if (c.music) {
            if (id == s.musicId) Mix_HaltMusic();
        } else if (Mix_GetChunk(c.mixChannel) == c.data->chunk) {
            Mix_HaltChannel(c.mixChannel);
        }
    }
    if (c.music && id == s.musicId) s.musicId = 0;
    s.channels.erase(it);
}

bool SoundChannel::IsPlaying() const {
    Prune();
    return S().channels.count(id) > 0;
}

}  // namespace engine
