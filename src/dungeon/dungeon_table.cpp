/*
 * Reads the embedded dungeons.tsv into a fixed array of rows indexed by dungeon id, then checks
 * those rows against the card catalog and the fixed gates. readDungeonTable takes the first
 * non-empty line as the header and matches each later line's cells to columns by header name, so
 * the column order in the file is free. A bad line is dropped and leaves a message in errors.
 * dungeonTable parses once, on first use, and dungeonDef, dungeonExists and the town's accessors
 * all read that one table. checkDungeonRows starts from the reader's errors and appends its
 * cross-checks, so a caller gets both in one list.
 */
#include "dungeon/dungeon_table.h"

#include <string>

#include "catalog/action_codes.h"
#include "catalog/catalog.h"
#include "data/embedded.h"
#include "data/tsv.h"
#include "dungeon/dungeon_cards.h"
#include "dungeon/gates.h"
#include "game.h"

namespace vq {

namespace {

// Serves both as the name handed to embeddedData and as the prefix of every error message.
constexpr std::string_view kFile = "dungeons.tsv";


// The number columns by their header name.
struct Column {
  std::string_view name;
  // Returns the address of the matching int field inside the row being filled, so a single loop
  // can write any number column.
  int32_t* (*field)(tdanjon&);
};

// The header name is the stringized field name, so renaming a field of tdanjon also renames the
// column the file must use; VQ_PRIZE maps "prize1" … "prize6" to prizes[0] … prizes[5].
#define VQ_COLUMN(f) {#f, [](tdanjon& d) { return &d.f; }}
#define VQ_PRIZE(i) {"prize" #i, [](tdanjon& d) { return &d.prizes[i - 1]; }}
constexpr Column kColumns[] = {
    VQ_COLUMN(cipher_a),   VQ_COLUMN(cipher_b),  VQ_COLUMN(cipher_c),   VQ_COLUMN(strata),
    VQ_COLUMN(prerequisite), VQ_COLUMN(tree),    VQ_COLUMN(treasure),   VQ_COLUMN(atma),
    VQ_COLUMN(key),        VQ_PRIZE(1),          VQ_PRIZE(2),           VQ_PRIZE(3),
    VQ_PRIZE(4),           VQ_PRIZE(5),          VQ_PRIZE(6),           VQ_COLUMN(iron_chest),
    VQ_COLUMN(equipment),  VQ_COLUMN(trap_prize), VQ_COLUMN(difficulty), VQ_COLUMN(length),
    VQ_COLUMN(deeper),     VQ_COLUMN(clear_prize),
};
#undef VQ_COLUMN
#undef VQ_PRIZE


}  // namespace

DungeonTable readDungeonTable(std::string_view text) {
  DungeonTable t;
  std::vector<std::string_view> header;
  // Blank lines are counted too, so messages point at the file's real line; the error lambda
  // captures this by reference and reports the line being read.
  int32_t lineNo = 0;
  auto error = [&](const std::string& what) {
    t.errors.push_back(std::string(kFile) + ":" + std::to_string(lineNo) + ": " + what);
  };
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // A last line without a newline still counts: npos leaves the rest empty, and the loop ends
    // after this line.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    // Strips a trailing CR so files with CRLF endings parse the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::vector<std::string_view> cols = splitFields(line);
    if (header.empty()) {
      header = cols;
      continue;
    }
    // A row with the wrong cell count is skipped whole rather than guessing which cell is missing.
    if (cols.size() != header.size()) {
      error("expected " + std::to_string(header.size()) + " columns, found " +
            std::to_string(cols.size()));
      continue;
    }
    tdanjon d;
    int32_t id = 0;
    bool ok = true;
    for (size_t c = 0; c < cols.size(); ++c) {
      const std::string_view name = header[c], value = cols[c];
      if (name == "id") {
        ok = parseTableInt(value, id) && ok;
      } else if (name == "picture") {
        d.picture = value;
      } else if (name == "name") {
        d.name = value;
      } else {
        bool known = false;
        for (const Column& col : kColumns) {
          if (col.name != name) continue;
          known = true;
          if (!parseTableInt(value, *col.field(d))) {
            error("column " + std::string(name) + " is not a number: " + std::string(value));
            ok = false;
          }
        }
        if (!known) {
          error("unknown column " + std::string(name));
          ok = false;
        }
      }
    }
    // Any bad cell drops the whole row, so a dungeon never exists with a half-read row.
    if (!ok) continue;
    // Ids run from 1 to kDungeonSlots − 1, so rows[0] is never filled here.
    if (id < 1 || id >= kDungeonSlots) {
      error("dungeon id " + std::to_string(id) + " outside 1–" + std::to_string(kDungeonSlots - 1));
    } else if (!t.rows[size_t(id)].name.empty()) {
      error("dungeon " + std::to_string(id) + " listed twice");
    } else if (d.name.empty()) {
      error("dungeon " + std::to_string(id) + " has no name");
    } else {
      t.rows[size_t(id)] = std::move(d);
    }
  }
  return t;
}

