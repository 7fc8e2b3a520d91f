/*
 * Reads two embedded tab-separated tables into catalogs that are parsed once, on first use, and
 * kept for the program's life. One table is the enemy catalog, the other the per-dungeon boss, EX,
 * extreme and gate rows. A bad line never stops parsing: each problem becomes a "file:line: what"
 * message kept beside the data. checkEnemyTables later joins these messages with cross-checks
 * against the card catalog and dungeon list, and enemySprites lists every picture the tables name.
 */
#include "battle/enemy_catalog.h"

#include <set>

#include "arith.h"
#include "catalog/catalog.h"
#include "data/embedded.h"
#include "data/tsv.h"
#include "dungeon/dungeon_table.h"
#include "game.h"

namespace vq {

namespace {

constexpr std::string_view kEnemyFile = "enemies.tsv";
constexpr std::string_view kSpecialFile = "bosses.tsv";
// Enemies whose names the card catalog borrows, and the corpse card each drops.
constexpr int32_t kFirstBorrowedEnemy = 48, kLastBorrowedEnemy = 63;
constexpr int32_t kFirstCorpseCard = 6920;
constexpr int32_t kGuardianDungeons = 21;


std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  for (std::string_view w : splitFields(s, ' '))
    if (!w.empty()) out.push_back(w);
  return out;
}


// A list of numbers into a fixed array; false when a word is no number or there are too many.
template <size_t N>
bool parseList(std::string_view s, std::array<int32_t, N>& out, char sep = ' ') {
  // Zero-filled first, so a shorter list leaves trailing zeros and an empty cell gives all zeros;
  // with a non-space separator, empty fields such as the middle of "3//5" are skipped.
  out.fill(0);
  size_t i = 0;
  for (std::string_view w : sep == ' ' ? words(s) : splitFields(s, sep)) {
    if (w.empty() && sep != ' ') continue;
    // The bound check comes before the parse, so with N = 4 the fifth number of "1 2 3 4 5" makes
    // the whole list fail.
    if (i >= N || !parseTableInt(w, out[i++])) return false;
  }
  return true;
}

// One line of a table after its header, with its cells by column name.
struct Row {
  int32_t lineNo = 0;
  const std::vector<std::string_view>* header = nullptr;
  std::vector<std::string_view> cells;
  // A column missing from the header reads as an empty view.
  std::string_view operator[](std::string_view name) const {
    for (size_t c = 0; c < header->size(); ++c)
      if ((*header)[c] == name) return cells[c];
    return {};
  }
};

// Calls `each` for every data line of a TSV text; a line of the wrong width is an error.
template <typename Each, typename Error>
void forEachRow(std::string_view text, Each each, Error error) {
  // The first non-empty line is the header; blank lines are skipped but still counted, so reported
  // line numbers match the file's own lines.
  std::vector<std::string_view> header;
  int32_t lineNo = 0;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::vector<std::string_view> cols = splitFields(line, '\t');
    if (header.empty()) {
      // Each Row points at this local header, so a Row must not outlive the call of `each`.
      header = std::move(cols);
      continue;
    }
    // A row of the wrong width is reported and skipped; the lines after it are still read.
    if (cols.size() != header.size()) {
      error(lineNo, "expected " + std::to_string(header.size()) + " columns, found " +
                        std::to_string(cols.size()));
      continue;
    }
    each(Row{lineNo, &header, std::move(cols)});
  }
}

struct NatureLabel {
  std::string_view label;
  int32_t tenemy::*flag;
};
// Labels are matched as prefixes of one unbroken string, so a cell such as "火風飛" sets three flags.
constexpr NatureLabel kNatures[] = {
    {"光", &tenemy::nat_light},    {"雷", &tenemy::nat_thunder},  {"氷", &tenemy::nat_ice},
    {"物", &tenemy::res_physical}, {"毒", &tenemy::toxin_proof},  {"火", &tenemy::nat_fire},
    {"魔", &tenemy::res_magic},    {"風", &tenemy::nat_wind},     {"闇", &tenemy::nat_dark},
    {"土", &tenemy::nat_earth},    {"水", &tenemy::nat_water},    {"飛", &tenemy::flying},
    {"遠", &tenemy::res_ranged},   {"護", &tenemy::ranged_guard},
};

constexpr std::string_view kStatNames[6] = {"STR", "VIT", "INT", "MND", "DEX", "AGI"};

