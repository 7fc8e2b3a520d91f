#pragma once
// Operations of other parts of the game that the town's commands call before those parts
// exist. Each is written here to the letter of its own part, as far as the state it needs
// exists; the part that owns it takes it over (and this file shrinks) when it lands.
#include <cstdint>

namespace vq {

struct Game;

// Payment in the currency of the place: dimension shells on the dimension shop screen, yen
// in town, bullion in a dungeon. 0 when paid; −1 (and nothing taken) when short.
int32_t pay(Game& g, int32_t price);
// The run reset made on "スタート" and on entering a dungeon: full HP and MP, no TP, a full
// stomach, kilometre 0, depth 0.
void resetRunState(Game& g);
// True while a story scene or a slot spin holds the town's story rows back.
bool sceneBusy(const Game& g);
// The opening's music is playing: the next screen switch stops it.
void markOpeningMusic(Game& g);
// The ARK the player holds (earned at the end of runs, spent at the altar); the player record
// does not carry it yet.
int32_t arkHeld(const Game& g);
// Plays story scene n; false while the story scenes are not in the game.
bool playStoryScene(Game& g, int32_t scene);

}  // namespace vq
