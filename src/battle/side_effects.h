#pragma once
// The statuses a blow or a spell leaves behind: one row of a weapon's or a spell's effects.
// Side effects add to what is there, so repeated hits stack; a few rows write instead.
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/status_set.h"

namespace vq {

struct Game;

enum class Side { Attacker, Target };
enum class Write { Add, Set };

struct StatusStep {
  Side on = Side::Target;
  StatusPair TStatusSet::*pair = nullptr;  // a count with its strength …
  int32_t TStatusSet::*count = nullptr;    // … or a count (or charges) alone
  Write write = Write::Add;
  int32_t count_by = 0;
  int32_t strength_by = 0;
  const char* sound = "";  // played first; "" none
  int32_t fx = 0;          // floated at the fighter; 0 none
  // Logged after the change, "{a}" the attacker's name, "{t}" the target's, "{n}" the new
  // count, "{s}" the new strength; the target's statuses in "pink3", the attacker's own in
  // "aqua3". "" logs nothing.
  const char* line = "";
};

void ApplyStatusStep(Game& g, int32_t attacker, int32_t target, const StatusStep& step);

// The line of a step with its names and numbers filled in.
std::string FillStatusLine(std::string_view line, std::string_view attacker,
                           std::string_view target, int32_t n, int32_t s);

}  // namespace vq
