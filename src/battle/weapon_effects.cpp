// What particular weapons do after their blow. Most are a status on one side: those are rows
// of data, one per card name, read in order. Heals, TP and MP transfers, the spirit break and
// the hand discards are small code below the rows.
#include "battle/weapon_effects.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_state.h"
#include "battle/card_queries.h"
#include "battle/element_chain.h"
#include "battle/side_effects.h"
#include "battle/spirits.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

using P = StatusPair TStatusSet::*;
using C = int32_t TStatusSet::*;

// Builds a step on the attacker that raises a pair by c turns and s strength; fields not named
// keep StatusStep's defaults.
constexpr StatusStep onA(P pair, int32_t c, int32_t s, const char* sound, int32_t fx,
                         const char* line) {
  return {.on = Side::Attacker,
          .pair = pair,
          .count_by = c,
          .strength_by = s,
          .sound = sound,
          .fx = fx,
          .line = line};
}
// The same for a count-only status, which has no strength.
constexpr StatusStep onA(C count, int32_t c, const char* sound, int32_t fx, const char* line) {
  return {
      .on = Side::Attacker, .count = count, .count_by = c, .sound = sound, .fx = fx, .line = line};
}
// Steps on the target. w stays Write::Add unless a row asks for Write::Set, as some chain, cut,
// guilt, frostbite and aging rows do.
constexpr StatusStep onT(P pair, int32_t c, int32_t s, const char* sound, int32_t fx,
                         const char* line, Write w = Write::Add) {
  return {.on = Side::Target,
          .pair = pair,
          .write = w,
          .count_by = c,
          .strength_by = s,
          .sound = sound,
          .fx = fx,
          .line = line};
}
constexpr StatusStep onT(C count, int32_t c, const char* sound, int32_t fx, const char* line,
                         Write w = Write::Add) {
  return {.on = Side::Target,
          .count = count,
          .write = w,
          .count_by = c,
          .sound = sound,
          .fx = fx,
          .line = line};
}
// No status: only the row's sound, before its stun.
constexpr StatusStep soundOnly(const char* sound) {
  // Both status members stay null, so statusRows only plays the sound, and with an empty sound not
  // even that.
  return {.sound = sound};
}

// One status step of a weapon. The rows of one card stand together and apply in order; the
// chance of the first row decides for all of them.
struct StatusRow {
  // Matched by exact comparison with the card's name; one card may own several rows, as
  // アルボル・トロスの双剣 and マジカルブレット do.
  std::string_view card;
  StatusStep step;
  int32_t in = 1, of = 1;  // applies when a fresh Random(in) is below `of`; 1 in 1 draws nothing
  // When set, ComboBonus recomputes strength_by from the attacker and the card before the step is
  // applied.
  bool comboStrength = false;  // the strength is raised by the attacker's combo
  // Shown at the attacker or at the target, whichever side the step is on.
  int32_t fx2 = 0;             // a second effect at the same fighter
  bool stun = false;           // then the target is stunned
};

// Line texts shared by several rows of the table.
constexpr const char* kSpeedUp = "　{n}ﾀｰﾝの間、攻撃間隔UP 効果 {s}";
constexpr const char* kWard = "　{a}は {n}ﾀｰﾝの間<結界>化(<気絶><テレキネシス>を無効)";
constexpr const char* kCircle = "　{a}は {n}ﾀｰﾝの間<魔方陣>化(詠唱中、防御、精神、回避+20%)";
constexpr const char* kDecoy = "　{a}は分身した!(近接回避)";
constexpr const char* kStaff = "　{a}は {n}ﾀｰﾝの間、知力が {s}上昇";
constexpr const char* kShock = "　{t}を<感電>化";
constexpr const char* kBurn = "　{t}を<火傷>化";
constexpr const char* kMorePoison = "　{t}を 更に毒化";
constexpr const char* kMoreMelt = "　{t}を 更に<溶解>化";
constexpr const char* kMoreDisease = "　{t}を 更に<病気>化";
constexpr const char* kFrostbite = "　{t}を<凍傷>化";

