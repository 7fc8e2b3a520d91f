// What the keys open and the decoders read: chests, iron chests, treasure and atma chests,
// ciphers; and what a felled tree or dug strata give.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/battle_entry.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/gains.h"
#include "character/progress.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "character/trip_vitals.h"
#include "character/wallet.h"
#include "dungeon/d_card_effects.h"
#include "dungeon/gates.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq::dcard {

namespace {

// Added to the run's own copy of the dungeon definition and mirrored into the play book in
// openTreasureChest. Each atma chest opened adds it again.
constexpr int32_t kAtmaDifficulty = 15;  // an atma treasure carried makes the dungeon this much harder
// dropFor samples this many random card ids before it gives up and uses its five fallback ids.
constexpr int32_t kDropTries = 10000;
// Screen position of the "+n" float shown when a decoded cipher restores TP.
constexpr int32_t kTpFloatX = 620, kTpFloatY = 300;

// The current run's dungeon definition. Every prize, chest and cipher id used in this file is read
// from it.
const tdanjon& def(const Game& g) { return g.run.def; }

// Gains a prize with the rare cue; false when the prize is not set.
bool gainPrize(Game& g, int32_t id) {
  // An id of zero or below marks an unset prize slot. Nothing plays and nothing is gained, and the
  // false result lets callers log their own "nothing" line.
  if (id <= 0) return false;
  playSound(g, "rare.wav");
  gain_one(g, id);
  return true;
}

// "トレジャーハンター" held: one of the prizes besides.
void treasureHunterBonus(Game& g) {
  if (!held(g, "トレジャーハンター")) return;
  static constexpr int32_t kOrder[] = {2, 3, 4, 5, 0, 1};  // prizes 3, 4, 5, 6, 1, 2
  // An unset slot picked here gives nothing, silently. For example, a roll of 4 reads kOrder[4] =
  // 0, which is prizes[0].
  gainPrize(g, def(g).prizes[size_t(kOrder[Random(g, 6)])]);
}

void chestBullionOrOrb(Game& g) {
  const int32_t d = g.run.dungeon;
  // y is the roll's range: 1 with "ファントムシューズ" held, 2 without. Any roll other than 0 sends the
  // chest to money.
  const int32_t y = held(g, "ファントムシューズ") ? 1 : 2;
  // Dungeon ids outside 1…kDungeonSlots−1 count as zero clears, which also keeps the index inside
  // ex_count.
  const int32_t ex = d > 0 && d < kDungeonSlots ? g.my.ex_count[size_t(d)] : 0;
  // The orb needs at least three clears of this dungeon and a roll of 0. Otherwise the chest pays
  // money.
  if (ex < 3 || Random(g, y) != 0) {
    // For example, at difficulty 4 this pays Random(g, 3) + 25.
    gain_money(g, Random(g, 3) + 5 * difficulty(g) + 5);
    treasureHunterBonus(g);
    return;
  }
  // The orb branch gives no "トレジャーハンター" bonus.
  addLog(g, "EVENT ITEM【" + def(g).name + "の戦いの宝珠】を入手した!!", "rainbow");
  playSound(g, "new.wav");
  playSound(g, "item_Get.wav");
  gainOrb(g, d);
}

void chestGateKeyOrFood(Game& g) {
  // gateOf gives null for a dungeon without a fixed gate. In that case the key step is skipped.
  const FixedGate* gate = gateOf(g.run.dungeon);
  // The key is given only while its gate is closed and no copy is owned, so at most one key is
  // owned at a time. The key takes the place of the food.
  if (gate && flag(g, gate->openFlag) == 0 && g.my.owned[size_t(gate->keyCard)] == 0) {
    gain_one(g, gate->keyCard);
    return;
  }
  // Water comes only with injury of 50 or more, a roll of 0 and at most two waters owned. Every
  // other case eats emergency food.
  if (g.my.injury < 50 || Random(g, 2) != 0 || immortalWaterOwned(g) > 2) {
    addLog(g, "　非常食が入っていたのですぐに食べた1", "pink5");
    eat(g, Random(g, 5) + 8);
    treasureHunterBonus(g);
  } else {
    gain_one(g, kCardImmortalWater);
  }
}

// The member pointer picks which card field, tree_drop or strata_drop, must equal the current
// dungeon id. Cards with an empty name are empty catalogue slots and are skipped.
int32_t dropFor(Game& g, int32_t titem::*field, const int32_t (&fallback)[5]) {
  for (int32_t i = 0; i < kDropTries; ++i) {
    const int32_t id = Random(g, kCardCount);
    const titem& c = card(g, id);
    if (!c.name.empty() && c.*field == g.run.dungeon) return id;
  }
  return fallback[Random(g, 5)];
}

// True when the hand was refilled and must be shown again.
bool decodingReward(Game& g, int32_t roll) {
  // The amounts in every branch scale with this difficulty.
  const int32_t diff = difficulty(g);
  const std::string& player = g.my.name;
  switch (roll) {
    case 0:
      // With seven or more D-cards, the cipher tries cipher_b once, and only while no copy is
      // owned. With fewer, it refills the hand instead.
      if (dHandCount(g) > 6) {
        const int32_t b = def(g).cipher_b;
        if (!(b > 0 && g.my.owned[size_t(b)] == 0 && gainPrize(g, b))) addLog(g, "　何も起こらなかった");
      } else {
        // For example, with 4 cards in hand it draws 3. The true result makes the caller show the
        // hand again.
        const int32_t n = 7 - dHandCount(g);
        for (int32_t i = 0; i < n; ++i) drawOne(g);
        addLog(g, "　不思議な力によって手札が補充");
        return true;
      }
      return false;
    case 1: {
      switch (Random(g, 4)) {
        case 0: gainMpSaying(g, diff + 1, "　MPが" + std::to_string(diff + 1) + "回復", "aqua2"); break;
        case 1: {
          const int32_t n = Random(g, 15) + 5;
          gainTpSaying(g, n, "　TPが" + std::to_string(n) + "回復", "");
          addEffect(g, kTpFloatX, kTpFloatY, fxHpChange, "+" + std::to_string(n));
          break;
        }
        // For example, difficulty 3 heals 8.
        case 2: heal(g, 2 * diff + 2); break;
        default: eat(g, Random(g, 15) + 5); break;
      }
      // Whichever of the four restores ran, injury of 90 or more with fewer than two waters owned
      // adds a water.
      if (g.my.injury > 89 && immortalWaterOwned(g) < 2) gain_one(g, kCardImmortalWater);
      return false;
    }
    case 2:
      // Unlike cipher_b and cipher_c, cipher_a is given even when a copy is already owned.
      if (!gainPrize(g, def(g).cipher_a)) addLog(g, "　....何も起こらなかった....");
      return false;
    case 3:
      switch (Random(g, 3)) {
        case 0: gain_money(g, 2 * diff + 2); break;
        case 1: {
          // The amount takeBullion returns is what gets logged and cashed in, at one yen per gram.
          const int32_t n = takeBullion(g, Random(g, diff + 1) + 5);
          playSound(g, "coin_many_in.wav");
          addLog(g, "不思議な力によって金塊 " + std::to_string(n) + "gが " + std::to_string(n) + "円に換金された",
                 "yellow2");
          cashIn(g, n);
          break;
        }
        default: {
          const int32_t c = def(g).cipher_c;
          if (!(c > 0 && g.my.owned[size_t(c)] == 0 && gainPrize(g, c))) addLog(g, "　....何も起こらなかった....");
        }
      }
      return false;
    default: {
      // Strength comes from Random(g, diff + 1) + 1 and turns from Random(g, 5) + 10. Both are
      // shared by the seven stat buffs.
      const int32_t a = Random(g, diff + 1) + 1;
      const int32_t t = Random(g, 5) + 10;
      TStatusSet& st = statusesOf(g, kPlayerRow);
      struct Buff {
        const char* stat;
        StatusPair TStatusSet::*pair;
        const char* sound;
      };
      // There are seven entries, and 攻撃 (str_up) appears twice, so rolls 4 and 6 both raise
      // attack.
      static constexpr Buff kBuffs[] = {
          {"回避", &TStatusSet::agi_up, "foot.wav"}, {"命中", &TStatusSet::dex_up, "ren.wav"},
          {"防御", &TStatusSet::vit_up, "up.wav"},   {"精神", &TStatusSet::mnd_up, "up.wav"},
          {"攻撃", &TStatusSet::str_up, "up.wav"},   {"知力", &TStatusSet::int_up, "up.wav"},
          {"攻撃", &TStatusSet::str_up, "up.wav"},
      };
      // Rolls 0–6 index the table, roll 7 gives HP regeneration, and higher rolls give MP
      // regeneration.
      const int32_t k = Random(g, 9);
      if (k < 7) {
        const Buff& b = kBuffs[size_t(k)];
        // The pair is overwritten, not added to: a running buff of the same stat is replaced.
        st.*b.pair = {t, a};
        addLog(g, "　" + player + "は " + std::to_string(t) + "ﾀｰﾝの間、" + b.stat + "が " + std::to_string(a) + "上昇",
               "aqua3");
        playSound(g, b.sound);
      } else if (k == 7) {
        // Strength scales with diff / 3. For example, difficulty 9 gives Random(g, 4) + 1.
        const int32_t turns = Random(g, 5) + 10, s = Random(g, diff / 3 + 1) + 1;
        st.regen = {turns, s};
        addLog(g, "　" + player + "は " + std::to_string(turns) + "ターンの間 " + std::to_string(s) + "ずつ回復",
               "aqua3");
      } else {
        // Strength scales with diff / 5, so below difficulty 5 the range is Random(g, 1) + 1.
        const int32_t turns = Random(g, 5) + 10, s = Random(g, diff / 5 + 1) + 1;
        st.mp_regen = {turns, s};
        addLog(g, "　" + player + "は " + std::to_string(turns) + "ターンの間 MPが " + std::to_string(s) + "ずつ回復",
               "pink4");
      }
      return false;
    }
  }
}

}  // namespace

