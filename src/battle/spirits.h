#pragma once
// Spirit beasts (精霊獣): summoned by the action-920 cards, they circle their owner, take blows
// in its place, act at every turn of their owner, and are lost when their HP runs out, which
// stuns the owner. A fighter has ten entries; an entry is present while it has a name and
// living while its HP is 1 or more.
#include <cstdint>

namespace vq {

struct Game;
struct tseirei;

// The highest entry 0–9 of the fighter whose HP is 1 or more; −1 when none lives.
int32_t LivingSpiritIndex(const Game& g, int32_t fighter);
// Entries that are present and living.
int32_t LivingSpiritCount(const Game& g, int32_t fighter);
// The entry leaves: "　⟨spirit⟩は消滅した..", its name cleared and its HP 0.
void DestroySpirit(Game& g, tseirei& spirit);
// The owner's shock at losing a spirit beast to a blow: <気絶> + 1, its line, and the cast
// being prepared is lost.
void StunForLostSpirit(Game& g, int32_t owner);

// Action 920: a new spirit beast in the entry the card's power names, or a heal of the one
// already there.
void Summon(Game& g, int32_t actor, int32_t card);
// The owner's spirit beasts act, each drawing its own card; the last step of the owner's
// status turn while enemies take turns.
void SpiritTurns(Game& g, int32_t owner);

}  // namespace vq
