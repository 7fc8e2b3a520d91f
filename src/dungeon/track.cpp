// The walk's event step: what the player leaves behind, then what the new kilometre holds —
// the fixed gates, the blood stain, the player's own camp and exchange post, a battle one
// move in six, or a roll of the event table (track_finds.cpp).
#include "dungeon/track.h"

#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/battle_entry.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/progress.h"
#include "character/stats.h"
#include "dungeon/commands.h"
#include "dungeon/dungeon_cards.h"
#include "dungeon/events.h"
#include "dungeon/gates.h"
#include "dungeon/track_steps.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {


void hurt(Game& g, int32_t n) {
  ChangeHp(g, kPlayerRow, -n);
}

void halveMp(Game& g) {
  g.my.mp /= 2;
  addLog(g, "　MP半減", "red");
}

// The line said on walking past an event that asked nothing of the player; nullptr for the
// events that act as they are left.
const char* passedLine(int32_t event) {
  switch (event) {
    case kEventSpring: return "　回復の泉を通り過ぎた";
    case kEventChest: return "　宝箱を通り過ぎた";
    case kEventCipher: return "　暗号を通り過ぎた";
    case kEventTreasureChest: return "　秘宝の宝箱を通り過ぎた";
    case kEventCamp: return "　キャンプを通り過ぎた";
    case kEventExchangePost: return "　換金所を通り過ぎた";
    case kEventStrata: return "　地層を通り過ぎた";
    case kEventIronChest: return "　鉄の宝箱を通り過ぎた";
    case kEventMedal: return "　神メダルを通り過ぎた";
    case kEventCrystal: return "　クリスタルを通り過ぎた";
    case kEventArkFlower: return "　アークフラワーを通り過ぎた";
    case kEventMagicCircle: return "　魔方陣を通り過ぎた";
    case kEventTeleporter: return "　テレポーターを通り過ぎた";
    case kEventImmortalWater: return "　不死の水を通り過ぎた";
    case kEventGhostShop: return "　幽霊ショップを通り過ぎた";
    case kEventGoldPile:
    case kEventGreatGoldPile: return "　金塊の山を通り過ぎた";
    case kEventFreshMeat:
    case kEventOddMeat: return "　肉を通り過ぎた";
    default: return nullptr;
  }
}

// The trap goes off as the player walks away from it; its harm grows with its level, and from
// level 4 on it may poison, weaken, drain MP or take the TP too.
void springTrap(Game& g) {
  TDungeonRun& r = g.run;
  const int32_t diff = runDifficulty(g);
  const int32_t level = r.eventLevel;
  addLog(g, "　トラップ発動!!", "red2");
  playSound(g, "blood.wav");
  const int32_t maxHp = max_hp(g);
  int32_t e = 0;
  switch (level) {
    case 3: e = mulDiv(maxHp, 1, 10); break;
    case 4: e = mulDiv(maxHp, 2, 10); break;
    case 5: e = mulDiv(maxHp, 4, 10); break;
    case 6: e = mulDiv(maxHp, 6, 10); break;
    default: e = 4 * std::max(level, 0); break;
  }
  if (level > 3) {
    TStatusSet& st = statusesOf(g, kPlayerRow);
    if (Random(g, 5) == 0) {
      addLog(g, "　<毒>化", "red");
      st.poison.count = satAdd(st.poison.count, 10);
      st.poison.strength = satAdd(st.poison.strength, level);
    }
    if (Random(g, 5) == 0) {
      addLog(g, "　<攻↓>化", "red");
      st.str_down.count = satAdd(st.str_down.count, 10);
      st.str_down.strength = satAdd(st.str_down.strength, Random(g, diff + 1) + 1);
    }
    if (Random(g, 5) == 0) {
      addLog(g, "　<防↓>化", "red");
      st.vit_down.count = satAdd(st.vit_down.count, 10);
      st.vit_down.strength = satAdd(st.vit_down.strength, Random(g, diff + 1) + 1);
    }
    if (Random(g, 5) == 0) halveMp(g);
    if (Random(g, 5) == 0) {
      addLog(g, "　TP消失", "red");
      g.my.tp = 0;
    }
  }
  hurt(g, satAdd(e, Random(g, 2) + 1));
  r.eventLevel = 0;
  showEventPicture(g, "not", 0);
}

