/*
 * Japanese display texts for Lunsett: the window title, the button captions and labels, picA's
 * synopsis and graph announcement, and picMsg's instructions for each run state.
 */
#pragma once

#include <string_view>
#include <array>

namespace lunsett::texts {

// The program's name as its desktop entry gives it, for the window's title.
inline constexpr std::string_view kWindowTitle = "Lunsett — 気体の自由膨張";

// The blank inside these two-character captions is part of the caption.
inline constexpr std::string_view kStart = "開 始";
inline constexpr std::string_view kEnd = "終 了";
inline constexpr std::string_view kBreakWall = "壁を壊す";
inline constexpr std::string_view kPause = "一時停止";
inline constexpr std::string_view kReverse = "速度反転";
inline constexpr std::string_view kRestart = "再実行";
inline constexpr std::string_view kSpeed = "スピード調整";
inline constexpr std::string_view kCountLabel = "気体分子の個数";
inline constexpr std::string_view kClickMouse = "どれかの分子をマウスでクリックして，橙色で表示できます。";
inline constexpr std::string_view kVacuum = "真 空";

// picA's introduction: the title goes after twelve blanks; line 1 names the molecule count.
inline constexpr std::string_view kTitle = "《 気体の自由膨張 》";
// showSynopsis turns this into that many spaces in front of kTitle, so the title's indent lives in
// the string and not in the print position.
inline constexpr int kTitleIndent = 12;
inline constexpr std::string_view kSynopsisCountBefore = "左側の箱では，";
inline constexpr std::string_view kSynopsisCountAfter = " 個の気体分子が運動しています。 右側の箱は，真空です。";
inline const std::array<std::string_view, 3> kSynopsisRest{
    "中央の壁を破って，気体を真空の箱の中へ自由膨張させましょう。",
    "このプログラムは，気体分子を剛体球と考えて，剛体球同士の衝突を",
    "力学により正確に取り扱うことにより，シミュレーションを実行します。",
};
inline const std::array<std::string_view, 3> kGraphAnnouncement{
    "自由膨張が始まると，このパネルに",
    "左側部分にいる分子の割合が，時間の関数として",
    "グラフに表示されます。",
};

// picMsg, by state.
inline const std::array<std::string_view, 4> kChooseCount{
    "気体分子の個数を",
    "指定して，",
    "開始ボタンを",
    "押して下さい。",
};
// picMsg's text after a valid start, while the wall stands.
inline const std::array<std::string_view, 3> kBreakToExpand{
    "壁を壊すと，",
    "気体が自由膨張を",
    "始めます。",
};
// picMsg's text after the wall break, explaining the reverse button.
inline const std::array<std::string_view, 4> kReverseExplained{
    "速度反転ボタンを",
    "押すと，",
    "全ての分子が一斉に",
    "速度を反転します。",
};
// picMsg's text after each reversal.
inline const std::array<std::string_view, 4> kRestartHint{
    "はじめから",
    "やり直すには，",
    "再実行ボタンを ",
    "押してください。",
};

}  // namespace lunsett::texts
