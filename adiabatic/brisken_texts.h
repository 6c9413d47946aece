#pragma once

#include <QString>
#include <array>

namespace brisken::texts {

inline const QString kStart = QStringLiteral("開始");
inline const QString kEnd = QStringLiteral("終了");
inline const QString kCompressExpand = QStringLiteral("圧縮/膨張");
inline const QString kRestart = QStringLiteral("再実行");
inline const QString kSpeed = QStringLiteral("スピード調整");
inline const QString kShowDistribution = QStringLiteral("現在の速度分布を表示 (Enter)");
inline const QString kCountLabel = QStringLiteral("気体分子の個数");
inline const QString kGetSource = QStringLiteral(" このソフトウェアのソース   ファイルを取得する");
inline const QString kFullVolume = QStringLiteral("100 %");

// picC's introduction: the title after six blanks on line -0.5, then lines 1 to 6.
inline const QString kTitle = QStringLiteral("《 気体の断熱圧縮/断熱膨張 》");
inline constexpr int kTitleIndent = 6;
inline const std::array<QString, 6> kIntroduction{
    QStringLiteral("気体を断熱圧縮 (あるいは) 断熱膨張すると，"),
    QStringLiteral("気体分子の振舞いはどう変わるでしょうか ? "),
    QStringLiteral(" ･･･ その様子をシミュレーションにより観察しましょう。"),
    QStringLiteral("このプログラムは，気体分子を剛体球と考えて，"),
    QStringLiteral("弾性衝突を正確に取扱うことにより，"),
    QStringLiteral("シミュレーションを実行します。"),
};

// picH(1) before the real run, on lines 0 to 3.
inline const std::array<QString, 4> kChooseCount{
    QStringLiteral("気体分子の個数を"),
    QStringLiteral("指定して，"),
    QStringLiteral("開始ボタンを"),
    QStringLiteral("押して下さい。"),
};
// picH(1) at the start of the real run, on lines 0, 0.8, ... 4.
inline const std::array<QString, 6> kDistributionHere{
    QStringLiteral("現在の速度分布を"),
    QStringLiteral("ここに表示できます。"),
    QStringLiteral("また，"),
    QStringLiteral("[圧縮/膨張] ボタンを"),
    QStringLiteral("押すと，断熱圧縮を"),
    QStringLiteral("始めます。"),
};
// picH(2) while a display on picH(1) is labelled, on lines 0, 0.8 (and 1.6): before the first piston
// command of the run, and after it.
inline const std::array<QString, 3> kPressToCompress{
    QStringLiteral("[圧縮/膨張]ボタンを"),
    QStringLiteral("押すと，断熱圧縮を"),
    QStringLiteral("開始します。"),
};
inline const std::array<QString, 2> kCurrentDistributionHere{
    QStringLiteral("現在の速度分布を"),
    QStringLiteral("ここに表示できます。"),
};


// lblMsg while the piston moves.
inline const QString kCompressing = QStringLiteral("《 断熱圧縮しています 》");
inline const QString kExpanding = QStringLiteral("《 断熱膨張しています 》");

// The histogram labels: "はじめの" on panel 1 or "現在の" on panel 2, then " 速度分布".
inline const QString kInitial = QStringLiteral("はじめの");
inline const QString kCurrent = QStringLiteral("現在の");
inline const QString kSpeedDistribution = QStringLiteral(" 速度分布");

// The caption strip picL: "  速度分布　" V-x " ，" V-y.
inline const QString kStripTitle = QStringLiteral("  速度分布　");
inline const QString kStripSeparator = QStringLiteral(" ，");

// The progress messages printed into the molecule box while the gas is compressed.
inline const QString kStillWall = QStringLiteral("静止した壁に衝突する分子は，同じ速度で跳ね返ります。");
inline const std::array<QString, 3> kDescendingPiston{
    QStringLiteral("一方，下がってくるピストンに下から衝突する分子は，"),
    QStringLiteral("大きな速度で跳ね返り，"),
    QStringLiteral("その結果，大きな運動エネルギーを獲得します。"),
};
inline const std::array<QString, 2> kBicycleTyre{
    QStringLiteral("自転車のタイヤに空気を入れると温度が上がるのは，"),
    QStringLiteral("これと同じ現象です。"),
};
inline const std::array<QString, 2> kClickToCompare{
    QStringLiteral("[現在の速度分布を表示]ボタンをクリックして"),
    QStringLiteral("速度分布がどう変化したかを観察しましょう。"),
};

}  // namespace brisken::texts
