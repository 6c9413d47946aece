/*
 * Exercises the adiabatic piston through the window fixture: the volume label's text, the piston's
 * reversals by the pause button with their status, colour, focus and sounds, where a compression
 * stops, and how the piston and the progress messages are drawn and in which order and how often
 * those messages are printed. Each window test drives the fixture to a stage with reach. It then
 * clicks, runs frames or runs until the gas region shrinks to a given share, and reads the form's
 * gas state, captions, sound counts and box picture. The last test checks every molecule at each
 * redraw through the form's redraw hook.
 */
#include <cmath>

#include "adiabatic/volume_percentage.h"
#include "presentation/qt_text.h"
#include "tests/adiabatic/brisken_fixture.h"

namespace brisken::testing {
namespace {

using Message = ProgressMessages::Message;

// Counts how often the front end would be told that a control's caption changed.
class CaptionChanges final : public gas::FormView {
 public:
  // Registers itself as the form's view at once, so counting starts at construction; the form and
  // the watched control must outlive it.
  CaptionChanges(gas::Form& form, const gas::Control& watched) : form_(form), watched_(watched) { form.attach(this); }
  // Detaching by attaching nullptr keeps the form from calling a destroyed observer.
  ~CaptionChanges() override { form_.attach(nullptr); }
  // Copies are barred because a copy's destructor would also detach the form, leaving the original
  // silently unattached.
  CaptionChanges(const CaptionChanges&) = delete;
  CaptionChanges& operator=(const CaptionChanges&) = delete;
  void controlChanged(gas::Control& control, gas::ControlChange what) override {
    // Only caption changes of the one watched control count; other controls and other kinds of
    // change are ignored.
    if (&control == &watched_ && what == gas::ControlChange::Caption) ++count;
  }
  void focusRequested(gas::Control&) override {}
  // Zero shows the form sent no caption notice for the watched control while attached.
  int count = 0;

