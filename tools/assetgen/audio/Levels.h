#pragma once
// The mix's headroom. The game plays one music and any number of effects at full volume, and
// the mixer adds them up: the music's ceiling plus four effects at their peak stays below full
// scale (0.19 + 4 x 0.16 = 0.83), with room left for the encoder's overshoot on sharp sounds.
namespace assetgen::audio {

inline constexpr double kMusicCeiling = 0.19;  // about -14.4 dBFS
inline constexpr double kEffectPeak = 0.16;    // about -15.9 dBFS

}  // namespace assetgen::audio
