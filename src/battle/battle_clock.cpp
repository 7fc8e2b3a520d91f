#include "battle/battle_clock.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "arith.h"
#include "battle/battle_end.h"
#include "battle/resolve_card.h"
#include "battle/spawn.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/stats.h"
#include "character/trip_vitals.h"
#include "game.h"
#include "menu/menu.h"
#include "online/colosseum.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

// Time is the platform clock in milliseconds; the clocks compare stamps, so their pace does
// not depend on the main tick's interval, and a late tick does one step, never a catch-up.
constexpr int64_t kFirstGaugeStepMs = 100;
constexpr int64_t kGaugeStepMs = 200;
constexpr int64_t kTurnStepMs = 200;
constexpr int32_t kGaugePerCastTime = 10;
constexpr int32_t kGaugePerStep = 20;
constexpr int32_t kSlowPerCount = 5;  // <速↓> lengthens a cast by 5 a count
constexpr int32_t kFastPerCount = 2;  // <速↑> shortens it by 2
constexpr int32_t kShakePerCast = 2;

// Slots 1–8 are on the picture and run their gauges; 9 and 10 take turns but only their
// instant cards ever resolve.
constexpr int32_t kLastGaugedSlot = 8;
constexpr int32_t kLastTurnSlot = 10;

constexpr int32_t kPlayerMeterStep = 10;
constexpr int32_t kPlayerThreshold = 100;
// However fast <速↑> and the charms make a fighter, a turn needs one step of the meter.
constexpr int32_t kMinThreshold = 1;

constexpr int32_t kEnemyChoicesOutside = 4;
constexpr int32_t kEnemyChoicesColosseum = 9;
constexpr int32_t kEnemyChoiceTries = 1000;
constexpr int32_t kEnemyGivesUpAfter = 991;  // draws after which the plain attack is taken
constexpr int32_t kFinisherSlot = 4;         // the fifth action: played at 100 TP
constexpr int32_t kFinisherTp = 100;
constexpr int32_t kSelfDestructCard = 1025;  // "自爆"
constexpr int32_t kDeepDungeon = 16;         // beyond it enemies move a fifth faster
constexpr int32_t kOrbCurseEvery = 5;        // player turns between the orb's curses
constexpr int32_t kOrbBlessingEvery = 20;    // player turns between the orb's gifts to enemies

// Screen effects only this file starts.
constexpr int32_t fxCastMark = 40;
constexpr int32_t fxAlfredCloak = 111;
constexpr int32_t fxFledDust = 158;
constexpr int32_t fxFledCloud = 160;
constexpr int32_t fxEnemyTurnLabel = 253;
constexpr int32_t fxEnemyCastOut = 468;
constexpr int32_t fxCastingCardName = 503;
constexpr int32_t fxSlotNumber = 514;
constexpr int32_t fxShieldUp = 593;

// Lore books shortening casts while owned.
constexpr int32_t kLoreSword = 6193;
constexpr int32_t kLoreSpear = 6194;
constexpr int32_t kLoreWhip = 6195;
constexpr int32_t kLoreHeal = 6196;
constexpr int32_t kLoreShot = 6198;
constexpr int32_t kLoreMagic = 6199;
constexpr int32_t kLoreAncient = 6015;

bool held(const Game& g, std::string_view name) { return book_count_of(g, name) >= 1; }
int32_t heldCount(const Game& g, std::string_view name) { return book_count_of(g, name); }
bool medalSet(const Game& g, std::string_view name) { return medal_count_of(g, name) >= 1; }
bool loreOwned(const Game& g, int32_t id) { return g.my.owned[size_t(id)] >= 1; }
bool nameHas(const std::string& name, std::string_view part) {
  return name.find(part) != std::string::npos;
}

tenemy& slotOf(Game& g, int32_t s) { return g.battle.fighters[size_t(s)]; }

// One step of a cast cut: a −= ⌊a × pct / 100⌋.
void cut(int32_t& a, bool applies, int32_t pct) {
  if (applies) a -= mulDiv(a, pct, 100);
}

void addShake(Game& g) {
  g.shell.shakeTicks = std::min(g.shell.shakeTicks + kShakePerCast, kMaxShake);
}

