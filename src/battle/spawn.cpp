/*
 * Fills the enemy rows of a battle and brings each enemy up to its fighting numbers.
 * SpawnEncounter is the one path through it. For a random encounter it clears the rows, draws
 * catalog entries of the current dungeon, rolls the rare enemies and, in mode 1, the chest. The
 * Start*Battle functions instead clear the rows, set the battle-kind flags, fill the rows from a
 * scripted row and then call SpawnEncounter with −1. Every named row then goes through finishSlot,
 * which reads those flags, the run level, the depth and the clear counts, so the flags must be set
 * before it runs.
 */
#include "battle/spawn.h"

#include <algorithm>
#include <functional>
#include <string>

#include "arith.h"
#include "battle/enemy_catalog.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "dungeon/run.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

// Also bounds the rare enemies, their copies and the scripted escorts, which are dropped past the
// eighth row.
constexpr int32_t kSpawnSlots = 8;        // a battle opens with at most eight enemies
// A match found on draw 99900 or later is replaced by entry 1, and entry 1 is also used after
// 100000 misses.
constexpr int32_t kDrawLimit = 100000;    // draws of a catalog id per slot
constexpr int32_t kDrawFallback = 99900;  // from here on the slot takes entry 1
// The judges fill the rows up to the seventh, whatever the encounter drew.
constexpr int32_t kJudgmentSlots = 7;
constexpr std::string_view kJudge = "裁定者";

// There is no range check; rows from 1 upward hold enemies.
tenemy& slot(Game& g, int32_t s) { return g.battle.fighters[size_t(s)]; }

int32_t runLevel(const Game& g) { return g.run.def.difficulty; }

// The player's numbers the rare enemies are cut from.
struct PlayerNumbers {
  int32_t maxHp, str, vit, int_, mnd, dex, agi;
};

PlayerNumbers playerNumbers(const Game& g) {
  return {max_hp(g),
          stat_str(g, kPlayerRow),
          stat_vit(g, kPlayerRow),
          stat_int(g, kPlayerRow),
          stat_mnd(g, kPlayerRow),
          stat_dex(g, kPlayerRow),
          stat_agi(g, kPlayerRow)};
}

// v·t/10 through mulDiv, so tenths(40, 7) = 28.
int32_t tenths(int32_t v, int32_t t) { return mulDiv(v, t, 10); }
// random(0 … ⌊t/10·v⌋)
int32_t upTo(Game& g, int32_t v, int32_t t) { return Random(g, std::max(0, tenths(v, t)) + 1); }

// One rare enemy's chance. Base odds, two conditions that can lengthen it, the player level it
// needs, and how often it may be copied into the next free rows.
struct RareSpawn {
  std::string_view name;
  int32_t odds;        // 1 in odds
  int32_t dungeonOver; // N(odds, levelBelow): the base holds above this dungeon, else +100
  int32_t levelBelow;  // 0: a fixed chance; else +100 at this player level or less
  int32_t levelOver;   // the player's level must exceed this
  int32_t copyTries, copyOdds;
  // HP, then STR VIT INT MND DEX AGI, from the player's numbers.
  void (*numbers)(Game&, const PlayerNumbers&, tenemy&);
};

void setStats(tenemy& e, int32_t hp, int32_t s, int32_t v, int32_t i, int32_t m, int32_t d,
              int32_t a) {
  e.hp = hp;
  e.str = s, e.vit = v, e.int_ = i, e.mnd = m, e.dex = d, e.agi = a;
}

