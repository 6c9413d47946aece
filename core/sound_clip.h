#pragma once

#include <cstdint>
#include <vector>

namespace gas {

// A short sound held whole in memory: 16-bit samples, the channels of each frame side by side.
struct SoundClip {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
  double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

}  // namespace gas