 private:
  gas::Form& form_;
  const gas::Control& watched_;
};

// One case for the volume label: LY over LY0 as a percentage, with the exact text expected,
// padding spaces included.
struct PercentageRow {
  const char* name;
  double LY, LY0;
  const char* text;
};

class VolumePercentage : public ::testing::TestWithParam<PercentageRow> {};

TEST_P(VolumePercentage, ReadsAsTheLabelShowsIt) {
  // Whole strings are compared, so the leading space that pads a two-digit percentage to three
  // characters is checked too.
  EXPECT_EQ(volumePercentageText(GetParam().LY, GetParam().LY0), std::string(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, VolumePercentage,
    ::testing::Values(PercentageRow{"Full", 100, 100, "100 %"}, PercentageRow{"Bottom", 30, 100, " 30 %"},
                      PercentageRow{"JustPastTheBottom", 29.85, 100, " 30 %"}, PercentageRow{"OneDigit", 5, 100, " 5 %"},
                      PercentageRow{"HalfRoundsDownToEven", 129, 200, " 64 %"},
                      PercentageRow{"HalfRoundsUpToEven", 131, 200, " 66 %"},
                      PercentageRow{"ProgramsBox", 0.6 * 31.5, 31.5, " 60 %"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first press starts a compression from rest and each later press reverses the piston; all
// three presses chime, so the count rises by 3.
TEST_F(BriskenWindowTest, PressingWhileCompressingReversesThePistonAndTheStatusWithChimesEachTime) {
  reach(Stage::RealRun);
  const int chimes = sounded(gas::Sound::Chimes);
  click(form->btnPause);
  // Compression moves the piston down, so its velocity is the negative of the maximum speed.
  EXPECT_EQ(form->gas().vp, -form->gas().vpmax);
  EXPECT_EQ(form->lblMsg.caption(), std::string("《 断熱圧縮しています 》"));
  // Stops at 90 % of the full height, well above the bottom, so the reversal below happens
  // mid-travel.
  ASSERT_TRUE(runUntilPistonShare(0.9));
  const double reversedAt = form->gas().LY;

  click(form->btnPause);
  EXPECT_EQ(form->gas().vp, form->gas().vpmax);
  // Reversing flips only the velocity; the click itself does not move the height, so it matches
  // exactly.
  EXPECT_EQ(form->gas().LY, reversedAt) << "reversed where it was";
  EXPECT_EQ(form->lblMsg.caption(), std::string("《 断熱膨張しています 》"));
  EXPECT_EQ(form->lblMsg.look().textColour, gas::Colour(0, 0, 221));
  // The reversal leaves the keyboard focus on the distribution button.
  EXPECT_TRUE(form->btnDsp.hasFocus());
  // Three frames are enough for the rising piston to lift the height above the reversal point.
  frames(3);
  EXPECT_GT(form->gas().LY, reversedAt);

  click(form->btnPause);
  EXPECT_LT(form->gas().vp, 0);
  EXPECT_EQ(form->lblMsg.caption(), std::string("《 断熱圧縮しています 》"));
  EXPECT_EQ(sounded(gas::Sound::Chimes), chimes + 3);
}

TEST_F(BriskenWindowTest, ACompressionEndsInThePassThatReaches30PercentWithTheNotifySound) {
  reach(Stage::RealRun);
  const int notifies = sounded(gas::Sound::Notify);
  click(form->btnPause);
  ASSERT_TRUE(runUntilPistonShare(0.9));
  EXPECT_EQ(form->lblPercent.caption(), " 90 %");
  // For a compression the piston comes to rest at the bottom height, which the label shows as 30
  // %.
  ASSERT_TRUE(runUntilThePistonStops());

  const double bottom = gas::pistonBottom(form->gas());
  EXPECT_LE(form->gas().LY, bottom);
  // The piston may pass the bottom by less than one step. With vpmax times dt of, say, 0.1 and a
  // bottom of 30, the height must lie in (29.9, 30], so the stop came in the first pass at or
  // below the bottom.
  EXPECT_GT(form->gas().LY, bottom - form->gas().vpmax * form->loop().dt()) << "stopped in the first pass there";
  EXPECT_EQ(form->lblPercent.caption(), " 30 %");
  EXPECT_TRUE(form->lblMsg.caption().empty());
  EXPECT_EQ(sounded(gas::Sound::Notify), notifies + 1);
  // The drawn height of the gas region must agree with the pixel height computed from the gas
  // state, and the piston's pixel row is the rest of the box above it.
  EXPECT_EQ(form->currentHeight(), gas::pistonBoxHeightPx(form->gas(), form->variant(), form->moleculeBox().height));
  EXPECT_EQ(form->display().piston_px, form->moleculeBox().height - form->currentHeight());

  // At rest at the bottom the label keeps its text and is not even set again.
  CaptionChanges changes(*form, form->lblPercent);
  // Over 120 frames at rest neither a caption notice nor another notify sound may come.
  frames(120);
  EXPECT_EQ(changes.count, 0);
  EXPECT_EQ(form->lblPercent.caption(), " 30 %");
  EXPECT_EQ(sounded(gas::Sound::Notify), notifies + 1);

  // Pressing at the bottom starts an expansion back to full height, which also ends with one
  // notify sound.
  click(form->btnPause);
  EXPECT_EQ(form->lblMsg.caption(), std::string("《 断熱膨張しています 》"));
  ASSERT_TRUE(runUntilThePistonStops());
  // An expansion stops exactly at LY0, not past it, giving 100 % and the whole box height.
  EXPECT_EQ(form->gas().LY, form->gas().LY0);
  EXPECT_EQ(form->lblPercent.caption(), "100 %");
  EXPECT_TRUE(form->lblMsg.caption().empty());
  EXPECT_EQ(sounded(gas::Sound::Notify), notifies + 2);
  EXPECT_EQ(form->currentHeight(), form->moleculeBox().height);
}

// The piston stands in the box as the top of the gas region, its face in the button-face colour.
TEST_F(BriskenWindowTest, PistonIsDrawnAsTheMovingTopOfTheBox) {
  reach(Stage::AtTheBottom);
  const QImage& picture = gas::testing::imageOf(form->picB.box());
  const int piston_px = form->display().piston_px_prev;
  const QColor face = gas::qtColour(gas::buttonFaceColour());
  // Probes the rightmost column: just above the piston row and halfway up, where the face must
  // show, and the bottom row, which is still gas.
  const int right = form->moleculeBox().width - 1;
  EXPECT_EQ(picture.pixelColor(right, piston_px - 1), face);
  EXPECT_EQ(picture.pixelColor(right, piston_px / 2), face) << "the piston fills the part of the box it has left";
  // The bottom row lies inside the gas region, drawn black.
  EXPECT_EQ(picture.pixelColor(right, form->moleculeBox().height - 1), QColor(0, 0, 0));
}

// Reduces recorded message lines to their texts in print order, so whole sequences compare at
// once.
std::vector<std::string> printedTexts(const ProgressMessages& messages) {
  std::vector<std::string> texts;
  for (const auto& line : messages.lines()) texts.push_back(line.text);
  return texts;
}

// Expected texts: one line for the first message, three for the descending-piston message, two for
// the invitation and two for the closing text used once a current distribution was shown.
const std::string kStillWall("静止した壁に衝突する分子は，同じ速度で跳ね返ります。");
const std::vector<std::string> kDescending{std::string("一方，下がってくるピストンに下から衝突する分子は，"),
                                       std::string("大きな速度で跳ね返り，"),
                                       std::string("その結果，大きな運動エネルギーを獲得します。")};
const std::vector<std::string> kInvitation{std::string("[現在の速度分布を表示]ボタンをクリックして"),
                                       std::string("速度分布がどう変化したかを観察しましょう。")};
const std::vector<std::string> kBicycle{std::string("自転車のタイヤに空気を入れると温度が上がるのは，"),
                                    std::string("これと同じ現象です。")};

// Flattens the groups in the order given; a single line is passed as a one-element group.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Each threshold is checked from both sides. Nothing is printed at 0.81 but the first line is at
// 0.8. There is still one line at 0.61, but all three descending lines appear at 0.6, and the
// invitation comes only once the piston stops.
TEST_F(BriskenWindowTest, ProgressMessagesComeInOrderAsTheCompressionGoesOn) {
  reach(Stage::RealRun);
  click(form->btnPause);
  ASSERT_TRUE(runUntilPistonShare(0.81));
  EXPECT_TRUE(form->progressMessages().lines().empty());
  ASSERT_TRUE(runUntilPistonShare(0.8));
  EXPECT_EQ(printedTexts(form->progressMessages()), std::vector<std::string>{kStillWall});
  ASSERT_TRUE(runUntilPistonShare(0.61));
  EXPECT_EQ(form->progressMessages().lines().size(), 1u);
  ASSERT_TRUE(runUntilPistonShare(0.6));
  EXPECT_EQ(printedTexts(form->progressMessages()), concat({{kStillWall}, kDescending}));
  ASSERT_TRUE(runUntilThePistonStops());
  EXPECT_EQ(printedTexts(form->progressMessages()), concat({{kStillWall}, kDescending, kInvitation}));

  // Vertical positions of the six lines as shares of the box height, in print order.
  const std::vector<double> shares{0.05, 0.15, 0.22, 0.29, 0.4, 0.47};
  ASSERT_EQ(form->progressMessages().lines().size(), shares.size());
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const double share = form->progressMessages().lines()[i].yShare;
    EXPECT_EQ(share, shares[i]);
    // Each line lies in the part of the box that the piston had left when it was printed.
    EXPECT_LT(share * form->moleculeBox().height + form->picB.box().TextHeight("A"),
              form->display().piston_px);
  }

  // Once a run: neither the expansion nor a second compression prints any of them again.
  click(form->btnPause);
  // An expansion back up, then a second full compression; the list must still hold only the first
  // run's six lines.
  ASSERT_TRUE(runUntilThePistonStops());
  click(form->btnPause);
  ASSERT_TRUE(runUntilThePistonStops());
  EXPECT_EQ(form->progressMessages().lines().size(), 6u);
}

// The messages are drawn over the piston's face, not only recorded: each line's band holds text pixels.
TEST_F(BriskenWindowTest, ProgressMessagesAreDrawnInTheirBands) {
  reach(Stage::AtTheBottom);
  const QImage& picture = gas::testing::imageOf(form->picB.box());
  const QColor ink = gas::qtColour(gas::buttonTextColour());
  // One line's band height in pixels, taken from the box's own font.
  const int lineHeight = static_cast<int>(form->picB.box().TextHeight("A"));
  ASSERT_EQ(form->progressMessages().lines().size(), 6u);
  for (const auto& line : form->progressMessages().lines()) {
    // A band starts at the line's share of the box height and spans one text height.
    const int top = static_cast<int>(line.yShare * form->moleculeBox().height);
    int inked = 0;
    for (int y = top; y < top + lineHeight; ++y) {
      for (int x = 0; x < picture.width(); ++x) inked += picture.pixelColor(x, y) == ink ? 1 : 0;
    }
    // text.size() counts UTF-8 bytes, three per Japanese character, so size / 3 approximates the
    // character count. Each character must leave more than 10 ink pixels, so a 20-character line
    // needs over 200.
    EXPECT_GT(inked, 10 * static_cast<int>(line.text.size() / 3)) << line.text;
  }
}

TEST_F(BriskenWindowTest, TheClosingMessageNamesTheBicyclePumpOnceTheCurrentDistributionWasShown) {
  reach(Stage::RealRun);
  click(form->btnPause);
  ASSERT_TRUE(runUntilPistonShare(0.5));
  // Before the button is clicked, no current distribution counts as shown.
  EXPECT_FALSE(form->currentDistributionShown());
  click(form->btnDsp);
  // The showing is recorded once a frame has run.
  frames(1);
  EXPECT_TRUE(form->currentDistributionShown());
  ASSERT_TRUE(runUntilThePistonStops());
  // With the distribution seen, the closing lines take the invitation's place.
  EXPECT_EQ(printedTexts(form->progressMessages()), concat({{kStillWall}, kDescending, kBicycle}));
}

TEST_F(BriskenWindowTest, AnExpansionBefore60PercentPrintsOnlyTheFirstMessageAndACompressionNoneTwice) {
  reach(Stage::RealRun);
  click(form->btnPause);
  // Reversed at 70 %, above the 60 % threshold, so only the first message has been printed.
  ASSERT_TRUE(runUntilPistonShare(0.7));
  click(form->btnPause);
  ASSERT_TRUE(runUntilThePistonStops());
  EXPECT_EQ(printedTexts(form->progressMessages()), std::vector<std::string>{kStillWall});
  EXPECT_TRUE(form->progressMessages().printed(Message::StillWall));
  EXPECT_FALSE(form->progressMessages().printed(Message::DescendingPiston));

  // A full second compression prints the remaining messages but not the first line a second time.
  click(form->btnPause);
  ASSERT_TRUE(runUntilThePistonStops());
  EXPECT_EQ(printedTexts(form->progressMessages()), concat({{kStillWall}, kDescending, kInvitation}));
}

// Read from the engine at every redraw, never from the pixels: no molecule above the piston's face or
// through another wall, no two overlapping, while the piston compresses, reverses, expands and stops.
TEST_F(BriskenWindowTest, NoMoleculeIsEverAboveThePistonOrOverlapsAnotherAtARedraw) {
  // Absolute slack for floating-point rounding in the wall and spacing comparisons.
  constexpr double kTolerance = 1e-9;
  int redraws = 0;
  int faults = 0;
  // Runs inside each redraw, so the check sees the engine state exactly as drawn, including frames
  // around a reversal.
  form->onRedrawn = [&] {
    ++redraws;
    const gas::GasState& g = form->gas();
    // Molecules are numbered from 1 to N.
    for (int k = 1; k <= g.N; ++k) {
      const bool inside = g.x[k] >= -kTolerance && g.x[k] <= g.LX + kTolerance && g.y[k] >= -kTolerance &&
                          g.y[k] <= g.LY + kTolerance;
      // Every fault is counted but only the first five are reported, which keeps a broken run's
      // output short.
      if (!inside && faults++ < 5) ADD_FAILURE() << "molecule " << k << " at y " << g.y[k] << " above LY " << g.LY;
      for (int m = k + 1; m <= g.N; ++m) {
        const double dx = g.x[k] - g.x[m], dy = g.y[k] - g.y[m];
        // Centres closer than one unit count as overlapping; starting m after k checks each pair
        // once.
        if (dx * dx + dy * dy < 1 - kTolerance && faults++ < 5) ADD_FAILURE() << "molecules " << k << " and " << m;
      }
    }
  };
  reach(Stage::RealRun);
  click(form->btnPause);
  ASSERT_TRUE(runUntilPistonShare(0.5));
  click(form->btnPause);  // reversed in mid-travel
  ASSERT_TRUE(runUntilThePistonStops());
  // Two more full passes follow: a compression to the bottom and an expansion back to the top.
  click(form->btnPause);
  ASSERT_TRUE(runUntilThePistonStops());
  click(form->btnPause);
  ASSERT_TRUE(runUntilThePistonStops());
  EXPECT_EQ(faults, 0);
  // Makes sure the hook really ran many times, so a zero fault count is not met by default.
  EXPECT_GT(redraws, 10000);
}

}  // namespace
}  // namespace brisken::testing
