// The title table against the list of families it was written from, the catalog the builder
// makes of it, and the award check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/title_awards.h"
#include "catalog/title_table.h"
#include "catalog/titles.h"
#include "game.h"
#include "save/save_file.h"
#include "save/save_ranges.h"
#include "shell/log.h"
#include "story/tips.h"
#include "support/support.h"

namespace vq {

namespace {

enum Source { kStat, kLeagueRecord, kLevel, kDimLevel, kClear, kDepth1, kDepth2, kDepth3, kOrb };

// The player's number a family watches.
int32_t& sourceOf(tmy& my, Source s, int32_t i) {
  // The conversion happens once for every source; the level sources never use it, so the 0 index
  // those families carry never reaches an array.
  const size_t k = size_t(i);
  switch (s) {
    case kStat: return my.statCounters[k];
    case kLeagueRecord: return my.league_record[k];
    case kLevel: return my.level;
    case kDimLevel: return my.dim_level;
    case kClear: return my.clearCount[k];
    case kDepth1: return my.clears_depth1[k];
    case kDepth2: return my.clears_depth2[k];
    case kDepth3: return my.clears_depth3[k];
    case kOrb: return my.orb_wins[k];
  }
  // Reached only when s is outside the enumerators; it gives the function a reference to return on
  // every path instead of running off its end.
  return my.level;
}

// One row of the design list: a run of consecutive ids from first to last that all read one
// counter. Only the two end tiers are compared, by name, threshold and bonus; middle tiers go
// unchecked. A single-id family has first equal to last and the same values at both ends.
struct Family {
  int32_t first, last;
  const char* firstName;
  const char* lastName;
  const char* firstCondition;
  Source source;
  int32_t index;  // statCounters entry, league_record entry (wins of a league) or dungeon
  // Thresholds are compared with the cards' power. They need not rise along a family: 5607 runs
  // from 30 down to 1, and 5611 from 100 down to 10.
  int32_t firstThreshold, lastThreshold;
  // A bonus field is named by string and resolved through cardIntField, so only that one field of
  // the card is compared; the card's other bonus fields are not checked.
  const char* firstField;
  int32_t firstBonus;
  const char* lastField;
  int32_t lastBonus;
};

// Every counter-driven family, as the design lists them.
constexpr Family kFamilies[] = {
    {5500, 5504, "タンホイザーの旅", "タンホイザーの旅名人", "歩行距離が1000km", kStat, 119, 1000, 100000, "maxhp_bonus", 1, "agi_bonus", 1},
    {5505, 5509, "ｽﾀｰﾀﾞｽﾄの思惑", "ｽﾀｰﾀﾞｽﾄの思惑MAX", "一撃最大与Dmg 50", kStat, 120, 50, 1000, "maxhp_bonus", 1, "str_bonus", 1},
    {5510, 5514, "エボリの打撲", "エボリの打撲MAX", "一撃最大被Dmg 50", kStat, 121, 50, 1000, "maxhp_bonus", 1, "vit_bonus", 1},
    {5515, 5519, "山男の伐採", "山男の伐採名人", "伐採回数 50", kStat, 118, 50, 1000, "maxhp_bonus", 1, "dex_bonus", 1},
    {5520, 5524, "ノーの採掘", "ノーの採掘名人", "採掘回数 50", kStat, 117, 50, 500, "maxhp_bonus", 1, "dex_bonus", 1},
    {5525, 5529, "死神の血1滴目", "死神の血MAX", "戦闘死亡回数 10", kStat, 111, 10, 300, "maxhp_bonus", 1, "mnd_bonus", 1},
    {5530, 5534, "魑魅魍魎絵巻1巻", "魑魅魍魎絵巻5巻", "ﾚｱｴﾈﾐｰ激覇数 10", kStat, 116, 10, 500, "ap_cost", 1, "ap_cost", 1},
    {5535, 5539, "伝説絵巻1巻", "伝説絵巻5巻", "EXｴﾈﾐｰ殲滅回数 10", kStat, 112, 10, 50, "ap_cost", 1, "ap_cost", 1},
    {5540, 5544, "武勇伝絵巻1巻", "武勇伝絵巻5巻", "ボス殲滅回数 10", kStat, 113, 10, 500, "ap_cost", 1, "ap_cost", 1},
    {5545, 5549, "魔物絵巻1巻", "魔物絵巻5巻", "通常敵激覇数 100", kStat, 115, 100, 10000, "ap_cost", 1, "ap_cost", 1},
    {5550, 5554, "妖怪絵巻1巻", "妖怪絵巻5巻", "宝珠戦殲滅回数 10", kStat, 114, 10, 50, "ap_cost", 1, "ap_cost", 1},
    {5555, 5559, "真夜の泣き虫", "真夜の泣き虫Lv5", "リタイア回数 10", kStat, 108, 10, 300, "maxhp_bonus", 1, "maxhp_bonus", 1},
    {5560, 5564, "空振りバット1本", "空振り黄金バット", "miss回数 100", kStat, 109, 100, 10000, "maxhp_bonus", 1, "dex_bonus", 1},
    {5565, 5569, "空蝉Lv1", "空蝉Max", "被miss回数 100", kStat, 110, 100, 10000, "maxhp_bonus", 1, "agi_bonus", 1},
    {5570, 5574, "不死身の体Lv1", "不死身の体Max", "不死の水使用回数 50", kStat, 107, 50, 2000, "maxhp_bonus", 1, "mnd_bonus", 1},
    {5575, 5579, "精霊シーの加護Lv1", "精霊シーの加護Max", "精霊連携BURST回数 10", kStat, 106, 10, 500, "maxmp_bonus", 1, "int_bonus", 1},
    {5580, 5584, "ハングリー精神Lv1", "ハングリー精神Max", "ブック枯渇回数 10", kStat, 105, 10, 200, "maxmp_bonus", 1, "int_bonus", 1},
    {5607, 5610, "ｵｸﾀﾋﾞｰの褒美", "優秀の冒険者", "ﾀﾞﾝｼﾞｮﾝRANK 1位 30回", kStat, 103, 30, 1, "maxhp_bonus", 1, "maxhp_bonus", 1},
    {5611, 5615, "百戦錬磨の冒険者", "噂の冒険者", "ﾀﾞﾝｼﾞｮﾝRANK 10位以内 100回", kStat, 104, 100, 10, "maxhp_bonus", 1, "maxhp_bonus", 1},
    {5616, 5620, "スコアラーLv1", "スコアラーMax", "踏破点数 1000点", kStat, 102, 1000, 5000, "maxhp_bonus", 1, "dex_bonus", 1},
    {5621, 5625, "次元リトルボーイLv1", "次元リトルボーイMax", "次元リーグLv1勝利 10回", kLeagueRecord, 0, 10, 200, "maxhp_bonus", 1, "dex_bonus", 1},
    {5626, 5630, "次元ミドルボーイLv1", "次元ミドルボーイMax", "次元リーグLv25勝利 10回", kLeagueRecord, 2, 10, 200, "maxmp_bonus", 1, "dex_bonus", 1},
    {5631, 5635, "次元ストロングマンLv1", "次元ストロングマンMax", "次元リーグLv50勝利 10回", kLeagueRecord, 4, 10, 200, "ap_cost", 1, "str_bonus", 1},
    {5636, 5640, "次元スーパーマンLv1", "次元スーパーマンMax", "次元リーグLv100勝利 10回", kLeagueRecord, 6, 10, 200, "ap_cost", 1, "vit_bonus", 1},
    {5641, 5645, "次元LEGENDLv1", "次元LEGENDMax", "次元リーグLEGEND勝利 10回", kLeagueRecord, 8, 10, 200, "ap_cost", 1, "vit_bonus", 1},
    {5646, 5650, "ｺﾛｼｱﾑの新人Lv1", "ｺﾛｼｱﾑの新人Max", "ｺﾛｼｱﾑに登録した戦士がリーグLv1で 10勝", kStat, 122, 10, 500, "ap_cost", 1, "dex_bonus", 1},
    {5651, 5655, "ｺﾛｼｱﾑの荒くれ者Lv1", "ｺﾛｼｱﾑの荒くれ者Max", "ｺﾛｼｱﾑに登録した戦士がリーグLv25で 10勝", kStat, 123, 10, 500, "ap_cost", 1, "agi_bonus", 1},
    {5656, 5660, "ｺﾛｼｱﾑの乱暴者Lv1", "ｺﾛｼｱﾑの乱暴者Max", "ｺﾛｼｱﾑに登録した戦士がリーグLv50で 10勝", kStat, 124, 10, 500, "ap_cost", 1, "mnd_bonus", 1},
    {5661, 5665, "ｺﾛｼｱﾑの重鎮者Lv1", "ｺﾛｼｱﾑの重鎮者Max", "ｺﾛｼｱﾑに登録した戦士がリーグLv100で 10勝", kStat, 125, 10, 500, "ap_cost", 1, "int_bonus", 1},
    {5666, 5670, "ｺﾛｼｱﾑの伝説者Lv1", "ｺﾛｼｱﾑの伝説者Max", "ｺﾛｼｱﾑに登録した戦士がリーグLEGENDで 10勝", kStat, 126, 10, 500, "ap_cost", 1, "str_bonus", 1},
    {5671, 5675, "逃亡士ｹﾞｰﾘﾝｸﾞLv1", "逃亡士ｹﾞｰﾘﾝｸﾞMax", "逃亡成功 10回", kStat, 138, 10, 200, "maxhp_bonus", 1, "agi_bonus", 1},
    {5676, 5680, "ﾄﾚｼﾞｬｰﾊﾝﾀｰLv1", "ﾄﾚｼﾞｬｰﾊﾝﾀｰMax", "秘宝入手 5回", kStat, 139, 5, 50, "maxhp_bonus", 1, "crit_bonus", 1},
    {5700, 5704, "無の使い手Lv1", "無の使い手Max", "<無>カード使用 500回", kStat, 142, 500, 50000, "ap_cost", 1, "maxhp_bonus", 1},
    {5705, 5709, "玉の使い手Lv1", "玉の使い手Max", "<玉>カード使用 500回", kStat, 143, 500, 50000, "ap_cost", 1, "tp_rate_bonus", 1},
    {5710, 5714, "火の使い手Lv1", "火の使い手Max", "<火>カード使用 500回", kStat, 144, 500, 50000, "ap_cost", 1, "str_bonus", 1},
    {5715, 5719, "水の使い手Lv1", "水の使い手Max", "<水>カード使用 500回", kStat, 145, 500, 50000, "ap_cost", 1, "mnd_bonus", 1},
    {5720, 5724, "土の使い手Lv1", "土の使い手Max", "<土>カード使用 500回", kStat, 147, 500, 50000, "ap_cost", 1, "vit_bonus", 1},
    {5725, 5729, "氷の使い手Lv1", "氷の使い手Max", "<氷>カード使用 500回", kStat, 148, 500, 50000, "ap_cost", 1, "int_bonus", 1},
    {5730, 5734, "雷の使い手Lv1", "雷の使い手Max", "<雷>カード使用 500回", kStat, 149, 500, 50000, "ap_cost", 1, "dex_bonus", 1},
    {5735, 5739, "光の使い手Lv1", "光の使い手Max", "<光>カード使用 500回", kStat, 150, 500, 50000, "ap_cost", 1, "maxhp_bonus", 1},
    {5740, 5744, "闇の使い手Lv1", "闇の使い手Max", "<闇>カード使用 500回", kStat, 151, 500, 50000, "ap_cost", 1, "maxmp_bonus", 1},
    {5745, 5749, "水晶の使い手Lv1", "水晶の使い手Max", "<水晶>カード使用 500回", kStat, 152, 500, 50000, "ap_cost", 1, "crit_bonus", 1},
    {5750, 5754, "ｺﾛｼｱの通い人Lv1", "ｺﾛｼｱの通い人Max", "ｺﾛｼｱﾑLv1ﾘｰｸﾞに登録した戦士 5人", kStat, 132, 5, 25, "ap_cost", 1, "ap_cost", 2},
    {5755, 5759, "ｺﾛｼｱの常連Lv1", "ｺﾛｼｱの常連Max", "ｺﾛｼｱﾑLv25ﾘｰｸﾞに登録した戦士 5人", kStat, 133, 5, 25, "ap_cost", 1, "ap_cost", 2},
    {5760, 5764, "ｺﾛｼｱのﾂﾜﾓﾉLv1", "ｺﾛｼｱのﾂﾜﾓﾉMax", "ｺﾛｼｱﾑlv50ﾘｰｸﾞに登録した戦士 5人", kStat, 134, 5, 25, "ap_cost", 1, "ap_cost", 2},
    {5765, 5769, "ｺﾛｼｱの幹部Lv1", "ｺﾛｼｱの幹部Max", "ｺﾛｼｱﾑlv100ﾘｰｸﾞに登録した戦士 5人", kStat, 135, 5, 25, "ap_cost", 1, "ap_cost", 2},
    {5770, 5774, "ｺﾛｼｱの猛者Lv1", "ｺﾛｼｱの猛者Max", "ｺﾛｼｱﾑLEGENDﾘｰｸﾞに登録した戦士 5人", kStat, 136, 5, 25, "ap_cost", 1, "ap_cost", 2},
    {5775, 5777, "破壊構成の旅人Lv1", "破壊構成の旅人Max", "破壊構成トンネルクリア 20回", kClear, 1, 20, 40, "ap_cost", 1, "ap_cost", 2},
    {5778, 5780, "破壊構成の探索者Lv1", "破壊構成の探索者Max", "破壊構成トンネルAnotherクリア 1回", kDepth1, 1, 1, 10, "ap_cost", 1, "ap_cost", 2},
    {5781, 5783, "崩壊せし丘の旅人Lv1", "崩壊せし丘の旅人Max", "崩壊せし丘クリア 20回", kClear, 2, 20, 40, "ap_cost", 1, "ap_cost", 2},
    {5784, 5786, "崩壊せし丘の探索者Lv1", "崩壊せし丘の探索者Max", "崩壊せし丘Anotherクリア 1回", kDepth1, 2, 1, 10, "ap_cost", 1, "ap_cost", 2},
    {5787, 5789, "絶望門の旅人Lv1", "絶望門の旅人Max", "絶望門クリア 20回", kClear, 3, 20, 40, "ap_cost", 1, "ap_cost", 2},
    {5790, 5792, "絶望門の探索者Lv1", "絶望門の探索者Max", "絶望門Anotherクリア 1回", kDepth1, 3, 1, 10, "ap_cost", 1, "ap_cost", 2},
    {5793, 5797, "風の使い手Lv1", "風の使い手Max", "<風>カード使用 500回", kStat, 146, 500, 50000, "ap_cost", 1, "agi_bonus", 1},
    {5798, 5817, "混沌の戦士Lv1", "混沌の戦士Max", "Lv 10突破", kLevel, 0, 10, 200, "maxhp_bonus", 5, "maxhp_bonus", 5},
    {5818, 5837, "次元の戦士Lv1", "次元の戦士Max", "次元Lv 10突破", kDimLevel, 0, 10, 200, "maxhp_bonus", 5, "maxhp_bonus", 5},
    {5838, 5843, "剣の使い手Lv1", "剣の使い手Max", "剣、ソードと名の付く技使用 100回", kStat, 159, 100, 2100, "sword_bonus", 1, "sword_bonus", 1},
    {5844, 5849, "牙の使い手Lv1", "牙の使い手Max", "牙と名の付く技使用 100回", kStat, 154, 100, 2100, "fang_bonus", 1, "fang_bonus", 1},
    {5850, 5855, "鞭の使い手Lv1", "鞭の使い手Max", "鞭と名の付く技使用 100回", kStat, 158, 100, 2100, "whip_bonus", 1, "whip_bonus", 1},
    {5856, 5861, "魔法の使い手Lv1", "魔法の使い手Max", "一部の魔法技使用 100回", kStat, 156, 100, 2100, "magic_bonus", 1, "magic_bonus", 1},
    {5862, 5867, "吸血の使い手Lv1", "吸血の使い手Max", "一部の吸血技使用 100回", kStat, 157, 100, 2100, "drain_bonus", 1, "drain_bonus", 1},
    {5868, 5873, "ｽﾘｯﾌﾟの使い手Lv1", "ｽﾘｯﾌﾟの使い手Max", "一部のｽﾘｯﾌﾟ技使用 100回", kStat, 162, 100, 2100, "slip_bonus", 1, "slip_bonus", 1},
    {5874, 5879, "銃の使い手Lv1", "銃の使い手Max", "一部の銃技使用 100回", kStat, 161, 100, 2100, "gun_bonus", 1, "gun_bonus", 1},
    {5880, 5885, "弓の使い手Lv1", "弓の使い手Max", "一部の弓技使用 100回", kStat, 160, 100, 2100, "bow_bonus", 1, "bow_bonus", 1},
    {5886, 5891, "玉回復の使い手Lv1", "玉回復の使い手Max", "一部の玉回復技使用 100回", kStat, 164, 100, 2100, "orb_heal_bonus", 1, "orb_heal_bonus", 1},
    {5892, 5897, "精神回復の使い手Lv1", "精神回復の使い手Max", "一部の精神依存回復使用 100回", kStat, 165, 100, 2100, "mnd_heal_bonus", 1, "mnd_heal_bonus", 1},
    {5898, 5903, "召喚の使い手Lv1", "召喚の使い手Max", "一部の召喚使用 100回", kStat, 163, 100, 2100, "summon_bonus", 1, "summon_bonus", 1},
    {5906, 5911, "槍の使い手Lv1", "槍の使い手Max", "一部の槍使用 100回", kStat, 155, 100, 2100, "spear_bonus", 1, "spear_bonus", 1},
    {5912, 5914, "カオスボトルの旅人Lv1", "カオスボトルの旅人Max", "カオスボトルクリア 10回", kClear, 4, 10, 30, "ap_cost", 1, "ap_cost", 2},
    {5915, 5917, "後悔の街・レの旅人Lv1", "後悔の街・レの旅人Max", "後悔の街・レクリア 10回", kClear, 5, 10, 30, "ap_cost", 1, "ap_cost", 2},
    {5918, 5920, "呪水路の旅人Lv1", "呪水路の旅人Max", "呪水路クリア 10回", kClear, 6, 10, 30, "ap_cost", 1, "ap_cost", 2},
    {5921, 5923, "未練の河の旅人Lv1", "未練の河の旅人Max", "未練の河クリア 10回", kClear, 11, 10, 30, "ap_cost", 1, "ap_cost", 2},
    {5924, 5926, "未練の河の探索者Lv1", "未練の河の探索者Max", "未練の河Anotherクリア 1回", kDepth1, 11, 1, 10, "ap_cost", 1, "ap_cost", 2},
    {5927, 5929, "乱雪原の旅人Lv1", "乱雪原の旅人Max", "乱雪原クリア 10回", kClear, 21, 10, 30, "ap_cost", 1, "ap_cost", 2},
    {5930, 5932, "無秩序の廃道の旅人Lv1", "無秩序の廃道の旅人Max", "無秩序の廃道クリア 10回", kClear, 9, 10, 30, "ap_cost", 1, "ap_cost", 2},
    {5933, 5935, "無秩序の廃道の探索者Lv1", "無秩序の廃道の探索者Max", "無秩序の廃道Anotherクリア 1回", kDepth1, 9, 1, 10, "ap_cost", 1, "ap_cost", 2},
    {5936, 5938, "有象無象の岸壁の旅人Lv1", "有象無象の岸壁の旅人Max", "有象無象の岸壁クリア 10回", kClear, 8, 10, 30, "ap_cost", 1, "ap_cost", 2},
    {5939, 5941, "ヒルトン炭鉱の旅人Lv1", "ヒルトン炭鉱の旅人Max", "ヒルトン炭鉱クリア 10回", kClear, 10, 10, 30, "ap_cost", 1, "ap_cost", 2},
    {5942, 5944, "混沌の河の旅人Lv1", "混沌の河の旅人Max", "混沌の河クリア 10回", kClear, 12, 10, 30, "ap_cost", 1, "ap_cost", 2},
    {5945, 5947, "ファントムの旅人Lv1", "ファントムの旅人Max", "ファントムクリア 10回", kClear, 13, 10, 30, "ap_cost", 5, "ap_cost", 15},
    {5948, 5950, "呪封門の旅人Lv1", "呪封門の旅人Max", "呪封門クリア 10回", kClear, 19, 10, 30, "ap_cost", 5, "ap_cost", 15},
    {5951, 5953, "乱雪原の探索者Lv1", "乱雪原の探索者Max", "乱雪原Anotherクリア 1回", kDepth1, 21, 1, 10, "ap_cost", 1, "ap_cost", 2},
    {5954, 5958, "真・魔物絵巻1巻", "真・魔物絵最終巻", "通常敵激覇数 15000", kStat, 115, 15000, 50000, "ap_cost", 5, "ap_cost", 25},
    {5959, 5961, "ＨＥＬＬの旅人Lv1", "ＨＥＬＬの旅人Max", "ＨＥＬＬクリア 10回", kClear, 14, 10, 30, "ap_cost", 5, "ap_cost", 15},
    {5962, 5964, "豪傑の旅人Lv1", "豪傑の旅人Max", "豪傑クリア 10回", kClear, 16, 10, 30, "ap_cost", 10, "ap_cost", 20},
    {5965, 5969, "ザクレブの旅", "ザクレブの旅名人", "歩行距離が125000km", kStat, 119, 125000, 300000, "maxhp_bonus", 3, "ap_cost", 10},
    {5970, 5972, "黄昏の旅人Lv1", "黄昏の旅人Max", "黄昏クリア 3回", kClear, 17, 3, 9, "ap_cost", 15, "ap_cost", 25},
    {5973, 5975, "彼女達の旅人Lv1", "彼女達の旅人Max", "彼女達クリア 2回", kClear, 18, 2, 7, "ap_cost", 20, "ap_cost", 30},
    {5976, 5978, "さよならの旅人Lv1", "さよならの旅人Max", "さよならクリア 1回", kClear, 20, 1, 6, "ap_cost", 15, "ap_cost", 25},
    {5979, 5979, "勲章・ﾁｮｺﾁｮｺ再び", "勲章・ﾁｮｺﾁｮｺ再び", "宝珠戦・ﾁｮｺﾁｮｺ再び撃波 1回", kOrb, 1, 1, 1, "sword_bonus", 2, "sword_bonus", 2},
    {5980, 5980, "勲章・ｱｲｱﾝﾁｮｺﾁｮｺ再び", "勲章・ｱｲｱﾝﾁｮｺﾁｮｺ再び", "宝珠戦・ｱｲｱﾝﾁｮｺﾁｮｺ再び撃波 1回", kOrb, 2, 1, 1, "whip_bonus", 2, "whip_bonus", 2},
    {5981, 5981, "勲章・運命兄さん", "勲章・運命兄さん", "宝珠戦・運命兄さん撃波 1回", kOrb, 3, 1, 1, "spear_bonus", 2, "spear_bonus", 2},
    {5982, 5982, "勲章・ハインリヒ", "勲章・ハインリヒ", "宝珠戦・ハインリヒ撃波 1回", kOrb, 4, 1, 1, "drain_bonus", 2, "drain_bonus", 2},
    {5983, 5983, "勲章・リリア", "勲章・リリア", "宝珠戦・リリア撃波 1回", kOrb, 5, 1, 1, "fang_bonus", 2, "fang_bonus", 2},
    {5984, 5984, "勲章・聖戦士・祖国再び", "勲章・聖戦士・祖国再び", "宝珠戦・聖戦士・祖国再び撃波 1回", kOrb, 6, 1, 1, "gun_bonus", 2, "gun_bonus", 2},
    {5985, 5985, "勲章・朱雀の主再び", "勲章・朱雀の主再び", "宝珠戦・朱雀の主再び撃波 1回", kOrb, 7, 1, 1, "bow_bonus", 2, "bow_bonus", 2},
    {5986, 5986, "勲章・鎖使い再び", "勲章・鎖使い再び", "宝珠戦・鎖使い再び撃波 1回", kOrb, 8, 1, 1, "slip_bonus", 2, "slip_bonus", 2},
    {5987, 5987, "勲章・ドロシー", "勲章・ドロシー", "宝珠戦・ドロシー撃波 1回", kOrb, 9, 1, 1, "summon_bonus", 2, "summon_bonus", 2},
    {5988, 5988, "勲章・フィガロ", "勲章・フィガロ", "宝珠戦・フィガロ撃波 1回", kOrb, 10, 1, 1, "orb_heal_bonus", 2, "orb_heal_bonus", 2},
    {5989, 5989, "勲章・ガウラボス", "勲章・ガウラボス", "宝珠戦・ガウラボス撃波 1回", kOrb, 11, 1, 1, "mnd_heal_bonus", 2, "mnd_heal_bonus", 2},
    {5990, 5990, "勲章・忘却の霊人", "勲章・忘却の霊人", "宝珠戦・忘却の霊人撃波 1回", kOrb, 12, 1, 1, "vit_bonus", 1, "vit_bonus", 1},
    {5991, 5991, "勲章・ファントムサマナー", "勲章・ファントムサマナー", "宝珠戦・ファントムサマナー撃波 1回", kOrb, 13, 1, 1, "mnd_bonus", 1, "mnd_bonus", 1},
    {5992, 5992, "勲章・ヘルウィザード", "勲章・ヘルウィザード", "宝珠戦・ヘルウィザード撃波 1回", kOrb, 14, 1, 1, "dex_bonus", 1, "dex_bonus", 1},
    {5993, 5993, "勲章・水本の最老僧", "勲章・水本の最老僧", "宝珠戦・水本の最老僧撃波 1回", kOrb, 15, 1, 1, "agi_bonus", 1, "agi_bonus", 1},
    {5994, 5994, "勲章・黄昏た超戦士", "勲章・黄昏た超戦士", "宝珠戦・黄昏た超戦士撃波 1回", kOrb, 16, 1, 1, "str_bonus", 1, "str_bonus", 1},
    {5995, 5995, "勲章・予感", "勲章・予感", "宝珠戦・予感撃波 1回", kOrb, 17, 1, 1, "int_bonus", 1, "int_bonus", 1},
    {5996, 5996, "勲章・妹", "勲章・妹", "宝珠戦・妹撃波 1回", kOrb, 18, 1, 1, "ap_cost", 100, "ap_cost", 100},
    {5997, 5997, "勲章・解放せし超魔術士", "勲章・解放せし超魔術士", "宝珠戦・解放せし超魔術士撃波 1回", kOrb, 19, 1, 1, "ap_cost", 250, "ap_cost", 250},
    {5998, 5998, "勲章・ミスーグッバイ", "勲章・ミスーグッバイ", "宝珠戦・ミスーグッバイ撃波 1回", kOrb, 20, 1, 1, "ap_cost", 500, "ap_cost", 500},
    {5999, 5999, "勲章・雪原の主", "勲章・雪原の主", "宝珠戦・雪原の主撃波 1回", kOrb, 21, 1, 1, "maxhp_bonus", 10, "maxhp_bonus", 10},
    {6511, 6511, "マスター・マスター「M」", "マスター・マスター「M」", "一撃最大与Dmg 2000", kStat, 120, 2000, 2000, "str_bonus", 1, "str_bonus", 1},
    {6512, 6512, "黄金王ヴォマクト", "黄金王ヴォマクト", "採掘回数 1000", kStat, 117, 1000, 1000, "vit_bonus", 1, "vit_bonus", 1},
    {6513, 6513, "逃亡士ゲーリング", "逃亡士ゲーリング", "逃亡成功 1000回", kStat, 138, 1000, 1000, "agi_bonus", 1, "agi_bonus", 1},
    {6514, 6514, "精霊王シーの羽", "精霊王シーの羽", "精霊連携BURST回数 1000", kStat, 106, 1000, 1000, "mnd_bonus", 1, "mnd_bonus", 1},
    {6515, 6515, "スターダンス･メモリー", "スターダンス･メモリー", "ﾚｱｴﾈﾐｰ激覇数 1000", kStat, 116, 1000, 1000, "int_bonus", 1, "int_bonus", 1},
    {6516, 6516, "ライヂング･スター", "ライヂング･スター", "ボス殲滅回数 1000", kStat, 113, 1000, 1000, "dex_bonus", 1, "dex_bonus", 1},
    {6517, 6517, "裏･白血文書", "裏･白血文書", "一部の吸血技使用 5000回", kStat, 157, 5000, 5000, "drain_bonus", 2, "drain_bonus", 2},
    {6518, 6518, "泣虫マーヤ手記", "泣虫マーヤ手記", "リタイア回数 400", kStat, 108, 400, 400, "slip_bonus", 2, "slip_bonus", 2},
    {6519, 6519, "弓矢狼の免許皆伝", "弓矢狼の免許皆伝", "一部の弓技使用 5000回", kStat, 160, 5000, 5000, "bow_bonus", 2, "bow_bonus", 2},
    {6530, 6532, "破壊構成の中毒者Lv1", "破壊構成の中毒者Max", "破壊構成トンネルHolicクリア 1回", kDepth2, 1, 1, 5, "ap_cost", 25, "ap_cost", 100},
    {6533, 6535, "崩壊せし丘の中毒者Lv1", "崩壊せし丘の中毒者Max", "崩壊せし丘Holicクリア 1回", kDepth2, 2, 1, 5, "maxhp_bonus", 25, "maxhp_bonus", 100},
    {6536, 6538, "絶望門の中毒者Lv1", "絶望門の中毒者Max", "絶望門Holicクリア 1回", kDepth2, 3, 1, 5, "maxmp_bonus", 10, "maxmp_bonus", 40},
    {6539, 6541, "未練の河の中毒者Lv1", "未練の河の中毒者Max", "未練の河Holicクリア 1回", kDepth2, 11, 1, 5, "ap_cost", 30, "ap_cost", 120},
    {6542, 6544, "無秩序の廃道の中毒者Lv1", "無秩序の廃道の中毒者Max", "無秩序の廃道Holicクリア 1回", kDepth2, 9, 1, 5, "ap_cost", 50, "ap_cost", 200},
    {6545, 6547, "乱雪原の中毒者Lv1", "乱雪原の中毒者Max", "乱雪原Holicクリア 1回", kDepth2, 21, 1, 5, "ap_cost", 45, "ap_cost", 180},
    {6548, 6550, "呪封門の探索者Lv1", "呪封門の探索者Max", "呪封門Anotherクリア 1回", kDepth1, 19, 1, 7, "ap_cost", 10, "ap_cost", 40},
    {6551, 6553, "呪封門の中毒者Lv1", "呪封門の中毒者Max", "呪封門Holicクリア 1回", kDepth2, 19, 1, 5, "ap_cost", 100, "ap_cost", 400},
    {6576, 6578, "破壊構成の囚者Lv1", "破壊構成の囚者Max", "破壊構成トンネルChaosクリア 1回", kDepth3, 1, 1, 3, "ap_cost", 50, "ap_cost", 150},
    {6579, 6581, "崩壊せし丘の囚者Lv1", "崩壊せし丘の囚者Max", "崩壊せし丘Chaosクリア 1回", kDepth3, 2, 1, 3, "maxhp_bonus", 50, "maxhp_bonus", 150},
    {6582, 6584, "絶望門の囚者Lv1", "絶望門の囚者Max", "絶望門Chaosクリア 1回", kDepth3, 3, 1, 3, "maxmp_bonus", 25, "maxmp_bonus", 100},
    {6585, 6587, "未練の河の囚者Lv1", "未練の河の囚者Max", "未練の河Chaosクリア 1回", kDepth3, 11, 1, 3, "ap_cost", 150, "ap_cost", 250},
    {6588, 6590, "無秩序の廃道の囚者Lv1", "無秩序の廃道の囚者Max", "無秩序の廃道Chaosクリア 1回", kDepth3, 9, 1, 3, "ap_cost", 200, "ap_cost", 300},
    {6591, 6593, "乱雪原の囚者Lv1", "乱雪原の囚者Max", "乱雪原Chaosクリア 1回", kDepth3, 21, 1, 3, "ap_cost", 100, "ap_cost", 200},
    {6594, 6596, "呪封門の囚者Lv1", "呪封門の囚者Max", "呪封門Chaosクリア 1回", kDepth3, 19, 1, 3, "ap_cost", 250, "ap_cost", 600},
};

// Reads the int member of c that cardIntField maps the name to, through the member pointer it
// returns. Every field string in kFamilies must resolve for this to work.
int32_t bonusOf(const titem& c, const char* field) { return c.*cardIntField(field); }

// The award check is held back by recent log lines of certain kinds, its own announcement among
// them. Clearing the log before each check is what lets the next award through.
void awardable(Game& g) { clearLog(g); }

}  // namespace

// For each family, compares the end cards of the built catalog with the row. It then moves the
// family's counter and rebuilds, showing that both ends take their value2 from that counter.
TEST(TitleTable, EveryFamilyAsListed) {
  const TitleTable& table = titleTable();
  // The message after << is built only when the assertion fails, so front() is read only when
  // errors holds at least one entry.
  ASSERT_TRUE(table.errors.empty()) << table.errors.front();
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  for (const Family& f : kFamilies) {
    // Every failure inside the loop is labelled with the family's first id and first name.
    SCOPED_TRACE(std::to_string(f.first) + " " + f.firstName);
    const titem& a = card(g, f.first);
    const titem& z = card(g, f.last);
    EXPECT_EQ(a.name, f.firstName);
    EXPECT_EQ(z.name, f.lastName);
    // Only the start of the description is compared, because text may follow the condition, as the
    // emblem titles in the next test show.
    EXPECT_TRUE(a.desc.starts_with(f.firstCondition)) << a.desc;
    EXPECT_EQ(a.power, f.firstThreshold);
    EXPECT_EQ(z.power, f.lastThreshold);
    EXPECT_EQ(bonusOf(a, f.firstField), f.firstBonus);
    EXPECT_EQ(bonusOf(z, f.lastField), f.lastBonus);
    EXPECT_EQ(a.kind, kKindTitle);
    // The rarity check covers only the last tier of each family.
    EXPECT_EQ(z.rarity, 1);
    // The whole family reads the one counter, and only that counter.
    int32_t& source = sourceOf(g.my, f.source, f.index);
    // The old value is kept so the counter can be restored and the catalog rebuilt before the next
    // family runs. Several families share a counter: statCounters[119] feeds both 5500 and 5965.
    const int32_t was = source;
    // A distinctive value: value2 reading 7777 at both ends after the rebuild shows that each end
    // card copied it from this counter at build time.
    source = 7777;
    // value2 is filled when the catalog is built, so the rebuild must come before the new counter
    // can show on the cards.
    build_catalog(g);
    EXPECT_EQ(card(g, f.first).value2, 7777);
    EXPECT_EQ(card(g, f.last).value2, 7777);
    source = was;
    // A second rebuild after restoring must bring value2 back, which catches a card that kept the
    // stale 7777.
    build_catalog(g);
    EXPECT_EQ(card(g, f.first).value2, was);
  }
}

// The collection-rate titles, the collectibles and the ids no card holds.
TEST(TitleTable, CollectionTitlesCollectiblesAndGaps) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  // Each tier spans eleven consecutive ids, one per element in kElements order, with one name
  // suffix and one collection-rate threshold.
  struct Tier {
    int32_t first;
    const char* word;
    int32_t threshold;
  };
  static constexpr Tier kTiers[] = {
      {5585, "戦士", 40}, {5596, "覇者", 90}, {6500, "求道者", 60}, {6554, "導師", 80}, {6565, "覚醒者", 95}};
  // This order sets the id offset within a tier. For the 戦士 tier starting at 5585, k 1 gives 火 at
  // 5586, the id the collection-rate test expects.
  static constexpr const char* kElements[11] = {"玉", "火", "水", "風", "土", "氷", "雷", "光", "闇", "水晶", "無"};
  for (const Tier& tier : kTiers) {
    for (int32_t k = 0; k < 11; ++k) {
      const titem& c = card(g, tier.first + k);
      // The name is the element word, then の, then the tier word. For example, tier 5596 with k 1
      // gives 火の覇者 at 5597.
      EXPECT_EQ(c.name, std::string(kElements[k]) + "の" + tier.word);
      // The description starts with the element in angle brackets, the rate phrase, then the
      // threshold and a full-width percent sign.
      EXPECT_TRUE(c.desc.starts_with("<" + std::string(kElements[k]) + ">カード種取得率 " +
                                     std::to_string(tier.threshold) + "％"))
          << c.desc;
    }
  }
  // Spot checks of single bonus fields on a few tier, collectible and emblem ids; each reads only
  // the named field.
  EXPECT_EQ(card(g, 5596).tp_rate_bonus, 1);
  EXPECT_EQ(card(g, 6575).gun_bonus, 5);
  EXPECT_EQ(card(g, 6569).maxhp_bonus, 100);
  EXPECT_EQ(card(g, 6507).maxhp_bonus, 5);

