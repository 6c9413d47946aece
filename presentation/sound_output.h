#pragma once

#include <QString>
#include <memory>

#include "core/sound_clip.h"

namespace gas {

// Plays clips through the desktop's sound server (PulseAudio, or PipeWire in its place) and never waits for
// it. It connects whenever there is something to play and no connection stands, so sound comes back by
// itself when the server restarts or starts after the program. Each clip goes to the server whole, and its
// stream is closed only once the server has played it to the end, or when it is stopped. Without a server
// nothing is heard.
class SoundOutput {
 public:
  explicit SoundOutput(const QString& clientName);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  // Starts the clip beside whatever is playing already; returns at once.
  void play(SoundClip clip);
  // Silences at once every clip this output has started or holds for a connection to come.
  void stopAll();

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace gas