// The shorter of two steps of a gauge: the plain 20, 20 more under <早口>, and <瞬> empties it
// whatever is left, one charge a step. True when the gauge ran out.
bool stepGauge(Game& g, int32_t& gauge, TStatusSet& st) {
  gauge -= kGaugePerStep;
  if (st.quick_cast >= 1) gauge -= kGaugePerStep;
  if (st.flash >= 1) {
    st.flash -= 1;
    gauge = 0;
    addLog(g, "　<ファストキャスト>＞詠唱時間 0");
  }
  if (gauge > 0) return false;
  gauge = 0;
  return true;
}

int32_t playerThreshold(const Game& g) {
  int32_t t = held(g, "タキオンの首飾り") ? kPlayerThreshold - 5 : kPlayerThreshold;
  for (std::string_view n : {"イクシオンの首飾り", "幻の砂", "少年少女達の気配", "ヨルムの眼鏡", "タイムリープ"})
    if (held(g, n)) t -= 5;
  if (held(g, "幻の宝珠砂")) t -= 10;
  if (held(g, "召喚のペンダント")) {
    const auto& spirits = g.battle.fighters[kPlayerRow].spirits;
    if (std::any_of(spirits.begin(), spirits.end(), [](const tseirei& s) { return !s.name.empty(); }))
      t -= 5;
  }
  return std::max(t, kMinThreshold);
}

// Rings and charms that act on every one of the player's turns.
void everyTurnEquipment(Game& g) {
  const int32_t turn = g.battle.player.turn_counter;
  if (turn % 3 == 0) {
    for (std::string_view ring : {"水晶片の指輪", "星屑水晶片の指輪"}) {
      const int32_t n = heldCount(g, ring);
      if (n >= 1) ChangeHpFrom(g, kPlayerRow, 2 * n, ring);
    }
  }
  const tenemy& me = g.battle.fighters[kPlayerRow];
  TStatusSet& st = statusesOf(g, kPlayerRow);
  for (std::string_view shield : {"アルフレドの盾", "ダイナ・マウスの盾"}) {
    if (held(g, shield) && Random(g, 10) == 0) {
      addEffect(g, me.x, me.y, fxShieldUp, "");
      playSound(g, "bougyo.wav");
      addLog(g, "　" + std::string(shield) + "＞" + g.my.name + "は<盾>化", "aqua3");
      st.shield += 1;
    }
  }
  if (held(g, "アルフレドマント") && Random(g, 10) == 0) {
    addEffect(g, me.x, me.y, fxAlfredCloak, "");
    playSound(g, "baria2.wav");
    addLog(g, "　アルフレドマント＞" + g.my.name + "は<ﾊﾞﾘｱ>化", "aqua3");
    st.barrier += 1;
  }
}

// What some rings and charms give on the first turn of a battle only.
void firstTurnGifts(Game& g) {
  if (held(g, "石人形の指輪")) {
    statusesOf(g, kPlayerRow).shield = 1;
    addLog(g, "　" + g.my.name + "は<盾>化した", "aqua3");
  }
  const auto healBy = [&g](std::string_view name, int32_t n) {
    if (n >= 1) ChangeHpFrom(g, kPlayerRow, n, name);
  };
  healBy("はじまりの指輪", 2 * heldCount(g, "はじまりの指輪"));
  healBy("はじまりの剣", held(g, "はじまりの剣") ? 2 : 0);
  healBy("再始動の剣", held(g, "再始動の剣") ? 2 : 0);
  healBy("星屑の始まりの指輪", 2 * heldCount(g, "星屑の始まりの指輪"));
  if (held(g, "起章の指輪")) {
    const titem& ring = card(g, card_id_of(g, "起章の指輪"));
    healBy("起章の指輪", ring.power);
    if (ring.value2 > 0) {
      addTp(g, ring.value2);
      addLog(g, "　起章の指輪＞TP " + std::to_string(ring.value2) + "回復", "green2");
    }
  }
  healBy("諦観の首飾り", 2 * heldCount(g, "諦観の首飾り"));
  if (held(g, "ヤムヤムピアス")) eat(g, 10);
}

