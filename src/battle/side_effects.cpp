/*
 * Writes one status step onto the attacker or the target and reports it. ApplyStatusStep picks the
 * fighter and the field, adds to it or sets it, then plays the sound, floats the effect and logs a
 * line that FillStatusLine fills with names and the new numbers.
 */
#include "battle/side_effects.h"

#include <algorithm>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_state.h"
#include "battle/statuses.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

std::string FillStatusLine(std::string_view line, std::string_view attacker,
                           std::string_view target, int32_t n, int32_t s) {
  std::string out;
  out.reserve(line.size() + 32);
  for (size_t i = 0; i < line.size(); ++i) {
    // Only a brace, one letter and a brace make a placeholder; other letters and unclosed braces
    // are copied as they are: "{n}回" with n 3 gives "3回".
    if (line[i] == '{' && i + 2 < line.size() && line[i + 2] == '}') {
      switch (line[i + 1]) {
        case 'a': out += attacker; i += 2; continue;
        case 't': out += target; i += 2; continue;
        case 'n': out += std::to_string(n); i += 2; continue;
        case 's': out += std::to_string(s); i += 2; continue;
        default: break;
      }
    }
    out += line[i];
  }
  return out;
}

void ApplyStatusStep(Game& g, int32_t attacker, int32_t target, const StatusStep& step) {
  const int32_t f = step.on == Side::Attacker ? attacker : target;
  if (f < 0 || f >= kFighterRows) return;
  TStatusSet& st = statusesOf(g, f);
  // pair wins over count, and a step with neither changes nothing.
  int32_t* count = step.pair ? &(st.*step.pair).count : step.count ? &(st.*step.count) : nullptr;
  int32_t* strength = step.pair ? &(st.*step.pair).strength : nullptr;
  if (count == nullptr) return;
  // A count or strength never runs below 0 whatever a card's numbers say.
  const auto write = [&step](int32_t& v, int32_t by) {
    v = std::max(0, step.write == Write::Add ? satAdd(v, by) : by);
  };
  write(*count, step.count_by);
  if (strength != nullptr) write(*strength, step.strength_by);
  if (step.sound[0] != 0) playSound(g, step.sound);
  if (step.fx != 0) {
    const tenemy& e = g.battle.fighters[size_t(f)];
    addEffect(g, e.x, e.y, step.fx, "");
  }
  if (step.line[0] != 0) {
    addLog(g,
           FillStatusLine(step.line, FighterName(g, attacker), FighterName(g, target), *count,
                          strength ? *strength : 0),
           step.on == Side::Target ? "pink3" : "aqua3");
  }
}

}  // namespace vq
