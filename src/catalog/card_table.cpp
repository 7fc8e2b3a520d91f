/*
 * Parses the embedded cards.tsv into a CardTable: first the card rows, then the upgrade levels
 * that follow a [levels] line. Problems are gathered as "file:line: message" strings in
 * table.errors and do not stop the parse. Columns and extra keys are matched to card members by
 * name, through stringField for the text members and cardIntField for the integers. rowOf maps an
 * id to its index in rows and is filled by parseCards, so parseLevels must run after it.
 * parseCardTable then derives the per-element id lists, the upgradable cards and all growth rules,
 * and cardTable builds this only once.
 */
#include "catalog/card_table.h"

#include <algorithm>
#include <charconv>

#include "data/embedded.h"
#include "data/tsv.h"

namespace vq {

namespace {



// Only these members are text; any other key falls through to the integer lookup, so a nullptr
// here is not yet an error.
std::string* stringField(titem& c, std::string_view name) {
  if (name == "tool_name") return &c.tool_name;
  if (name == "hit_sound") return &c.hit_sound;
  if (name == "pic_file") return &c.pic_file;
  if (name == "name") return &c.name;
  return nullptr;
}

// Error context for one pass: file names the table in messages, and lineNo is advanced by
// nextTableLine so that each error carries the line being parsed.
struct Reader {
  CardTable& table;
  std::string_view file;
  int32_t lineNo = 0;

  void error(std::string_view what) {
    table.errors.push_back(std::string(file) + ":" + std::to_string(lineNo) + ": " +
                           std::string(what));
  }

  // Splits text into literal runs and {field} parts, e.g. "Deals {power} damage" gives "Deals ",
  // field power, " damage". An unknown field still gets a part with a null pointer, which renders
  // as empty text.
  DescTemplate parseDesc(std::string_view s) {
    DescTemplate t;
    std::string literal;
    size_t i = 0;
    while (i < s.size()) {
      if (s[i] == '{') {
        size_t close = s.find('}', i);
        // An unclosed brace ends the parse: the literal gathered so far is kept, but everything
        // from the brace onward is dropped.
        if (close == std::string_view::npos) {
          error("unclosed { in description");
          break;
        }
        std::string_view key = s.substr(i + 1, close - i - 1);
        int32_t titem::*f = cardIntField(key);
        if (!f) error("unknown field {" + std::string(key) + "} in description");
        if (!literal.empty()) t.parts.push_back({std::move(literal), nullptr});
        literal.clear();
        t.parts.push_back({std::string(), f});
        i = close + 1;
        continue;
      }
      literal += s[i++];
    }
    if (!literal.empty()) t.parts.push_back({std::move(literal), nullptr});
    return t;
  }