using T = TStatusSet;
// Aggregate initialisation fills in, of, comboStrength, fx2 and stun in that order. So {"土槍", …,
// 3} means in 3 with of 1, and {"呪縛の弓矢", …, 3, 2} means in 3 with of 2. Trailing values left out
// keep their defaults: always applied, no combo, no second effect, no stun.
constexpr StatusRow kStatusRows[] = {
    // On the attacker.
    {"闇の剣", onA(&T::int_up, 2, 1, "up.wav", 0, "　{a}は 知力が更に {s}上昇")},
    {"結界の剣", onA(&T::ward, 3, "up.wav", 121, kWard)},
    {"魔方陣の剣", onA(&T::circle, 6, "up.wav", 120, kCircle)},
    {"火の剣", onA(&T::str_up, 2, 1, "up.wav", 361, "　{a}は 攻撃が更に {s}上昇")},
    {"土の剣", onA(&T::vit_up, 2, 1, "up.wav", 360, "　{a}は 防御が更に {s}上昇")},
    {"土竜の剣", onA(&T::vit_up, 4, 3, "up.wav", 360, "　{a}は 防御が更に {s}上昇")},
    {"水の剣", onA(&T::mnd_up, 2, 1, "up.wav", 0, "　{a}は 精神が更に {s}上昇")},
    {"水来の剣", onA(&T::mnd_up, 4, 3, "up.wav", 0, "　{a}は 精神が更に {s}上昇")},
    {"風の剣", onA(&T::agi_up, 2, 1, "foot.wav", 348, "　{a}は 回避が更に {s}上昇")},
    {"風来の剣", onA(&T::agi_up, 4, 3, "foot.wav", 348, "　{a}は 回避が更に {s}上昇")},
    {"再構成の剣", onA(&T::dex_up, 2, 1, "ren.wav", 359, "　{a}は 命中が更に {s}上昇")},
    {"構成破壊の剣", onA(&T::dex_up, 4, 5, "ren.wav", 359, "　{a}は 命中が更に {s}上昇")},
    {"大構成の剣", onA(&T::dex_up, 6, 10, "ren.wav", 359, "　{a}は 命中が更に {s}上昇")},
    {"葉っぱの剣", onA(&T::decoy, 1, "wind.wav", 358, kDecoy)},
    {"トロスの剣", onA(&T::speed_up, 2, 2, "", 0, kSpeedUp)},
    {"トロスの双剣", onA(&T::speed_up, 2, 2, "", 0, kSpeedUp)},
    {"二人の悲歌", onA(&T::speed_up, 2, 2, "", 0, kSpeedUp)},
    {"アルボル・トロスの双剣", onA(&T::speed_up, 1, 1, "", 174, kSpeedUp)},
    {"アルボル・トロスの双剣",
     onA(&T::quick_cast, 1, "", 0, "　{a}は {n}ﾀｰﾝの間<早口>化(ｷｬｽﾄ詠唱短縮)")},
    {"土槍", onA(&T::shield, 1, "bougyo.wav", 593, "　{a}は<盾+1>化した!"), 3},
    {"風槍", onA(&T::veil, 1, "wind.wav", 0, "　{a}は<ベール+1>化した!"), 3},
    {"闇槍", onA(&T::int_up, 3, 1, "up.wav", 0, "　{a}は<知力+1>化した!")},
    {"降雨の矢", onA(&T::regen, 5, 3, "kaifuku.wav", 321, "　{a}は<癒+3>化")},
    {"ドラゴンシールド", onA(&T::speed_up, 2, 2, "", 0, kSpeedUp), 1, 1, false, 0, true},
    {"杖", onA(&T::int_up, 10, 5, "up.wav", 0, kStaff), 1, 1, true},
    {"樫の杖", onA(&T::int_up, 10, 10, "up.wav", 0, kStaff), 1, 1, true},
    {"ジョン・Ｄの杖", onA(&T::int_up, 10, 20, "up.wav", 0, kStaff), 1, 1, true},
    {"ジョン・Ｄの杖", onA(&T::circle, 10, "up.wav", 120, kCircle)},
    {"時弾", onA(&T::speed_up, 2, 2, "", 0, kSpeedUp)},
    {"マジカルブレット", onA(&T::speed_up, 1, 4, "", 0, kSpeedUp)},
    {"マジカルブレット", onA(&T::ward, 5, "up.wav", 121, kWard)},
    {"マジカルブレット", onA(&T::circle, 5, "up.wav", 120, kCircle)},
    {"ヴァーユ", onA(&T::decoy, 1, "wind.wav", 358, kDecoy)},

    // On the target.
    {"呪縛の弓矢", onT(&T::chain, 2, "", 0, "　{t}を<鎖>化させた!!", Write::Set), 3, 2},
    {"祟縛の弓矢", onT(&T::chain, 2, "", 0, "　{t}を<鎖>化させた!!", Write::Set), 3, 2},
    {"ハインリヒの剣",
     onT(&T::cut, 10, 1, "", 0, "　ハインリヒの剣＞{t}を<切傷1>化させた!!", Write::Set)},
    {"宵闇の剣", onT(&T::guilt, 3, 3, "chain.wav", 547, "　{t}を<罪悪>化", Write::Set)},
    {"雷の剣", onT(&T::shock, 3, "denki.wav", 352, kShock), 3},
    {"雷の親指", onT(&T::shock, 3, "denki.wav", 352, kShock), 3},
    {"氷の親指", onT(&T::frostbite, 3, 3, "down.wav", 341, kFrostbite), 3},
    {"火炎の剣", onT(&T::burn, 3, "fire.wav", 93, kBurn), 3},
    {"ドラゴンブレス", onT(&T::burn, 3, "fire.wav", 93, kBurn), 3},
    {"火槍", onT(&T::burn, 3, "fire.wav", 93, kBurn), 3},
    {"水槍", onT(&T::poison, 3, 1, "awa.wav", 335, kMorePoison)},
    {"氷槍", onT(&T::frostbite, 2, 2, "down.wav", 341, kFrostbite)},
    {"カルロの金棒", onT(&T::bruise, 5, 10, "", 0, "　{t}を<打撲>化させた!!"), 1, 1, false, 0,
     true},
    {"ブラフマン", onT(&T::poison, 3, 5, "awa.wav", 335, "　{t}を <毒+5>化")},
    {"千鳥石", onT(&T::agi_down, 2, 1, "down.wav", 0, "　{t}の 回避を更に {s}ダウン")},
    {"大千鳥石", onT(&T::agi_down, 3, 3, "down.wav", 0, "　{t}の 回避を更に {s}ダウン")},
    {"大千鳥石", onT(&T::shock, 1, "denki.wav", 0, kShock)},
    {"夜叉の矢", onT(&T::dex_down, 2, 1, "down.wav", 0, "　{t}の 命中を更に {s}ダウン")},
    {"炎の矢", onT(&T::burn, 3, "fire.wav", 93, "　{t}は<火傷>を負った")},
    {"体当たり", soundOnly(""), 2, 1, false, 0, true},
    {"尻尾", soundOnly(""), 3, 1, false, 0, true},
    {"★大激突", soundOnly(""), 2, 1, false, 0, true},
    {"蛇", onT(&T::poison, 3, 1, "awa.wav", 335, kMorePoison)},
    {"スネイク", onT(&T::poison, 3, 3, "awa.wav", 335, kMorePoison)},
    {"アナコンダ", onT(&T::poison, 3, 10, "awa.wav", 335, "　{t}を 更に毒+10化")},
    {"病原牙", onT(&T::disease, 3, 1, "awa.wav", 339, kMoreDisease), 1, 1, false, 344},
    {"★必殺牙", onT(&T::disease, 4, 5, "awa.wav", 339, "　{t}を <病気>化"), 1, 1, false, 344},
    {"酸牙", onT(&T::melt, 3, 1, "awa.wav", 337, kMoreMelt)},
    {"雷電の矢", onT(&T::shock, 3, "denki.wav", 0, kShock), 4},
    {"電槍", onT(&T::shock, 3, "denki.wav", 0, kShock), 4},
    {"陰縫いの矢", onT(&T::agi_down, 4, 1, "down.wav", 0, "　{t}の 回避を {s}ダウン"), 1, 1, true},
    {"ホローポイント", onT(&T::gunshot, 5, 1, "", 0, "　{t}に<銃傷>を負わせた"), 1, 1, true},
    {"病原大牙", onT(&T::disease, 4, 5, "awa.wav", 339, kMoreDisease), 1, 1, false, 344},
    {"酸大牙", onT(&T::melt, 4, 5, "awa.wav", 337, kMoreMelt)},
    {"怒りの毒紅玉", onT(&T::poison, 4, 5, "awa.wav", 335, "　{t}を 更に毒+5化"), 1, 1, false, 0,
     true},
    {"針葉樹の矢", onT(&T::cold, 3, 1, "down.wav", 338, "　{t}を<風邪+1>化")},
    {"杉の矢", onT(&T::cold, 3, 1, "down.wav", 338, "　{t}を<風邪+1>化")},
    {"氷の矢", onT(&T::frostbite, 3, 3, "down.wav", 341, "　{t}を<凍傷+3>化")},
    {"氷弾", onT(&T::frostbite, 3, 2, "down.wav", 341, "　{t}を<凍傷+2>化")},
    {"氷の剣", onT(&T::cold, 3, 3, "down.wav", 338, "　{t}を<風邪+3>化")},
    {"雪球", onT(&T::cold, 3, 3, "down.wav", 338, "　{t}を<風邪+3>化"), 2},
    {"ショック弾", soundOnly("damage3.wav"), 2, 1, false, 0, true},
    {"ハイドロ弾", onT(&T::melt, 3, 1, "awa.wav", 337, kMoreMelt)},
    {"ラクシャーサ",
     onT(&T::frostbite, 3, 5, "down.wav", 341,
         "　{t}は<凍傷>化した! {n}ﾀｰﾝの間、ｽﾘｯﾌﾟ{s}dmg 命中・回避 -{s}", Write::Set)},
    {"暗黒剣", onT(&T::darkness, 3, 4, "dark.wav", 345, "　{t}を<暗黒{s}>化")},
    {"ﾀｲﾑｸｳｨｰﾝの矢", onT(&T::speed_down, 2, 5, "", 0, "　{n}ﾀｰﾝの間、攻撃間隔DOWN 効果 {s}")},
    {"ウラン弾", onT(&T::aging, 3, "", 0, "　{t}を<老化3>にさせた", Write::Set)},
    {"レーザー", onT(&T::shock, 3, "denki.wav", 352, kShock)},
};