// The rare enemies in the order they are tried.
const RareSpawn kRareSpawns[] = {
    {"ｺﾞｰﾙﾃﾞﾝｽﾊﾟｲﾀﾞｰ", 200, 0, 0, 4, 0, 0,
     [](Game& g, const PlayerNumbers& p, tenemy& e) {
       setStats(e, p.maxHp / 2 + 1, p.str, tenths(p.str, 7) + upTo(g, p.str, 3), p.mnd, p.mnd,
                p.dex, tenths(p.agi, 5));
     }},
    {"ｸﾘｽﾀﾙｽﾊﾟｲﾀﾞｰ", 220, 0, 0, 4, 0, 0,
     [](Game& g, const PlayerNumbers& p, tenemy& e) {
       setStats(e, p.maxHp / 2 + 1, tenths(p.str, 12), tenths(p.str, 7) + upTo(g, p.str, 5),
                tenths(p.mnd, 12), tenths(p.mnd, 12), tenths(p.dex, 12), tenths(p.agi, 6));
     }},
    {"鋼ミミズ", 100, 0, 0, 4, 2, 5,
     [](Game& g, const PlayerNumbers& p, tenemy& e) {
       setStats(e, 3 + Random(g, 10), tenths(p.str, 5), p.str, tenths(p.mnd, 5),
                tenths(p.mnd, 5), tenths(p.dex, 5), tenths(p.agi, 7));
     }},
    {"蚊", 70, 0, 0, 4, 1, 5,
     [](Game&, const PlayerNumbers& p, tenemy& e) {
       setStats(e, p.maxHp / 10 + 1, tenths(p.str, 2), tenths(p.str, 2), tenths(p.mnd, 2),
                tenths(p.mnd, 2), tenths(p.dex, 2), tenths(p.agi, 5));
     }},
    {"蛆", 70, 0, 0, 3, 3, 3,
     [](Game&, const PlayerNumbers& p, tenemy& e) {
       setStats(e, p.maxHp / 20 + 1, tenths(p.str, 1), tenths(p.str, 1), tenths(p.mnd, 2),
                satMul(p.mnd, 2), satMul(p.dex, 2), tenths(p.agi, 1));
     }},
    {"未知の生物", 180, 3, 24, 9, 0, 0,
     [](Game&, const PlayerNumbers& p, tenemy& e) {
       setStats(e, p.maxHp / 2 + 1, p.str, tenths(p.str, 5), tenths(p.mnd, 15),
                satMul(p.int_, 2), p.dex, tenths(p.agi, 7));
     }},
    {"ダークネス", 190, 4, 24, 9, 0, 0,
     [](Game&, const PlayerNumbers& p, tenemy& e) {
       setStats(e, p.maxHp / 2 + 1, p.str, satMul(p.str, 2), tenths(p.mnd, 15),
                tenths(p.int_, 5), p.dex, tenths(p.agi, 8));
     }},
    {"バード", 150, 2, 24, 9, 0, 0,
     [](Game& g, const PlayerNumbers& p, tenemy& e) {
       const int32_t vit = tenths(p.str, 7) + upTo(g, p.str, 3);
       setStats(e, p.maxHp / 2 + 1, p.str, vit, p.mnd, tenths(p.int_, 7) + upTo(g, p.int_, 3),
                satMul(p.dex, 2), p.agi);
     }},
    {"こどく", 160, 4, 44, 6, 0, 0,
     [](Game&, const PlayerNumbers& p, tenemy& e) {
       setStats(e, p.maxHp / 3 + 1, tenths(p.str, 15), tenths(p.str, 7), tenths(p.mnd, 15),
                tenths(p.int_, 5), tenths(p.dex, 15), tenths(p.agi, 5));
     }},
    {"のどいた", 150, 3, 24, 6, 0, 0,
     [](Game&, const PlayerNumbers& p, tenemy& e) {
       setStats(e, p.maxHp / 5 + 1, tenths(p.str, 15), tenths(p.str, 6), tenths(p.mnd, 15),
                p.int_, tenths(p.dex, 15), tenths(p.agi, 4));
     }},
    {"心にできた虫歯", 140, 2, 34, 6, 0, 0,
     [](Game&, const PlayerNumbers& p, tenemy& e) {
       setStats(e, p.maxHp / 7 + 1, tenths(p.str, 15), tenths(p.str, 5), tenths(p.mnd, 15),
                tenths(p.int_, 5), tenths(p.dex, 15), tenths(p.agi, 3));
     }},
};