  // "field=value field2 grow=power/4/10": a bare field means 1.
  void parseExtra(std::string_view s, titem* base, std::vector<FieldSet>* sets,
                  std::vector<ElementGrowth>* growth) {
    // Items are split on spaces, and runs of spaces are skipped. base receives values for card
    // rows and sets records them for level rows; either pointer may be null.
    size_t i = 0;
    while (i < s.size()) {
      while (i < s.size() && s[i] == ' ') ++i;
      if (i >= s.size()) break;
      size_t end = s.find(' ', i);
      std::string_view item = s.substr(i, end == std::string_view::npos ? end : end - i);
      i = end == std::string_view::npos ? s.size() : end;
      size_t eq = item.find('=');
      std::string_view key = item.substr(0, eq);
      std::string_view value = eq == std::string_view::npos ? "1" : item.substr(eq + 1);
      // grow=power/4/10 gives field power, element 4 and divisor 10. The element must be 0 to 10,
      // the divisor at least 1, and growth must be given, so grow in a level's sets is reported as
      // bad.
      if (key == "grow") {
        // field/element/divisor
        size_t a = value.find('/');
        size_t b = a == std::string_view::npos ? a : value.find('/', a + 1);
        ElementGrowth gr;
        int32_t elem = 0, div = 0;
        if (b == std::string_view::npos || !(gr.field = cardIntField(value.substr(0, a))) ||
            !parseTableInt(value.substr(a + 1, b - a - 1), elem) ||
            !parseTableInt(value.substr(b + 1), div) || div < 1 || elem < 0 || elem > 10 ||
            !growth) {
          error("bad grow=" + std::string(value));
          continue;
        }
        gr.element = elem;
        gr.divisor = div;
        growth->push_back(gr);
        continue;
      }
      // Text keys are only taken when there is a base card; in a level's sets they reach the
      // integer lookup and are reported as unknown.
      if (base) {
        if (std::string* str = stringField(*base, key)) {
          *str = std::string(value);
          continue;
        }
      }
      int32_t titem::*f = cardIntField(key);
      int32_t v = 0;
      if (!f) {
        error("unknown field " + std::string(key));
        continue;
      }
      if (!parseTableInt(value, v)) {
        error("bad number " + std::string(item));
        continue;
      }
      // A card row writes into its base, while a level row only records the pair; the callers here
      // never pass both pointers.
      if (base) base->*f = v;
      if (sets) sets->push_back({f, v});
    }
  }
};

// The next line of a table that holds data: blank lines and '#' comments are passed over,
// a CRLF ending is taken as LF. Counts every line read, for the error messages.
bool nextTableLine(std::string_view text, size_t& pos, int32_t& lineNo, std::string_view& line) {
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    line = text.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only empty lines and lines starting with '#' are skipped, so a line of spaces is returned as
    // data.
    if (!line.empty() && line.front() != '#') return true;
  }
  return false;
}

void parseCards(CardTable& table, std::string_view text) {
  Reader r{table, "cards.tsv"};
  std::vector<std::string_view> header;
  size_t pos = 0;
  std::string_view line;
  while (nextTableLine(text, pos, r.lineNo, line)) {
    std::vector<std::string_view> cols = splitFields(line);
    // The first data line is the header, and its names decide how each later column is read.
    if (header.empty()) {
      header = cols;
      if (header.front() != "id") r.error("the header must start with id");
      continue;
    }
    if (cols.size() != header.size()) {
      r.error("has " + std::to_string(cols.size()) + " columns, the header " +
              std::to_string(header.size()));
      continue;
    }
    CardRow row;
    // rowOf is indexed by id, so ids must lie from 1 to kCardCount-1.
    if (!parseTableInt(cols[0], row.id) || row.id < 1 || row.id >= kCardCount) {
      r.error("id out of range: " + std::string(cols[0]));
      continue;
    }
    // rowOf starts at -1 everywhere, so a non-negative entry means the id is already stored; the
    // first row with that id wins.
    if (table.rowOf[size_t(row.id)] >= 0) {
      r.error("id " + std::to_string(row.id) + " appears twice");
      continue;
    }
    for (size_t c = 1; c < cols.size(); ++c) {
      std::string_view key = header[c];
      if (key == "desc") {
        row.desc = r.parseDesc(cols[c]);
      } else if (key == "extra") {
        r.parseExtra(cols[c], &row.base, nullptr, &row.growth);
      } else if (std::string* str = stringField(row.base, key)) {
        *str = std::string(cols[c]);
      } else if (int32_t titem::*f = cardIntField(key)) {
        // On a bad number the row is still stored, with whatever value parseTableInt left in the
        // member.
        if (!parseTableInt(cols[c], row.base.*f)) r.error("bad " + std::string(key));
      } else {
        r.error("unknown column " + std::string(key));
      }
    }
    // A missing name or an id lower than the previous one is reported, but the row is still added.
    if (row.base.name.empty()) r.error("id " + std::to_string(row.id) + " has no name");
    if (!table.rows.empty() && table.rows.back().id > row.id) r.error("ids out of order");
    // The index is kept as int16_t, so rowOf can only address the first 32767 rows.
    table.rowOf[size_t(row.id)] = int16_t(table.rows.size());
    table.rows.push_back(std::move(row));
  }
}

void parseLevels(CardTable& table, std::string_view text) {
  Reader r{table, "cards.tsv [levels]"};
  bool header = true;
  size_t pos = 0;
  std::string_view line;
  while (nextTableLine(text, pos, r.lineNo, line)) {
    // The header line is skipped without checking its contents.
    if (header) {  // id, level, sets, desc
      header = false;
      continue;
    }
    std::vector<std::string_view> cols = splitFields(line);
    int32_t id = 0, level = 0;
    if (cols.size() != 4 || !parseTableInt(cols[0], id) || !parseTableInt(cols[1], level)) {
      r.error("expects id, level, sets, desc");
      continue;
    }
    // A level can only attach to a card already present in rowOf, which is why the card rows are
    // parsed first.
    if (id < 1 || id >= kCardCount || table.rowOf[size_t(id)] < 0) {
      r.error("level for a card the table does not have: " + std::to_string(id));
      continue;
    }
    if (level < 0 || level > kMaxUpgradeLevel) {
      r.error("level out of range: " + std::to_string(level));
      continue;
    }
    CardRow& row = table.rows[size_t(table.rowOf[size_t(id)])];
    LevelRow& lv = row.levels[size_t(level)];
    if (lv.defined) {
      r.error("level " + std::to_string(level) + " of " + std::to_string(id) + " twice");
      continue;
    }
    lv.defined = true;
    r.parseExtra(cols[2], nullptr, &lv.sets, nullptr);
    // An empty description column leaves lv.desc as it was, with no parts of its own.
    if (!cols[3].empty()) lv.desc = r.parseDesc(cols[3]);
    if (level > row.topLevel) row.topLevel = level;
  }
  // Each card's levels must run without gaps from 0 to its topLevel; a card with only levels 0 and
  // 2 gets "skips level 1".
  for (const CardRow& row : table.rows) {
    for (int32_t l = 0; l <= row.topLevel; ++l) {
      if (!row.levels[size_t(l)].defined) {
        table.errors.push_back("cards.tsv [levels]: card " + std::to_string(row.id) +
                               " skips level " + std::to_string(l));
      }
    }
  }
}

}  // namespace

