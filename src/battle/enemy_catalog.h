#pragma once
// The enemy catalog (data/enemies.tsv, ids 1–75) and the four tables of scripted battles
// (data/bosses.tsv: dungeon bosses, EX bosses, extreme bosses of the orb battles, gate
// bosses). Both are read once from the compiled-in text and never change afterwards.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_state.h"
#include "character/player.h"

namespace vq {

struct Game;

// Sprite pictures the mimic rule gives a chest that bites.
inline constexpr std::string_view kMimicPicture = "e_40.bmp";
inline constexpr std::string_view kMimicBigPicture = "e_41.bmp";

struct EnemyCatalog {
  std::array<tenemy, kEnemyCatalogSize> entries;  // id 0 and 76–999 stay empty
  std::vector<std::string> errors;                // what the file got wrong, by line
};

// A status an enemy enters the battle with ("<盾> 3", "<癒> 5,2").
struct StartingStatus {
  std::string label;
  int32_t count = 0;
  int32_t strength = 0;
};

// What a row of a scripted battle changes on a copied entry: −1 keeps the entry's value.
struct EnemyAdjust {
  int32_t level = -1;
  int32_t hp = -1;
  std::array<int32_t, 6> stats{-1, -1, -1, -1, -1, -1};  // STR VIT INT MND DEX AGI
  int32_t allAdd = 0;  // "all +n", after the stats set
  std::vector<StartingStatus> statuses;
};

struct EscortGroup {
  int32_t count = 0;
  std::string base;  // a catalog entry, by name
  EnemyAdjust adjust;
};

enum class SpecialKind : int32_t { Boss, Ex, Extreme, Gate };
inline constexpr int32_t kSpecialKinds = 4;

struct SpecialRow {
  std::string name;     // empty: the dungeon has no such battle
  std::string picture;  // empty: the base entry's
  std::string base;     // the catalog entry copied into slot 1; empty for a gate boss
  EnemyAdjust adjust;
  std::string natures;  // added to the base entry's
  std::array<int32_t, kEnemyActions> actions{};  // gate bosses only
  std::array<int32_t, 4> drops{}, another{};
  int32_t holic = 0, chaos = 0;
  std::vector<EscortGroup> escorts;
};

struct SpecialTables {
  std::array<std::array<SpecialRow, kDungeonSlots>, kSpecialKinds> rows;
  std::vector<std::string> errors;
};

// The texts as compiled in, read once.
const EnemyCatalog& enemyCatalog();
const SpecialTables& specialTables();
// Any text (the tests' fixtures).
EnemyCatalog readEnemyCatalog(std::string_view text);
SpecialTables readSpecialTables(std::string_view text);

// Catalog entry `id`; an empty entry for an id outside 0–999.
const tenemy& enemyDef(int32_t id);
// The id of the catalog entry of that name; 0 when none.
int32_t enemyIdByName(const EnemyCatalog& catalog, std::string_view name);
// The row of dungeon d; an empty row when d has none.
const SpecialRow& specialRow(SpecialKind kind, int32_t d);

// Sets a status by its shown label; false for a label no enemy table uses.
bool applyStartingStatus(tenemy& e, const StartingStatus& s);
// Sets the natures named by their one-character labels; false on an unknown label.
bool applyNatures(tenemy& e, std::string_view labels);
void applyAdjust(tenemy& e, const EnemyAdjust& a);

// At start-up: hands the names the card catalog takes from the enemies (numbers 48–63) and
// the dungeon guardians (the dungeon bosses of dungeons 1–21) over to it.
void BuildEnemyCatalog(Game& g);
// Problems of both tables against the card catalog and the dungeon table, one line each.
std::vector<std::string> checkEnemyTables(const Game& g);
std::vector<std::string> checkEnemyTables(const Game& g, const EnemyCatalog& catalog,
                                          const SpecialTables& special);

// Every sprite the tables name, each once: catalog pictures first (plain), then the pictures
// only a scripted battle uses (`boss` set), then the mimics'.
struct EnemySprite {
  std::string name;
  bool boss = false;
};
std::vector<EnemySprite> enemySprites();

}  // namespace vq