// With odds 180, dungeonOver 3 and levelBelow 24, dungeon 2 at player level 20 adds 100 twice,
// giving 1 in 380. In dungeon 5 at level 30 it stays 1 in 180.
int32_t rareOdds(const Game& g, const RareSpawn& r) {
  if (r.levelBelow == 0) return r.odds;
  int32_t odds = g.run.dungeon > r.dungeonOver ? r.odds : r.odds + 100;
  if (g.my.level <= r.levelBelow) odds += 100;
  return odds;
}

// Step 2.3: an entry of the current dungeon, drawn at random; entry 1 when the draws run long.
int32_t drawEncounterId(Game& g) {
  const EnemyCatalog& cat = enemyCatalog();
  // Each draw picks any catalog index. Unnamed entries and entries that do not list the current
  // dungeon are skipped.
  for (int32_t draws = 1; draws <= kDrawLimit; ++draws) {
    const int32_t id = Random(g, kEnemyCatalogSize);
    const tenemy& e = cat.entries[size_t(id)];
    if (e.name.empty()) continue;
    if (std::find(e.dungeons.begin(), e.dungeons.end(), g.run.dungeon) == e.dungeons.end())
      continue;
    return draws >= kDrawFallback ? 1 : id;
  }
  return 1;
}

// A chest that bites: slot 1 takes the chest's numbers, cut from the enemy drawn for it.
void applyMimic(Game& g) {
  // Only slot 1 changes, and an empty slot 1 leaves the drawn battle as it is.
  tenemy& e = slot(g, 1);
  if (e.name.empty()) return;
  // The copy lets the bigger chest start again from the drawn enemy rather than from the first
  // chest.
  const tenemy drawn = e;
  auto become = [&](std::string_view name, int32_t hpTimes, int32_t levelUp, int32_t strTenths,
                    std::string_view picture, int32_t special, int32_t drop) {
    e = drawn;
    e.name = std::string(name);
    e.hp = satMul(drawn.hp, hpTimes);
    e.level = satAdd(drawn.level, levelUp);
    e.str = tenths(drawn.str, strTenths);
    // The other stats scale the already raised STR once more. A drawn STR of 50 gives STR 60, then
    // VIT, INT, MND and DEX 72, and AGI 36.
    e.vit = e.int_ = e.mnd = e.dex = tenths(e.str, strTenths);
    e.agi = tenths(e.str, 6);
    e.pic_file = std::string(picture);
    e.actions[4] = special;
    e.is_ex = 1;
    e.drops[0] = drop;
  };
  g.battle.rare_enemy_seen = 1;
  become("人食い箱", 2, 2, 12, kMimicPicture, 1025, 6913);
  // Above run level 7, one time in three the bigger chest replaces the first one.
  if (runLevel(g) > 7 && Random(g, 3) == 0)
    become("ミミック", 3, 4, 16, kMimicBigPicture, 1057, 6914);
}

void fillJudges(Game& g) {
  const EnemyCatalog& cat = enemyCatalog();
  const int32_t rl = runLevel(g);
  // The start row is fixed once, after the count of named rows, so this expects the named rows to
  // be packed from row 1.
  for (int32_t s = CountNamedSlots(g) + 1; s <= kJudgmentSlots; ++s) {
    tenemy& e = slot(g, s);
    e = cat.entries[size_t(enemyIdByName(cat, kJudge))];
    // The numbers come from the run level alone. Run level 5 gives level 22, HP 66, STR 27, INT
    // 32, DEX 25 and 22 for the rest.
    e.level = satAdd(rl, 17);
    e.hp = satAdd(satMul(rl, 3), 51);
    e.str = satAdd(e.level, 5);
    e.vit = e.level;
    e.int_ = satAdd(e.level, 10);
    e.mnd = e.level;
    e.dex = satAdd(e.level, 3);
    e.agi = e.level;
  }
}