const DungeonTable& dungeonTable() {
  // A function-local static, so the file is parsed once, on the first call; the language makes
  // that initialization thread-safe, and parse problems stay in table.errors.
  static const DungeonTable table = readDungeonTable(embeddedData(kFile));
  return table;
}

const tdanjon& dungeonDef(int32_t d) {
  // Ids outside the array get this shared empty row, so callers can read the fields of any id; its
  // empty name makes dungeonExists false.
  static const tdanjon blank;
  if (d < 1 || d >= kDungeonSlots) return blank;
  return dungeonTable().rows[size_t(d)];
}

bool dungeonExists(int32_t d) { return !dungeonDef(d).name.empty(); }

std::vector<std::string> checkDungeonTable(const Game& g) { return checkDungeonRows(g, dungeonTable()); }

std::vector<std::string> checkDungeonRows(const Game& g, const DungeonTable& table) {
  std::vector<std::string> out = table.errors;
  auto row = [&](int32_t d) -> const tdanjon& {
    // Out-of-range ids, such as a bad prerequisite, fall back to rows[0], which readDungeonTable
    // never fills, so they read as no dungeon.
    return d >= 1 && d < kDungeonSlots ? table.rows[size_t(d)] : table.rows[0];
  };
  for (int32_t d = 1; d < kDungeonSlots; ++d) {
    const tdanjon& t = row(d);
    if (t.name.empty()) continue;
    const std::string who = "dungeon " + std::to_string(d) + " " + t.name + ": ";
    // A referenced card must exist; `is` says what it must be, or nullptr for any card.
    auto needCard = [&](const char* column, int32_t id, bool (*is)(const titem&), const char* what) {
      // 0 marks an unused column and is not checked.
      if (id == 0) return;
      const titem& c = card(g, id);
      // An empty name from card() is taken to mean no such card.
      if (c.name.empty()) {
        out.push_back(who + column + " " + std::to_string(id) + " is no card");
      } else if (is && !is(c)) {
        out.push_back(who + column + " " + std::to_string(id) + " " + c.name + " is not " + what);
      }
    };
    needCard("cipher_a", t.cipher_a, nullptr, "");
    needCard("cipher_b", t.cipher_b, nullptr, "");
    needCard("cipher_c", t.cipher_c, nullptr, "");
    for (size_t i = 0; i < t.prizes.size(); ++i) {
      const std::string col = "prize" + std::to_string(i + 1);
      needCard(col.c_str(), t.prizes[i], nullptr, "");
    }
    needCard("iron_chest", t.iron_chest, nullptr, "");
    needCard("trap_prize", t.trap_prize, nullptr, "");
    needCard("clear_prize", t.clear_prize, nullptr, "");
    needCard("treasure", t.treasure, [](const titem& c) { return c.is_treasure > 0; }, "a secret treasure");
    needCard("atma", t.atma, [](const titem& c) { return c.is_atma > 0; }, "an atma treasure");
    needCard("key", t.key,
             [](const titem& c) { return c.kind == kKindDCard && c.action == kFamilyTreasureKey; },
             "a treasure key (D-card family 9)");
    needCard("equipment", t.equipment,
             [](const titem& c) { return c.kind == kKindDCard && c.action == kFamilyEquipmentKey; },
             "an equipment key (D-card family 40)");
    // The key column opens both the treasure and the atma chest, so either chest needs a key.
    if ((t.treasure > 0 || t.atma > 0) && t.key == 0)
      out.push_back(who + "has a treasure but no key to open its chest");
    if (t.difficulty < 0 || t.difficulty > 99) out.push_back(who + "difficulty outside 0–99");
    if (t.length < 1) out.push_back(who + "length below 1");
    if (t.prerequisite != 0 && row(t.prerequisite).name.empty())
      out.push_back(who + "prerequisite " + std::to_string(t.prerequisite) + " is no dungeon");
  }
  // The equipment box picks only pieces whose grade the dungeon's difficulty reaches.
  for (int16_t id : g.catalog.namedIds) {
    const titem& c = card(g, id);
    if (c.kind != kKindEquipment || c.found_in <= 0) continue;
    const tdanjon& t = row(c.found_in);
    // Example: an equipment card of grade 30 whose found_in names a dungeon of difficulty 25 is
    // reported, while a grade equal to the difficulty passes.
    if (!t.name.empty() && c.grade > t.difficulty)
      out.push_back("dungeon " + std::to_string(c.found_in) + " " + t.name + ": " + c.name + " (grade " +
                    std::to_string(c.grade) + ") never drops at difficulty " + std::to_string(t.difficulty));
  }
  // The gates of the track stand inside their dungeons.
  for (const FixedGate& gate : fixedGates()) {
    const tdanjon& t = row(gate.dungeon);
    // The boss stands at km length, so a gate at km 50 needs a length of at least 51.
    if (!t.name.empty() && t.length <= gate.km)
      out.push_back("dungeon " + std::to_string(gate.dungeon) + " " + t.name +
                    ": its gate at km " + std::to_string(gate.km) + " lies beyond its length");
  }
  return out;
}

}  // namespace vq
