#include "presentation/sounds.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <array>

#include "presentation/sound_theme.h"
#include "presentation/synthesized_sounds.h"

namespace gas {

namespace {

constexpr std::size_t kSoundKinds = 4;

std::size_t slotOf(Sound sound) { return static_cast<std::size_t>(sound); }

// Owns one player per sound and lives on a thread of its own: starting the audio backend takes tens of
// milliseconds, the first time on a machine hundreds, and the window must not wait for it.
class SoundBank : public QObject {
 public:
  void play(Sound sound) {
    Voice& voice = voices_[slotOf(sound)];
    if (!voice.player && !voice.effect) prepare(voice, sound);
    if (voice.player) {
      voice.player->setPosition(0);
      voice.player->play();
    } else {
      voice.effect->play();
    }
  }

 private:
  // The desktop theme's file through a media player, or the sound made in code through a sound effect.
  struct Voice {
    QMediaPlayer* player = nullptr;
    QSoundEffect* effect = nullptr;
  };

  void prepare(Voice& voice, Sound sound) {
    const QString themeFile = themeSoundFile(sound);
    if (themeFile.isEmpty()) {
      prepareSynthesized(voice, sound);
      return;
    }
    voice.player = new QMediaPlayer(this);
    voice.player->setAudioOutput(new QAudioOutput(voice.player));
    voice.player->setSource(QUrl::fromLocalFile(themeFile));
    // A theme file that cannot be decoded gives way to the sound made in code.
    connect(voice.player, &QMediaPlayer::errorOccurred, this, [this, sound] {
      Voice& failed = voices_[slotOf(sound)];
      if (!failed.player) return;
      failed.player->deleteLater();
      failed.player = nullptr;
      prepareSynthesized(failed, sound);
      failed.effect->play();
    });
  }

  void prepareSynthesized(Voice& voice, Sound sound) {
    voice.effect = new QSoundEffect(this);
    voice.effect->setSource(
        QUrl(QStringLiteral("data:audio/wav;base64,") + QString::fromLatin1(synthesizedWave(sound).toBase64())));
  }

  std::array<Voice, kSoundKinds> voices_;
};

struct SoundService {
  std::array<int, kSoundKinds> requests{};
  bool muted = false;
  QThread* thread = nullptr;
  SoundBank* bank = nullptr;
};

SoundService& service() {
  static SoundService instance;
  return instance;
}

// Runs as the application object goes away: the players are deleted on their own thread, which then ends.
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

void request(Sound sound) {
  SoundService& s = service();
  ++s.requests[slotOf(sound)];
  if (s.muted) return;
  SoundBank* bank = soundBank();
  if (!bank) return;
  QMetaObject::invokeMethod(
      bank, [bank, sound] { bank->play(sound); }, Qt::QueuedConnection);
}

}  // namespace

void PlayChimes() { request(Sound::Chimes); }
void PlayDing() { request(Sound::Ding); }
void PlayNotify() { request(Sound::Notify); }
void PlayTada() { request(Sound::Tada); }

void setSoundsMuted(bool muted) { service().muted = muted; }

int soundRequests(Sound sound) { return service().requests[slotOf(sound)]; }

}  // namespace gas
