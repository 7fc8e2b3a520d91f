/*
 * Reads the god-medal limits afresh from the record on every call, and carries out the clicks of
 * the medal screen and frame panel. medalClick is the entry for a listed medal: a left click runs
 * medalCheck, logs the first limit that fails, and only on Ok sets the medal, plays a sound and
 * rebuilds the catalog. A right click goes through unset_medal. medalBonus sums one card field
 * over the set medals, and cleanMedalFrames repairs a loaded record's frames.
 */
#include "character/medals.h"

#include <algorithm>

#include "arith.h"
#include "catalog/id_ranges.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

namespace {

// Items, growth items and titles that add frames or AP live in this id range.
constexpr int32_t kFirstFrameSource = kFirstMedalCard;

// Requiring id > 0 keeps the empty-frame value 0 from counting as a medal.
bool isMedal(const Game& g, int32_t id) {
  return id > 0 && validCardId(id) && card(g, id).kind == kKindMedal;
}

// Frames beyond the 100 entries of the record can be earned but never filled.
int32_t usableFrames(const Game& g) {
  // Keeps the frame search inside the slot array even when the item count exceeds 100 or the base
  // is negative.
  return std::clamp(max_medal_frames(g), 0, kMedalFrameCount);
}

void sayRemoved(Game& g, int32_t index, int32_t id) {
  addLog(g, "枠" + std::to_string(index + 1) + "から、【" + card(g, id).name + "】を解除", "gray");
}

}  // namespace

int32_t max_ap(const Game& g) {
  int64_t n = g.my.base_ap;
  for (int32_t id = kFirstFrameSource; id < kCardCount; ++id) {
    const titem& c = card(g, id);
    const bool source = c.kind == kKindItem || c.kind == kKindGrowth || c.kind == kKindTitle;
    const int32_t owned = g.my.owned[size_t(id)];
    // Every owned copy adds its cost: base 10 plus a title of ap_cost 3 owned twice gives 16. The
    // sum is 64-bit, then clamped into int32.
    if (source && c.ap_cost > 0 && owned > 0) n += int64_t(c.ap_cost) * owned;
  }
  return clampToInt32(n);
}

int32_t max_medal_frames(const Game& g) {
  int32_t n = g.my.base_medal_frames;
  for (int32_t id = kFirstFrameSource; id < kCardCount; ++id) {
    const titem& c = card(g, id);
    if ((c.kind == kKindItem || c.kind == kKindGrowth) && c.action == kItemMedalFrame &&
        g.my.owned[size_t(id)] > 0)
      n = satAdd(n, 1);
  }
  return n;
}

int32_t medals_set(const Game& g) {
  return int32_t(std::count_if(g.my.medal_slots.begin(), g.my.medal_slots.end(),
                               [](int32_t m) { return m > 0; }));
}

int32_t ap_used(const Game& g) {
  int64_t n = 0;
  for (int32_t m : g.my.medal_slots)
    if (m > 0 && validCardId(m)) n += card(g, m).ap_cost;
  return clampToInt32(n);
}

MedalCheck medalCheck(const Game& g, int32_t id) {
  const titem& c = card(g, id);
  const int32_t count = medal_count(g, id);
  // The 64-bit sum cannot overflow. The checks run in a fixed order, so a medal that breaks
  // several limits is refused for AP first.
  if (int64_t(ap_used(g)) + c.ap_cost > max_ap(g)) return MedalCheck::Ap;
  // Copies of this medal already set may not reach the number owned.
  if (count >= g.my.owned[size_t(id)]) return MedalCheck::Owned;
  // The card's rarity caps how many copies can be set at once.
  if (count >= c.rarity) return MedalCheck::Rarity;
  if (medals_set(g) >= max_medal_frames(g)) return MedalCheck::Frames;
  return MedalCheck::Ok;
}

