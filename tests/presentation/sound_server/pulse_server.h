#pragma once

// A PulseAudio server of the test's own, with one virtual sound card (a null sink called "rec") whose monitor
// the test records. Its processes are children of the test, which takes them down with it however it ends.

#include <signal.h>
#include <sys/prctl.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace gas {

inline constexpr int kRecordingRate = 44100;
inline constexpr char kSinkName[] = "rec";

namespace pulse_test {

constexpr int kProcessMilliseconds = 5000;
constexpr int kPollMilliseconds = 50;

inline void endsWithTheTest(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Ends the process at once, as a crash would.
inline void end(std::unique_ptr<QProcess>& process) {
  if (!process) return;
  process->kill();
  process->waitForFinished(kProcessMilliseconds);
  process.reset();
}

}  // namespace pulse_test

class PulseServer {
 public:
  PulseServer() = default;
  ~PulseServer() { stop(); }
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  // What a client is given to reach this server, as PULSE_SERVER.
  QString address() const { return QStringLiteral("unix:") + folder_.filePath(QStringLiteral("native")); }

  // Starts the server and waits until its sound card is ready; false, with the reason in failure(), when
  // the server cannot start.
  bool start() {
    stop();
    server_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its state and runtime files go to the test's folder, not the user's.
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
      environment.insert(QLatin1String(variable), folder_.path());
    server_->setProcessEnvironment(environment);
    server_->setProcessChannelMode(QProcess::MergedChannels);
    server_->setStandardOutputFile(logFile());
    pulse_test::endsWithTheTest(*server_);
    server_->start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--log-target=stderr"),
                    QStringLiteral("--load=module-null-sink sink_name=") + QLatin1String(kSinkName),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                        folder_.filePath(QStringLiteral("native"))});
    if (!server_->waitForStarted(pulse_test::kProcessMilliseconds)) {
      failure_ = QStringLiteral("pulseaudio cannot be run: ") + server_->errorString();
      server_.reset();
      return false;
    }
    const QDeadlineTimer deadline(kStartMilliseconds);
    while (!pactl({QStringLiteral("info")})) {
      if (server_->state() == QProcess::NotRunning || deadline.hasExpired()) {
        failure_ = QStringLiteral("pulseaudio did not come up; its log: ") + QString::fromLocal8Bit(log());
        stop();
        return false;
      }
      QTest::qWait(pulse_test::kPollMilliseconds);
    }
    return settleSoundCard();
  }

  // Ends the server at once, as a crash would.
  void stop() {
    pulse_test::end(silence_);
    pulse_test::end(server_);
  }

  QString failure() const { return failure_; }

  bool removeSoundCard() {
    pulse_test::end(silence_);
    return pactl({QStringLiteral("unload-module"), QStringLiteral("module-null-sink")});
  }
  bool addSoundCard() {
    return pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                  QStringLiteral("sink_name=") + QLatin1String(kSinkName)}) &&
           settleSoundCard();
  }

  // Runs pactl on this server; true when it succeeds, with its standard output in *output if asked.
  bool pactl(const QStringList& arguments, QByteArray* output = nullptr) const {
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    process.start(QStringLiteral("pactl"), arguments);
    const bool succeeded = process.waitForFinished(pulse_test::kProcessMilliseconds) &&
                           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output) *output = process.readAllStandardOutput();
    return succeeded;
  }

  QProcessEnvironment clientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    return environment;
  }

 private:
  static constexpr int kStartMilliseconds = 10000;
  // A new virtual card mixes two seconds ahead, and would play every sound that much late; with a stream
  // of silence asking for a short latency it comes down to a few milliseconds, as a real card does at once.
  static constexpr qint64 kSettledMicroseconds = 50000;
  static constexpr int kSettleMilliseconds = 5000;

  bool settleSoundCard() {
    silence_ = std::make_unique<QProcess>();
    silence_->setProcessEnvironment(clientEnvironment());
    silence_->setStandardInputFile(QStringLiteral("/dev/zero"));
    pulse_test::endsWithTheTest(*silence_);
    silence_->start(QStringLiteral("pacat"), {QStringLiteral("--raw"), QStringLiteral("--latency-msec=10")});
    const QDeadlineTimer deadline(kSettleMilliseconds);
    while (soundCardLatency() > kSettledMicroseconds) {
      if (deadline.hasExpired()) {
        failure_ = QStringLiteral("the virtual sound card never came down to a short latency");
        return false;
      }
      QTest::qWait(pulse_test::kPollMilliseconds);
    }
    return true;
  }

  qint64 soundCardLatency() const {
    static const QRegularExpression latency(QStringLiteral("\\bLatency: (\\d+) usec"));
    QByteArray sinks;
    pactl({QStringLiteral("list"), QStringLiteral("sinks")}, &sinks);
    const QRegularExpressionMatch match = latency.match(QString::fromUtf8(sinks));
    return match.hasMatch() ? match.captured(1).toLongLong() : std::numeric_limits<qint64>::max();
  }

  QString logFile() const { return folder_.filePath(QStringLiteral("pulseaudio.log")); }
  QByteArray log() const {
    constexpr qsizetype kLogTail = 2000;
    QFile file(logFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll().right(kLogTail) : QByteArray();
  }

  QTemporaryDir folder_;
  std::unique_ptr<QProcess> server_, silence_;
  QString failure_;
};

// Records what the server's virtual sound card plays, mono at the recording rate, as fractions of full scale.
class Recording {
 public:
  explicit Recording(const PulseServer& server) : server_(server) {}

  // Starts recording and waits until the server lists the recording stream.
  bool start() {
    recorder_.setProcessEnvironment(server_.clientEnvironment());
    pulse_test::endsWithTheTest(recorder_);
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=") + QLatin1String(kSinkName) + QStringLiteral(".monitor"),
                     QStringLiteral("--raw"), QStringLiteral("--format=s16ne"),
                     QStringLiteral("--rate=%1").arg(kRecordingRate), QStringLiteral("--channels=1"),
                     QStringLiteral("--latency-msec=20")});
    if (!recorder_.waitForStarted(pulse_test::kProcessMilliseconds)) return false;
    const QDeadlineTimer deadline(pulse_test::kProcessMilliseconds);
    QByteArray streams;
    while (server_.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")},
                         &streams) &&
           streams.trimmed().isEmpty() && !deadline.hasExpired()) {
      QTest::qWait(pulse_test::kPollMilliseconds);
    }
    return !streams.trimmed().isEmpty();
  }

  std::vector<double> stop() {
    recorder_.terminate();
    recorder_.waitForFinished(pulse_test::kProcessMilliseconds);
    const QByteArray bytes = recorder_.readAllStandardOutput();
    std::vector<double> samples(std::size_t(bytes.size()) / sizeof(std::int16_t));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      std::int16_t s;
      std::memcpy(&s, bytes.constData() + i * sizeof s, sizeof s);
      samples[i] = s / 32767.0;
    }
    return samples;
  }

 private:
  const PulseServer& server_;
  QProcess recorder_;
};

}  // namespace gas
