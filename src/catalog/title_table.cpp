/*
 * Parses the embedded titles.tsv into a TitleTable on first use. Each data line after the header
 * is one family; its id range, names, thresholds and bonuses are expanded into one TitleRow per
 * id. Problems never stop the parse. Each bad line records one error with its line number and is
 * dropped, and the next line is read. The `taken` vector is shared across lines so that an id
 * claimed twice is caught. After the parse, titles and families are sorted by id so that find can
 * use a binary search.
 */
#include "catalog/title_table.h"

#include <algorithm>
#include <charconv>

#include "catalog/id_ranges.h"
#include "character/player.h"
#include "data/embedded.h"
#include "text/cp932.h"

namespace vq {

namespace {

// Empty pieces are kept: "a,,b" gives three pieces and "" gives one empty piece. The result always
// has one piece more than the number of separators, so split("5500", "-") gives {"5500"}.
std::vector<std::string_view> split(std::string_view s, std::string_view sep) {
  std::vector<std::string_view> out;
  for (;;) {
    const size_t at = s.find(sep);
    out.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return out;
    s.remove_prefix(at + sep.size());
  }
}

// Only spaces and carriage returns are trimmed; tabs never reach here because they are the column
// separator.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The whole trimmed text must be a decimal number: " 12 " passes, while "12a", "+5" and "" fail.
// from_chars also accepts a leading minus and fails on values that overflow int32_t.
bool number(std::string_view s, int32_t& out) {
  s = trim(s);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size() && !s.empty();
}

// An id between the blocks, such as 6000, is rejected even though it lies in
// kFirstTitleCard..kLastTitleCard.
bool inTitleBlocks(int32_t id) {
  return std::any_of(std::begin(kTitleBlocks), std::end(kTitleBlocks),
                     [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}

// "league 25" reads the wins of that league; the five leagues are levels 1, 25, 50, 100, 200.
bool knownLeague(int32_t level) {
  return level == 1 || level == 25 || level == 50 || level == 100 || level == 200;
}

// `kind` and `index` are written before the index is validated, so they can be set even when the
// result is false. For example, "stat 3" gives Stat with index 3, "level 5" fails because level
// takes no index, and "league 30" passes the 1..200 range but fails knownLeague.
bool parseCounter(std::string_view s, TitleCounter& kind, int32_t& index) {
  struct Word {
    std::string_view word;
    TitleCounter kind;
    int32_t lo, hi;  // the index's range; lo > hi: no index
  };
  static constexpr Word kWords[] = {
      {"none", TitleCounter::None, 1, 0},
      {"level", TitleCounter::Level, 1, 0},
      {"dim_level", TitleCounter::DimLevel, 1, 0},
      {"stat", TitleCounter::Stat, 0, kStatCounterCount - 1},
      {"league", TitleCounter::League, 1, 200},
      {"clear", TitleCounter::Clear, 1, kDungeonSlots - 1},
      {"depth1", TitleCounter::Depth1, 1, kDungeonSlots - 1},
      {"depth2", TitleCounter::Depth2, 1, kDungeonSlots - 1},
      {"depth3", TitleCounter::Depth3, 1, kDungeonSlots - 1},
      {"orb", TitleCounter::OrbWins, 1, kDungeonSlots - 1},
      {"rate", TitleCounter::Rate, 0, 10},
  };
  s = trim(s);
  const size_t space = s.find(' ');
  const std::string_view word = s.substr(0, space);
  for (const Word& w : kWords) {
    if (w.word != word) continue;
    kind = w.kind;
    index = 0;
    // A word without an index must stand alone; any text after it fails.
    if (w.lo > w.hi) return space == std::string_view::npos;
    if (space == std::string_view::npos || !number(s.substr(space + 1), index)) return false;
    if (index < w.lo || index > w.hi) return false;
    return kind != TitleCounter::League || knownLeague(index);
  }
  // An unknown word is rejected.
  return false;
}

// Reads "field N". The field name must be one that cardIntField resolves to a non-null member
// pointer, for example "power 5".
bool parseFieldSet(std::string_view s, FieldSet& out) {
  s = trim(s);
  const size_t space = s.find(' ');
  if (space == std::string_view::npos) return false;
  out.field = cardIntField(s.substr(0, space));
  return out.field != nullptr && number(s.substr(space + 1), out.value);
}

// The bonus column into one list of fields a title.
bool parseBonus(std::string_view s, size_t titles, std::vector<std::vector<FieldSet>>& out) {
  // One empty list per title is set up first; on failure `out` may be partly filled, and the
  // caller drops the line anyway.
  out.assign(titles, {});
  const std::vector<std::string_view> parts = split(s, ";");
  // The first two forms share this branch. For three titles, "hp 5" gives each title hp 5, and "hp
  // 5; last hp 10" gives hp 5, hp 5, hp 10. With two titles, a second part starting with "last "
  // is read as this form, not as one field per title.
  if (parts.size() == 1 || (parts.size() == 2 && trim(parts[1]).starts_with("last "))) {
    FieldSet all;
    if (!parseFieldSet(parts[0], all)) return false;
    for (auto& b : out) b.push_back(all);
    if (parts.size() == 2) {
      FieldSet last;
      // substr(5) drops the "last " prefix that the branch test found.
      if (!parseFieldSet(trim(parts[1]).substr(5), last)) return false;
      // The last title's list is replaced, not extended, so it carries only the "last" field.
      out.back() = {last};
    }
    return true;
  }
  // The per-title form needs exactly one part per title.
  if (parts.size() != titles) return false;
  for (size_t k = 0; k < titles; ++k) {
    FieldSet f;
    if (!parseFieldSet(parts[k], f)) return false;
    out[k].push_back(f);
  }
  return true;
}

// A text the game shows: representable on the save's code page, and free of the "→" the
// title list cuts the ability text at.
bool showable(std::string_view s) {
  return representableInCp932(s) && s.find("→") == std::string_view::npos;
}

// Checks run in this order: column count, ids, the counts of names and thresholds, counter, bonus,
// texts, then each id. The first failure records one error and returns.
void parseLine(TitleTable& table, std::vector<char>& taken, std::string_view line, int lineNo) {
  const std::string where = "titles.tsv line " + std::to_string(lineNo) + ": ";
  const std::vector<std::string_view> f = split(line, "\t");
  if (f.size() != 7) {
    table.errors.push_back(where + "expected 7 columns, found " + std::to_string(f.size()));
    return;
  }
  int32_t first = 0, last = 0;
  const std::vector<std::string_view> ids = split(f[0], "-");
  // More than one "-" is rejected. A single id reads the same piece as first and last; "5500-5504"
  // gives first 5500, last 5504 and a count of 5.
  if (ids.size() > 2 || !number(ids[0], first) || !number(ids.back(), last) || last < first) {
    table.errors.push_back(where + "bad ids \"" + std::string(f[0]) + "\"");
    return;
  }
  const size_t count = size_t(last - first + 1);
  const std::vector<std::string_view> names = split(f[1], "、");
  const std::vector<std::string_view> thresholds = split(f[4], ",");
  if (names.size() != count || thresholds.size() != count) {
    table.errors.push_back(where + "ids, names and thresholds do not agree in number");
    return;
  }
  TitleCounter counter{};
  int32_t index = 0;
  if (!parseCounter(f[3], counter, index)) {
    table.errors.push_back(where + "bad counter \"" + std::string(f[3]) + "\"");
    return;
  }
  std::vector<std::vector<FieldSet>> bonus;
  if (!parseBonus(f[5], count, bonus)) {
    table.errors.push_back(where + "bad bonus \"" + std::string(f[5]) + "\"");
    return;
  }
  const bool collectible = counter == TitleCounter::None;
  // A collectible's condition must not contain "{n}", while a counted title's condition must
  // contain it; both texts must also be showable.
  if (collectible != (f[2].find("{n}") == std::string_view::npos) || !showable(f[2]) ||
      !showable(f[6])) {
    table.errors.push_back(where + "bad condition or story text");
    return;
  }
  for (size_t k = 0; k < count; ++k) {
    TitleRow row;
    row.id = first + int32_t(k);
    row.name = std::string(trim(names[k]));
    // inTitleBlocks is checked before `taken` is indexed, so the index stays inside the title
    // blocks. A duplicate id, even from another line, is rejected.
    if (!inTitleBlocks(row.id) || taken[size_t(row.id)]) {
      table.errors.push_back(where + "id " + std::to_string(row.id) +
                             " outside the title blocks or twice");
      return;
    }
    if (row.name.empty() || !showable(row.name) || !number(thresholds[k], row.threshold) ||
        row.threshold < 1) {
      table.errors.push_back(where + "bad name or threshold of id " + std::to_string(row.id));
      return;
    }
    // An id is marked as taken only after its name and threshold have passed.
    taken[size_t(row.id)] = 1;
    row.condition = std::string(f[2]);
    row.counter = counter;
    row.counterIndex = index;
    row.bonus = std::move(bonus[k]);
    row.story = std::string(f[6]);
    // Only the first "{n}" is replaced. Condition "Win {n}", threshold 10 and story "S" give "Win
    // 10 / S"; collectibles keep an empty desc.
    if (!collectible) {
      row.desc = row.condition;
      row.desc.replace(row.desc.find("{n}"), 3, std::to_string(row.threshold));
      if (!row.story.empty()) row.desc += " / " + row.story;
    }
    table.titles.push_back(std::move(row));
  }
  // The family is recorded only once every id of the line has passed.
  table.families.push_back({first, last});
}

}  // namespace

// The binary search relies on titles being sorted ascending by id, which parseTitleTable
// guarantees; it returns null for an id with no row.
const TitleRow* TitleTable::find(int32_t id) const {
  auto it = std::lower_bound(titles.begin(), titles.end(), id,
                             [](const TitleRow& r, int32_t v) { return r.id < v; });
  return it == titles.end() || it->id != id ? nullptr : &*it;
}

// Blank and '#' lines still advance lineNo, so error line numbers match the file. The first other
// line is the header and is skipped.
TitleTable parseTitleTable(std::string_view text) {
  TitleTable table;
  std::vector<char> taken(size_t(kCardCount), 0);
  int lineNo = 0;
  bool header = true;
  for (std::string_view line : split(text, "\n")) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (header) {  // the column names
      header = false;
      continue;
    }
    parseLine(table, taken, line, lineNo);
  }
  // Lines may list families in any order, and find needs ascending ids.
  std::sort(table.titles.begin(), table.titles.end(),
            [](const TitleRow& a, const TitleRow& b) { return a.id < b.id; });
  std::sort(table.families.begin(), table.families.end(),
            [](const TitleFamily& a, const TitleFamily& b) { return a.first < b.first; });
  return table;
}

const TitleTable& titleTable() {
  // The table is parsed once, on the first call; later calls return the same object, and its
  // errors stay available to checkCatalog.
  static const TitleTable table = parseTitleTable(embeddedData("titles.tsv"));
  return table;
}

}  // namespace vq