// The player's turn; false when chains or a faint took it, and the whole step ends.
bool playerTurn(Game& g) {
  BattleState& b = g.battle;
  PlayerClock& p = b.player;
  addLog(g, "--- あなたの攻撃 ---");
  p.turn_counter += 1;
  addTp(g, Random(g, 10) + tp_rate(g));
  colosseumTurn(g);
  everyTurnEquipment(g);
  if (p.turn_counter == 1) firstTurnGifts(g);
  StatusTick(g, kPlayerRow);
  if (b.orb_battle != 0 && p.turn_counter % kOrbCurseEvery == 0) {
    ChangeHpFrom(g, kPlayerRow, -(max_hp(g) / 20 + 1), "宝珠の呪力");
    playSound(g, "dark.wav");
  }
  clamp_vitals(g);
  TStatusSet& st = statusesOf(g, kPlayerRow);
  if (st.chain >= 1) {
    addLog(g, "　" + g.my.name + "は動けなかった....!");
    st.chain -= 1;
    p.turn_meter = 0;
    return false;
  }
  if (st.faint >= 1) {
    addLog(g, "　" + g.my.name + "は気絶していて動けなかった....!");
    st.faint -= 1;
    p.turn_meter = 0;
    return false;
  }
  playSound(g, "turn2.wav");
  draw_to_eight(g, kBookBattle, 0);
  switchScreen(g, smHand);
  return true;
}

// The threshold of an enemy's turn; `charms` is the cursed necklaces' chance step, which may
// lengthen it by a tenth.
template <class CharmStep>
int32_t enemyThresholdWith(const Game& g, const tenemy& e, CharmStep charms) {
  int32_t t = (CountLivingSlots(g) / 2 + 1) * 10;
  charms(t);
  if (e.st.bruise.count > 0) t += t / 4;
  if (e.st.speed_down.count > 0) t = satAdd(t, satMul(4, e.st.speed_down.strength));
  if (e.st.speed_up.count > 0) t = satSub(t, e.st.speed_up.strength);
  if (g.run.dungeon > kDeepDungeon) t -= t / 5;
  return std::max(t, kMinThreshold);
}

int32_t enemyThreshold(Game& g, const tenemy& e) {
  return enemyThresholdWith(g, e, [&g](int32_t& t) {
    for (std::string_view n : {"歪な首飾り", "禍々しい首飾り", "邪悪な首飾り", "諦観の首飾り"})
      if (held(g, n) && Random(g, 4) == 0) t += t / 10;
  });
}

bool usableBy(const Game& g, const tenemy& e, int32_t id) {
  const titem& c = card(g, id);
  return !c.name.empty() && c.mp_cost <= e.mp && c.tp_cost <= e.tp && c.is_ability < 1;
}

}  // namespace

// The enemy's pick: one of its first four actions (nine in the colosseum) that it can pay
// for, the plain attack when a thousand draws find none, the fifth at full TP.
int32_t ChooseEnemyCard(Game& g, int32_t s) {
  if (s < 1 || s >= kFighterRows) return kCardFinger;
  tenemy& e = slotOf(g, s);
  const bool colosseum = g.battle.colosseum_battle != 0;
  const int32_t m = colosseum ? kEnemyChoicesColosseum : kEnemyChoicesOutside;
  int32_t id = e.actions[size_t(Random(g, m))];
  int32_t draws = 0;
  while (!usableBy(g, e, id) && draws < kEnemyChoiceTries) {
    id = e.actions[size_t(Random(g, m))];
    if (colosseum && id == 0) id = kCardFinger;
    ++draws;
  }
  if (draws >= kEnemyGivesUpAfter) id = kCardFinger;
  if (!colosseum && e.tp >= kFinisherTp && e.actions[kFinisherSlot] != 0) {
    id = e.actions[kFinisherSlot];
    e.tp = 0;
  }
  return id;
}

