#pragma once
// The three gates that close a track until their key opens them for good.
#include <cstdint>
#include <span>

#include "character/progress_flags.h"
#include "dungeon/events.h"

namespace vq {

struct FixedGate {
  int32_t dungeon;
  int32_t km;         // the gate stands from this kilometre on
  int32_t openFlag;   // progress flag set once the gate is opened
  int32_t event;
  int32_t keyCard;
  const char* closed;  // the line met at the gate
};

inline std::span<const FixedGate> fixedGates() {
  static constexpr FixedGate kGates[] = {
      {3, 50, kFlagGateRiteOpen, kEventGateRite, 297, "....リテの門は、堅く閉ざされている...."},
      {9, 60, kFlagGateLostRoadOpen, kEventGateLostRoad, 296,
       "....失われた廃道の門は、堅く閉ざされている...."},
      {19, 70, kFlagGateSealedOpen, kEventGateSealed, 255, "....呪封門の門は、堅く閉ざされている...."},
  };
  return kGates;
}

// The gate of dungeon d, or nullptr.
inline const FixedGate* gateOf(int32_t d) {
  for (const FixedGate& f : fixedGates())
    if (f.dungeon == d) return &f;
  return nullptr;
}

}  // namespace vq