// Scans the whole table, so the rows of one card apply in table order. The first matching row
// draws once, and a failed draw returns at once, skipping every later row of that card. With in 3
// and of 2, results 0 and 1 of Random(g, 3) apply and 2 skips; rows with in 1 never call Random.
void statusRows(Game& g, int32_t a, int32_t t, const titem& c, int32_t cardId) {
  bool drawn = false;
  for (const StatusRow& row : kStatusRows) {
    if (row.card != c.name) continue;
    if (!drawn) {
      drawn = true;
      if (row.in > 1 && Random(g, row.in) >= row.of) return;
    }
    // A copy, so the combo raise never writes into the constant table.
    StatusStep step = row.step;
    if (row.comboStrength) step.strength_by = ComboBonus(g, a, cardId, step.strength_by);
    // A step with a status member goes to ApplyStatusStep; otherwise only its sound plays, if it
    // is non-empty.
    if (step.pair != nullptr || step.count != nullptr) {
      ApplyStatusStep(g, a, t, step);
    } else if (step.sound[0] != 0) {
      playSound(g, step.sound);
    }
    // The second effect and the stun also run for rows that set no status, which is how 体当たり and
    // the other soundOnly rows stun.
    if (row.fx2 != 0) FloatAt(g, step.on == Side::Attacker ? a : t, row.fx2, "");
    if (row.stun) StunFighter(g, t);
  }
}

