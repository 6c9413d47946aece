#pragma once

#include <QString>
#include <array>

namespace corvale::texts {

inline const QString kStart = QStringLiteral("開 始");
inline const QString kEnd = QStringLiteral("終 了");
inline const QString kPause = QStringLiteral("一時停止");
inline const QString kRestart = QStringLiteral("再実行");
inline const QString kShowDistribution = QStringLiteral("現在の速度分布を表示");
inline const QString kCountLabel = QStringLiteral("気体分子の個数");
inline const QString kAutomaticDisplay = QStringLiteral("自動表示");
inline const QString kOn = QStringLiteral("ON");
inline const QString kOff = QStringLiteral("OFF");
inline const QString kSpeed = QStringLiteral("スピード調整");

// picC's synopsis: the title, then line 1 with the molecule count, lines 2 and 3 in pieces of their own
// colours, lines 4 to 6.
inline const QString kTitle = QStringLiteral("《 気体の平衡状態への接近 》");
inline const QString kCountBefore = QStringLiteral("箱の中には，");
inline const QString kCountAfter = QStringLiteral(" 個の気体分子が入っています。");
inline const QString kSameSpeed = QStringLiteral("気体分子は，どれも等しい初速度で ");
inline const QString kArrow = QStringLiteral("→");
inline const QString kToTheRight = QStringLiteral(" 右方向へ走ります。");
inline const QString kAsTimePasses = QStringLiteral("時間が経過すると，気体分子の速度は");
inline const QString kMaxwell = QStringLiteral("「マクスウェル分布」");
inline const QString kWillItApproach = QStringLiteral("に近づくでしょうか ?");
inline const std::array<QString, 3> kSynopsisRest{
    QStringLiteral("このプログラムは，気体分子を剛体球と考えて，"),
    QStringLiteral("弾性衝突を正確に取り扱うことにより，"),
    QStringLiteral("シミュレーションを実行します。"),
};

// picH before a run.
inline const std::array<QString, 4> kChooseCount{
    QStringLiteral("気体分子の個数を"),
    QStringLiteral("指定して，"),
    QStringLiteral("開始ボタンを"),
    QStringLiteral("押して下さい。"),
};

// The histogram's labels.
inline const QString kInitial = QStringLiteral("はじめの");
inline const QString kSpeedDistribution = QStringLiteral(" 速度分布");
inline const QString kMeanCollisions = QStringLiteral("平均衝突回数 ");
inline const QString kMeanCollisionsIndent = QStringLiteral("   ");

// picM's legend.
inline const QString kLegendTitle = QStringLiteral("速度分布");
inline const QString kV = QStringLiteral("V");
inline const QString kX = QStringLiteral("x");
inline const QString kY = QStringLiteral("y");
inline const QString kVertical = QStringLiteral(" ＝縦成分");
inline const QString kHorizontal = QStringLiteral(" ＝横成分");

}  // namespace corvale::texts
