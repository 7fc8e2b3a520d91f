#include "catalog/title_awards.h"

#include <string>

#include "catalog/catalog.h"
#include "catalog/id_ranges.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

constexpr int32_t kLogLinesWatched = 20;
// "yellow", "pink", "hint", "pink4"/"quest", "purple2", "syougou".
constexpr int32_t kBlockingColours[] = {302, 304, 309, 320, 330, 333};

// The text after the first "→" of a title's description: the ability text the finishing pass
// appended to its condition.
std::string abilityText(const titem& c) {
  static constexpr std::string_view kArrow = "→";
  const size_t at = c.desc.find(kArrow);
  return at == std::string::npos ? std::string() : c.desc.substr(at + kArrow.size());
}

}  // namespace

bool titleAwardBlocked(const Game& g) {
  for (int32_t k = 0; k < kLogLinesWatched && k < kLogLines; ++k) {
    const int32_t colour = g.log.lines[size_t(k)].colour;
    for (int32_t b : kBlockingColours)
      if (colour == b) return true;
  }
  return false;
}

bool check_titles(Game& g) {
  if (titleAwardBlocked(g)) return false;
  // Counters moved since the last build: the titles' value2 follow them.
  build_catalog(g);
  for (int32_t id = kFirstTitleCard; id <= kLastTitleCard; ++id) {
    const titem& c = card(g, id);
    if (c.name.empty() || c.kind != kKindTitle || g.my.owned[size_t(id)] != 0) continue;
    if (c.value2 < c.power) continue;
    award_title(g, id);
    return true;
  }
  return false;
}

void award_title(Game& g, int32_t id) {
  for (int32_t k = kFirstTitleCard; k <= kLastTitleCard; ++k) {
    titem& c = g.catalog.cards[size_t(k)];
    if (c.kind == kKindTitle && !c.name.empty()) c.desc = abilityText(c);
  }
  // The texts are the award's until the next build puts the titles' own back.
  g.catalog.titlesBuiltFrom.clear();
  g.shell.awardShown = 1;
  g.shell.menuPauseTicks = 5;
  g.my.owned[size_t(id)] = 1;
  g.my.seen[size_t(id)] = 1;  // the list marks it until it is looked at
  const titem& c = card(g, id);
  addLog(g, " 称号 <" + c.name + "> 獲得!", "syougou", "icon_syougou.bmp");
  addLog(g, "　 　" + c.desc, "syougou2");
  addEffect(g, 0, 175, fxTitleAward, std::to_string(id));
  playSound(g, "syougou.wav");
  playSound(g, "syougou2.wav");
}

}  // namespace vq
