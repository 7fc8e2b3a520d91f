/*
 * Applies what a spell card does after its damage is dealt. SpellEffects, which the magic attack
 * calls last, first offers the card to specialEffect for the spells with their own handling:
 * cleansing and a ward, healing from spirit, TP gains, stuns, stripping buffs, a discard and the
 * MP or TP drains. Only when specialEffect reports no match does it search kStatusRows by card
 * name. It then rolls the row's chance and checks the row's blocking condition before handing each
 * filled step to ApplyStatusStep.
 */
#include "battle/magic_effects.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_state.h"
#include "battle/element_chain.h"
#include "battle/side_effects.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

using S = TStatusSet;

// Some spells only land on a target that is free of what they would give.
enum class Unless { Nothing, TargetSlowed, TargetDazzled };

// A spell whose effect is one or two status steps.
struct SpellStatusRow {
  // Up to three card names share one row, and unused slots stay empty. SpellEffects returns before
  // the lookup on an empty card name, so an empty slot is never matched.
  std::array<std::string_view, 3> names;
  // When this is non-zero, the row applies only if Random(g, one_in) returns 0. That draw happens
  // after specialEffect and before the blocking check, so a blocked target still uses up a draw.
  int32_t one_in = 0;  // 0: always; n: on a fresh draw of 1 in n
  // This is checked on the target only, even for rows whose steps land on the attacker.
  Unless unless = Unless::Nothing;
  // A one-step row leaves the second step default-constructed with both pointers null, and
  // SpellEffects skips it.
  std::array<StatusStep, 2> steps;
};

// These lines are shared by several rows or steps.
constexpr const char* kShockLine = "　{t}を<感電>化";
constexpr const char* kLethargyLine = "　{t}を<無気力>化";
constexpr const char* kDarkLine = "　{t}を<暗黒{s}>化";

// Both インドラ and ライディーン use this step, each at one in three.
constexpr StatusStep kShock{.count = &S::shock, .count_by = 3, .sound = "denki.wav",
                            .line = kShockLine};
// Both ヴァハグン (one in three) and サターン (always) use this step.
constexpr StatusStep kLethargy{.count = &S::lethargy, .count_by = 3, .sound = "denki.wav",
                               .line = kLethargyLine};
// Only オメガ uses this step. 月読 writes its own darkness step with strength_by 5 and only reuses the
// line.
constexpr StatusStep kDarkness{.pair = &S::darkness, .count_by = 3, .strength_by = 3,
                               .sound = "dark.wav", .fx = 345, .line = kDarkLine};
constexpr StatusStep kAirPressure{.pair = &S::air_pressure, .count_by = 3, .strength_by = 5,
                                  .line = "　{t}を<空圧+5>化"};
// Unlike the other steps, this one writes with Write::Set.
constexpr StatusStep kGuilt{.pair = &S::guilt, .write = Write::Set, .count_by = 3,
                            .strength_by = 3, .sound = "chain.wav", .fx = 547,
                            .line = "　{t}を<罪悪>化"};

