#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct Game;

// Card ids run 0 … 6999; id 0 is never a card, and a slot with an empty name is no card.
constexpr int32_t kCardCount = 7000;

// Card kinds (`titem::kind`).
constexpr int32_t kKindDCard = 1;
constexpr int32_t kKindBattle = 2;
constexpr int32_t kKindMedal = 3;
constexpr int32_t kKindItem = 4;
constexpr int32_t kKindEquipment = 5;
constexpr int32_t kKindGrowth = 6;
constexpr int32_t kKindMaterial = 7;
constexpr int32_t kKindTitle = 9;

// Element codes (`titem::element`).
constexpr int32_t kElementNone = 0;
constexpr int32_t kElementJewel = 1;
constexpr int32_t kElementFire = 2;
constexpr int32_t kElementWater = 3;
constexpr int32_t kElementWind = 4;
constexpr int32_t kElementEarth = 5;
constexpr int32_t kElementIce = 6;
constexpr int32_t kElementThunder = 7;
constexpr int32_t kElementLight = 8;
constexpr int32_t kElementDark = 9;
constexpr int32_t kElementCrystal = 10;

// Ids other code names.
constexpr int32_t kCardFoot = 1;      // "足": the D.Book filler
constexpr int32_t kCardFinger = 1000; // "指": the Battle Book filler and the plain attack
constexpr int32_t kCardImmortalWater = 6990;

// Equipment slot codes (`action` of kind 5).
constexpr int32_t kSlotHead = 1;
constexpr int32_t kSlotNeck = 2;
constexpr int32_t kSlotGauntlets = 3;
constexpr int32_t kSlotWaist = 4;
constexpr int32_t kSlotKnees = 5;
constexpr int32_t kSlotShoulders = 6;
constexpr int32_t kSlotFinger = 7;

// Sub-types of items (kind 4) and growth items (kind 6), in `action`.
constexpr int32_t kItemMedalFrame = 1;
constexpr int32_t kItemMaxAp = 2;
constexpr int32_t kItemConsumable = 3;
constexpr int32_t kItemColoPicture = 4;
constexpr int32_t kItemColoCardFrame = 5;
constexpr int32_t kItemColoCompanionSlot = 6;
constexpr int32_t kItemColoCompanion = 7;
constexpr int32_t kItemLoreBook = 8;
constexpr int32_t kGrowthMedalFrame = 1;
constexpr int32_t kGrowthMaxAp = 2;
constexpr int32_t kGrowthMaxHp = 3;

