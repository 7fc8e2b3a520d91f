/*
 * Runs spirit beasts: summoning them into a fighter's entries, their turns, and their loss. Summon
 * takes the entry from the card's power and either heals the beast already there or creates a new
 * one. Its HP comes from the owner's MND, and an enemy owner pays with part of its MND.
 * SpiritTurns goes through the present, living entries in order. For each, pickSpiritCard chooses
 * a card by entry number and the owner's and foe's statuses, aimOf turns the aim into a fighter
 * row, and ResolveCard plays it. battle.spirit_context holds the entry plus one while a beast acts
 * and is reset to 0 afterwards.
 */
#include "battle/spirits.h"

#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/battle_clock.h"
#include "battle/battle_state.h"
#include "battle/element_chain.h"
#include "battle/resolve_card.h"
#include "battle/spawn.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/diag.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

constexpr int32_t fxFaint = 336;

// Each public entry point checks the row first and returns −1, 0 or nothing on a bad one.
bool validRow(int32_t f) { return f >= 0 && f < kFighterRows; }

}  // namespace

int32_t LivingSpiritIndex(const Game& g, int32_t fighter) {
  if (!validRow(fighter)) return -1;
  const auto& spirits = g.battle.fighters[size_t(fighter)].spirits;
  // Searches from the highest entry down and checks HP only, so the first living entry found is
  // returned.
  for (int32_t i = kSpiritSlots - 1; i >= 0; --i) {
    if (spirits[size_t(i)].hp >= 1) return i;
  }
  return -1;
}