// The table is searched linearly and the first row naming the card wins, so a name listed twice
// would only ever use its earlier row. Names that specialEffect handles never reach this table.
const SpellStatusRow kStatusRows[] = {
    {{"インドラ"}, 3, Unless::Nothing, {kShock}},
    {{"ライディーン"}, 3, Unless::Nothing, {kShock}},
    {{"スノウ"}, 3, Unless::Nothing,
     {StatusStep{.pair = &S::cold, .count_by = 3, .strength_by = 3, .sound = "down.wav",
                 .fx = 338, .line = "　{t}を<風邪>化"}}},
    {{"エヴァ"}, 3, Unless::Nothing,
     {StatusStep{.pair = &S::frostbite, .count_by = 3, .strength_by = 3, .sound = "down.wav",
                 .fx = 341, .line = "　{t}を<凍傷>化"}}},
    {{"サラキア"}, 0, Unless::Nothing,
     {StatusStep{.on = Side::Attacker, .pair = &S::regen, .count_by = 5, .strength_by = 5,
                 .sound = "kaifuku.wav", .fx = 321, .line = "　{a}は<癒+5>化"}}},
    {{"ヘルメス", "時代の風", "SAYONARAの風"}, 0, Unless::Nothing, {kAirPressure}},
    {{"タイフーン"}, 0, Unless::Nothing,
     {StatusStep{.on = Side::Attacker, .count = &S::decoy, .count_by = 1, .sound = "wind.wav",
                 .fx = 358, .line = "　{a}は分身した!(近接回避)"}}},
    {{"アネモイ"}, 0, Unless::Nothing,
     {StatusStep{.on = Side::Attacker, .pair = &S::agi_up, .count_by = 3, .strength_by = 3,
                 .sound = "foot.wav", .fx = 348, .line = "　{a}は 回避が更に {s}上昇"}}},
    {{"アグニ"}, 0, Unless::Nothing,
     {StatusStep{.on = Side::Attacker, .pair = &S::fire_armour, .count_by = 5, .strength_by = 5,
                 .sound = "fire.wav", .fx = 93, .line = "　{a}は {n}ターンの間、<火鎧{s}>化"}}},
    {{"オメガ"}, 0, Unless::Nothing, {kDarkness}},
    {{"シヴァ"}, 0, Unless::Nothing,
     {StatusStep{.pair = &S::frostbite, .count_by = 3, .strength_by = 5, .sound = "down.wav",
                 .fx = 341, .line = "　{t}を<凍傷{s}>化"}}},
    {{"ヴァハグン"}, 3, Unless::Nothing, {kLethargy}},
    {{"プロメテウス"}, 0, Unless::Nothing,
     {StatusStep{.count = &S::burn, .count_by = 3, .sound = "fire.wav", .fx = 93,
                 .line = "　{t}を<火傷>化"}}},
    {{"ヴァハムダラリア"}, 0, Unless::TargetSlowed,
     {StatusStep{.pair = &S::speed_down, .count_by = 3, .strength_by = 3,
                 .line = "　{n}ﾀｰﾝの間、攻撃間隔DOWN 効果 {s}"}}},
    {{"ネプトゥーヌス"}, 0, Unless::Nothing,
     {StatusStep{.pair = &S::poison, .count_by = 3, .strength_by = 5, .sound = "awa.wav",
                 .fx = 335, .line = "　{t}を 更に毒+5化"}}},
    {{"風"}, 0, Unless::Nothing,
     {StatusStep{.on = Side::Attacker, .pair = &S::speed_up, .count_by = 3, .strength_by = 2,
                 .line = "　{n}ﾀｰﾝの間、攻撃間隔UP 効果 {s}"}}},
    {{"アース"}, 0, Unless::Nothing,
     {StatusStep{.on = Side::Attacker, .pair = &S::earth_armour, .count_by = 3,
                 .strength_by = 5, .sound = "bougyo.wav", .fx = 592,
                 .line = "　{a}は<土鎧+{s}>化"}}},
    {{"サターン"}, 0, Unless::Nothing, {kLethargy}},
    {{"天照"}, 0, Unless::TargetDazzled,
     {StatusStep{.count = &S::dazzle, .count_by = 1, .sound = "down.wav", .fx = 693,
                 .line = "　{t}を<眩>化(次の攻撃が必ずmiss)"}}},
    {{"月読"}, 0, Unless::Nothing,
     {StatusStep{.pair = &S::darkness, .count_by = 3, .strength_by = 5, .sound = "dark.wav",
                 .fx = 345, .line = kDarkLine}}},
    // A heavy burn or frost: the status with its sound first, the line once both are given.
    {{"ブリガンディア"}, 0, Unless::Nothing,
     {StatusStep{.count = &S::burn, .count_by = 5, .sound = "fire.wav", .fx = 93},
      StatusStep{.count = &S::discard_hurts, .count_by = 5, .line = "　{t}を<重度火傷>化"}}},
    {{"絶対零度"}, 0, Unless::Nothing,
     {StatusStep{.pair = &S::frostbite, .count_by = 5, .strength_by = 5, .sound = "down.wav",
                 .fx = 341},
      StatusStep{.count = &S::no_discard, .count_by = 5, .line = "　{t}を<重度凍傷>化"}}},
    {{"オーマ", "オウム"}, 0, Unless::Nothing, {kGuilt}},
};

// カリス applies this to the attacker after RemoveDebuffs has cleared the attacker's own statuses.
constexpr StatusStep kWardStep{.on = Side::Attacker, .count = &S::ward, .count_by = 5,
                               .sound = "up.wav", .fx = 121,
                               .line = "　{a}は {n}ﾀｰﾝの間<結界>化(<気絶><テレキネシス>を無効)"};

constexpr int32_t fxTpGain = 346;
constexpr int32_t fxDrainBeam = 78;
constexpr int32_t fxBuffsBroken = 573;
// The broken-buffs effect shows at this fixed x and at the target's y.
constexpr int32_t kBuffsBrokenX = 550;

// Returns true when the target already carries what the row would give. Unless::Nothing falls
// through to false.
bool blocked(const Game& g, int32_t target, Unless u) {
  const TStatusSet& st = statusesOf(g, target);
  switch (u) {
    case Unless::TargetSlowed: return st.speed_down.count != 0;
    case Unless::TargetDazzled: return st.dazzle != 0;
    case Unless::Nothing: break;
  }
  return false;
}