namespace {

// A held-up fighter's line; the fighter loses the turn and the rest of the enemies wait.
bool heldUp(Game& g, tenemy& e) {
  if (e.st.chain >= 1) {
    addLog(g, "　" + e.name + "は動けなかった....!");
    e.st.chain -= 1;
    e.turn_meter = 0;
    return true;
  }
  if (e.st.faint >= 1) {
    addLog(g, "　" + e.name + "は気絶していて動けなかった....!");
    e.st.faint -= 1;
    e.turn_meter = 0;
    return true;
  }
  return false;
}

// Slot s takes its turn; false when it was held up and the loop of this step stops.
bool enemyTurn(Game& g, int32_t s) {
  BattleState& b = g.battle;
  {
    tenemy& e = slotOf(g, s);
    e.turn_meter = 0;
    addLog(g, "--- Enemy No." + std::to_string(s) + " " + e.name + "の攻撃 ---");
    addEffect(g, e.x, e.y, fxEnemyTurnLabel, std::to_string(e.pic_height));
    playSound(g, "turn.wav");
  }
  StatusTick(g, s);
  tenemy& e = slotOf(g, s);
  const int32_t turns = b.player.turn_counter;
  if (b.orb_battle != 0 && turns > 0 && turns % kOrbBlessingEvery == 0) {
    playSound(g, "up.wav");
    addLog(g, "　宝珠の霊力＞攻撃、知力、命中+1、MP+10", "aqua3");
    e.str = satAdd(e.str, 1);
    e.int_ = satAdd(e.int_, 1);
    e.dex = satAdd(e.dex, 1);
    e.mp = satAdd(e.mp, 10);
  }
  if (e.hp > 0 && heldUp(g, e)) return false;
  if (e.st.bomb_countdown > 0) {
    e.st.bomb_countdown -= 1;
    if (e.st.bomb_countdown > 0) {
      addLog(g, "爆発までのカウントダウン...." + std::to_string(e.st.bomb_countdown));
    } else {
      addLog(g, "　ＢＯＭＢ！！！", "red");
      b.current_actor = s;
      ResolveCard(g, s, -1, kSelfDestructCard);
    }
  }
  if (e.st.flee_countdown > 0) {
    e.st.flee_countdown -= 1;
    if (e.st.flee_countdown > 0) {
      addLog(g, "逃亡カウントダウン...." + std::to_string(e.st.flee_countdown));
    } else {
      addLog(g, "　" + e.name + "＞逃亡！", "blue2");
      playSound(g, "nigeru.wav");
      addEffect(g, e.x, e.y, fxFledCloud, "");
      addEffect(g, e.x, e.y, fxFledDust, "");
      // It leaves without a reward: a blank record at its place on the picture.
      tenemy blank;
      blank.x = e.x, blank.y = e.y, blank.home_x = e.home_x, blank.home_y = e.home_y;
      e = blank;
      return true;
    }
  }
  if (e.hp <= 0) return true;
  b.current_actor = s;
  const int32_t id = ChooseEnemyCard(g, s);
  if (card(g, id).cast_time >= 1) {
    StartEnemyCast(g, s, id, 0);
  } else {
    ResolveCard(g, s, 0, id);
  }
  tenemy& after = slotOf(g, s);  // the card may have remade the slot (a split, a summon)
  after.tp = satAdd(after.tp, 5 + Random(g, 10));
  if (b.colosseum_battle == 0) after.mp = satAdd(after.mp, 2 + Random(g, 3));
  return true;
}

void castSound(Game& g, const titem& c) {
  if (c.cast_melee > 0) playSound(g, "cast_buturi.wav");
  if (c.cast_magic > 0) playSound(g, "cast.wav");
  if (c.cast_shot > 0) playSound(g, "cast_yumi.wav");
  if (c.cast_heal > 0) playSound(g, "cast_mind.wav");
  if (c.cast_special > 0) playSound(g, "cast.wav");
}

}  // namespace

bool battleOn(const Game& g) { return g.battle.battle_on != 0; }

int32_t PlayerTurnThreshold(const Game& g) { return playerThreshold(g); }

int32_t EnemyTurnThreshold(const Game& g, int32_t slot) {
  if (slot < 1 || slot >= kFighterRows) return kMinThreshold;
  return enemyThresholdWith(g, g.battle.fighters[size_t(slot)], [](int32_t&) {});
}
int32_t playerCastGauge(const Game& g) { return g.battle.player.gauge; }

void cancelPlayerCast(Game& g) { g.battle.player.gauge = 0; }

void CancelCast(Game& g, int32_t fighter) {
  if (fighter < 0 || fighter >= kFighterRows) return;
  if (fighter != kPlayerRow) {
    slotOf(g, fighter).gauge = 0;
    return;
  }
  BattleState& b = g.battle;
  b.player.gauge = 0;
  b.selected_card = 0;
  const TScreenMode m = g.shell.screenMode;
  if (g.books.play.inBattle != 0 && (m == smHand || m == smBattleTarget)) clearScreenCommands(g);
}

void battleClockTick(Game& g) { GaugeTick(g); }