// Applies f to the six stats only; HP and MP are left to the caller.
void forStats(tenemy& e, const std::function<int32_t(int32_t)>& f) {
  for (int32_t* s : {&e.str, &e.vit, &e.int_, &e.mnd, &e.dex, &e.agi}) *s = f(*s);
}
void addToStats(tenemy& e, int32_t n) {
  forStats(e, [n](int32_t v) { return satAdd(v, n); });
}
int32_t half(int32_t v) { return v / 2; }
int32_t quarter(int32_t v) { return v / 4; }
int32_t times(int32_t v, int32_t t) { return satMul(v, t); }
// timesHalf(10, 3) = 15.
int32_t timesHalf(int32_t v, int32_t t) { return mulDiv(v, t, 2); }  // v × t/2

// Step 5 for one named slot; `hp` and `mp` are carried as the computed maxima.
void finishSlot(Game& g, int32_t s, int32_t c, int32_t r) {
  // c is the 1-based position among the named rows and r is the roll SpawnEncounter shares with
  // every row. HP and MP are worked in locals and written to both current and maximum only at step
  // 10.
  tenemy& e = slot(g, s);
  const BattleState& b = g.battle;
  const int32_t d = g.run.dungeon;
  const int32_t rl = runLevel(g);
  const bool colosseum = b.colosseum_battle != 0;
  const bool judgment = g.run.sealedReturn != 0;
  // 1. Alive, and the maxima this pass raises (the sprite's effect mark lives in the scene).
  e.alive = 1;
  int32_t hp = e.hp;
  // A colosseum warrior keeps its registered MP; any other enemy gets INT·10 + 50, so INT 12 gives
  // 170.
  int32_t mp = colosseum ? e.max_mp : satAdd(satMul(e.int_, 10), 50);
  // 2. A registered warrior's self-binding cards make it tougher.
  if (colosseum) {
    // Each card is checked on its own, so holding several stacks their raises.
    auto holds = [&](int32_t id) {
      return std::find(e.actions.begin(), e.actions.end(), id) != e.actions.end();
    };
    if (holds(2515)) hp = satAdd(hp, 4), mp = satAdd(mp, 4), addToStats(e, 2);
    if (holds(2516)) hp = satAdd(hp, 8), mp = satAdd(mp, 8), addToStats(e, 4);
    if (holds(2520)) {
      hp = satAdd(hp, hp / 10 + 8), mp = satAdd(mp, mp / 10 + 8);
      forStats(e, [](int32_t v) { return satAdd(v, v / 10 + 2); });
    }
  }
  // 3. The dungeon's level.
  struct LevelRaise {
    int32_t over, hp, stats;
  };
  static constexpr LevelRaise kLevelRaises[] = {
      {5, 1, 1},   {6, 2, 0},   {7, 3, 0},   {8, 4, 1},   {9, 10, 1},  {10, 15, 2},
      {11, 20, 3}, {12, 25, 3}, {13, 30, 4}, {14, 35, 4}, {15, 40, 5},
  };
  // At run level 9 the rows for 5 through 8 apply: HP gains 1+2+3+4 = 10 and each stat gains 2.
  for (const LevelRaise& lr : kLevelRaises) {
    if (rl <= lr.over) continue;
    hp = satAdd(hp, lr.hp);
    addToStats(e, lr.stats);
  }
  // 4. Bosses grow with the clears of their dungeon.
  const int32_t clears = d >= 1 && d < kDungeonSlots ? g.my.clearCount[size_t(d)] : 0;
  auto tenthPlusOne = [&] {
    hp = satAdd(hp, hp / 10 + 1), mp = satAdd(mp, mp / 10 + 1);
    forStats(e, [](int32_t v) { return satAdd(v, v / 10 + 1); });
  };
  const bool bossOrEx = b.boss_battle == 1 || b.ex_battle == 1;
  // The first two tiers apply to every dungeon boss and to EX battles past dungeon 2. The later
  // tiers need dungeon 2 or 3 and above.
  const bool early = b.boss_battle == 1 || (b.ex_battle == 1 && d > 2);
  if (clears > 4 && early) tenthPlusOne();
  if (clears > 9 && early) tenthPlusOne();
  if (clears > 14 && bossOrEx && d > 1) tenthPlusOne();
  if (clears > 19 && bossOrEx && d > 2) tenthPlusOne();
  // 5. Scripted battles beyond the first dungeons.
  if (d > 3) {
    if ((b.boss_battle != 0 || b.ex_battle != 0 || b.orb_battle != 0) && rl > 9)
      e.str = timesHalf(e.str, 3), e.int_ = timesHalf(e.int_, 3), e.dex = timesHalf(e.dex, 3);
    if (b.boss_battle == 1) e.str = timesHalf(e.str, 3), e.int_ = timesHalf(e.int_, 3);
    // At gate state 11 the first raise and those over 7 and 10 apply, so HP, STR and INT grow ×8
    // and DEX ×4.
    if (b.boss_battle == 2) {
      const int32_t gate = g.my.gate_state[size_t(d)];
      if (gate > 4) hp = times(hp, 2), e.str = times(e.str, 2), e.int_ = times(e.int_, 2);
      for (int32_t over : {7, 10, 13})
        if (gate > over)
          hp = times(hp, 2), e.str = times(e.str, 2), e.int_ = times(e.int_, 2),
          e.dex = times(e.dex, 2);
    }
    if (b.ex_battle == 1)
      hp = timesHalf(hp, 3), e.str = timesHalf(e.str, 3), e.int_ = timesHalf(e.int_, 3);
    if (b.orb_battle != 0) hp = times(hp, 2), e.str = times(e.str, 3), e.int_ = times(e.int_, 3);
  }
  // 6–8. The depth stages, each on top of the ones before.
  const int32_t stage = g.run.depth;
  const bool dungeonBoss = b.boss_battle == 1;
  if (stage >= 1) {
    if (stage == 1 && e.is_ex == 0) e.name += "Ａ";
    e.level = satAdd(e.level, 3);
    // HP doubles and gains a tenth of the player's maximum HP.
    hp = satAdd(max_hp(g) / 10, times(hp, 2));
    e.str = satAdd(times(e.str, 2), 1);
    e.vit = satAdd(e.vit, half(e.vit) + 1);
    e.int_ = satAdd(times(e.int_, 2), 1);
    e.mnd = satAdd(e.mnd, quarter(e.mnd) + 1);
    e.dex = satAdd(times(e.dex, 2), 3);
    e.agi = satAdd(e.agi, half(e.agi));
  }
  for (int32_t deeper = 2; deeper <= 3; ++deeper) {
    if (stage < deeper) break;
    if (stage == deeper && e.is_ex == 0) e.name += deeper == 2 ? "Ｈ" : "Ｃ";
    if (dungeonBoss) {
      hp = satAdd(hp, half(hp));
      e.str = satAdd(e.str, half(e.str));
      e.int_ = satAdd(e.int_, half(e.int_));
      e.dex = times(e.dex, 2);
      e.vit = satAdd(e.vit, quarter(e.vit) + 1);
      e.mnd = satAdd(e.mnd, quarter(e.mnd) + 1);
      if (deeper == 2) e.agi = satAdd(e.agi, quarter(e.agi) + 1);
    }
    e.level = satAdd(e.level, 5);
    hp = satAdd(hp, hp / 3);
    e.str = satAdd(e.str, half(e.str) + 5);
    e.vit = satAdd(e.vit, quarter(e.vit) + 1);
    e.int_ = satAdd(e.int_, half(e.int_) + 5);
    e.mnd = satAdd(e.mnd, quarter(e.mnd) + 1);
    e.dex = satAdd(e.dex, half(e.dex));
    if (deeper == 2) e.agi = satAdd(e.agi, quarter(e.agi));
  }
  // 9. The judges' company is raised to their level.
  if (judgment && e.name != kJudge) {
    e.level = satAdd(rl, 17);
    hp = satAdd(hp, times(e.level, 2));
    addToStats(e, e.level);
  }
  // 10. Full HP and MP at the raised maxima.
  e.hp = e.max_hp = std::max(1, hp);
  e.mp = e.max_mp = std::max(0, mp);
  e.tp = 10 + Random(g, 90);
  // 11. Staggered meters.
  const int32_t named = std::max(1, CountNamedSlots(g));
  const int32_t t = (CountLivingSlots(g) / 2 + 1) * 10;
  // With 3 named and 3 living rows, t = 20 and t/named = 6, so the second row with r = 4 gets 2·6
  // − 4 = 8.
  e.turn_meter = c * (t / named) - r;
  // 12. Home spread evenly between x = 300 and 800; the sprite walks in from one side.
  e.home_x = c * (500 / (named + 1)) + 300;
  e.home_y = 160;
  const Bitmap& pic = cachedPicture(g, e.pic_file);
  e.pic_height = pic.h;
  // The sprite starts just past the right edge (800 plus its width) or just off the left edge.
  e.x = Random(g, 2) == 0 ? pic.w + 800 : -pic.w;
  e.y = Random(g, 300);
}

