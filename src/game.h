#pragma once
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/platform.h"
#include "battle/battle_state.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/player.h"
#include "dungeon/run.h"
#include "menu/menu.h"
#include "online/transport.h"
#include "render/battle_scene.h"
#include "render/composition.h"
#include "save/save_file.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/input.h"
#include "shell/log.h"
#include "shell/name_entry.h"
#include "shell/shell.h"
#include "shell/story_queue.h"
#include "town/card_list.h"
#include "town/chaos_slot.h"
#include "town/presets.h"

namespace vq {

// The game's own random generator (xoshiro-style, 64-bit state), seeded from the clock at
// start-up and from --seed in tests, so every run of a script is repeatable.
struct Rng {
  uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};
  // Draws laid out in advance, taken before the generator's own (each kept within 0 … n−1):
  // tests pin the rolls of a blow this way. Empty in play.
  std::deque<int32_t> pinned;
};

// Every subsystem's state, in one place. Each subsystem declares its state struct in its own
// header and only its own folder changes it. A Game is large (per-card arrays of 7000): make
// it with makeGame(), never on the stack.
struct Game {
  Platform* platform = nullptr;
  Rng rng;
  std::string programDir;  // holds cg/ and dat/
  std::string dataDir;     // holds dat2/ and the record log
  std::string server = "127.0.0.1:8710";  // the game server, HOST:PORT

  ShellState shell;
  LogState log;
  EffectState fx;
  StoryQueue story;
  AssetState assets;
  InputState input;
  NameEntryState nameEntry;

  CatalogState catalog;
  tmy my;
  GainState gains;
  BookState books;
  MenuState menu;
  CardListState list;  // the open card list of the town's screens
  SlotState slot;            // the chaos slot's running spins
  PresetPanelState presets;  // the book editor's preset panel
  TDungeonRun run;
  BattleState battle;
  OnlineState online;
  SaveState save;
  RenderState render;
  BattleSceneState scene;  // the battle scene's looks between frames
};

std::unique_ptr<Game> makeGame(Platform& platform);

void seedRandom(Game& g, uint64_t seed);
// 0 … n−1; 0 when n < 1.
int32_t Random(Game& g, int32_t n);
inline int64_t nowMs(Game& g) { return g.platform->nowMs(); }

}  // namespace vq