// An enemy's dragon sword raises its maximum for good; the player's lasts five turns.
void dragonSword(Game& g, int32_t a) {
  playSound(g, "up.wav");
  // For the player the raise stacks: two hits give 10 turns at strength 20, and the status tick's
  // countDown zeroes the strength once the count reaches 0.
  if (a == kPlayerRow) {
    StatusPair& up = statusesOf(g, a).maxhp_up;
    up.count = satAdd(up.count, 5);
    up.strength = satAdd(up.strength, 10);
  } else {
    tenemy& e = g.battle.fighters[size_t(a)];
    e.max_hp = satAdd(e.max_hp, 10);
  }
  // The line always names 10, the raise of one hit, even when the player's strength has stacked
  // higher.
  addLog(g, "　" + FighterName(g, a) + "は 最大HPが更に 10上昇", "aqua3");
}

constexpr int32_t fxShieldHeal = 322;
constexpr int32_t fxTpGain = 346;
constexpr int32_t fxTpLoss = 342;
constexpr int32_t fxDrain = 27;
constexpr int32_t fxSpiritBreak = 43;

// Heals of the attacker, by the card's name; false when the card heals nothing.
bool heal(Game& g, int32_t a, int32_t t, const titem& c, int32_t cardId, int32_t dealt) {
  // The card's name also serves as the source named in the heal line.
  const std::string_view n = c.name;
  const auto combo = [&](int32_t v) { return ComboBonus(g, a, cardId, v); };
  int32_t amount = 0;
  // When true, an extra heal sound plays here, before ChangeHpFrom, which also plays its own sound
  // for a positive amount.
  bool chime = true;
  if (n == "妖魔の剣") {
    // The damage just dealt is healed whole; a dealt of 0 makes ChangeHpFrom log nothing and only
    // clamp.
    amount = dealt;
    chime = false;
  } else if (n == "木の剣" || n == "林の剣" || n == "ミルテの棍") {
    amount = combo(satMul(2, c.power));
  } else if (n == "ミルテの双棍" || n == "光の剣") {
    amount = combo(c.value3);
  } else if (n == "ミルテと薔薇で。") {
    amount = combo(40);
  } else if (n == "星屑の棍" || n == "ｽﾀｰﾀﾞｽﾄの棍" || n == "☆ｽﾀｰﾀﾞﾝｽの棍") {
    amount = combo(c.power);
  } else if (n == "二人の悲歌") {
    amount = combo(satMul(3, c.power));
  } else if (n == "光槍") {
    amount = 10;
    chime = false;
  } else if (n == "古代王者の盾" || n == "利力の盾") {
    // The shields heal by the attacker's mind stat without the extra sound, stun the target, and
    // return true, so WeaponEffects stops here.
    ChangeHpFrom(g, a, stat_mnd(g, a), n);
    FloatAt(g, a, fxShieldHeal, "");
    StunFighter(g, t);
    return true;
  } else if (n == "キャンドラ") {
    amount = combo(stat_mnd(g, a));
    chime = false;
  } else if (n == "毒食らう杖") {
    TStatusSet& st = statusesOf(g, a);
    // With neither status running, true is returned without a heal, which still stops
    // WeaponEffects before the transfers. Only the counts are zeroed; a leftover strength does
    // nothing, since damage over time needs a count above 0.
    if (st.poison.count <= 0 && st.disease.count <= 0) return true;
    addLog(g, "　毒,病気を解除", "aqua");
    st.poison.count = 0;
    st.disease.count = 0;
    amount = c.value3;
    chime = false;
  } else {
    // Any other card falls through to the transfers.
    return false;
  }
  if (chime) playSound(g, "kaifuku.wav");
  ChangeHpFrom(g, a, amount, n);
  return true;
}