// Step 8: guns and bows of the Battle Book, the holster and the sling, then seven cards.
void dealOpeningHand(Game& g) {
  // Runs once per run; later battles keep the hand as it stands.
  if (g.run.openingHandDealt) return;
  // Guns, then bows, are drawn only while the hand holds six cards or fewer.
  if (hand_count(g, kBookBattle) <= 6) {
    for (int32_t titem::*weapon : {&titem::is_gun, &titem::is_bow}) {
      const TBook& book = g.books.battleBook;
      std::vector<std::string> names;
      for (int32_t i = 0; i < book.count; ++i) {
        const titem& c = card(g, book.cards[size_t(i)]);
        if (c.*weapon > 0) names.push_back(c.name);
      }
      for (const std::string& n : names) draw_named(g, kBookBattle, n);
    }
  }
  // A tool is drawn only when it is known, owned and in the Battle Book.
  for (std::string_view tool : {"ホルスター", "パチンコ"}) {
    const int32_t id = card_id_of(g, tool);
    const TBook& book = g.books.battleBook;
    const bool inBook =
        std::find(book.cards.begin(), book.cards.begin() + book.count, id) != book.cards.begin() + book.count;
    if (id > 0 && g.my.owned[size_t(id)] > 0 && inBook) draw_named(g, kBookBattle, tool);
  }
  // Tops the hand up to seven cards, if it is short.
  const int32_t missing = 7 - hand_count(g, kBookBattle);
  if (missing > 0) draw_to_eight(g, kBookBattle, missing);
  g.run.openingHandDealt = 1;
}

