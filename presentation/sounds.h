#pragma once

namespace gas {

// Short sounds for the notable moments of an experiment. Each returns at once and plays in the
// background; without a sound server or device, or when muted, nothing is heard and nothing is reported.
void PlayChimes();  // a falling run of bell tones
void PlayDing();    // one bell
void PlayNotify();  // two soft tones
void PlayTada();    // a short major-chord fanfare
void PlayBeep();    // a short buzz, where a program sounds the system beep

enum class Sound { Chimes, Ding, Notify, Tada, Beep };

// For tests and quiet rooms: muted sounds are still counted as requested but never played.
void setSoundsMuted(bool muted);
int soundRequests(Sound sound);

}  // namespace gas
