#pragma once
// What lies on the track at the player's kilometre (`TDungeonRun::event`).
#include <cstdint>

namespace vq {

enum TrackEvent : int32_t {
  kEventNothing = 0,
  kEventSpring = 1,
  kEventSpikes = 2,
  kEventChest = 3,
  kEventCipher = 4,
  kEventTreasureChest = 5,  // a treasure or an atma chest
  kEventCamp = 6,
  kEventTrap = 7,
  kEventTree = 8,
  kEventExchangePost = 9,
  kEventStrata = 10,
  kEventCrack = 11,
  kEventPit = 12,
  kEventIronChest = 13,
  kEventGateRite = 14,      // "リテの門"
  kEventGateLostRoad = 15,  // "失われた廃道の門"
  kEventEquipmentBox = 16,
  kEventMedal = 17,
  kEventCrystal = 18,
  kEventKeyItem = 19,       // the dungeon's equipment key lying on the ground
  kEventGateSealed = 20,    // "呪封門"
  kEventArkFlower = 21,
  kEventMagicCircle = 22,
  kEventTeleporter = 23,
  kEventGoldPile = 24,
  kEventImmortalWater = 25,
  kEventGhostShop = 26,
  kEventFreshMeat = 27,
  kEventGreatGoldPile = 28,
  kEventOddMeat = 29,
};

// The gates that stop the walk until their key opens them for good.
inline bool isClosedGate(int32_t e) {
  return e == kEventGateRite || e == kEventGateLostRoad || e == kEventGateSealed;
}

}  // namespace vq