int32_t LivingSpiritCount(const Game& g, int32_t fighter) {
  if (!validRow(fighter)) return 0;
  int32_t n = 0;
  for (const tseirei& s : g.battle.fighters[size_t(fighter)].spirits) {
    // An entry counts only when it has both a name and HP of 1 or more.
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
  // One more count of faint, added with saturation, and the cast being prepared is cancelled after
  // the log line.
  st.faint = satAdd(st.faint, 1);
  const tenemy& f = g.battle.fighters[size_t(owner)];
  // The player row's name comes from the player record, not from its fighter row.
  const std::string& name = owner == kPlayerRow ? g.my.name : f.name;
  addLog(g, "　" + name + "は精霊獣を失ったことで<気絶>した..");
  addEffect(g, f.x, f.y, fxFaint, "");
  CancelCast(g, owner);
}

namespace {

constexpr int32_t fxSpiritHeal = 140;
constexpr int32_t fxSummoned = 584;   // the battle scene places the new spirit beast
constexpr int32_t fxSpiritActs = 585;

// Where a spirit beast's card goes: at the foe it picked, on its owner, or at the owner's side
// (a random fellow enemy for an enemy's spirit beast, the player for the player's).
enum class Aim { Foe, Owner, OwnerSide };

struct SpiritCard {
  const char* name = nullptr;  // nullptr: the spirit beast does nothing this turn
  Aim aim = Aim::Foe;
};

// One spirit beast's pick for this turn, by its entry; `foe` is the fighter it aims at.
SpiritCard pickSpiritCard(Game& g, int32_t owner, int32_t entry, int32_t foe) {
  const TStatusSet& own = statusesOf(g, owner);
  const TStatusSet& d = statusesOf(g, foe);
  const auto either = [](bool first, const char* a, const char* b) { return first ? a : b; };
  // In each entry the cases without a card are the chance of doing nothing. That is 2 in 7 for
  // entries 1, 5 and 6, and 2 in 6 for entries 2 to 4.
  switch (entry) {
    case 1:  // ドゥエルガル
      switch (Random(g, 7)) {
        case 0: return {"体当たり"};
        case 1: return {either(own.shield > 0, "土の剣", "防御")};
        case 2: return {either(own.vit_up.count > 0, "石", "鋼鉄の鎧")};
        case 3: return {either(own.str_up.count > 0, "鉄球", "製鉄")};
        case 4:
          if (own.earth_armour.count > 0) return {"尻尾"};
          return {"ストーンウォール", Aim::Owner};
        default: return {};
      }
    case 2:  // ネーレーイス
      switch (Random(g, 6)) {
        case 0: return {"数珠", Aim::OwnerSide};
        case 1: return {either(d.poison.count > 0, "水の剣", "ﾎﾟｲｽﾞﾝ･ﾌﾗｲ")};
        case 2: return {either(own.mnd_up.count > 0, "エヴィン", "粘膜")};
        case 3: return {either(own.absorb > 0, "酸牙", "セル")};
        default: return {};
      }
    case 3:  // ヴァルガ
      switch (Random(g, 6)) {
        case 0: return {"木の矢"};
        case 1: return {either(d.poison.count > 0, "風の剣", "ﾎﾟｲｽﾞﾝ･ﾌﾗｲ")};
        case 2: return {either(own.veil > 0, "エアープレス", "ベール")};
        case 3: return {either(own.decoy > 0, "枝", "分身")};
        default: return {};
      }
    case 4:  // イリューガー
      switch (Random(g, 6)) {
        case 0: return {"ファイアーボール"};
        case 1: return {either(Random(g, 2) != 0, "火の剣", "火炎の剣")};
        case 2: return {either(d.mnd_down.count > 0, "ヴァハ", "石炭")};
        case 3: return {either(own.fire_armour.count > 0, "バズゥ", "ファイアウォール")};
        default: return {};
      }
    case 5:  // ルクス
      switch (Random(g, 7)) {
        case 0: return {"数珠Lv3", Aim::OwnerSide};
        case 1: return {either(Random(g, 2) != 0, "聖剣", "光の剣")};
        case 2:
          if (!DebuffLabels(g, owner).empty()) return {"天使の涙", Aim::Owner};
          return {"ルゥ"};
        case 3: return {either(own.promise > 0, "月光", "ステファニア")};
        case 4:
          if (own.regen.count > 0) return {"霊石"};
          return {"光の雫", Aim::Owner};
        default: return {};
      }
    case 6:  // デス
      switch (Random(g, 7)) {
        case 0: return {"吸血Lv3"};
        case 1: return {either(Random(g, 2) != 0, "妖魔の剣", "ﾅｲﾄｲﾝﾅｲﾂ")};
        case 2: return {either(d.chain > 0, "闇の剣", "呪縛の弓矢")};
        case 3: return {either(d.dex_down.count > 0, "魔性の杖", "夜叉の矢")};
        case 4: return {either(d.speed_down.count > 0, "オグマ", "時の呪符")};
        default: return {};
      }
    default: return {};
  }
}

int32_t aimOf(Game& g, int32_t owner, int32_t foe, Aim aim) {
  switch (aim) {
    case Aim::Owner: return owner;
    // For the player's side the player row is the only target. An enemy's beast picks a random
    // living enemy, which can be 0 when none is found.
    case Aim::OwnerSide: return owner == kPlayerRow ? kPlayerRow : PickRandomLivingEnemy(g);
    case Aim::Foe: break;
  }
  return foe;
}

// One turn of the spirit beast in entry i; true when it resolved a card.
bool spiritTurn(Game& g, int32_t owner, int32_t i) {
  // Entry 0 and entries 7–9 return before a card is picked, but SpiritTurns still charges the
  // player's MP for them.
  if (i < 1 || i > 6) return false;  // entries no summon card fills take no turns
  // The player's beasts aim at a random living enemy; an enemy's beasts always aim at the player.
  const int32_t foe = owner == kPlayerRow ? PickRandomLivingEnemy(g) : kPlayerRow;
  const SpiritCard pick = pickSpiritCard(g, owner, i, foe);
  const tseirei& s = g.battle.fighters[size_t(owner)].spirits[size_t(i)];
  if (pick.name == nullptr) {
    addLog(g, "　" + s.name + "＞ニヒル", "blue");
    addLog(g, "　何もしなかった");
    return false;
  }
  const int32_t id = card_id_of(g, pick.name);
  // A card name missing from the catalog is logged as a diagnostic, and the beast's turn passes
  // without effect.
  if (id <= 0) {
    diagLog(g, std::string("SpiritTurns: no card named ") + pick.name);
    return false;
  }
  ResolveCard(g, owner, aimOf(g, owner, foe, pick.aim), id);
  return true;
}

}  // namespace

void Summon(Game& g, int32_t actor, int32_t id) {
  if (!validRow(actor)) return;
  const titem& c = card(g, id);
  const int32_t p = c.power;
  // The power must name an entry from 0 up to kSpiritSlots−1. Otherwise the summon fails with a
  // log line, and nothing changes.
  if (p < 0 || p >= kSpiritSlots) {
    diagLog(g, "Summon: " + c.name + " names the spirit entry " + std::to_string(p));
    addLog(g, "　召喚失敗....");
    return;
  }
  tenemy& owner = g.battle.fighters[size_t(actor)];
  tseirei& s = owner.spirits[size_t(p)];
  const int32_t mnd = std::max(0, stat_mnd(g, actor));
  // Summoned again, the spirit beast already there is healed; an enemy pays nothing for it.
  if (s.hp > 0 || !s.name.empty()) {
    playSound(g, "kaifuku.wav");
    if (s.hp < s.max_hp) s.hp = std::min(s.max_hp, satAdd(s.hp, mnd));
    addLog(g, "　" + s.name + "のHPを " + std::to_string(mnd) + "回復", "aqua3");
    addEffect(g, s.x, s.y, fxSpiritHeal, "");
    return;
  }
  int32_t hp = 0;
  if (actor == kPlayerRow) {
    // Player HP is 3·MND + 5·summon bonus + 1 before ComboBonus. MND 20 with a bonus total of 2
    // gives 71.
    const int32_t raw = satAdd(satAdd(satMul(3, mnd), satMul(5, bonus_total(g, &titem::summon_bonus))), 1);
    hp = ComboBonus(g, actor, id, raw);
  } else {
    if (mnd < 1) {
      addLog(g, "　召喚失敗....");
      return;
    }
    // An enemy with MND 20 gets 41 HP.
    hp = satAdd(satMul(2, mnd), 1);
    // The enemy pays with its own spirit; the payment never raises it.
    const int32_t kept = owner.boss_kind == 0 ? owner.mnd / 3 + 1 : owner.mnd / 2 + 1;
    owner.mnd = std::min(owner.mnd, kept);
  }
  s.name = c.name;
  s.hp = s.max_hp = std::max(1, hp);
  s.flash = 0;
  s.x = owner.x;
  s.y = owner.y;
  // The picture follows the entry number, so entry 3 shows pet3.bmp.
  s.picture = "pet" + std::to_string(p) + ".bmp";
  addEffect(g, actor, p, fxSummoned, "");
  playSound(g, "syoukan.wav");
}

void SpiritTurns(Game& g, int32_t owner) {
  if (!validRow(owner)) return;
  for (int32_t i = 0; i < kSpiritSlots; ++i) {
    {
      const tseirei& s = g.battle.fighters[size_t(owner)].spirits[size_t(i)];
      if (s.name.empty() || s.hp < 1) continue;
    }
    // The entry plus one marks which beast is acting while its card resolves.
    g.battle.spirit_context = i + 1;
    if (spiritTurn(g, owner, i)) addEffect(g, owner, i, fxSpiritActs, "");
    // The player feeds each spirit beast every turn, whatever it did.
    if (owner == kPlayerRow) AddMp(g, kPlayerRow, -1);
    tseirei& s = g.battle.fighters[size_t(owner)].spirits[size_t(i)];
    // The card can hurt the beast itself, so its HP is checked again after the turn.
    if (!s.name.empty() && s.hp <= 0) DestroySpirit(g, s);
  }
  // Cleared only after the loop, then vitals are clamped once for the whole round.
  g.battle.spirit_context = 0;
  clamp_vitals(g);
}

}  // namespace vq