// The event is cleared before the roll, so the chest is used up even when a mimic fight starts.
// The card's power heals before the roll, and value2 moves after.
void openChest(Game& g, const titem& c) {
  playSound(g, "keyopen.wav");
  addLog(g, "宝箱を開けた!", "yellow");
  g.run.event = 0;
  showPicture(g, "trager2.bmp");
  if (c.power > 0) heal(g, c.power);
  const tdanjon& d = def(g);
  switch (Random(g, 5)) {
    case 0:
      if (Random(g, 2) == 0) {
        // Rolls 0 and 1 give prizes[0], and roll 2 gives prizes[1].
        gainPrize(g, Random(g, 3) < 2 ? d.prizes[0] : d.prizes[1]);
      } else {
        // The chest picture is cleared before the mimic battle starts.
        clearPicture(g);
        playSound(g, "mimic.wav");
        addLog(g, "....!?", "gray");
        startDungeonBattle(g, DungeonBattle::Mimic);
      }
      break;
    case 1: chestBullionOrOrb(g); break;
    case 2: {
      const int32_t r = Random(g, 4);
      // r = 0 or 1 gives prizes[2], r = 2 gives prizes[3], and r = 3 gives prizes[4].
      const int32_t prize = r < 2 ? d.prizes[2] : r == 2 ? d.prizes[3] : d.prizes[4];
      if (!gainPrize(g, prize)) addLog(g, "　....何も入っていなかった....");
      break;
    }
    case 3:
      switch (Random(g, 3)) {
        case 0: gainPrize(g, d.prizes[5]); break;
        case 1: gain_one(g, d.clear_prize); break;
        default:
          // This uses the same pattern as the food branch, with an injury threshold of 70.
          if (g.my.injury < 70 || Random(g, 2) != 0 || immortalWaterOwned(g) > 2) {
            addLog(g, "　丸薬が入っていたのですぐに服用した", "aqua2");
            // For example, a max HP of 300 heals 16.
            heal(g, max_hp(g) / 20 + 1);
          } else {
            gain_one(g, kCardImmortalWater);
          }
      }
      break;
    default: chestGateKeyOrFood(g); break;
  }
  // The move also happens after a mimic battle has been started.
  if (c.value2 >= 1) move(g, c.value2);
}

