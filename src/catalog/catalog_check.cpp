/*
 * Collects every problem the catalog data can show and returns them as text lines, one per
 * problem, without changing the game. checkCatalog first copies the load errors that the card
 * table and the title table gathered while parsing. It then checks the upgrade_cap steps of each
 * card-table row, and then checks each named card in ascending id. A card check covers its
 * references to other cards, value ranges, action codes, asset names and text encoding. Each card
 * problem starts with the card's id and name, so one card can add several lines.
 */
#include <string>
#include <vector>

#include "catalog/action_codes.h"
#include "catalog/card_table.h"
#include "catalog/catalog.h"
#include "catalog/title_table.h"
#include "game.h"
#include "shell/asset_list.h"
#include "text/cp932.h"

namespace vq {

namespace {

// Dungeon-valued fields accept 0 through this bound inclusive; event_value accepts 0 through
// kMaxEventCode.
constexpr int32_t kMaxDungeonId = 100;
constexpr int32_t kMaxEventCode = 29;

std::string label(int32_t id, const titem& c) { return std::to_string(id) + " " + c.name; }

// True only when the name is a known asset and its kind is one of those listed; an unknown name
// and a known asset of another kind both fail.
bool assetOfKind(std::string_view name, std::initializer_list<AssetKind> kinds) {
  const std::optional<AssetSpec> a = findAsset(name);
  if (!a) return false;
  for (AssetKind k : kinds) {
    if (a->kind == k) return true;
  }
  return false;
}

// Appends to `out` and never clears it, so problems from earlier checks stay in front.
void checkCard(const Game& g, int32_t id, std::vector<std::string>& out) {
  const titem& c = card(g, id);
  auto problem = [&](const std::string& what) { out.push_back(label(id, c) + ": " + what); };

  // References to other cards.
  for (auto [field, value] : {std::pair{"synth_source", c.synth_source},
                              std::pair{"required_card", c.required_card},
                              std::pair{"synth_required", c.synth_required}}) {
    // A zero value means no reference, so it is skipped here; the range loop below accepts zero
    // instead.
    if (value == 0) continue;
    // Corpses of the enemy catalog are named once the enemy catalog hands them over.
    const bool borrowed = value >= 6920 && value <= 6935;
    // A reference counts as a card exactly when the card at that id has a non-empty name.
    if (!borrowed && card(g, value).name.empty()) {
      problem(std::string(field) + " " + std::to_string(value) + " is no card");
    }
  }
  for (auto [field, value] : {std::pair{"prereq_dungeon", c.prereq_dungeon},
                              std::pair{"tree_drop", c.tree_drop},
                              std::pair{"strata_drop", c.strata_drop},
                              std::pair{"found_in", c.found_in}}) {
    if (value < 0 || value > kMaxDungeonId) problem(std::string(field) + " out of range");
  }
  if (c.element < 0 || c.element > kElementCrystal) problem("element out of range");
  if (c.event_value < 0 || c.event_value > kMaxEventCode) problem("event_value out of range");
  if (c.rarity < 1) problem("rarity below 1: it could never go into a book or be owned");

  // The effect routine.
  const bool played = c.is_ability == 0 || c.action != 0;
  // Only played cards are checked: a non-ability card, or an ability that has an action. The camp
  // and exchange kit families are skipped because dCardActionState is not asked about them.
  if (c.kind == kKindDCard && played && c.action != kFamilyCampKit &&
      c.action != kFamilyExchangeKit && dCardActionState(c.action) == ActionState::Unknown) {
    problem("unknown D-card family " + std::to_string(c.action));
  }
  if (c.kind == kKindBattle && played && battleActionState(c.action) == ActionState::Unknown) {
    problem("unknown battle action " + std::to_string(c.action));
  }
  // Equipment is checked whether played or not; its action must lie in kSlotHead..kSlotFinger.
  if (c.kind == kKindEquipment && (c.action < kSlotHead || c.action > kSlotFinger)) {
    problem("equipment without a slot");
  }

  // Assets and text.
  if (!c.hit_sound.empty() && !assetOfKind(c.hit_sound, {AssetKind::Sound})) {
    problem("sound " + c.hit_sound + " is not an asset");
  }
  // A picture may be either a card face or a portrait asset.
  if (!c.pic_file.empty() &&
      !assetOfKind(c.pic_file, {AssetKind::CardFace, AssetKind::Portrait})) {
    problem("picture " + c.pic_file + " is not an asset");
  }
  if (!representableInCp932(c.name)) problem("name not representable in CP932");
  if (!representableInCp932(c.desc)) problem("description not representable in CP932");
  if (!representableInCp932(c.tool_name)) problem("tool name not representable in CP932");
}

// Every level 0..topLevel must set upgrade_cap to one more than itself, except the top level,
// which sets it to itself. For example, topLevel 2 expects caps 1, 2, 2. A level that never sets
// the field reads as -1 and is reported; if a level sets it twice, the last set counts.
void checkLevels(const CardRow& row, std::vector<std::string>& out) {
  // A negative topLevel means the row has no levels to check.
  if (row.topLevel < 0) return;
  for (int32_t l = 0; l <= row.topLevel; ++l) {
    int32_t cap = -1;
    for (const FieldSet& s : row.levels[size_t(l)].sets) {
      if (s.field == &titem::upgrade_cap) cap = s.value;
    }
    // The altar offers a step while the level is below the cap; the last level stops it.
    const int32_t want = l < row.topLevel ? l + 1 : l;
    if (cap != want) {
      out.push_back(std::to_string(row.id) + " " + row.base.name + ": level " +
                    std::to_string(l) + " has upgrade_cap " + std::to_string(cap) +
                    ", expected " + std::to_string(want));
    }
  }
}

}  // namespace

// The output order is card-table errors, title-table errors, level errors, then card problems by
// id.
std::vector<std::string> checkCatalog(const Game& g) {
  const CardTable& table = cardTable();
  std::vector<std::string> out = table.errors;
  const std::vector<std::string>& titleErrors = titleTable().errors;
  out.insert(out.end(), titleErrors.begin(), titleErrors.end());
  for (const CardRow& row : table.rows) checkLevels(row, out);
  // Id 0 is never checked; the loop starts at 1.
  for (int32_t id = 1; id < kCardCount; ++id) {
    // Ids with an empty name are free slots and are skipped.
    if (!card(g, id).name.empty()) checkCard(g, id, out);
  }
  return out;
}

}  // namespace vq