void GaugeTick(Game& g) {
  BattleState& b = g.battle;
  if (b.battle_on == 0 && b.enemy_loop_on == 0 && b.player.gauge <= 0) return;
  const int64_t now = nowMs(g);
  if (b.battle_on > 0 && now >= b.next_turn_step) {
    b.next_turn_step = now + kTurnStepMs;
    TurnTick(g);
  }

  PlayerClock& p = b.player;
  if (p.gauge > 0 && now >= p.next_gauge_step) {
    p.next_gauge_step = now + kGaugeStepMs;
    if (stepGauge(g, p.gauge, statusesOf(g, kPlayerRow))) {
      addEffect(g, 400, 400, fxCastFlash, "");
      addEffect(g, 400, 400, fxCastName, card(g, p.pending_card).name);
      playSound(g, "cast_out.wav");
      addShake(g);
      b.current_actor = kPlayerRow;
      ResolveCard(g, kPlayerRow, p.pending_target, p.pending_card);
    }
  }

  for (int32_t s = 1; s <= kLastGaugedSlot; ++s) {
    tenemy& e = slotOf(g, s);
    if (e.alive < 1 || e.name.empty() || e.gauge <= 0) continue;
    if ((s + g.shell.frameCounter) % 15 == 0) addEffect(g, e.x, e.y, fxCastMark, "");
    if (now < e.next_gauge_step) continue;
    e.next_gauge_step = now + kGaugeStepMs;
    if (!stepGauge(g, e.gauge, e.st)) continue;
    addEffect(g, e.x, e.y, fxCastFlash2, "");
    addEffect(g, e.x, e.y, fxEnemyCastOut, "");
    playSound(g, "cast_out.wav");
    addShake(g);
    b.current_actor = s;
    ResolveCard(g, s, e.pending_target, e.pending_card);
  }
}

void TurnTick(Game& g) {
  BattleState& b = g.battle;
  if (b.battle_on <= 0 || g.run.dungeon == 0) return;
  PlayerClock& p = b.player;
  const bool noMenu = g.shell.screenMode == smNone;
  if (noMenu && p.gauge == 0) p.turn_meter = satAdd(p.turn_meter, kPlayerMeterStep);
  if (p.turn_meter >= playerThreshold(g) && noMenu && p.gauge == 0) {
    if (!playerTurn(g)) return;  // chained or fainted: no enemy moves in this step
  }
  if (PlayerRevival(g) != 0) {
    EndBattle(g);
    return;
  }

  if (b.enemy_loop_on != 0) {
    for (int32_t s = 1; s <= kLastTurnSlot; ++s) {
      if (slotOf(g, s).alive != 1) continue;
      if (slotOf(g, s).gauge == 0) slotOf(g, s).turn_meter += 1;
      const int32_t t = enemyThreshold(g, slotOf(g, s));
      if (slotOf(g, s).turn_meter >= t && slotOf(g, s).gauge == 0 && !enemyTurn(g, s)) break;
      if (slotOf(g, s).alive >= 1 && slotOf(g, s).hp < 1) {
        EnemyRevival(g, s);
        if (slotOf(g, s).hp < 1) EnemyDown(g, s);
      }
    }
  }

  if (PlayerRevival(g) != 0) {
    EndBattle(g);
  } else if (CountLivingSlots(g) == 0) {
    Victory(g);
  }
}

