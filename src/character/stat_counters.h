#pragma once
#include <cstdint>

namespace vq {

// Entries of the player's `statCounters` that the code names. Counters only grow, and
// saturate at INT32_MAX instead of wrapping (character/progress.h).
constexpr int32_t kCounterBestScore = 102;      // "踏破点数": the best score of a run
constexpr int32_t kCounterRankFirst = 103;      // a new record that stood first on its board
constexpr int32_t kCounterRankTopTen = 104;     // one that stood in the first ten (or off the list)
constexpr int32_t kCounterBookExhausted = 105;  // the D.Book ran out and was recycled
constexpr int32_t kCounterRests = 107;          // "不死の水使用回数"
constexpr int32_t kCounterRetires = 108;        // "リタイア回数"
constexpr int32_t kCounterMisses = 109;         // "miss回数": the player's blows that missed
constexpr int32_t kCounterEnemyMisses = 110;    // "被miss回数": enemies' blows that missed
constexpr int32_t kCounterBattleDeaths = 111;   // "戦闘死亡回数"
constexpr int32_t kCounterExWins = 112;         // "EXｴﾈﾐｰ殲滅回数"
constexpr int32_t kCounterBossWins = 113;       // "ボス殲滅回数"
constexpr int32_t kCounterOrbWins = 114;        // "宝珠戦殲滅回数"
constexpr int32_t kCounterEnemiesBeaten = 115;  // "通常敵激覇数"
constexpr int32_t kCounterRareBeaten = 116;     // "ﾚｱｴﾈﾐｰ激覇数"
constexpr int32_t kCounterStrataDug = 117;      // "採掘回数"
constexpr int32_t kCounterTreesFelled = 118;    // "伐採回数"
constexpr int32_t kCounterDistance = 119;       // "歩行距離が⟨n⟩km"
constexpr int32_t kCounterMaxDealt = 120;       // "一撃最大与Dmg": the largest blow dealt
constexpr int32_t kCounterMaxTaken = 121;       // "一撃最大被Dmg": the largest blow taken
constexpr int32_t kCounterFlights = 138;        // "逃亡成功 ⟨n⟩回"
constexpr int32_t kCounterTreasures = 139;      // "秘宝入手 ⟨n⟩回"
constexpr int32_t kCounterAtmaFound = 140;      // atma treasures ever found
// Battle cards played, by what they are (the titles of weapon and element masters read them).
constexpr int32_t kCounterElementFirst = 142;  // + element 0–10: "<火>カード使用 ⟨n⟩回" …
constexpr int32_t kCounterBursts = 153;        // elemental combos that burst at their fifth card
constexpr int32_t kCounterFangCards = 154;
constexpr int32_t kCounterSpearCards = 155;
constexpr int32_t kCounterMagicCards = 156;
constexpr int32_t kCounterDrainCards = 157;
constexpr int32_t kCounterWhipCards = 158;
constexpr int32_t kCounterSwordCards = 159;
constexpr int32_t kCounterArrowCards = 160;
constexpr int32_t kCounterBulletCards = 161;
constexpr int32_t kCounterSlipCards = 162;
constexpr int32_t kCounterSummons = 163;
constexpr int32_t kCounterOrbHeals = 164;
constexpr int32_t kCounterMindHeals = 165;
// Walking cards played since the last dimension life was restored (one per fifty).
constexpr int32_t kCounterWalksToLife = 128;

}  // namespace vq