  // These ids sit in gaps beside the families and the books (between 5903 and 5906, after 5692,
  // before 5700), and their catalog entries have empty names.
  for (int32_t id : {5904, 5905, 5693, 5699}) EXPECT_TRUE(card(g, id).name.empty()) << id;
  // The books fill 5681 to 5692, numbered 1 to 12 in their names.
  EXPECT_EQ(card(g, 5681).name, "書『ｱﾌﾞｿﾘｭｰﾄの手記1』");
  EXPECT_EQ(card(g, 5692).name, "書『ｱﾌﾞｿﾘｭｰﾄの手記12』");
  EXPECT_EQ(card(g, 6524).score_bonus, 2);
  EXPECT_EQ(card(g, 6526).ap_cost, 100);
  // A collectible keeps its text hidden until it is owned; no counter ever reaches it.
  const titem& book = card(g, 5681);
  // Unowned, the description begins with four question marks, power is 1 and value2 stays 0, since
  // no counter feeds a collectible.
  EXPECT_EQ(book.desc.substr(0, 4), "????");
  EXPECT_EQ(book.pic_file, "card_book1.jpg");
  EXPECT_EQ(book.power, 1);
  EXPECT_EQ(book.value2, 0);
  // The build reads owned, so the catalog must be rebuilt before the revealed story text appears.
  g.my.owned[5681] = 1;
  build_catalog(g);
  EXPECT_TRUE(card(g, 5681).desc.find("ヨルム") != std::string::npos) << card(g, 5681).desc;
  // The emblems tell their story after the condition.
  EXPECT_TRUE(card(g, 6513).desc.starts_with("逃亡成功 1000回 / 宇宙9ｴﾑﾌﾞﾚﾑの1つ、Em.3。")) << card(g, 6513).desc;
}

