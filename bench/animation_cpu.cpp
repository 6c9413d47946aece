// Starts Lunsett with 200 molecules, breaks the wall, and reports the processor time the program used per
// second of wall time while it animated for ten seconds.
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "presentation/fonts.h"
#include "presentation/frame_clock.h"
#include "free_expansion/form1.h"
#include "presentation/sounds.h"

namespace {

constexpr int kMolecules = 200;
constexpr int kWarmUpMs = 2000;
constexpr int kMeasuredMs = 10000;

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gas::installFontSubstitutions();
  gas::setSoundsMuted(true);
  lunsett::Form1 form;
  form.Form_Load();
  form.txtN->setText(QString::number(kMolecules));
  form.btnStart_Click();
  form.btnBreak_Click();

  double cpuAtStart = 0;
  double wallAtStart = 0;
  std::int64_t redrawsAtStart = 0;
  QTimer::singleShot(kWarmUpMs, [&] {
    cpuAtStart = processorSeconds();
    wallAtStart = gas::FrameClock::steadySeconds();
    redrawsAtStart = form.loop.redraws();
  });
  QTimer::singleShot(kWarmUpMs + kMeasuredMs, [&] {
    const double wall = gas::FrameClock::steadySeconds() - wallAtStart;
    const double cpu = processorSeconds() - cpuAtStart;
    std::printf("{\"molecules\": %d, \"wall_seconds\": %.3f, \"cpu_seconds\": %.3f, "
                "\"cpu_share_of_one_core\": %.4f, \"redraws_per_wall_second\": %.1f, \"platform\": \"%s\"}\n",
                form.gas.N, wall, cpu, cpu / wall, (form.loop.redraws() - redrawsAtStart) / wall,
                qPrintable(QGuiApplication::platformName()));
    form.endProgram();
  });
  QObject::connect(&form, &gas::MainForm::programEnded, &app, &QApplication::quit);
  return QApplication::exec();
}