// Slot 1 from a row of a scripted battle, its escorts after it.
void fillFromRow(Game& g, SpecialKind kind, const SpecialRow& row) {
  const EnemyCatalog& cat = enemyCatalog();
  tenemy& boss = slot(g, 1);
  // A gate boss is built from the row's level alone. Level 20 gives HP 1200, STR and INT 60, and
  // 20 for the rest.
  if (kind == SpecialKind::Gate) {
    const int32_t l = row.adjust.level;
    boss = tenemy{};
    boss.level = l;
    boss.hp = satMul(l, 60);
    boss.str = boss.int_ = satMul(l, 3);
    boss.vit = boss.mnd = boss.dex = boss.agi = l;
    boss.actions = row.actions;
  } else {
    boss = cat.entries[size_t(enemyIdByName(cat, row.base))];
    applyAdjust(boss, row.adjust);
    boss.drops = row.drops;
    boss.drops_another = row.another;
    boss.drop_holic = row.holic;
    boss.drop_chaos = row.chaos;
  }
  boss.name = row.name;
  if (!row.picture.empty()) boss.pic_file = row.picture;
  applyNatures(boss, row.natures);
  // Ex maps to 2, Extreme to 3, and Boss and Gate to 1.
  boss.boss_kind = kind == SpecialKind::Ex ? 2 : kind == SpecialKind::Extreme ? 3 : 1;
  int32_t s = 2;
  for (const EscortGroup& group : row.escorts) {
    // Escorts take rows from 2 upward in group order.
    for (int32_t k = 0; k < group.count && s <= kSpawnSlots; ++k, ++s) {
      tenemy& e = slot(g, s);
      e = cat.entries[size_t(enemyIdByName(cat, group.base))];
      if (kind == SpecialKind::Gate) {
        e.level = satAdd(e.level, 1);
        // Gate escorts get level +1, HP ×20 and doubled stats before their group's adjustment.
        e.hp = satMul(e.hp, 20);
        forStats(e, [](int32_t v) { return satMul(v, 2); });
      }
      applyAdjust(e, group.adjust);
    }
  }
}

