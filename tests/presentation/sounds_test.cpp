/*
 * Checks that every request to play a sound through the desktop player is counted for that sound,
 * whether sounds are muted or not, and that playing does not hold up its caller. Each test
 * snapshots the counts with requestCounts, makes its requests, raises the expected entries and
 * compares the whole snapshot again, so a request counted under the wrong sound fails as well.
 */
#include "presentation/sounds.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <array>
#include <ostream>

#include "core/synthesized_sounds.h"

namespace gas {
namespace {

// The order here matters: tests index a snapshot by a sound's enum value, so it must match the
// order of those values.
constexpr std::array kAllSounds{Sound::Chimes, Sound::Ding, Sound::Notify, Sound::Tada, Sound::Beep};

std::array<int, kAllSounds.size()> requestCounts() {
  std::array<int, kAllSounds.size()> counts{};
  // One entry for each sound, read from soundRequests in kAllSounds order.
  for (std::size_t i = 0; i < kAllSounds.size(); ++i) counts[i] = soundRequests(kAllSounds[i]);
  return counts;
}

struct HelperCase {
  const char* name;
  void (*play)();  // a request through the desktop's player
  Sound sound;
  friend void PrintTo(const HelperCase& c, std::ostream* os) { *os << c.name; }
};

class SoundHelper : public ::testing::TestWithParam<HelperCase> {
 protected:
  // Muted, the parameterized cases make no noise, yet their requests must still be counted.
  void SetUp() override { setSoundsMuted(true); }
};

TEST_P(SoundHelper, CountsEachRequestOfItsOwnSoundEvenWhenMuted) {
  auto expected = requestCounts();
  GetParam().play();
  GetParam().play();
  // Two plays of the case's sound, so only its entry rises, by 2; every other entry must stay
  // unchanged.
  expected[static_cast<std::size_t>(GetParam().sound)] += 2;
  EXPECT_EQ(requestCounts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundHelper,
                         ::testing::Values(HelperCase{"Chimes", [] { desktopSounds().play(Sound::Chimes); }, Sound::Chimes},
                                           HelperCase{"Ding", [] { desktopSounds().play(Sound::Ding); }, Sound::Ding},
                                           HelperCase{"Notify", [] { desktopSounds().play(Sound::Notify); }, Sound::Notify},
                                           HelperCase{"Tada", [] { desktopSounds().play(Sound::Tada); }, Sound::Tada},
                                           HelperCase{"Beep", [] { desktopSounds().play(Sound::Beep); }, Sound::Beep}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where no sound server runs, as on CI, the sounds go to the sound thread and come to nothing there.
TEST(Sounds, TwoInQuickSuccessionBothReturnBeforeTheFirstCouldHaveEnded) {
  // Unmuted, so play takes the real path to the sound thread rather than stopping at the mute.
  setSoundsMuted(false);
  auto expected = requestCounts();
  QElapsedTimer clock;
  clock.start();
  desktopSounds().play(Sound::Notify);
  desktopSounds().play(Sound::Chimes);
  const double returnedAfter = clock.nsecsElapsed() * 1e-9;
  // Muted again right after the timing, so no later test in this process plays aloud.
  setSoundsMuted(true);
  // Returning sooner than Notify's synthesized length shows that play hands the sound off instead
  // of waiting for it.
  EXPECT_LT(returnedAfter, synthesizedSound(Sound::Notify).seconds());
  ++expected[static_cast<std::size_t>(Sound::Notify)];
  ++expected[static_cast<std::size_t>(Sound::Chimes)];
  EXPECT_EQ(requestCounts(), expected);
  // Gives the player thread time to take both requests before the program ends under it.
  constexpr int kPlayerThreadMilliseconds = 500;
  QTest::qWait(kPlayerThreadMilliseconds);
}

}  // namespace
}  // namespace gas