// Returns a pointer into the static table, or nullptr when no row lists the name.
const SpellStatusRow* statusRow(std::string_view name) {
  for (const SpellStatusRow& r : kStatusRows) {
    if (std::ranges::find(r.names, name) != r.names.end()) return &r;
  }
  return nullptr;
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// The drain spells move what they dealt from the target to the attacker, with a beam between
// the two.
void drainBeam(Game& g, int32_t attacker, int32_t target) {
  // The beam runs from the attacker's position to the target's, even though the drained points
  // move the other way.
  const tenemy& a = g.battle.fighters[size_t(attacker)];
  const tenemy& t = g.battle.fighters[size_t(target)];
  playSound(g, "kyuusyuu.wav");
  addMovingEffect(g, a.x, a.y, t.x, t.y, fxDrainBeam);
}

// The spells that are more than a status step; false when the name is none of them.
bool specialEffect(Game& g, int32_t a, int32_t t, int32_t id, int32_t dealt) {
  const titem& c = card(g, id);
  const std::string& n = c.name;
  if (n == "カリス") {
    RemoveDebuffs(g, a);
    ApplyStatusStep(g, a, t, kWardStep);
  } else if (n == "月光") {
    // The heal amount is the attacker's spirit, raised by ComboBonus in the same way as the
    // spell's damage. アグライア below passes the plain spirit.
    ChangeHpFrom(g, a, ComboBonus(g, a, id, stat_mnd(g, a)), "月光");
  } else if (n == "アグライア") {
    ChangeHpFrom(g, a, stat_mnd(g, a), "アグライア");
  } else if (n == "レイアー" || n == "ティターン" || n == "クロノス") {
    // The gain depends on the card: レイアー gives 5, ティターン 10 and クロノス 15, and the log shows that
    // number.
    const int32_t gain = n == "レイアー" ? 5 : n == "ティターン" ? 10 : 15;
    playSound(g, "kaifuku.wav");
    FloatAt(g, a, fxTpGain, "");
    AddTp(g, a, gain);
    addLog(g, "　TPが " + std::to_string(gain) + "回復", "green2");
  } else if (n == "トール") {
    // The stun and its sound come together on one draw in three of Random(g, 3).
    if (Random(g, 3) == 0) {
      playSound(g, "damage3.wav");
      StunFighter(g, t);
    }
  } else if (n == "ゼロ") {
    // ゼロ only stuns a target whose faint count is 0.
    if (statusesOf(g, t).faint == 0) StunFighter(g, t);
  } else if (n == "ディグニティ") {
    addEffect(g, kBuffsBrokenX, g.battle.fighters[size_t(t)].y, fxBuffsBroken, "");
    RemoveBuffs(g, t);
  } else if (n == "オンサ") {
    // Cast by an enemy, オンサ still counts as handled, so nothing happens and no status row is
    // consulted.
    if (a != kPlayerRow) return true;
    playSound(g, "bress.wav");
    DiscardForEffect(g, LowestAbilityPlace(g, false));
  } else if (isOneOf(n, {"魔吸血", "全魔吸血", "血の契約", "血の呪縛"})) {
    drainBeam(g, a, t);
    // Dealt is the final damage, and a barrier turns it to 0. In that case the beam and the log
    // still show, but 0 MP moves.
    AddMp(g, t, -dealt);
    AddMp(g, a, dealt);
    addLog(g, "　MPを " + std::to_string(dealt) + "吸収", "pink4");
  } else if (n == "精神吸血" || n == "全精神吸血") {
    drainBeam(g, a, t);
    AddTp(g, t, -dealt);
    AddTp(g, a, dealt);
    addLog(g, "　TPを " + std::to_string(dealt) + "吸収", "green2");
  } else {
    // Returning false is what lets SpellEffects fall through to the status table.
    return false;
  }
  return true;
}

}  // namespace

void SpellEffects(Game& g, int32_t attacker, int32_t target, int32_t id, int32_t dealt) {
  // Out-of-range rows end the call before any card or fighter lookup.
  if (attacker < 0 || attacker >= kFighterRows || target < 0 || target >= kFighterRows) return;
  const titem& c = card(g, id);
  // A handled special effect ends the call, so a card never gets both a special effect and a
  // status row.
  if (c.name.empty() || specialEffect(g, attacker, target, id, dealt)) return;
  const SpellStatusRow* row = statusRow(c.name);
  if (row == nullptr) return;
  // For example, with one_in 3 the row goes on only when the draw is 0.
  if (row->one_in > 0 && Random(g, row->one_in) != 0) return;
  if (blocked(g, target, row->unless)) return;
  for (const StatusStep& step : row->steps) {
    // A step with neither a pair nor a count is the unused second slot.
    if (step.pair != nullptr || step.count != nullptr) ApplyStatusStep(g, attacker, target, step);
  }
}

}  // namespace vq
