#include "battle/spirits.h"

#include "battle/battle_clock.h"
#include "battle/battle_state.h"
#include "battle/statuses.h"
#include "arith.h"
#include "character/stats.h"
#include "game.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

constexpr int32_t fxFaint = 336;

bool validRow(int32_t f) { return f >= 0 && f < kFighterRows; }

}  // namespace

int32_t LivingSpiritIndex(const Game& g, int32_t fighter) {
  if (!validRow(fighter)) return -1;
  const auto& spirits = g.battle.fighters[size_t(fighter)].spirits;
  for (int32_t i = kSpiritSlots - 1; i >= 0; --i) {
    if (spirits[size_t(i)].hp >= 1) return i;
  }
  return -1;
}

int32_t LivingSpiritCount(const Game& g, int32_t fighter) {
  if (!validRow(fighter)) return 0;
  int32_t n = 0;
  for (const tseirei& s : g.battle.fighters[size_t(fighter)].spirits) {
    if (!s.name.empty() && s.hp >= 1) ++n;
  }
  return n;
}

void DestroySpirit(Game& g, tseirei& spirit) {
  addLog(g, "　" + spirit.name + "は消滅した..");
  spirit.name.clear();
  spirit.hp = 0;
}

void StunForLostSpirit(Game& g, int32_t owner) {
  if (!validRow(owner)) return;
  TStatusSet& st = statusesOf(g, owner);
  st.faint = satAdd(st.faint, 1);
  const tenemy& f = g.battle.fighters[size_t(owner)];
  const std::string& name = owner == kPlayerRow ? g.my.name : f.name;
  addLog(g, "　" + name + "は精霊獣を失ったことで<気絶>した..");
  addEffect(g, f.x, f.y, fxFaint, "");
  CancelCast(g, owner);
}

// Summoning and the spirit beasts' own turns.
void Summon(Game&, int32_t, int32_t) {}
void SpiritTurns(Game&, int32_t) {}

}  // namespace vq
