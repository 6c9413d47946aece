#pragma once

#include <QString>
#include <array>

namespace lunsett::texts {

inline const QString kStart = QStringLiteral("開 始");
inline const QString kEnd = QStringLiteral("終 了");
inline const QString kBreakWall = QStringLiteral("壁を壊す");
inline const QString kPause = QStringLiteral("一時停止");
inline const QString kReverse = QStringLiteral("速度反転");
inline const QString kRestart = QStringLiteral("再実行");
inline const QString kSpeed = QStringLiteral("スピード調整");
inline const QString kCountLabel = QStringLiteral("気体分子の個数");
inline const QString kClickMouse = QStringLiteral("どれかの分子をマウスでクリックして，橙色で表示できます。");
inline const QString kVacuum = QStringLiteral("真 空");

// picA's introduction: the title goes after twelve blanks; line 1 names the molecule count.
inline const QString kTitle = QStringLiteral("《 気体の自由膨張 》");
inline constexpr int kTitleIndent = 12;
inline const QString kSynopsisCountBefore = QStringLiteral("左側の箱では，");
inline const QString kSynopsisCountAfter = QStringLiteral(" 個の気体分子が運動しています。 右側の箱は，真空です。");
inline const std::array<QString, 3> kSynopsisRest{
    QStringLiteral("中央の壁を破って，気体を真空の箱の中へ自由膨張させましょう。"),
    QStringLiteral("このプログラムは，気体分子を剛体球と考えて，剛体球同士の衝突を"),
    QStringLiteral("力学により正確に取り扱うことにより，シミュレーションを実行します。"),
};
inline const std::array<QString, 3> kGraphAnnouncement{
    QStringLiteral("自由膨張が始まると，このパネルに"),
    QStringLiteral("左側部分にいる分子の割合が，時間の関数として"),
    QStringLiteral("グラフに表示されます。"),
};

// picMsg, by state.
inline const std::array<QString, 4> kChooseCount{
    QStringLiteral("気体分子の個数を"),
    QStringLiteral("指定して，"),
    QStringLiteral("開始ボタンを"),
    QStringLiteral("押して下さい。"),
};
inline const std::array<QString, 3> kBreakToExpand{
    QStringLiteral("壁を壊すと，"),
    QStringLiteral("気体が自由膨張を"),
    QStringLiteral("始めます。"),
};
inline const std::array<QString, 4> kReverseExplained{
    QStringLiteral("速度反転ボタンを"),
    QStringLiteral("押すと，"),
    QStringLiteral("全ての分子が一斉に"),
    QStringLiteral("速度を反転します。"),
};
inline const std::array<QString, 4> kRestartHint{
    QStringLiteral("はじめから"),
    QStringLiteral("やり直すには，"),
    QStringLiteral("再実行ボタンを "),
    QStringLiteral("押してください。"),
};

}  // namespace lunsett::texts
