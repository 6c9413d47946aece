#include "presentation/sounds.h"

#include <QCoreApplication>
#include <QThread>
#include <array>

#include "presentation/sound_clips.h"
#include "presentation/sound_output.h"

namespace gas {

namespace {

std::size_t slotOf(Sound sound) { return static_cast<std::size_t>(sound); }

// Lives on a thread of its own, so that finding, decoding or making a sound never holds up the window.
class SoundBank : public QObject {
 public:
  void play(Sound sound) { output_.play(clipFor(sound)); }
  void stopAll() { output_.stopAll(); }

 private:
  SoundOutput output_{QCoreApplication::applicationName()};
};

struct SoundService {
  std::array<int, static_cast<std::size_t>(kSoundKinds)> requests{};
  bool muted = false;
  QThread* thread = nullptr;
  SoundBank* bank = nullptr;
};

SoundService& service() {
  static SoundService instance;
  return instance;
}

// Runs as the application object goes away: the sound bank is deleted on its own thread, which then ends.
void stopSoundThread() {
  SoundService& s = service();
  s.thread->quit();
  s.thread->wait();
  delete s.thread;
  s.thread = nullptr;
  s.bank = nullptr;
}

SoundBank* soundBank() {
  SoundService& s = service();
  if (!s.bank && QCoreApplication::instance()) {
    s.thread = new QThread;
    s.thread->setObjectName(QStringLiteral("sounds"));
    s.bank = new SoundBank;
    s.bank->moveToThread(s.thread);
    QObject::connect(s.thread, &QThread::finished, s.bank, &QObject::deleteLater);
    s.thread->start(QThread::LowPriority);
    qAddPostRoutine(stopSoundThread);
  }
  return s.bank;
}

// The bank's thread takes the requests in the order they were made, so a stop comes before the sound after it.
template <class Action>
void toBank(SoundBank* bank, Action action) {
  if (!bank) return;
  QMetaObject::invokeMethod(
      bank, [bank, action] { action(*bank); }, Qt::QueuedConnection);
}

void request(Sound sound) {
  SoundService& s = service();
  ++s.requests[slotOf(sound)];
  if (s.muted) return;
  toBank(soundBank(), [sound](SoundBank& bank) { bank.play(sound); });
}

}  // namespace

void DesktopSounds::play(Sound sound) { request(sound); }

// Without a bank nothing has played, and none is made just to stop.
void DesktopSounds::stopAll() {
  toBank(service().bank, [](SoundBank& bank) { bank.stopAll(); });
}

SoundPlayer& desktopSounds() {
  static DesktopSounds sounds;
  return sounds;
}

void setSoundsMuted(bool muted) { service().muted = muted; }

int soundRequests(Sound sound) { return service().requests[slotOf(sound)]; }

}  // namespace gas