// One card of the catalog. The numbers are the card's as built for the player's current
// upgrade levels and progress; nothing but the builder writes them (a build from unchanged
// progress keeps the records as they stand).
struct titem {
  std::string tool_name;  // action cards 279–289: the tool that performs the action
  std::string hit_sound;
  std::string pic_file;
  std::string name;  // empty: no card in this slot
  std::string desc;
  int32_t is_action = 0;
  int32_t is_arrow = 0;
  int32_t is_bullet = 0;
  int32_t is_bow = 0;
  int32_t is_gun = 0;
  int32_t is_slot = 0;
  int32_t prereq_dungeon = 0;
  int32_t no_target = 0;
  int32_t tp_cost = 0;
  int32_t mnd_bonus = 0;
  int32_t is_orb = 0;
  int32_t is_paid = 0;
  int32_t is_call = 0;
  int32_t is_ability = 0;
  int32_t grade = 0;
  int32_t value2 = 0;
  int32_t value3 = 0;
  int32_t is_super_rare = 0;
  int32_t rarity = 0;
  int32_t base_rarity = 0;
  int32_t str_bonus = 0;
  int32_t int_bonus = 0;
  int32_t vit_bonus = 0;
  int32_t dex_bonus = 0;
  int32_t agi_bonus = 0;
  int32_t mp_cost = 0;
  int32_t is_rare = 0;
  int32_t is_treasure = 0;
  int32_t is_atma = 0;
  int32_t kind = 0;
  int32_t action = 0;
  int32_t power = 0;
  int32_t dim_price = 0;
  int32_t no_recycle = 0;
  int32_t upgrade_price = 0;
  int32_t upgrade_cap = 0;
  int32_t tp_rate_bonus = 0;
  int32_t maxhp_bonus = 0;
  int32_t maxmp_bonus = 0;
  int32_t guard_bonus = 0;
  int32_t crit_bonus = 0;
  int32_t event_value = 0;
  int32_t ghost_price = 0;
  int32_t price = 0;
  int32_t element = 0;
  int32_t cast_time = 0;
  int32_t is_special_move = 0;
  int32_t clear_mark = 0;
  int32_t is_ranged = 0;
  int32_t is_phantom_rare = 0;
  int32_t strata_drop = 0;
  int32_t tree_drop = 0;
  int32_t synth_source = 0;
  int32_t cast_magic = 0;
  int32_t cast_melee = 0;
  int32_t cast_shot = 0;
  int32_t cast_special = 0;
  int32_t cast_heal = 0;
  int32_t travel_fx = 0;
  int32_t impact_fx = 0;
  int32_t score_bonus = 0;
  int32_t spear_bonus = 0;
  int32_t drain_bonus = 0;
  int32_t sword_bonus = 0;
  int32_t whip_bonus = 0;
  int32_t fang_bonus = 0;
  int32_t summon_bonus = 0;
  int32_t orb_heal_bonus = 0;
  int32_t mnd_heal_bonus = 0;
  int32_t magic_bonus = 0;
  int32_t gun_bonus = 0;
  int32_t bow_bonus = 0;
  int32_t slip_bonus = 0;
  int32_t series = 0;
  int32_t required_card = 0;
  int32_t synth_required = 0;
  int32_t found_in = 0;
  int32_t ap_cost = 0;

  // Placement in the open card list, written by the card lists at run time. A rebuild of the
  // catalog keeps them.
  int32_t list_x = 0;
  int32_t list_y = 0;
  int32_t list_tx = 0;
  int32_t list_ty = 0;
  int32_t listed = 0;
  int32_t visible = 0;
};

// Every numeric field of `titem` by its name, for the card table and for checks.
struct CardIntField {
  std::string_view name;
  int32_t titem::*field;
};
const std::vector<CardIntField>& cardIntFields();
int32_t titem::*cardIntField(std::string_view name);  // nullptr when there is no such field

// The ability bonuses a card can carry, the ones its ability text lists and the derived
// statistics add up.
constexpr size_t kBonusFieldCount = 24;
const std::array<int32_t titem::*, kBonusFieldCount>& bonusFields();

// Names the card catalog takes from the enemy catalog and the dungeon table. Those are built
// after the first card build of the start-up, so they hand the names over here
// (`registerEnemyCards`, `registerDungeonGuardian`); every build applies what it has.
struct CardSources {
  struct Enemy {
    std::string name;
    int32_t level = 0;
    bool operator==(const Enemy&) const = default;
  };
  std::array<Enemy, 16> enemies;  // enemy numbers 48–63
  std::array<std::string, 21> guardians;  // dungeons 1–21
  bool operator==(const CardSources&) const = default;
};

// What of the player's progress the cards outside the title ranges are built from, the
// rarity shifts and the battle cards' finishing aside. A build whose inputs all equal the last
// build's keeps that catalog instead of writing every record again: menus rebuild the catalog
// on every screen change, and most screen changes change none of this.
struct CatalogInputs {
  int32_t capacity = 0;    // both books: card 1's rarity, the fillers' owned count
  int32_t difficulty = 0;  // of the current run: the ghost prices
  std::vector<int32_t> levels;  // upgrade level of each table row that has levels, clamped
  std::vector<int32_t> growth;  // each growing number's increase: element count ÷ divisor
  bool operator==(const CatalogInputs&) const = default;
};