void StartPlayerCast(Game& g, int32_t card_id, int32_t target) {
  const titem& c = card(g, card_id);
  if (c.name.empty()) {
    addLog(g, "詠唱できないカードです (id " + std::to_string(card_id) + ")", "gray");
    return;
  }
  PlayerClock& p = g.battle.player;
  p.next_gauge_step = nowMs(g) + kFirstGaugeStepMs;
  playSound(g, "cast_use.wav");
  int32_t a = c.cast_time * kGaugePerCastTime;
  const std::string& name = c.name;
  if (c.cast_melee > 0) {
    cut(a, held(g, "タキオンの指輪"), 10);
    cut(a, held(g, "星屑のタキオンの指輪"), 15);
    cut(a, medalSet(g, "五輪"), 10);
    cut(a, medalSet(g, "葉隠れ"), 15);
    cut(a, medalSet(g, "大和"), 20);
    cut(a, (nameHas(name, "ソード") || nameHas(name, "剣")) && loreOwned(g, kLoreSword), 10);
    if (nameHas(name, "槍")) {
      cut(a, medalSet(g, "ゲイボルグ"), 15);
      cut(a, medalSet(g, "ザンテ"), 20);
      cut(a, medalSet(g, "天乃沼矛"), 25);
      cut(a, loreOwned(g, kLoreSpear), 10);
    }
    if (nameHas(name, "鞭")) {
      cut(a, medalSet(g, "エレボス"), 20);
      cut(a, medalSet(g, "ガニュメート"), 25);
      cut(a, medalSet(g, "バンバ・エンヤ"), 30);
      cut(a, loreOwned(g, kLoreWhip), 10);
    }
    playSound(g, "cast_buturi.wav");
  }
  if (c.cast_magic > 0) {
    cut(a, held(g, "時魔の指輪"), 10);
    cut(a, held(g, "星屑の時魔の指輪"), 15);
    cut(a, medalSet(g, "紙垂"), 10);
    cut(a, medalSet(g, "注連縄"), 15);
    cut(a, medalSet(g, "神宮大麻"), 20);
    cut(a, loreOwned(g, kLoreMagic), 10);
    playSound(g, "cast.wav");
  }
  if (c.cast_shot > 0) {
    cut(a, held(g, "光陰の指輪"), 10);
    cut(a, held(g, "星屑の光陰の指輪"), 15);
    cut(a, held(g, "光陰の矢"), 10);
    cut(a, medalSet(g, "ルグナ"), 10);
    cut(a, medalSet(g, "与一"), 15);
    cut(a, medalSet(g, "資隆"), 20);
    cut(a, loreOwned(g, kLoreShot), 10);
    playSound(g, "cast_yumi.wav");
  }
  if (c.cast_heal > 0) {
    cut(a, held(g, "時精の指輪"), 10);
    cut(a, held(g, "星屑の時精の指輪"), 15);
    cut(a, medalSet(g, "八蘇場"), 10);
    cut(a, medalSet(g, "大国主"), 15);
    cut(a, medalSet(g, "イザナキ"), 20);
    cut(a, loreOwned(g, kLoreHeal), 10);
    playSound(g, "cast_mind.wav");
  }
  if (c.cast_special > 0) {
    cut(a, held(g, "獏の指輪"), 10);
    cut(a, held(g, "星屑の獏の指輪"), 15);
    cut(a, medalSet(g, "黄泉"), 10);
    cut(a, medalSet(g, "比良坂"), 15);
    cut(a, medalSet(g, "イザナミ"), 20);
    playSound(g, "cast.wav");
  }
  cut(a, loreOwned(g, kLoreAncient), 10);
  const TStatusSet& st = statusesOf(g, kPlayerRow);
  a = satAdd(a, int64_t(kSlowPerCount) * st.speed_down.count);
  a = satSub(a, satMul(kFastPerCount, st.speed_up.count));
  // A card with a cast time always runs its gauge: cut down to nothing it would never resolve
  // and the turn would silently be lost, so one point is left and it resolves on the first step.
  a = std::max(a, c.cast_time >= 1 ? 1 : 0);
  p.gauge = p.gauge_start = p.gauge_full = a;
  p.pending_card = card_id;
  p.pending_target = target;
  if (c.cast_time >= 1) {
    const int32_t place = std::clamp(g.battle.selected_place, 0, kHandSlots - 1);
    addEffect(g, (place % 4) * 200, (place / 4) * 100 + 400, fxCastingCardName, name);
  }
}

void StartEnemyCast(Game& g, int32_t slot, int32_t card_id, int32_t target) {
  if (slot < 1 || slot >= kFighterRows) {
    addLog(g, "詠唱する敵の枠がありません (" + std::to_string(slot) + ")", "gray");
    return;
  }
  const titem& c = card(g, card_id);
  tenemy& e = slotOf(g, slot);
  e.next_gauge_step = nowMs(g) + kFirstGaugeStepMs;
  playSound(g, "cast_use.wav");
  castSound(g, c);
  int32_t v = c.cast_time * kGaugePerCastTime;
  v = satAdd(v, int64_t(kSlowPerCount) * e.st.speed_down.count);
  v = satSub(v, satMul(kFastPerCount, e.st.speed_up.count));
  v = std::max(v, c.cast_time >= 1 ? 1 : 0);  // as for the player: a cast always resolves
  e.gauge = e.gauge_start = e.gauge_full = v;
  e.pending_card = card_id;
  e.pending_target = target;
  if (c.cast_time >= 1) {
    const int32_t y = e.y - e.pic_height / 2 + 5;
    addEffect(g, e.x, y, fxSlotNumber, std::to_string(slot));
    addEffect(g, e.x, y, fxCastMark, "");
  }
}

}  // namespace vq