// Each case is the header plus one faulty row, or two rows for the duplicate, and parsing must
// report at least one error. The good table then shows that comment lines are skipped and a range
// expands into one title per id.
TEST(TitleTable, ReportsBadRows) {
  // Seven tab-separated columns in this order; the last one, the story, may be empty in every row
  // below.
  const std::string head = "ids\tnames\tcondition\tcounter\tthresholds\tbonus\tstory\n";
  struct Case {
    const char* what;
    const char* row;
  };
  // Ids are one id or an inclusive range. Names split on the ideographic comma, thresholds on
  // commas, and bonuses on semicolons, and each list must match the id count (5500-5501 needs two
  // names and two thresholds). The condition needs a {n} hole. stat 166 lies one past the highest
  // index the families use (165). league 2 fails while league 25 passes. 6000 lies outside the id
  // blocks.
  static constexpr Case kCases[] = {
      {"names short", "5500-5501\tA\tx {n}\tstat 119\t1,2\tap_cost 1\t\n"},
      {"thresholds short", "5500-5501\tA、B\tx {n}\tstat 119\t1\tap_cost 1\t\n"},
      {"unknown counter", "5500\tA\tx {n}\tsteps 119\t1\tap_cost 1\t\n"},
      {"counter out of range", "5500\tA\tx {n}\tstat 166\t1\tap_cost 1\t\n"},
      {"no such league", "5500\tA\tx {n}\tleague 2\t1\tap_cost 1\t\n"},
      {"unknown field", "5500\tA\tx {n}\tstat 119\t1\tluck 1\t\n"},
      {"bonus count", "5500-5502\tA、B、C\tx {n}\tstat 119\t1,2,3\tap_cost 1; ap_cost 2\t\n"},
      {"outside the blocks", "6000\tA\tx {n}\tstat 119\t1\tap_cost 1\t\n"},
      {"no threshold hole", "5500\tA\tx\tstat 119\t1\tap_cost 1\t\n"},
      {"arrow in a text", "5500\tA\tx {n}\tstat 119\t1\tap_cost 1\ta→b\n"},
      {"twice", "5500\tA\tx {n}\tstat 119\t1\tap_cost 1\t\n5500\tB\tx {n}\tstat 119\t1\tap_cost 1\t\n"},
  };
  for (const Case& c : kCases) {
    // The whole text is parsed at once, and whichever rule a row breaks first, errors must not
    // come back empty.
    const TitleTable t = parseTitleTable(head + c.row);
    EXPECT_FALSE(t.errors.empty()) << c.what;
  }
  // A line starting with # is skipped. The three ids take one bonus each in order, so the third
  // title's first bonus is 15.
  const TitleTable good = parseTitleTable(
      head + "# a comment\n5500-5502\tA、B、C\tx {n}\tleague 25\t1,2,3\tap_cost 5; ap_cost 10; ap_cost 15\t\n");
  ASSERT_TRUE(good.errors.empty()) << good.errors.front();
  ASSERT_EQ(good.titles.size(), 3u);
  EXPECT_EQ(good.titles[2].bonus.front().value, 15);
}