// The value is "count" or "count,strength"; the label is checked by applying it to a throwaway
// enemy, so only labels applyStartingStatus knows pass.
bool parseStatus(std::string_view label, std::string_view value, StartingStatus& out) {
  out.label = std::string(label);
  const std::vector<std::string_view> parts = splitFields(value, ',');
  if (parts.size() > 2 || !parseTableInt(parts[0], out.count)) return false;
  if (parts.size() == 2 && !parseTableInt(parts[1], out.strength)) return false;
  tenemy probe;
  return applyStartingStatus(probe, out);
}

// "Lv 7 HP 15 STR 4 … all +2 <盾> 3": pairs of a key and a value.
bool parseAdjust(std::string_view s, EnemyAdjust& a, std::string& why) {
  // Keys starting with "<" are statuses and are appended; any other key needs a numeric value and
  // must be Lv, HP, all or a stat name, a repeated key overwriting. On failure `a` may already
  // hold the pairs read before the bad one.
  const std::vector<std::string_view> w = words(s);
  if (w.size() % 2 != 0) {
    why = "odd number of words in \"" + std::string(s) + "\"";
    return false;
  }
  for (size_t i = 0; i < w.size(); i += 2) {
    const std::string_view key = w[i], value = w[i + 1];
    int32_t n = 0;
    bool ok = true;
    if (key.starts_with("<")) {
      StartingStatus st;
      ok = parseStatus(key, value, st);
      if (ok) a.statuses.push_back(std::move(st));
    } else if (!parseTableInt(value, n)) {
      ok = false;
    } else if (key == "Lv") {
      a.level = n;
    } else if (key == "HP") {
      a.hp = n;
    } else if (key == "all") {
      a.allAdd = n;
    } else {
      ok = false;
      for (size_t k = 0; k < 6; ++k) {
        if (key != kStatNames[k]) continue;
        a.stats[k] = n;
        ok = true;
      }
    }
    if (!ok) {
      why = "cannot read \"" + std::string(key) + " " + std::string(value) + "\"";
      return false;
    }
  }
  return true;
}

int32_t* statField(tenemy& e, size_t k) {
  int32_t* const f[6] = {&e.str, &e.vit, &e.int_, &e.mnd, &e.dex, &e.agi};
  return f[k];
}

}  // namespace

// Of the four labels only <癒> uses the strength; the others take the count alone. An unknown label
// returns false and leaves the statuses unchanged.
bool applyStartingStatus(tenemy& e, const StartingStatus& s) {
  TStatusSet& st = e.st;
  if (s.label == "<癒>") {
    st.regen = {s.count, s.strength};
  } else if (s.label == "<盾>") {
    st.shield = s.count;
  } else if (s.label == "<約束>") {
    st.promise = s.count;
  } else if (s.label == "<吸>") {
    st.absorb = s.count;
  } else {
    return false;
  }
  return true;
}

// An empty string gives true and no natures. The first unknown prefix returns false but keeps the
// flags already set, and a space between labels counts as unknown.
bool applyNatures(tenemy& e, std::string_view labels) {
  while (!labels.empty()) {
    bool known = false;
    for (const NatureLabel& n : kNatures) {
      if (!labels.starts_with(n.label)) continue;
      e.*n.flag = 1;
      labels.remove_prefix(n.label.size());
      known = true;
      break;
    }
    if (!known) return false;
  }
  return true;
}

// Negative level, HP and stat values mean keep the current one; allAdd goes onto all six stats
// regardless, so STR 4 with no STR key and all +2 ends at 6. Statuses come last, and a later one
// of the same label overwrites.
void applyAdjust(tenemy& e, const EnemyAdjust& a) {
  if (a.level >= 0) e.level = a.level;
  if (a.hp >= 0) e.hp = a.hp;
  for (size_t k = 0; k < 6; ++k) {
    int32_t* f = statField(e, k);
    if (a.stats[k] >= 0) *f = a.stats[k];
    *f = satAdd(*f, a.allAdd);
  }
  for (const StartingStatus& s : a.statuses) applyStartingStatus(e, s);
}