std::string num(int32_t n) {
  return std::to_string(n);
}

// The attacker's TP rises by n.
void tpGain(Game& g, int32_t a, int32_t n, const std::string& line) {
  // The log text comes from the caller because each caller states its own amount.
  playSound(g, "kaifuku.wav");
  AddTp(g, a, n);
  FloatAt(g, a, fxTpGain, "");
  addLog(g, line, "green2");
}

// MP (and TP) of the target pass to the attacker.
void drain(Game& g, int32_t a, int32_t t, int32_t mp, int32_t tp) {
  // The target loses first, then the attacker gains the full amounts whatever the target held: an
  // enemy with 5 MP drained by 15 falls to 0 while the attacker still gains 15.
  AddMp(g, t, -mp);
  AddTp(g, t, -tp);
  AddMp(g, a, mp);
  AddTp(g, a, tp);
}

// TP and MP taken or given, by the card's name; false when the card moves none.
bool transfer(Game& g, int32_t a, int32_t t, const titem& c, int32_t cardId, int32_t dealt) {
  const std::string_view n = c.name;
  if (n == "クリスタルの剣") {
    tpGain(g, a, 30, "　TPが 30回復");
  } else if (n == "ダイアモンドの剣") {
    tpGain(g, a, 60, "　TPが 60回復");
  } else if (n == "婀娜曼陀印の剣" || n == "刀") {
    tpGain(g, a, 100, "　TPが 100回復");
  } else if (n == "アイスソード") {
    playSound(g, "tubo.wav");
    // Only the target loses TP here; nothing goes to the attacker.
    AddTp(g, t, -30);
    FloatAt(g, a, fxTpLoss, "");
    addLog(g, "　TPを 30消失させた!!", "pink3");
  } else if (n == "凍てつく剣" || n == "ブリザードの剣") {
    // Both names share one branch, and the amount is the only difference.
    const int32_t k = n == "凍てつく剣" ? 30 : 100;
    AddTp(g, t, -k);
    AddTp(g, a, k);
    playSound(g, "tubo.wav");
    FloatAt(g, a, fxTpLoss, "");
    FloatAt(g, a, fxTpGain, "");
    addLog(g, "　TPを " + num(k) + "消失させた!!", "pink3");
    addLog(g, "　" + FighterName(g, a) + "のTPが " + num(k) + "回復", "green2");
  } else if (n == "龍の矢") {
    playSound(g, "kaifuku.wav");
    AddTp(g, a, 5);
    addLog(g, "　TP +5", "green2");
  } else if (n == "魔性の杖") {
    playSound(g, "kyuusyuu.wav");
    drain(g, a, t, 15, 0);
    FloatAt(g, a, fxDrain, "");
    addLog(g, "　MPを 15吸収", "pink4");
  } else if (n == "魑魅魍魎の剣") {
    playSound(g, "kyuusyuu.wav");
    // Twice the attacker's int stat, with a saturating multiply, taken from the target's MP and TP
    // alike.
    const int32_t k = satMul(2, stat_int(g, a));
    drain(g, a, t, k, k);
    FloatAt(g, a, fxDrain, "");
    addLog(g, "　MP、TPを " + num(k) + "ずつ吸収", "pink4");
  } else if (n == "魔石") {
    playSound(g, "kyuusyuu.wav");
    // The card's value3, raised by the attacker's combo.
    const int32_t k = ComboBonus(g, a, cardId, c.value3);
    drain(g, a, t, k, 0);
    FloatAt(g, a, fxDrain, "");
    addLog(g, "　MPを " + num(k) + "吸収", "pink4");
  } else if (n == "バキューム") {
    // The damage dealt moves as both MP and TP; unlike the other drains, the flash appears at the
    // target.
    drain(g, a, t, dealt, dealt);
    FloatAt(g, t, fxDrain, "");
    addLog(g, "　MP " + num(dealt) + "吸収", "pink4");
    addLog(g, "　TP " + num(dealt) + "吸収", "green2");
  } else {
    return false;
  }
  return true;
}

