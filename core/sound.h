#pragma once

namespace gas {

// The short sounds that mark the notable moments of an experiment.
enum class Sound {
  Chimes,  // a falling run of bell tones: velocities reversed, a piston command
  Ding,    // one bell: an automatic display, a refused count in Brisken
  Notify,  // two soft tones: the piston stops
  Tada,    // a short major-chord fanfare: the wall is broken
  Beep,    // a short buzz, where a program sounds the system beep: a refused count
};

inline constexpr int kSoundKinds = static_cast<int>(Sound::Beep) + 1;

}  // namespace gas