struct SpecialStart {
  SpecialKind kind;
  std::string_view banner;
  bool dragon;  // "dragon.wav" before "boss.wav"
};

bool startSpecial(Game& g, const SpecialStart& how, int32_t d) {
  const SpecialRow& row = specialRow(how.kind, d);
  // Returns before anything is shown or cleared, leaving the battle untouched.
  if (d == 0 || row.name.empty()) return false;
  showEventPicture(g, "not", kEventSquare);
  ClearEnemySlots(g);
  BattleState& b = g.battle;
  // finishSlot reads these flags later, so they are set before SpawnEncounter. Extreme stores the
  // dungeon number itself.
  switch (how.kind) {
    case SpecialKind::Boss: b.boss_battle = 1; break;
    case SpecialKind::Ex: b.ex_battle = 1; break;
    case SpecialKind::Extreme: b.orb_battle = d; break;
    case SpecialKind::Gate: b.boss_battle = 2; break;
  }
  fillFromRow(g, how.kind, row);
  addLog(g, how.banner, "blue");
  // −1 keeps the rows that fillFromRow filled and runs only the finishing steps.
  SpawnEncounter(g, -1);
  if (how.dragon) playSound(g, "dragon.wav");
  playSound(g, "boss.wav");
  return true;
}

}  // namespace

void ClearEnemySlots(Game& g) {
  // Row 0 is left untouched.
  for (int32_t s = 1; s < kFighterRows; ++s) g.battle.fighters[size_t(s)] = tenemy{};
}

int32_t CountNamedSlots(const Game& g) {
  int32_t n = 0;
  for (int32_t s = 1; s < kFighterRows; ++s) n += !g.battle.fighters[size_t(s)].name.empty();
  return n;
}

int32_t CountLivingSlots(const Game& g) {
  int32_t n = 0;
  for (int32_t s = 1; s < kFighterRows; ++s) n += g.battle.fighters[size_t(s)].alive > 0;
  return n;
}

void SpawnRareEnemies(Game& g) {
  const EnemyCatalog& cat = enemyCatalog();
  const PlayerNumbers p = playerNumbers(g);
  for (const RareSpawn& r : kRareSpawns) {
    // The row count is checked again for each entry, so earlier rare enemies and their copies use
    // up rows.
    if (CountNamedSlots(g) >= kSpawnSlots || g.my.level <= r.levelOver) continue;
    if (Random(g, rareOdds(g, r)) != 0) continue;
    const int32_t at = CountNamedSlots(g) + 1;
    tenemy& e = slot(g, at);
    e = cat.entries[size_t(enemyIdByName(cat, r.name))];
    g.battle.rare_enemy_seen = 1;
    // The level is the player's level divided by 10, for example 37 → 3, before the entry's
    // formula sets the numbers.
    e.level = g.my.level / 10;
    r.numbers(g, p, e);
    for (int32_t t = 0; t < r.copyTries; ++t) {
      const int32_t next = CountNamedSlots(g) + 1;
      // With 2 tries at odds 5 there are two separate 1-in-5 chances, and each one copies the rare
      // enemy into the next free row.
      if (next <= kSpawnSlots && Random(g, r.copyOdds) == 0) slot(g, next) = slot(g, at);
    }
  }
}

int32_t PickRandomLivingEnemy(Game& g) {
  std::array<int32_t, kFighterRows> living{};
  int32_t n = 0;
  for (int32_t s = 1; s < kFighterRows; ++s) {
    const tenemy& e = g.battle.fighters[size_t(s)];
    // A row must be both alive and named.
    if (e.alive > 0 && !e.name.empty()) living[size_t(n++)] = s;
  }
  return n == 0 ? 0 : living[size_t(Random(g, n))];
}

