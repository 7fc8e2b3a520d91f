#pragma once
// The title table as compiled into the program (data/titles.tsv), parsed once. One row is a
// family: consecutive ids that watch the same counter with the same condition text. Columns:
//   ids         "5500-5504", or one id
//   names       the family's names in id order, separated by "、"
//   condition   the condition text, "{n}" standing for the title's own threshold
//   counter     what the titles watch: "stat N" (statCounters N), "league L" (wins in the
//               league of level L), "level", "dim_level", "clear D", "depth1 D" … "depth3 D"
//               (clears of dungeon D at that depth), "orb D" (orb-battle wins of dungeon D),
//               "rate E" (collection rate of element E, 0 for the element-less battle cards),
//               "none" (a collectible no counter awards)
//   thresholds  one a title, comma-separated
//   bonus       "field N" for every title; "field N; last field N" when the last title differs;
//               or one "field N" a title, separated by "; "
//   story       the story text of an emblem (shown after its condition) or a collectible
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/card_table.h"

namespace vq {

enum class TitleCounter : int8_t {
  None,
  Stat,
  League,
  Level,
  DimLevel,
  Clear,
  Depth1,
  Depth2,
  Depth3,
  OrbWins,
  Rate
};

struct TitleRow {
  int32_t id = 0;
  std::string name;
  std::string condition;  // with "{n}"
  TitleCounter counter = TitleCounter::None;
  int32_t counterIndex = 0;  // the statCounters entry, league level, dungeon or element
  int32_t threshold = 0;
  std::vector<FieldSet> bonus;
  std::string story;
  std::string desc;  // what the card says: the condition with its threshold, then the story
};

struct TitleFamily {
  int32_t first = 0;
  int32_t last = 0;
};

struct TitleTable {
  std::vector<TitleRow> titles;       // ascending id
  std::vector<TitleFamily> families;  // as the table lists them, ascending first id
  std::vector<std::string> errors;    // what could not be read, one line each
  const TitleRow* find(int32_t id) const;
};

const TitleTable& titleTable();

// Parses the table; exposed for tests of the format itself.
TitleTable parseTitleTable(std::string_view text);

}  // namespace vq
