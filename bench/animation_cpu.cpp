// Starts a program with 200 molecules in the state where it animates the most — Lunsett with the wall
// broken, Corvale with the automatic histogram display on, Brisken with the piston compressing the gas — and
// reports the processor time the program used per second of wall time while it animated for ten seconds.
// The program is named on the command line (lunsett, the default, corvale or brisken), then the number of
// molecules if not 200: with 5, what remains is the cost of ticking and painting the window at all.
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "adiabatic/brisken_window.h"
#include "core/frame_clock.h"
#include "equilibrium/corvale_window.h"
#include "free_expansion/lunsett_window.h"
#include "presentation/fonts.h"
#include "presentation/main_window_widget.h"
#include "presentation/text_measure.h"
#include "presentation/window_kit.h"

namespace {

constexpr int kMolecules = 200;
constexpr int kFewestMolecules = 5;
constexpr int kWarmUpMs = 2000;
constexpr int kMeasuredMs = 10000;

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Ends the program when the window asks.
class QuittingHost final : public gas::ProgramHost {
 public:
  void endProgram() override { QApplication::quit(); }
};

// The program's window, sounds silent, not yet loaded.
std::unique_ptr<gas::MainWindow> windowOf(const char* program, gas::ProgramHost& host) {
  gas::Platform platform;
  platform.host = &host;
  platform.textMeasure = &gas::qtTextMeasure();
  if (std::strcmp(program, "brisken") == 0) return std::make_unique<brisken::BriskenWindow>(platform);
  if (std::strcmp(program, "corvale") == 0) return std::make_unique<corvale::CorvaleWindow>(platform);
  return std::make_unique<lunsett::LunsettWindow>(platform);
}

// The loaded window driven into its busiest state with the molecules.
void makeBusy(const char* program, gas::MainWindow& form, int molecules) {
  form.load();
  const auto press = [&form](const char* name) { form.control(name)->click(); };
  form.txtN.edit(std::to_string(molecules));
  if (std::strcmp(program, "brisken") == 0) {
    press("btnStart");
    press("btnPause");
  } else if (std::strcmp(program, "corvale") == 0) {
    press("optOn");
    press("btnStart");
  } else {
    press("btnStart");
    press("btnBreak");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const char* program = argc > 1 ? argv[1] : "lunsett";
  if (std::strcmp(program, "lunsett") != 0 && std::strcmp(program, "corvale") != 0 &&
      std::strcmp(program, "brisken") != 0) {
    std::fprintf(stderr, "unknown program: %s (lunsett, corvale, brisken)\n", program);
    return 2;
  }
  const int molecules = argc > 2 ? std::atoi(argv[2]) : kMolecules;
  if (molecules < kFewestMolecules || molecules > kMolecules) {
    std::fprintf(stderr, "molecules: %d to %d\n", kFewestMolecules, kMolecules);
    return 2;
  }
  gas::installFontSubstitutions();
  gas::adoptPlatformColours();
  QuittingHost host;
  const std::unique_ptr<gas::MainWindow> form = windowOf(program, host);
  // Shown first, as the programs are, so that the frame clock has the screen's pacing when the run starts.
  gas::MainWindowWidget window(*form);
  window.show();
  makeBusy(program, *form, molecules);

  double cpuAtStart = 0;
  double wallAtStart = 0;
  std::int64_t redrawsAtStart = 0;
  QTimer::singleShot(kWarmUpMs, [&] {
    cpuAtStart = processorSeconds();
    wallAtStart = gas::FrameClock::steadySeconds();
    redrawsAtStart = form->loop().redraws();
  });
  QTimer::singleShot(kWarmUpMs + kMeasuredMs, [&] {
    const double wall = gas::FrameClock::steadySeconds() - wallAtStart;
    const double cpu = processorSeconds() - cpuAtStart;
    std::printf("{\"program\": \"%s\", \"molecules\": %d, \"wall_seconds\": %.3f, \"cpu_seconds\": %.3f, "
                "\"cpu_share_of_one_core\": %.4f, \"redraws_per_wall_second\": %.1f, \"piston_moving\": %s, "
                "\"platform\": \"%s\"}\n",
                program, form->gas().N, wall, cpu, cpu / wall, (form->loop().redraws() - redrawsAtStart) / wall,
                form->gas().vp != 0 ? "true" : "false", qPrintable(QGuiApplication::platformName()));
    form->endProgram();
  });
  return QApplication::exec();
}
