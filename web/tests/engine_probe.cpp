// The browser tests' stand-in for the front end, linked into every page until the front end replaces it:
// runs the engine of the page's program for a fixed number of events from a fixed seed and puts the count
// into the window's element, where the tests read it.
#include <cstdint>
#include <string>

#include <emscripten/val.h>

#include "engine/gas_state.h"
#include "engine/random_source.h"
#include "engine/run_loop.h"
#include "tools/molecule_boxes.h"

namespace {

constexpr std::uint64_t kSeed = 1;
constexpr std::int64_t kEvents = 10000;

}  // namespace

int main() {
  using emscripten::val;
  const val document = val::global("document");
  val host = document.call<val>("getElementById", std::string("window"));
  const std::string name = host["dataset"]["program"].as<std::string>();

  for (const gas::Program program : {gas::Program::Lunsett, gas::Program::Corvale, gas::Program::Brisken}) {
    const gas::ProgramVariant& v = gas::variant(program);
    if (v.name != name) continue;
    gas::GasState gas(v);
    gas::RandomSource random(kSeed);
    gas::RunLoop loop(v, gas);
    loop.startNewRun(gas::moleculeBox(program), v.startCount, random, 1);
    while (loop.resolvedEvents() < kEvents) loop.pass();

    val report = document.call<val>("createElement", std::string("p"));
    report.set("id", std::string("engine-probe"));
    report["dataset"].set("events", std::to_string(loop.resolvedEvents()));
    report.set("textContent", "エンジンの動作確認: " + name + "，分子 " + std::to_string(gas.N) + " 個，事象 " +
                                  std::to_string(loop.resolvedEvents()) + " 件");
    host.call<void>("append", report);
  }
  return 0;
}