// Step A. False when the position must not be looked at again (a trap went off).
bool leaveEvent(Game& g) {
  TDungeonRun& r = g.run;
  const int32_t diff = runDifficulty(g);
  const int32_t left = r.event;
  r.event = kEventNothing;
  if (const char* line = passedLine(left)) {
    addLog(g, line, "gray");
  } else if (left == kEventEquipmentBox) {
    addLog(g, "　" + r.def.name + "の宝箱を通り過ぎた", "gray");
  } else if (left == kEventKeyItem) {
    addLog(g, "　" + card(g, r.def.equipment).name + "を通り過ぎた", "gray");
  } else if (left == kEventSpikes) {
    hurt(g, Random(g, max_hp(g) / 20 + 2 * diff + 2) + 1);
  } else if (left == kEventCrack) {
    hurt(g, Random(g, max_hp(g) / 10 + 5 * diff + 2) + 1);
    if (Random(g, 5) == 0) halveMp(g);
  } else if (left == kEventPit) {
    playSound(g, "holl.wav");
    // The fall never puts the player behind the entrance.
    const int32_t before = g.my.km_walked;
    g.my.km_walked = std::max(0, before - (Random(g, diff + 1) + 3));
    addLog(g, "　" + std::to_string(before - g.my.km_walked) + "km戻されてしまった....");
    if (diff > 1 && Random(g, 2) == 0) hurt(g, Random(g, diff + 1) + 1);
  } else if (left == kEventTrap) {
    springTrap(g);
    return false;
  }
  if (left == kEventTreasureChest) r.atmaChest = 0;
  return true;
}

// Step B's fixed part: the gates, the blood stain, the player's camp and exchange post. True
// when one of them is at this kilometre.
bool meetFixed(Game& g) {
  TDungeonRun& r = g.run;
  const int32_t d = r.dungeon;
  const int32_t km = g.my.km_walked;
  if (const FixedGate* gate = gateOf(d); gate && km >= gate->km && flag(g, gate->openFlag) == 0) {
    addLog(g, gate->closed);
    track::meet(g, gate->event, "door.bmp");
    if (track::owns(g, gate->keyCard)) showToolPrompt(g, gate->keyCard);
    return true;
  }
  if (d <= 0 || d >= kDungeonSlots || km <= 0) return false;  // nothing is built at the entrance
  const size_t i = size_t(d);
  if (g.my.blood_km[i] == km) {
    addLog(g, "....これは、あなたの血の跡だ....");
    addLog(g, "....ロストしていた金塊の半分を回収できた....!!");
    const int32_t back = r.recoverable[i];
    g.my.blood_km[i] = 0;
    r.recoverable[i] = 0;
    gain_money(g, back);
    showEventPicture(g, "blood.bmp", kEventSquare);
    playSound(g, "ok2.wav");
    return true;
  }
  if (g.my.camp_km[i] == km) {
    addLog(g, "...." + g.my.name + "が建設したキャンプだ！", "aqua2");
    track::meet(g, kEventCamp, "camp.bmp");
    return true;
  }
  if (g.my.exchange_km[i] == km) {
    addLog(g, "...." + g.my.name + "が建設した換金場だ！", "aqua2");
    track::meet(g, kEventExchangePost, "kankin.bmp");
    return true;
  }
  return false;
}