// With 5000 walked, both 5500 (threshold 1000) and 5501 qualify, yet one check awards only the
// lowest id. Each later award needs the log cleared first.
TEST(TitleAwards, OneACheckLowestFirstAndAnnounced) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  awardable(g);
  // statCounters[119] is the counter of the 5500 family, whose thresholds run from 1000 to 100000.
  g.my.statCounters[119] = 5000;
  ASSERT_TRUE(check_titles(g));
  EXPECT_EQ(g.my.owned[5500], 1);
  EXPECT_EQ(g.my.owned[5501], 0);
  // The announcement line names the title, and a separate line lists its bonus: maxhp_bonus 1 from
  // the 5500 row.
  EXPECT_TRUE(logContains(g, " 称号 <タンホイザーの旅> 獲得!"));
  EXPECT_TRUE(logContains(g, "　 　MaxHP 1 "));
  // An award marks itself shown, pauses the menu for five ticks and plays both sounds.
  EXPECT_EQ(g.shell.awardShown, 1);
  EXPECT_EQ(g.shell.menuPauseTicks, 5);
  EXPECT_TRUE(t.played("syougou.wav"));
  EXPECT_TRUE(t.played("syougou2.wav"));
  // Until the next build every title's text is what it gives.
  EXPECT_EQ(card(g, 5501).desc, "MaxHP 1 ");
  // The award's own line holds the next one back.
  EXPECT_FALSE(check_titles(g));
  // The check just made returned false and awarded nothing, because the announcement is still in
  // the recent log.
  EXPECT_EQ(g.my.owned[5501], 0);
  // Once the log is cleared, the same 5000 earns the next tier, 5501.
  awardable(g);
  ASSERT_TRUE(check_titles(g));
  EXPECT_EQ(g.my.owned[5501], 1);
  EXPECT_TRUE(logContains(g, " 称号 <タンホイザーの旅Lv2> 獲得!"));
  awardable(g);
  EXPECT_FALSE(check_titles(g));  // 10000 km not walked yet
  // The next unearned tier's description still starts with its condition, which shows the 10000
  // that 5502 needs.
  EXPECT_TRUE(card(g, 5502).desc.starts_with("歩行距離が10000km"));

  // A level-200 player gets the level titles one a check, Lv1 first.
  g.my.level = 200;
  // Level 200 meets every threshold of 5798 to 5817 (10 up to 200). Each pass clears the log,
  // expects exactly the next id and checks that the one above is still unowned. 5817 has no id
  // above it in the family, so that check is skipped.
  for (int32_t id = 5798; id <= 5817; ++id) {
    awardable(g);
    ASSERT_TRUE(check_titles(g)) << id;
    EXPECT_EQ(g.my.owned[size_t(id)], 1) << id;
    EXPECT_EQ(id == 5817 ? 0 : g.my.owned[size_t(id) + 1], 0) << id;
  }
  // Collectibles are never earned by a check.
  awardable(g);
  EXPECT_FALSE(check_titles(g));
  EXPECT_EQ(g.my.owned[5681], 0);
}

