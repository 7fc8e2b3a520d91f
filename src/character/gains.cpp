#include "character/gains.h"

#include <string>

#include "arith.h"
#include "catalog/vocabulary.h"
#include "character/stats.h"
#include "dungeon/run.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

namespace {

const char* kindLabel(const titem& c) {
  if (c.is_action > 0) return "アクション";
  switch (c.kind) {
    case kKindDCard: return "D.card";
    case kKindBattle: return "Battle.card";
    case kKindMedal: return "神メダル";
    case kKindMaterial: return "素材";
    default: return "";
  }
}

}  // namespace

void gain_card(Game& g, int32_t id, int32_t count) {
  if (count <= 0) return;
  if (id < 1 || id >= kCardCount || card(g, id).name.empty()) {
    addLog(g, "存在しないカード(" + std::to_string(id) + ")は入手できません", "gray");
    return;
  }
  const titem& c = card(g, id);
  playSound(g, "item_get.wav");
  int32_t& owned = g.my.owned[size_t(id)];
  owned = satAdd(owned, count);
  // A ghost-shop purchase acts at once: no line for it.
  if (inDungeon(g) && c.ghost_price >= 1) return;
  if (g.my.seen[size_t(id)] == 0) {
    addLog(g, "New card", "rainbow");
    playSound(g, "new.wav");
    g.my.seen[size_t(id)] = 1;
  }
  g.my.gain_mark[size_t(id)] = 2;
  const std::string label = kindLabel(c);
  const char* colour = c.kind == kKindMedal ? "green3" : c.kind == kKindMaterial ? "purple2" : "green";
  addLog(g, label + "【" + c.name + "】を " + std::to_string(count) + "枚入手した(所持:" +
                std::to_string(owned) + "枚)",
         c.is_action > 0 ? "orange" : colour, framePicture(g, id));
  if (inDungeon(g)) gain_score(g, count * std::max(1, 10 - c.rarity) * 2);
}

void gain_one(Game& g, int32_t id) {
  if (id != 0) gain_card(g, id, 1);
}

void gain_score(Game& g, int32_t n) {
  if (n <= 0 || !inDungeon(g)) return;
  g.run.runScore = satAdd(g.run.runScore, n);
}

void gain_money(Game& g, int32_t n) {
  if (n <= 0) return;
  if (inDungeon(g)) {
    g.my.gold_g = satAdd(g.my.gold_g, n);
    playSound(g, "kinkai.wav");
    addLog(g, "　金塊 " + std::to_string(n) + "gを入手", "yellow3");
  } else {
    g.my.yen = satAdd(g.my.yen, n);
    playSound(g, "coin.wav");
    addLog(g, "　お金 " + std::to_string(n) + "円を入手", "yellow2");
  }
}

void gain_shells(Game&, int32_t) {}

void gain_exp(Game&, int32_t) {}

void eat(Game& g, int32_t n) {
  if (n > 0) {
    playSound(g, "taberu.wav");
    g.my.hunger = satAdd(g.my.hunger, n);
    addLog(g, "　お腹が " + std::to_string(n) + "回復", "pink5");
  } else {
    g.my.hunger = satAdd(g.my.hunger, n);
  }
  clamp_vitals(g);
}

}  // namespace vq