EnemyCatalog readEnemyCatalog(std::string_view text) {
  EnemyCatalog cat;
  auto error = [&](int32_t line, const std::string& what) {
    cat.errors.push_back(std::string(kEnemyFile) + ":" + std::to_string(line) + ": " + what);
  };
  forEachRow(
      text,
      [&](const Row& r) {
        // Every column is checked even after an earlier failure, so one row can report several
        // errors; ok only decides whether the row is kept.
        tenemy e;
        int32_t id = 0;
        bool ok = parseTableInt(r["id"], id);
        e.name = std::string(r["name"]);
        e.pic_file = std::string(r["picture"]);
        int32_t rare = 0;
        struct {
          std::string_view column;
          int32_t* field;
        } const numbers[] = {
            {"level", &e.level},     {"hp", &e.hp},         {"str", &e.str},
            {"vit", &e.vit},         {"int", &e.int_},      {"mnd", &e.mnd},
            {"dex", &e.dex},         {"agi", &e.agi},       {"rare", &rare},
            {"weak_magic", &e.weak_magic},
            {"bomb_countdown", &e.st.bomb_countdown},
            {"flee_countdown", &e.st.flee_countdown},
        };
        for (const auto& n : numbers) {
          if (parseTableInt(r[n.column], *n.field)) continue;
          error(r.lineNo, "column " + std::string(n.column) + " is not a number");
          ok = false;
        }
        e.is_ex = rare;
        if (!applyNatures(e, r["natures"])) {
          error(r.lineNo, "unknown nature in \"" + std::string(r["natures"]) + "\"");
          ok = false;
        }
        if (!parseList(r["dungeons"], e.dungeons, '/') || !parseList(r["actions"], e.actions) ||
            !parseList(r["drops"], e.drops)) {
          error(r.lineNo, "a list of dungeons, actions or drops cannot be read");
          ok = false;
        }
        // The statuses cell uses the adjustment syntax, but only its statuses are applied to the
        // entry.
        EnemyAdjust statuses;
        std::string why;
        if (!parseAdjust(r["statuses"], statuses, why)) {
          error(r.lineNo, "statuses: " + why);
          ok = false;
        }
        for (const StartingStatus& s : statuses.statuses) applyStartingStatus(e, s);
        if (!ok) return;
        // Checked in order: an id in range, a free entry, a name. A row failing any of them is
        // reported and not stored, so of two rows with one id the first is kept.
        if (id < 1 || id >= kEnemyCatalogSize) {
          error(r.lineNo, "enemy id " + std::to_string(id) + " outside 1–999");
        } else if (!cat.entries[size_t(id)].name.empty()) {
          error(r.lineNo, "enemy " + std::to_string(id) + " listed twice");
        } else if (e.name.empty()) {
          error(r.lineNo, "enemy " + std::to_string(id) + " has no name");
        } else {
          cat.entries[size_t(id)] = std::move(e);
        }
      },
      error);
  // Entries up to 99 know their own number; the rest of the catalog never holds an enemy.
  for (int32_t id = 0; id < 100; ++id) cat.entries[size_t(id)].id = id;
  // The borrowed enemies drop their corpse card in the first free of their two drop slots.
  for (int32_t n = kFirstBorrowedEnemy; n <= kLastBorrowedEnemy; ++n) {
    // The corpse card is 6920 plus the offset from enemy 48 (enemy 50 drops card 6922), handed to
    // addDropOnce with the first two drop slots.
    tenemy& e = cat.entries[size_t(n)];
    if (!e.name.empty()) addDropOnce(e.drops.data(), 2, kFirstCorpseCard + n - kFirstBorrowedEnemy);
  }
  return cat;
}