void openIronChest(Game& g) {
  playSound(g, "keyopen.wav");
  addLog(g, "鉄の宝箱を開けた!");
  g.run.event = 0;
  showPicture(g, "trager8.bmp");
  const tdanjon& d = def(g);
  switch (Random(g, 5)) {
    case 0: gainPrize(g, d.iron_chest); break;
    case 1:
      switch (Random(g, 3)) {
        case 0: gain_money(g, Random(g, 3) + 5 * difficulty(g) + 5); break;
        case 1: gain_one(g, d.prizes[0]); break;
        default: gain_one(g, d.prizes[1]); break;
      }
      break;
    // For example, a max HP of 250 loses 26.
    case 2: ChangeHpFrom(g, kPlayerRow, -(max_hp(g) / 10 + 1), "罠だ！！"); break;
    case 3:
      addLog(g, "　薬草が入っていた");
      heal(g, max_hp(g) / 10 + 1);
      break;
    default:
      addLog(g, "　非常食が入っていた");
      eat(g, Random(g, 5) + 10);
      // Water is given here only when none is owned.
      if (g.my.injury > 89 && immortalWaterOwned(g) == 0) gain_one(g, kCardImmortalWater);
  }
  crossQuestCount(g, 9, 6);
}

void openTreasureChest(Game& g) {
  TDungeonRun& r = g.run;
  playSound(g, "keyopen.wav");
  playSound(g, "rare.wav");
  if (!r.atmaChest) {
    addLog(g, "秘宝の宝箱を開けた!", "yellow");
    showPicture(g, "trager4.bmp");
    // The clear is counted per dungeon before the treasure card is given.
    countTreasureChest(g, r.dungeon);
    gain_one(g, r.def.treasure);
    addCounter(g, kCounterTreasures);
  } else {
    // Reset so that the next treasure key opens an ordinary chest.
    r.atmaChest = 0;
    addLog(g, "アートマ宝の宝箱を開けた!");
    showPicture(g, "trager10.bmp");
    playSound(g, "ankoku.wav");
    addLog(g, "....!?　何か周囲の様子がおかしい....", "red");
    // The atma card is kept as the run's temporary card, not gained into the books.
    r.temporaryCard = r.def.atma;
    addLog(g, "アートマ宝の【" + card(g, r.def.atma).name + "】のカードを入手したが....", "yellow");
    addLog(g, "....冒険者としての勘が囁いている....どうやら、無事帰還できなければ、このカードは消滅する....!!",
           "yellow");
    // The judgment that follows the carrier: no way back but the end, and stats ÷ 10.
    r.sealedReturn = 1;
    g.books.play.sealed = 1;
    // The run's copy of the definition is raised, and the play book takes the same value.
    r.def.difficulty += kAtmaDifficulty;
    g.books.play.difficulty = r.def.difficulty;
  }
  // Both branches leave the event cleared.
  r.event = 0;
}