std::string DescTemplate::render(const titem& c) const {
  std::string out;
  renderInto(c, out);
  return out;
}

// Clears out first, so one buffer can be reused across cards. A field part prints the card's
// current value in decimal, and twelve chars hold any int32_t, sign included.
void DescTemplate::renderInto(const titem& c, std::string& out) const {
  out.clear();
  for (const Part& p : parts) {
    if (p.field) {
      char digits[12];
      auto [end, ec] = std::to_chars(digits, digits + sizeof digits, c.*p.field);
      out.append(digits, size_t(end - digits));
    } else {
      out += p.text;
    }
  }
}

// Filling rowOf with -1 marks every id as absent before either pass. Cards whose element lies
// outside idsByElement are left out of those lists, and cards whose topLevel stayed below 0 are
// not put in leveled.
CardTable parseCardTable(std::string_view cards, std::string_view levels) {
  CardTable table;
  table.rowOf.fill(-1);
  parseCards(table, cards);
  parseLevels(table, levels);
  for (const CardRow& row : table.rows) {
    const int32_t e = row.base.element;
    if (e >= 0 && e < int32_t(table.idsByElement.size())) {
      table.idsByElement[size_t(e)].push_back(int16_t(row.id));
    }
    if (row.topLevel >= 0) table.leveled.emplace_back(int16_t(row.id), int16_t(row.topLevel));
    table.growths.insert(table.growths.end(), row.growth.begin(), row.growth.end());
  }
  return table;
}

// Picture names in first-seen order, with duplicates and empty names dropped; the find makes this
// quadratic in the number of distinct pictures.
std::vector<std::string> cardTablePictures() {
  std::vector<std::string> names;
  for (const CardRow& row : cardTable().rows) {
    const std::string& pic = row.base.pic_file;
    if (!pic.empty() && std::find(names.begin(), names.end(), pic) == names.end()) {
      names.push_back(pic);
    }
  }
  return names;
}

const CardTable& cardTable() {
  static const CardTable table = [] {
    // One file holds both tables: the card rows, then "[levels]" and the upgrade levels.
    const std::string_view text = embeddedData("cards.tsv");
    // The card text keeps the newline before the marker, and the levels text starts just after
    // "\n[levels]\n", which is 10 chars long. Without the marker the table gets no levels.
    const size_t mark = text.find("\n[levels]\n");
    if (mark == std::string_view::npos) return parseCardTable(text, {});
    return parseCardTable(text.substr(0, mark + 1), text.substr(mark + 10));
  }();
  return table;
}

}  // namespace vq