SpecialTables readSpecialTables(std::string_view text) {
  SpecialTables t;
  auto error = [&](int32_t line, const std::string& what) {
    t.errors.push_back(std::string(kSpecialFile) + ":" + std::to_string(line) + ": " + what);
  };
  forEachRow(
      text,
      [&](const Row& r) {
        // The kind name gives its index 0–3 into rows; another kind, or a dungeon outside 1 to
        // kDungeonSlots − 1, is reported and the row dropped.
        static constexpr std::string_view kKinds[kSpecialKinds] = {"boss", "ex", "extreme", "gate"};
        int32_t kind = -1;
        for (int32_t k = 0; k < kSpecialKinds; ++k)
          if (r["kind"] == kKinds[k]) kind = k;
        int32_t d = 0;
        if (kind < 0 || !parseTableInt(r["dungeon"], d) || d < 1 || d >= kDungeonSlots) {
          error(r.lineNo, "unknown kind or dungeon outside 1–99");
          return;
        }
        SpecialRow row;
        row.name = std::string(r["name"]);
        row.picture = std::string(r["picture"]);
        row.base = std::string(r["base"]);
        row.natures = std::string(r["natures"]);
        std::string why;
        bool ok = parseTableInt(r["level"], row.adjust.level) && parseTableInt(r["hp"], row.adjust.hp);
        // An empty level or HP cell is set to -1, which applyAdjust reads as keep the base entry's
        // value.
        if (r["level"].empty()) row.adjust.level = -1;
        if (r["hp"].empty()) row.adjust.hp = -1;
        // The stats and statuses cells are joined with a space and read as one list of pairs into
        // the same adjustment, so their words together must pair up.
        ok = ok && parseAdjust(std::string(r["stats"]) + " " + std::string(r["statuses"]),
                               row.adjust, why);
        ok = ok && parseList(r["actions"], row.actions) && parseList(r["drops"], row.drops) &&
             parseList(r["another"], row.another) && parseTableInt(r["holic"], row.holic) &&
             parseTableInt(r["chaos"], row.chaos);
        tenemy probe;
        // The natures stay stored as text; the throwaway enemy only checks that every label is
        // known.
        if (!applyNatures(probe, row.natures)) ok = false;
        // Groups are separated by ';'; each starts with count×base and continues with adjustment
        // pairs, e.g. "2×Bat Lv 5" gives count 2, base Bat, level 5. × spans several bytes, so the
        // base starts after its byte length, and the pairs start right after the first word, found
        // through its position inside the group.
        for (std::string_view group : splitFields(r["escorts"], ';')) {
          const std::vector<std::string_view> w = words(group);
          if (w.empty()) continue;
          EscortGroup e;
          const size_t times = w[0].find("×");
          if (times == std::string_view::npos || !parseTableInt(w[0].substr(0, times), e.count)) {
            ok = false;
            why = "escort \"" + std::string(group) + "\" lacks its count";
            break;
          }
          e.base = std::string(w[0].substr(times + std::string_view("×").size()));
          const size_t rest = size_t(w[0].data() - group.data()) + w[0].size();
          if (!parseAdjust(group.substr(rest), e.adjust, why)) {
            ok = false;
            break;
          }
          row.escorts.push_back(std::move(e));
        }
        if (!ok) {
          error(r.lineNo, "row cannot be read" + (why.empty() ? std::string() : ": " + why));
          return;
        }
        // One row per kind and dungeon; a second row for the same place is reported and the first
        // kept.
        SpecialRow& slot = t.rows[size_t(kind)][size_t(d)];
        if (!slot.name.empty()) {
          error(r.lineNo, std::string(kKinds[kind]) + " of dungeon " + std::to_string(d) +
                              " listed twice");
        } else if (row.name.empty()) {
          error(r.lineNo, "row has no name");
        } else {
          slot = std::move(row);
        }
      },
      error);
  return t;
}

// A function-local static: the embedded text is parsed on the first call only, and later calls
// return the same catalog, errors included.
const EnemyCatalog& enemyCatalog() {
  static const EnemyCatalog catalog = readEnemyCatalog(embeddedData(kEnemyFile));
  return catalog;
}

const SpecialTables& specialTables() {
  static const SpecialTables tables = readSpecialTables(embeddedData(kSpecialFile));
  return tables;
}

// Ids outside the catalog give a static blank entry with an empty name, the same as an unused id.
const tenemy& enemyDef(int32_t id) {
  static const tenemy blank;
  if (id < 0 || id >= kEnemyCatalogSize) return blank;
  return enemyCatalog().entries[size_t(id)];
}

// Linear scan from id 1: of two entries with one name the lower id wins, and 0 means not found.
int32_t enemyIdByName(const EnemyCatalog& catalog, std::string_view name) {
  if (name.empty()) return 0;
  for (int32_t id = 1; id < kEnemyCatalogSize; ++id)
    if (catalog.entries[size_t(id)].name == name) return id;
  return 0;
}

const SpecialRow& specialRow(SpecialKind kind, int32_t d) {
  static const SpecialRow none;
  if (d < 1 || d >= kDungeonSlots) return none;
  return specialTables().rows[size_t(kind)][size_t(d)];
}