// Each case adds one log line carrying a tag, and the tag alone decides whether the award is held
// back. syougou blocks while syougou2 does not, and an empty tag never blocks.
TEST(TitleAwards, HeldBackByWhatTheLogShows) {
  struct Case {
    const char* tag;
    bool blocks;
  };
  static constexpr Case kCases[] = {{"yellow", true},  {"pink", true},   {"hint", true},
                                    {"pink4", true},   {"quest", true},  {"purple2", true},
                                    {"syougou", true}, {"green", false}, {"syougou2", false},
                                    {"", false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.tag);
    test::TestGame t;
    Game& g = t.g();
    build_catalog(g);
    clearLog(g);
    // 1000 walked meets 5500's first threshold, so the only thing that can stop the award is the
    // tagged line.
    g.my.statCounters[119] = 1000;
    addLog(g, "知らせ", c.tag);
    EXPECT_EQ(check_titles(g), !c.blocks);
    // For a tag that does not block, the award has already gone through, so the window test is
    // skipped.
    if (!c.blocks) continue;
    // Twenty newer lines push it out of sight: the award goes ahead.
    for (int k = 0; k < 19; ++k) addLog(g, "x");
    EXPECT_FALSE(check_titles(g));
    addLog(g, "x");
    EXPECT_TRUE(check_titles(g));
  }
}