bool decodeCipher(Game& g, const titem& c) {
  playSound(g, "gaku.wav");
  g.run.event = 0;
  clearPicture(g);
  // A roll of 0 fails. A failure returns before the "直感" move.
  if (Random(g, 3) == 0) {
    addLog(g, "暗号の解読に失敗....！");
    playSound(g, "hazure.wav");
    return false;
  }
  playSound(g, "gaku2.wav");
  addLog(g, "暗号の解読に成功！", "aqua2");
  bool refresh = false;
  if (Random(g, 3) == 0) {
    addLog(g, "　近道が書かれてあった！");
    const int32_t n = Random(g, 5) + 2;
    // satAdd keeps the walked distance from overflowing.
    g.my.km_walked = satAdd(g.my.km_walked, n);
    addLog(g, "　" + std::to_string(n) + "km進んだ！", "aqua2");
    playSound(g, "walk2.wav");
  } else {
    // Only the refill in decodingReward's roll 0 asks for the hand to be shown again.
    refresh = decodingReward(g, Random(g, 5));
  }
  // "直感" also moves by its power, but only on a success.
  if (c.name == "直感") move(g, c.power);
  return refresh;
}

int32_t treeDrop(Game& g) {
  // The repeated last id takes two of the five fallback picks.
  static constexpr int32_t kFallback[5] = {1009, 1500, 1600, 6909, 6909};
  return dropFor(g, &titem::tree_drop, kFallback);
}

int32_t strataDrop(Game& g) {
  static constexpr int32_t kFallback[5] = {1510, 1004, 1750, 6908, 6908};
  return dropFor(g, &titem::strata_drop, kFallback);
}

}  // namespace vq::dcard