void BuildEnemyCatalog(Game& g) {
  const EnemyCatalog& cat = enemyCatalog();
  // Enemies 48–63 register their cards with their name and level, even when the entry is empty.
  for (int32_t n = kFirstBorrowedEnemy; n <= kLastBorrowedEnemy; ++n) {
    const tenemy& e = cat.entries[size_t(n)];
    registerEnemyCards(g, n, e.name, e.level);
  }
  for (int32_t d = 1; d <= kGuardianDungeons; ++d)
    registerDungeonGuardian(g, d, specialRow(SpecialKind::Boss, d).name);
}

std::vector<std::string> checkEnemyTables(const Game& g) {
  return checkEnemyTables(g, enemyCatalog(), specialTables());
}

// Starts from both parse-error lists, then adds cross-checks: every nonzero action or drop must
// name a card, every listed dungeon must exist, and each special row must point at existing base
// and escort entries.
std::vector<std::string> checkEnemyTables(const Game& g, const EnemyCatalog& catalog,
                                          const SpecialTables& special) {
  std::vector<std::string> out = catalog.errors;
  out.insert(out.end(), special.errors.begin(), special.errors.end());
  auto needCards = [&](const std::string& who, const char* column, const auto& ids) {
    for (int32_t id : ids)
      if (id != 0 && card(g, id).name.empty())
        out.push_back(who + column + " " + std::to_string(id) + " is no card");
  };
  for (int32_t id = 1; id < kEnemyCatalogSize; ++id) {
    const tenemy& e = catalog.entries[size_t(id)];
    if (e.name.empty()) continue;
    const std::string who = "enemy " + std::to_string(id) + " " + e.name + ": ";
    needCards(who, "action", e.actions);
    needCards(who, "drop", e.drops);
    for (int32_t d : e.dungeons)
      if (d != 0 && !dungeonExists(d))
        out.push_back(who + "dungeon " + std::to_string(d) + " does not exist");
  }
  static constexpr const char* kKindNames[kSpecialKinds] = {"boss", "EX boss", "extreme boss",
                                                            "gate boss"};
  for (int32_t k = 0; k < kSpecialKinds; ++k) {
    for (int32_t d = 1; d < kDungeonSlots; ++d) {
      const SpecialRow& r = special.rows[size_t(k)][size_t(d)];
      if (r.name.empty()) continue;
      const std::string who =
          std::string(kKindNames[k]) + " of dungeon " + std::to_string(d) + " " + r.name + ": ";
      if (!dungeonExists(d)) out.push_back(who + "dungeon " + std::to_string(d) + " does not exist");
      const bool gate = k == int32_t(SpecialKind::Gate);
      // Gate rows must leave base empty and every other kind must fill it; the message names the
      // rule broken.
      if (gate != r.base.empty())
        out.push_back(who + (gate ? "a gate boss has no base entry" : "no base entry"));
      if (!r.base.empty() && enemyIdByName(catalog, r.base) == 0)
        out.push_back(who + "base entry " + r.base + " does not exist");
      int32_t escorts = 0;
      for (const EscortGroup& e : r.escorts) {
        escorts += e.count;
        if (enemyIdByName(catalog, e.base) == 0)
          out.push_back(who + "escort " + e.base + " does not exist");
      }
      if (escorts > 7) out.push_back(who + "more than 7 escorts");
      if (gate && r.adjust.level < 1) out.push_back(who + "a gate boss needs a level");
      needCards(who, "action", r.actions);
      needCards(who, "drop", r.drops);
      needCards(who, "stage drop", r.another);
      // Holic and chaos are checked as a two-element list, so a 0 in either is skipped like the
      // other ids.
      needCards(who, "stage drop", std::array{r.holic, r.chaos});
    }
  }
  return out;
}

std::vector<EnemySprite> enemySprites() {
  std::vector<EnemySprite> out;
  // Each picture name appears once, in order of first appearance; a picture first met in the enemy
  // catalog stays marked not boss even when a special row also uses it. Empty names are skipped,
  // and the two mimic pictures are added last.
  std::set<std::string, std::less<>> seen;
  auto add = [&](std::string_view name, bool boss) {
    if (!name.empty() && seen.insert(std::string(name)).second)
      out.push_back({std::string(name), boss});
  };
  for (const tenemy& e : enemyCatalog().entries) add(e.pic_file, false);
  for (const auto& kind : specialTables().rows)
    for (const SpecialRow& r : kind) add(r.picture, true);
  add(kMimicPicture, false);
  add(kMimicBigPicture, false);
  return out;
}

}  // namespace vq