// The collection rate follows the cards owned, wherever they were gained: no visit to the slot
// screen is needed for the check to see it.
TEST(TitleAwards, CollectionRateCountsAtTheNextCheck) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  clearLog(g);
  // With nothing owned yet, fire's rate sits below the 40 percent that 5586 needs.
  EXPECT_LT(collectionRates(g)[kElementFire], 40);
  // Owns every fire card from id 1 up to kCardCount, which brings fire's rate to 100.
  for (int32_t id = 1; id < kCardCount; ++id)
    if (card(g, id).element == kElementFire) g.my.owned[size_t(id)] = 1;
  EXPECT_EQ(collectionRates(g)[kElementFire], 100);
  // Lower ids come first: the fire cards alone raise nothing below 5586.
  ASSERT_TRUE(check_titles(g));
  // 5586 is the fire card of the first tier (5585 + 1), and a single check awards only that card.
  EXPECT_EQ(g.my.owned[5586], 1);
  EXPECT_TRUE(logContains(g, " 称号 <火の戦士> 獲得!"));
}

// Back in the town after a trip, a title earned on the way takes the tip's place.
TEST(TitleAwards, ATripsReturnAwardsInPlaceOfATip) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  clearLog(g);
  g.my.statCounters[119] = 1000;
  // The return runs the award check. An award takes the tip's place, so the log gets no Tips line.
  returnWithTip(g);
  EXPECT_EQ(g.my.owned[5500], 1);
  EXPECT_TRUE(logContains(g, " 称号 <タンホイザーの旅> 獲得!"));
  EXPECT_FALSE(logContains(g, "【Tips】"));
}

// Saves counts above one, empties owned, then loads. Title ids, counter titles and books alike
// come back as 1, while the ordinary card 1000 keeps its 4.
TEST(TitleAwards, ATitleOwnedTwiceIsMendedAtLoad) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  g.my.owned[5500] = 3;
  g.my.owned[5681] = 2;
  g.my.owned[1000] = 4;  // not a title: copies are fine
  ASSERT_TRUE(save_game(g, 0));
  // Emptying owned means every value checked afterwards comes from the loaded save.
  g.my.owned = {};
  load_game(g);
  EXPECT_EQ(g.my.owned[5500], 1);
  EXPECT_EQ(g.my.owned[5681], 1);
  EXPECT_EQ(g.my.owned[1000], 4);
  // The load's diagnostic line for it.
  auto my = std::make_unique<tmy>();
  my->owned[6596] = 2;
  const std::vector<std::string> lines = clampToSaveRanges(*my);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "field owned (titles): 1 value outside 0 … 1, clamped");
}

}  // namespace vq