// What the battle cards' finishing reads: the shown power bonus, the lent hits and the heal
// bonus. It follows the books, medals, lore books, healing bonuses and the player's spirit,
// so it is worked out afresh on every build and compared as a whole.
struct BattleCardInputs {
  int32_t gateBonus = 0;
  bool kaiki = false, nova = false, diva = false, maseiArrow = false;
  bool cosmicSpear = false, breakerWhip = false, leftKing = false;
  int32_t medalHeal = 0;
  int32_t orbHeal[2] = {0, 0};  // action 600: items 6020–6024 flat, 6025–6029 by power
  int32_t mndHeal[2] = {0, 0};  // action 602: items 6030–6034 flat, 6035–6039 by power
  int32_t orbBonus = 0, mndBonus = 0, spirit = 0;
  bool operator==(const BattleCardInputs&) const = default;
};

// One card that carries an ability bonus, and how much of it (its record's value as built).
struct BonusHolder {
  int16_t id = 0;
  int32_t value = 0;
  bool operator==(const BonusHolder&) const = default;
};

struct CatalogState {
  std::array<titem, kCardCount> cards;
  CardSources sources;
  // Open-addressed index from a name to the last id bearing it; refreshed by every build.
  std::vector<int16_t> nameSlots;
  // Ids that hold a name after the last build: the next build blanks those it no longer fills.
  std::vector<int16_t> namedIds;
  // For each of bonusFields(), the named cards whose value of it is not zero, ascending, with
  // that value: a derived statistic sums over its own few cards and reads no record.
  std::array<std::vector<BonusHolder>, kBonusFieldCount> bonusHolders;
  int32_t builds = 0;
  // What the last full build read; `reusable` is false until a build from the program's own
  // card table, and after a build from any other.
  CatalogInputs builtFrom;
  std::array<int32_t, kCardCount> builtRarityShift{};
  CardSources builtSources;
  BattleCardInputs battleBuiltFrom;
  std::vector<int32_t> titlesBuiltFrom;  // titleInputs() of the title cards as they stand
  bool reusable = false;
};

// Clears and fills the whole catalog from the card table for the player's upgrade levels,
// rarity shifts and progress, then runs the finishing pass. Cheap enough to run on every
// screen change; two builds from the same state give the same catalog. When nothing it reads
// has changed since the last build, the catalog stands and only the titles are rebuilt.
void build_catalog(Game& g);

// Read access to one card. Any id outside 0 … 6999 reads as an empty slot.
const titem& card(const Game& g, int32_t id);
// The last (highest) id that bears the name, 0 when none does. Two ids share "月読" (the
// battle card 1268 and the god medal 3700): code that means the battle card passes its id.
int32_t card_id_of(const Game& g, std::string_view name);
// The named cards whose value of `field` is not zero, ascending, as of the last build;
// nullptr when `field` is not one of bonusFields().
const std::vector<BonusHolder>* bonusHolders(const Game& g, int32_t titem::*field);
// Book counts of all cards of one element, over all 7000 ids.
int32_t count_element_in_book(const Game& g, int32_t element);

// Hand-over points for the enemy catalog (enemy numbers 48–63) and the dungeon table
// (dungeons 1–21), called once when those are built. They return the card that now bears the
// name: the corpse material (6920 + n − 48) for an enemy, the crystal fragment (6800 + d − 1)
// for a dungeon, or 0 when the number is out of range. The cards take their names at once
// (the first build of the start-up runs before the enemy catalog) and on every build after.
// The returned id goes into the enemy's drop slots (`addDropOnce`) or the dungeon's record.
int32_t registerEnemyCards(Game& g, int32_t enemyNo, std::string_view name, int32_t level);
int32_t registerDungeonGuardian(Game& g, int32_t dungeon, std::string_view guardianName);
// Puts a card into the first free slot of a drop list unless a slot holds it already, so
// that handing the same card over again leaves the list as it was. False when it is full.
bool addDropOnce(int32_t* drops, int32_t slots, int32_t cardId);

// Problems with the card table and the built catalog, one line each; empty when sound.
// The first build of a game writes them to the diagnostic log.
std::vector<std::string> checkCatalog(const Game& g);

// Every card picture the card table names (`pic_file`), each once, in table order: the asset
// generator makes these. The builder's own pictures (god medals, equipment) are not in it.
std::vector<std::string> cardTablePictures();

}  // namespace vq