// Every living spirit beast of the target is destroyed, and losing them stuns it once.
bool spiritBreak(Game& g, int32_t a, int32_t t, const titem& c) {
  const std::string_view n = c.name;
  // Four cards also strip the target's promises and baptism, which leaves the revival functions
  // nothing to spend; 精霊の剣 and 解除の杖 only break spirits.
  const bool clearsPromises =
      n == "ファウストソード+1" || n == "ファウストソード" || n == "破魔矢" || n == "破魔石";
  if (!clearsPromises && n != "精霊の剣" && n != "解除の杖") return false;
  // 解除の杖 first clears the attacker's own debuffs, and RemoveDebuffs logs its own line for that.
  if (n == "解除の杖") RemoveDebuffs(g, a);
  FloatAt(g, t, fxSpiritBreak, "");
  bool lost = false;
  for (tseirei& s : g.battle.fighters[size_t(t)].spirits) {
    // Spirits at 0 HP or below are neither destroyed again nor counted.
    if (s.hp <= 0) continue;
    DestroySpirit(g, s);
    lost = true;
  }
  // One stun however many spirits fell, and none when no spirit fell.
  if (lost) StunForLostSpirit(g, t);
  if (clearsPromises) {
    TStatusSet& st = statusesOf(g, t);
    const std::string& who = FighterName(g, t);
    // Each status is cleared and reported only when it is set.
    if (st.promise != 0) {
      st.promise = 0;
      addLog(g, "　" + who + "の<約>が解除された", "pink3");
    }
    if (st.promise2 != 0) {
      st.promise2 = 0;
      addLog(g, "　" + who + "の<約Ⅱ>が解除された", "pink3");
    }
    if (st.baptism != 0) {
      st.baptism = 0;
      addLog(g, "　" + who + "の<洗礼>が解除された", "pink3");
    }
  }
  // The removal sound plays even when the target had no spirit and no promise.
  playSound(g, "kaijyo.wav");
  return true;
}