// Step C: a normal encounter, or now and then the dungeon's extra enemy for a seasoned player.
void battle(Game& g) {
  const int32_t diff = runDifficulty(g);
  int32_t a = track::inBook(g, "EXレーダー") ? 50 : 70;
  if (track::inBook(g, "加奈のゴーグル")) a -= 10;
  if (track::inBook(g, "LUKAのゴーグル")) a -= 5;
  if (track::inBook(g, "ファントムマテリア")) a -= 5;
  if (track::inBook(g, "ファントムレーダー")) a -= 5;
  if (track::medalSet(g, kMedalHope)) a -= 5;
  if (track::medalSet(g, kMedalHope2)) a -= 10;
  const bool extra = Random(g, std::max(a, 2)) == 0;
  if (extra && g.my.level >= 3 * diff + 20 && clears(g, g.run.dungeon) >= 5) {
    addLog(g, "【!】いつもとは違う敵の雰囲気がする....! (難しいバトル)");
    switchScreen(g, smHardBattle);
    return;
  }
  g.run.battleKind = kBattleNormal;
  startDungeonBattle(g, DungeonBattle::Encounter);
}

// Step E: one step before the boss, said once per game.
void bossHint(Game& g) {
  if (g.run.inBattle || g.my.km_walked + 1 != g.run.def.length || flag(g, kFlagBossHint) != 0)
    return;
  setFlag(g, kFlagBossHint, 1);
  addLog(g, "→あと１歩進むとボス戦です。", "hint", "hint.bmp");
}

int32_t overrideSlot(int32_t cardId) {
  switch (cardId) {
    case track::kPick: return 0;
    case track::kSpellCard: return 1;
    case track::kTeleportCard: return 2;
    default: return -1;
  }
}

}  // namespace

namespace track {

bool owns(const Game& g, int32_t id) {
  return validCardId(id) && id > 0 && g.my.owned[size_t(id)] >= 1;
}

bool inBook(const Game& g, std::string_view name) {
  return book_count_of(g, name) >= 1;
}

bool medalSet(const Game& g, int32_t id) {
  return medal_count(g, id) > 0;
}

void meet(Game& g, int32_t event, std::string_view picture) {
  g.run.event = event;
  showEventPicture(g, picture, kEventSquare);
}

void offerTool(Game& g, int32_t tool) {
  if (owns(g, tool)) {
    showToolPrompt(g, tool);
    return;
  }
  const titem& c = card(g, tool);
  // The action cards name the tool that performs them; a plain tool card is its own name.
  const std::string& name = c.tool_name.empty() ? c.name : c.tool_name;
  addLog(g, "　「" + name + "」があればいいのだが..", "gray");
}

void setMpCost(Game& g, int32_t cardId, int32_t cost) {
  const int32_t slot = overrideSlot(cardId);
  if (slot >= 0) g.run.mpCostOverride[size_t(slot)] = std::max(cost, 0);
}

}  // namespace track

int32_t runDifficulty(const Game& g) {
  return g.run.def.difficulty;
}

int32_t runMpCost(const Game& g, int32_t cardId) {
  const int32_t slot = overrideSlot(cardId);
  if (slot >= 0 && g.run.mpCostOverride[size_t(slot)] >= 0)
    return g.run.mpCostOverride[size_t(slot)];
  return card(g, cardId).mp_cost;
}

void showToolPrompt(Game& g, int32_t cardId) {
  tmenu& e = g.menu.menuTable[kRowToolPrompt];
  e.screen = smHand;
  e.command = kHandToolCommand;
  e.param = cardId;
  e.caption = card(g, cardId).name;
  e.placed = 1;
  e.hintOnly = 0;
  e.enabled = 1;
  e.disabled = 0;
  e.width = 200;
  e.height = 100;
  e.x = 600;
  e.y = 190;
  e.curX = 800;  // it slides in from the right
  e.curY = 190;
}

void clearToolPrompt(Game& g) {
  tmenu& e = g.menu.menuTable[kRowToolPrompt];
  e.caption.clear();
  e.placed = 0;
  e.enabled = 0;
  e.hintOnly = 1;
}

void advance(Game& g) {
  // A tree or a closed gate holds the player where they stand: there is nothing to leave.
  if (g.run.event == kEventTree || isClosedGate(g.run.event)) return;
  if (!leaveEvent(g)) return;
  if (meetFixed(g)) return;
  if (Random(g, 6) == 0) {
    battle(g);
    return;
  }
  track::randomEvent(g);
  bossHint(g);
}

}  // namespace vq
