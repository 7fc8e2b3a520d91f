/*
 * Maps catalog cards onto the player's seven equipment entries through one fixed table: a card is
 * a piece of an entry when it is of the equipment kind and its action equals that entry's slot
 * code. Clicking toggles a piece in its entry, bonuses sum a card field over whatever is worn, and
 * a loaded record is checked against the same rule.
 */
#include "character/equipment.h"

#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

const std::array<EquipSlot, kEquipSlots>& equipSlots() {
  static constexpr std::array<EquipSlot, kEquipSlots> kSlots = {{
      {kSlotFinger, "　指【", "　指：", 0xDDAA66},
      {kSlotShoulders, "　肩【", "　肩：", 0x99CC99},
      {kSlotKnees, "　膝装備【", "　膝：", 0xCC99CC},
      {kSlotWaist, "　腰装備【", "　腰：", 0xCC9999},
      {kSlotNeck, "　首装備【", "　首：", 0x99CCCC},
      {kSlotHead, "　兜【", "　頭：", 0x9999CC},
      {kSlotGauntlets, "　篭手【", "篭手：", 0xCCCC99},
  }};
  // Pins the table's order to the entry constants, so reordering rows breaks the build instead of
  // the save.
  static_assert(kSlots[kEquipFinger].slot == kSlotFinger && kSlots[kEquipHead].slot == kSlotHead &&
                kSlots[kEquipGauntlets].slot == kSlotGauntlets);
  return kSlots;
}

int32_t equipEntryOf(int32_t slotCode) {
  const auto& slots = equipSlots();
  for (int32_t e = 0; e < kEquipSlots; ++e)
    if (slots[size_t(e)].slot == slotCode) return e;
  return -1;
}

void wearClick(Game& g, int32_t id) {
  if (id <= 0 || !validCardId(id)) return;
  const titem& c = card(g, id);
  const int32_t e = equipEntryOf(c.action);
  if (c.kind != kKindEquipment || e < 0) return;
  int32_t& worn = g.my.equip[size_t(e)];
  const std::string prefix = equipSlots()[size_t(e)].logPrefix;
  if (worn == id) {
    worn = 0;
    playSound(g, "card_out.wav");
    addLog(g, prefix + c.name + "】を外した....", "gray");
    return;
  }
  worn = id;
  playSound(g, "box.wav");
  addLog(g, prefix + c.name + "】を装備!", "gray");
}

// The member pointer picks the field; sums run in 64 bits, and empty or out-of-range entries add
// nothing.
int64_t equipmentBonus(const Game& g, int32_t titem::*field) {
  int64_t sum = 0;
  for (int32_t e : g.my.equip)
    if (e > 0 && validCardId(e)) sum += card(g, e).*field;
  return sum;
}

std::vector<std::string> cleanWornPieces(Game& g) {
  std::vector<std::string> lines;
  const auto& slots = equipSlots();
  for (int32_t e = 0; e < kEquipSlots; ++e) {
    int32_t& id = g.my.equip[size_t(e)];
    // Empty entries are sound and give no line.
    if (id == 0) continue;
    if (validCardId(id) && card(g, id).kind == kKindEquipment &&
        card(g, id).action == slots[size_t(e)].slot)
      continue;
    lines.push_back("equipment entry " + std::to_string(e) + " held card " + std::to_string(id) +
                    ", not a piece of slot " + std::to_string(slots[size_t(e)].slot) +
                    ": taken off");
    id = 0;
  }
  return lines;
}

}  // namespace vq