void set_medal(Game& g, int32_t id) {
  auto& slots = g.my.medal_slots;
  int32_t free = -1;
  // Scanning downward leaves free at the lowest empty frame.
  for (int32_t i = usableFrames(g) - 1; i >= 0; --i)
    if (slots[size_t(i)] == 0) free = i;
  if (free < 0) {
    addLog(g, "これ以上神メダルはセットできませんでした", "gray");
    return;
  }
  slots[size_t(free)] = id;
  addLog(g, "枠" + std::to_string(free + 1) + "に、【" + card(g, id).name + "】をセット", "gray");
}

void unset_medal(Game& g, int32_t id) {
  auto& slots = g.my.medal_slots;
  // Scanning from the top empties the highest frame holding the medal and stops there.
  for (int32_t i = kMedalFrameCount - 1; i >= 0; --i) {
    if (slots[size_t(i)] != id) continue;
    slots[size_t(i)] = 0;
    sayRemoved(g, i, id);
    return;
  }
}

void unsetMedalFrame(Game& g, int32_t index) {
  if (index < 0 || index >= kMedalFrameCount) return;
  const int32_t id = g.my.medal_slots[size_t(index)];
  // An empty frame is left alone, with no log line or sound.
  if (id <= 0) return;
  g.my.medal_slots[size_t(index)] = 0;
  sayRemoved(g, index, id);
  playSound(g, "card_out.wav");
}

void medalClick(Game& g, int32_t id, bool right) {
  if (!isMedal(g, id)) return;
  if (right) {
    // A right click on a medal that is not set only logs a line.
    if (medal_count(g, id) > 0) {
      unset_medal(g, id);
      playSound(g, "card_out.wav");
    } else {
      addLog(g, "この神メダルはセットされていません", "gray");
    }
    return;
  }
  switch (medalCheck(g, id)) {
    case MedalCheck::Ap:
      addLog(g, "使用中の合計APが、最大APを超えるため、これ以上セットできません", "gray");
      return;
    case MedalCheck::Owned:
      addLog(g,
             "この神メダルは " + std::to_string(g.my.owned[size_t(id)]) +
                 "個しか持っていないので、これ以上セットできません",
             "gray");
      return;
    case MedalCheck::Rarity:
      addLog(g,
             "この神メダルは、最大 " + std::to_string(card(g, id).rarity) +
                 "個までしかセットできません",
             "gray");
      return;
    case MedalCheck::Frames:
      addLog(g,
             "現在神メダルは、最大 " + std::to_string(max_medal_frames(g)) +
                 "枠までしかセットできません",
             "gray");
      return;
    case MedalCheck::Ok:
      break;
  }
  set_medal(g, id);
  playSound(g, "box.wav");
  // The heal bonus of the healing medals is built into the heal cards.
  build_catalog(g);
}

int64_t medalBonus(const Game& g, int32_t titem::*field) {
  int64_t sum = 0;
  for (int32_t m : g.my.medal_slots)
    if (isMedal(g, m)) sum += card(g, m).*field;
  return sum;
}

std::vector<std::string> cleanMedalFrames(Game& g) {
  std::vector<std::string> lines;
  auto& slots = g.my.medal_slots;
  for (int32_t i = 0; i < kMedalFrameCount; ++i) {
    const int32_t id = slots[size_t(i)];
    // This pass runs first, so the count below sees only god medals.
    if (id == 0 || isMedal(g, id)) continue;
    lines.push_back("medal frame " + std::to_string(i + 1) + " held card " + std::to_string(id) +
                    ", not a god medal: emptied");
    slots[size_t(i)] = 0;
  }
  // A negative frame count is treated as 0, which empties every set frame.
  const int32_t frames = std::max(max_medal_frames(g), 0);
  // medals_set is recounted after each removal, so the loop stops as soon as the count fits. For
  // example, 6 medals in frames 1–6 with 4 frames empties frames 6 and 5.
  for (int32_t i = kMedalFrameCount - 1; i >= 0 && medals_set(g) > frames; --i) {
    if (slots[size_t(i)] == 0) continue;
    lines.push_back("medal frame " + std::to_string(i + 1) + ": more medals set than the " +
                    std::to_string(frames) + " frames, card " + std::to_string(slots[size_t(i)]) +
                    " taken out");
    slots[size_t(i)] = 0;
  }
  return lines;
}

}  // namespace vq
