#pragma once
// The kilometre track: the event being left, the event met, and the battles in between.
#include <cstdint>

namespace vq {

struct Game;

// Called by every D-card that moves the player, after `km` has grown.
void advance(Game& g);
// Row 509 of the hand screen: the owned tool card that answers the event met.
void showToolPrompt(Game& g, int32_t cardId);
void clearToolPrompt(Game& g);
// A god medal (or an unowned equipment piece) this dungeon can give; 0 when none is found.
int32_t pickDungeonMedal(Game& g);
int32_t pickDungeonEquipment(Game& g);
// The run's difficulty (deeper levels and atma chests raise it).
int32_t runDifficulty(const Game& g);
// The MP a D-card costs on this run: the pick (520), the magic circle's spell (283) and the
// teleporter (284) cost what the event that offered them set; every other card its own cost.
int32_t runMpCost(const Game& g, int32_t cardId);

}  // namespace vq