void SpawnEncounter(Game& g, int32_t mode) {
  BattleState& b = g.battle;
  // 1. A fresh battle: its tallies at zero, the plain battle view, the player's phantom gone.
  b.player.turn_counter = 0;
  b.battle_exp = 0;
  b.colosseum_a1 = 0;
  b.colosseum_a2 = 0;
  clearScreenCommands(g);  // the plain battle view: no menu until the player's turn
  // One roll shared by every enemy's turn meter and the player's meter.
  const int32_t r = Random(g, 10);
  b.fighters[size_t(kPlayerRow)].st.phantom = 0;

  const int32_t d = g.run.dungeon;
  if (mode >= 0) {
    ClearEnemySlots(g);
    // At run level 6 and depth 2 the cap is 3 + 1 = 4, so the encounter meets 1 to 4 enemies.
    int32_t n = (runLevel(g) + 1) / 2;
    if (g.run.depth >= 2) ++n;
    if (g.run.depth == 3) ++n;
    n = std::clamp(n, 1, 7);  // a run level of 0 still meets one enemy
    n = 1 + Random(g, n);
    for (int32_t s = 1; s <= n; ++s) slot(g, s) = enemyDef(drawEncounterId(g));
    SpawnRareEnemies(g);
    if (mode == 1) applyMimic(g);
  }
  // 3. A carried atma treasure calls the judges.
  if (g.run.sealedReturn && CountNamedSlots(g) < kJudgmentSlots) fillJudges(g);
  // 4. A gate beaten often enough brings one more escort.
  if (b.boss_battle == 2 && d >= 1 && d < kDungeonSlots && g.my.gate_state[size_t(d)] > 13) {
    const int32_t named = CountNamedSlots(g);
    // Copies the last named row, only when between 1 and 6 rows are named.
    if (named >= 1 && named < 7) slot(g, named + 1) = slot(g, named);
  }
  // 5. The finishing pass, slot by slot.
  int32_t c = 0;
  // c counts named rows only, so empty rows do not shift the positions.
  for (int32_t s = 1; s < kFighterRows; ++s) {
    if (slot(g, s).name.empty()) continue;
    finishSlot(g, s, ++c, r);
  }
  // 6–7. The enemies appear and the clocks start.
  playSound(g, "enemy.wav");
  b.player.turn_counter = 0;
  addLog(g, "敵が" + std::to_string(CountNamedSlots(g)) + "体現れた!!");
  // The player starts at r·10, against the enemies' meters, which are lowered by r.
  b.player.turn_meter = r * 10;
  b.enemy_loop_on = 1;
  b.battle_on = 1;
  // 8.
  dealOpeningHand(g);
}

bool StartBossBattle(Game& g, int32_t d) {
  if (!startSpecial(g, {SpecialKind::Boss, "＜＜ BOSS BATTLE!! ＞＞", false}, d)) return false;
  const int32_t stage = g.run.depth;
  // Stage 0, stage 1 and deeper stages each get their own track.
  playMusic(g, stage == 0 ? "聖戦-6.mp3" : stage == 1 ? "震える戦い-6.mp3" : "混沌の威風対決-6.mp3");
  return true;
}

bool StartExBattle(Game& g, int32_t d) {
  if (!startSpecial(g, {SpecialKind::Ex, "＜＜ EX Enemy BATTLE!! ＞＞", true}, d)) return false;
  playMusic(g, "未知-6.mp3");
  return true;
}

bool StartExtremeBattle(Game& g, int32_t d) {
  if (!startSpecial(g, {SpecialKind::Extreme, "＜＜ EXTREAM BATTLE!! ＞＞", true}, d)) return false;
  playMusic(g, "震える戦い-6.mp3");
  return true;
}

bool StartGateBattle(Game& g, int32_t d) {
  if (!startSpecial(g, {SpecialKind::Gate, "＜＜ BOSS BATTLE!! ＞＞", true}, d)) return false;
  playMusic(g, "苦戦-6.mp3");
  return true;
}

}  // namespace vq
