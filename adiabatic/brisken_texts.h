#pragma once

#include <string_view>
#include <array>

namespace brisken::texts {

// The program's name as its desktop entry gives it, for the window's title.
inline constexpr std::string_view kWindowTitle = "Brisken — 気体の断熱圧縮/断熱膨張";

inline constexpr std::string_view kStart = "開始";
inline constexpr std::string_view kEnd = "終了";
inline constexpr std::string_view kCompressExpand = "圧縮/膨張";
inline constexpr std::string_view kRestart = "再実行";
inline constexpr std::string_view kSpeed = "スピード調整";
inline constexpr std::string_view kShowDistribution = "現在の速度分布を表示 (Enter)";
inline constexpr std::string_view kCountLabel = "気体分子の個数";
inline constexpr std::string_view kGetSource = " このソフトウェアのソース   ファイルを取得する";
// When the sources' address could not be opened: where they are, a folder or else a web address, follows.
inline constexpr std::string_view kSourcesFolderIs = "ソース ファイルは次のフォルダーにあります：\n";
inline constexpr std::string_view kSourcesAddressIs = "ソース ファイルは次のアドレスから取得できます：\n";
inline constexpr std::string_view kFullVolume = "100 %";

// picC's introduction: the title after six blanks on line -0.5, then lines 1 to 6.
inline constexpr std::string_view kTitle = "《 気体の断熱圧縮/断熱膨張 》";
inline constexpr int kTitleIndent = 6;
inline const std::array<std::string_view, 6> kIntroduction{
    "気体を断熱圧縮 (あるいは) 断熱膨張すると，",
    "気体分子の振舞いはどう変わるでしょうか ? ",
    " ･･･ その様子をシミュレーションにより観察しましょう。",
    "このプログラムは，気体分子を剛体球と考えて，",
    "弾性衝突を正確に取扱うことにより，",
    "シミュレーションを実行します。",
};

// picH(1) before the real run, on lines 0 to 3.
inline const std::array<std::string_view, 4> kChooseCount{
    "気体分子の個数を",
    "指定して，",
    "開始ボタンを",
    "押して下さい。",
};
// picH(1) at the start of the real run, on lines 0, 0.8, ... 4.
inline const std::array<std::string_view, 6> kDistributionHere{
    "現在の速度分布を",
    "ここに表示できます。",
    "また，",
    "[圧縮/膨張] ボタンを",
    "押すと，断熱圧縮を",
    "始めます。",
};
// picH(2) while a display on picH(1) is labelled, on lines 0, 0.8 (and 1.6): before the first piston
// command of the run, and after it.
inline const std::array<std::string_view, 3> kPressToCompress{
    "[圧縮/膨張]ボタンを",
    "押すと，断熱圧縮を",
    "開始します。",
};
inline const std::array<std::string_view, 2> kCurrentDistributionHere{
    "現在の速度分布を",
    "ここに表示できます。",
};


// lblMsg while the piston moves.
inline constexpr std::string_view kCompressing = "《 断熱圧縮しています 》";
inline constexpr std::string_view kExpanding = "《 断熱膨張しています 》";

// The histogram labels: "はじめの" on panel 1 or "現在の" on panel 2, then " 速度分布".
inline constexpr std::string_view kInitial = "はじめの";
inline constexpr std::string_view kCurrent = "現在の";
inline constexpr std::string_view kSpeedDistribution = " 速度分布";

// The caption strip picL: "  速度分布　" V-x " ，" V-y.
inline constexpr std::string_view kStripTitle = "  速度分布　";
inline constexpr std::string_view kStripSeparator = " ，";

// The progress messages printed into the molecule box while the gas is compressed.
inline constexpr std::string_view kStillWall = "静止した壁に衝突する分子は，同じ速度で跳ね返ります。";
inline const std::array<std::string_view, 3> kDescendingPiston{
    "一方，下がってくるピストンに下から衝突する分子は，",
    "大きな速度で跳ね返り，",
    "その結果，大きな運動エネルギーを獲得します。",
};
inline const std::array<std::string_view, 2> kBicycleTyre{
    "自転車のタイヤに空気を入れると温度が上がるのは，",
    "これと同じ現象です。",
};
inline const std::array<std::string_view, 2> kClickToCompare{
    "[現在の速度分布を表示]ボタンをクリックして",
    "速度分布がどう変化したかを観察しましょう。",
};

}  // namespace brisken::texts
