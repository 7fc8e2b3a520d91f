// The walking family: the special shoes and feathers, the gates and trees that stop a step,
// <足>, the status turn, and the event step or the boss node.
#include <string>

#include "arith.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/gains.h"
#include "character/stats.h"
#include "character/trip_vitals.h"
#include "dungeon/area_end.h"
#include "dungeon/d_card_effects.h"
#include "dungeon/d_cards.h"
#include "dungeon/events.h"
#include "dungeon/exit.h"
#include "dungeon/track.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq::dcard {

namespace {

constexpr int32_t kAgingCurse = 9;  // "魔契の靴"'s <老>
constexpr int32_t kBossWarningKm = 3;
constexpr int32_t kDrainFromDifficulty = 10;     // HP − 2 per step from here
constexpr int32_t kDrainMoreFromDifficulty = 12;  // and MP − 2, HP − 2 more, from here

// RandInt(M) + 1 for the shoes that roll their distance. A card whose M is below 1 rolls
// nothing and takes the one step the roll would have given at its smallest.
int32_t rolledDistance(Game& g, int32_t m) { return m >= 1 ? Random(g, m) + 1 : 1; }

// The extra effects of the walking cards that have one; the distance may change.
void specialShoes(Game& g, const titem& c, int32_t& d) {
  const std::string& n = c.name;
  struct Feather {
    const char* name;
    int32_t heal;
  };
  static constexpr Feather kFeathers[] = {{"天使の羽", 3},    {"大天使の羽", 6},      {"天使の尾羽", 10},
                                          {"星屑の尾羽", 15}, {"ｽﾀｰﾀﾞｽﾄの尾羽", 50}, {"☆ｽﾀｰﾀﾞﾝｽの尾羽", 150}};
  for (const Feather& f : kFeathers) {
    if (n == f.name) heal(g, f.heal);
  }
  if (n == "たんたんの靴") {
    eat(g, 5);
    d = rolledDistance(g, c.power);
  } else if (n == "ヒルトンの靴") {
    d = rolledDistance(g, c.power);
  } else if (n == "予感の靴") {
    gainMpSaying(g, 1, "　MPが 1回復", "pink4");
  } else if (n == "クラウンの靴") {
    gainTpSaying(g, 10, "　TPが 10回復", "green2");
  } else if (n == "タナティアの靴" || n == "ファントムシューズ") {
    gainTpSaying(g, 5, "　TPが 5回復", "");
  } else if (n == "リ・テの靴") {
    eat(g, 10);
  } else if (n == "ヤムヤムシューズ") {
    playSound(g, "down.wav");
    eat(g, -(g.my.hunger - g.my.hunger / 2));
  } else if (n == "反シューズ") {
    eat(g, 15);
    addTp(g, 40);
  } else if (n == "龍の羽") {
    addTp(g, 20);
  } else if (n == "ヘルの靴") {
    hurt(g, mulDiv(g.my.hp, 9, 10));
  } else if (n == "魔契の靴") {
    playSound(g, "dark.wav");
    addLog(g, "　<老9>化した", "pink3");
    statusesOf(g, kPlayerRow).aging = kAgingCurse;
  } else if (n == "聖天寺の足袋") {
    playSound(g, "kaifuku.wav");
    addLog(g, "　TP +30", "green2");
    addTp(g, 30);
    eat(g, -30);
  }
}

// A step against a closed gate or a tree: false when the player stays where they are.
bool stepNotBlocked(Game& g) {
  TDungeonRun& r = g.run;
  if (isClosedGate(r.event)) {
    addLog(g, r.event == kEventGateRite
                  ? "門はビクともしない....鍵がなければ進めないようだ....このダンジョンのどこかに門の鍵があるかもしれない....見つけ出し、ブックに入れて持って来よう"
                  : "門はビクともしない....鍵がなければ進めないようだ....このダンジョンのどこかに門の鍵があるかもしれない....");
    hurt(g, max_hp(g) / 20 + Random(g, 2) + 1);
    playSound(g, "no.wav");
    return false;
  }
  if (r.event == kEventTree) {
    if (Random(g, 3) < 2) {
      addLog(g, "木に体当たり....!");
      hurt(g, max_hp(g) / 20 + Random(g, 2) + 1);
      playSound(g, "no.wav");
    } else {
      addLog(g, "　体当たりで木を破壊した....");
      showPicture(g, "tree2.bmp");
      clearToolPrompt(g);
      playSound(g, "ken.wav");
      r.event = 0;
    }
    return false;
  }
  return true;
}

// "可逆のシューズ": cards back from the discard pile, then a step with no event.
void reversibleShoes(Game& g, const titem& c) {
  bool any = false;
  for (int32_t i = 0; i < c.value2; ++i) any = recycleOneCard(g) || any;
  if (any) playSound(g, "card.wav");
  g.run.event = 0;
  clearPicture(g);
  playSound(g, "walk.wav");
  move(g, c.power);
  StatusTick(g, kPlayerRow);
}

// The rest of a step still inside the track: the feather over spikes, the boss warning, the
// drain of the hard dungeons, then the event step.
void stepInsideTrack(Game& g, const titem& c) {
  TDungeonRun& r = g.run;
  const int32_t length = r.def.length;
  const int32_t km = g.my.km_walked;
  if ((c.name == "羽" || c.name == "大きな羽") && r.event == kEventSpikes) {
    playSound(g, "miss.wav");
    addLog(g, "　トゲトゲ床を無効化した");
    r.event = 0;
  }
  if (km >= length - kBossWarningKm) {
    addLog(g, "　ボスまで残り " + std::to_string(length - km) + "kmです", "red3");
    playSound(g, "moji.wav");
  }
  const int32_t diff = difficulty(g);
  if (diff >= kDrainFromDifficulty) addHpQuietly(g, -2);
  if (diff >= kDrainMoreFromDifficulty) {
    if (g.my.hp > 2) addHpQuietly(g, -2);
    if (g.my.mp > 2) addMp(g, -2);
  }
  advance(g);
  if (playerDown(g) && PlayerRevival(g)) die(g);
}

}  // namespace

void walk(Game& g, int32_t id) {
  const titem& c = card(g, id);
  int32_t d = c.power;
  specialShoes(g, c, d);
  countWalkForLife(g);

  if (c.name == "可逆のシューズ") {
    reversibleShoes(g, c);
    return;
  }
  if (!stepNotBlocked(g)) return;

  const StatusPair& foot = statusesOf(g, kPlayerRow).foot;
  if (foot.count > 0) {
    d = satAdd(d, foot.strength);
    addLog(g, "　<足>によって移動距離追加+" + std::to_string(foot.strength));
  }
  playSound(g, "walk.wav");
  move(g, d, true);
  StatusTick(g, kPlayerRow);
  if (g.my.km_walked < g.run.def.length) {
    stepInsideTrack(g, c);
  } else {
    reachAreaEnd(g);
  }
}

}  // namespace vq::dcard
