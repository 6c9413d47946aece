#pragma once

#include <string_view>
#include <array>

namespace corvale::texts {

// The program's name as its desktop entry gives it, for the window's title.
inline constexpr std::string_view kWindowTitle = "Corvale — 気体の平衡状態への接近";

inline constexpr std::string_view kStart = "開 始";
inline constexpr std::string_view kEnd = "終 了";
inline constexpr std::string_view kPause = "一時停止";
inline constexpr std::string_view kRestart = "再実行";
inline constexpr std::string_view kShowDistribution = "現在の速度分布を表示";
inline constexpr std::string_view kCountLabel = "気体分子の個数";
inline constexpr std::string_view kAutomaticDisplay = "自動表示";
inline constexpr std::string_view kOn = "ON";
inline constexpr std::string_view kOff = "OFF";
inline constexpr std::string_view kSpeed = "スピード調整";

// picC's synopsis: the title, then line 1 with the molecule count, lines 2 and 3 in pieces of their own
// colours, lines 4 to 6.
inline constexpr std::string_view kTitle = "《 気体の平衡状態への接近 》";
inline constexpr std::string_view kCountBefore = "箱の中には，";
inline constexpr std::string_view kCountAfter = " 個の気体分子が入っています。";
inline constexpr std::string_view kSameSpeed = "気体分子は，どれも等しい初速度で ";
inline constexpr std::string_view kArrow = "→";
inline constexpr std::string_view kToTheRight = " 右方向へ走ります。";
inline constexpr std::string_view kAsTimePasses = "時間が経過すると，気体分子の速度は";
inline constexpr std::string_view kMaxwell = "「マクスウェル分布」";
inline constexpr std::string_view kWillItApproach = "に近づくでしょうか ?";
inline const std::array<std::string_view, 3> kSynopsisRest{
    "このプログラムは，気体分子を剛体球と考えて，",
    "弾性衝突を正確に取り扱うことにより，",
    "シミュレーションを実行します。",
};

// picH before a run.
inline const std::array<std::string_view, 4> kChooseCount{
    "気体分子の個数を",
    "指定して，",
    "開始ボタンを",
    "押して下さい。",
};

// The histogram's labels.
inline constexpr std::string_view kInitial = "はじめの";
inline constexpr std::string_view kSpeedDistribution = " 速度分布";
inline constexpr std::string_view kMeanCollisions = "平均衝突回数 ";
inline constexpr std::string_view kMeanCollisionsIndent = "   ";

// picM's legend.
inline constexpr std::string_view kLegendTitle = "速度分布";
inline constexpr std::string_view kV = "V";
inline constexpr std::string_view kX = "x";
inline constexpr std::string_view kY = "y";
inline constexpr std::string_view kVertical = " ＝縦成分";
inline constexpr std::string_view kHorizontal = " ＝横成分";

}  // namespace corvale::texts
