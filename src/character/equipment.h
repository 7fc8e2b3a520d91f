#pragma once
// Equipment: seven body slots, one worn piece each, and the click of the equipment screen.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "character/player.h"

namespace vq {

struct Game;

// One entry of `equip`: the slot code a piece must carry in its `action`, the log line's
// start, and the panel's label and colour (#RRGGBB).
struct EquipSlot {
  int32_t slot;
  const char* logPrefix;
  const char* panelLabel;
  uint32_t colour;
};
// In the entry order of `equip` (the save's order): entry 0 is the finger.
const std::array<EquipSlot, kEquipSlots>& equipSlots();
// The `equip` entry of a slot code; -1 for a code that names no slot.
int32_t equipEntryOf(int32_t slotCode);

// A left click on a listed piece of the equipment screen: wears it, or takes it off when it is
// the piece already worn in its slot. A piece worn before in that slot is simply replaced.
void wearClick(Game& g, int32_t id);

// Source 5 of a statistic: the field over the seven worn pieces.
int64_t equipmentBonus(const Game& g, int32_t titem::*field);

// A loaded record's worn pieces made sound: an entry holding anything but a piece of its own
// slot is emptied. One line per change, for the diagnostic log.
std::vector<std::string> cleanWornPieces(Game& g);

}  // namespace vq