// An empty slot holds card id 0. With skipShooters set, bows and guns do not count.
bool abilityCard(const Game& g, int32_t place, bool skipShooters) {
  const int32_t id = g.books.battleHand.slots[size_t(place)].card;
  if (id == 0) return false;
  const titem& c = card(g, id);
  if (c.is_ability == 0) return false;
  return !skipShooters || (c.is_bow == 0 && c.is_gun == 0);
}

// Ability cards thrown out of the player's hand; false when the card throws none.
bool handDiscards(Game& g, const titem& c) {
  const std::string_view n = c.name;
  const bool all = n == "チョコ石";
  const bool blades = n == "ヒルトン剣";
  // These cards throw out the one card that LowestAbilityPlace picks; チョコ石 throws out every
  // ability card, and ヒルトン剣 every ability card that is neither a bow nor a gun.
  const bool lowest = n == "ヒルトン石" || n == "カード剣" || n == "カード弾" || n == "金翅鳥の矢";
  if (!all && !blades && !lowest) return false;
  playSound(g, "bress.wav");
  if (lowest) {
    // A negative place means no card was found, and then nothing is thrown out.
    const int32_t place = LowestAbilityPlace(g, false);
    if (place >= 0) DiscardForEffect(g, place);
    return true;
  }
  // From the last place to the first, so that the cards sliding up and the cards drawn in at
  // the end are never looked at twice.
  for (int32_t place = kHandSlots - 1; place >= 0; --place) {
    if (abilityCard(g, place, blades)) DiscardForEffect(g, place);
  }
  return true;
}

}  // namespace

// An out-of-range index on either side, or a card with no name, ends the call before anything
// happens. The status rows and ドラゴンソード apply for every card; after that, the first of heal,
// transfer and spiritBreak that knows the card ends the call, so 二人の悲歌 both raises speed and
// heals. Only the player's attacks throw cards out of the hand.
void WeaponEffects(Game& g, int32_t attacker, int32_t target, int32_t cardId, int32_t dealt) {
  if (attacker < 0 || attacker >= kFighterRows || target < 0 || target >= kFighterRows) return;
  const titem& c = card(g, cardId);
  if (c.name.empty()) return;
  statusRows(g, attacker, target, c, cardId);
  // ドラゴンソード has no row in kStatusRows because its raise differs by side.
  if (c.name == "ドラゴンソード") dragonSword(g, attacker);
  if (heal(g, attacker, target, c, cardId, dealt)) return;
  if (transfer(g, attacker, target, c, cardId, dealt)) return;
  if (spiritBreak(g, attacker, target, c)) return;
  if (attacker == kPlayerRow) handDiscards(g, c);
}

}  // namespace vq
