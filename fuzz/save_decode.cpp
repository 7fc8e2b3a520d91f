// Arbitrary bytes as a save file: the reader must never crash or read out of bounds, and
// whatever it accepted must survive being written and read again unchanged. Then the bytes
// go where a loaded save goes: the upgrade and the range checks, every screen's rows and the
// player's statistics, so that no number a file can hold overflows or indexes out of bounds
// in the code that reads the record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "character/player.h"
#include "character/stats.h"
#include "game.h"
#include "platform/headless_platform.h"
#include "save/migrate.h"
#include "save/save_format.h"
#include "save/save_ranges.h"
#include "shell/new_game.h"
#include "shell/screen_mode.h"
#include "menu/menu.h"

namespace {

// One game for the whole run: making one builds the catalog, far more work than an input.
vq::Game& sharedGame() {
  static vq::HeadlessPlatform platform;
  static std::unique_ptr<vq::Game> game = [] {
    auto g = vq::makeGame(platform);
    vq::seedRandom(*g, 1);
    return g;
  }();
  return *game;
}

void computeEverything(vq::Game& g) {
  for (vq::TScreenMode m = vq::smTown; m < vq::kScreenModeCount; ++m) {
    g.shell.screenMode = m;
    vq::buildMenu(g);
  }
  for (int32_t view : {0, 1}) {
    g.books.play.colosseumView = view;
    g.books.play.levelCapActive = view;
    g.books.play.leagueCap = 3;
    for (vq::Stat s :
         {vq::Stat::Str, vq::Stat::Int, vq::Stat::Vit, vq::Stat::Mnd, vq::Stat::Dex, vq::Stat::Agi})
      if (vq::stat_of(g, vq::kPlayerRow, s) < 0) std::abort();
    if (vq::max_hp(g) < 1 || vq::max_mp(g) < 0 || vq::tp_rate(g) < 0) std::abort();
    vq::crit_total(g);
    vq::guard_total(g);
    vq::bonus_total(g, &vq::titem::orb_heal_bonus);
    if (vq::injury_percent(g) < 0) std::abort();
    vq::clamp_vitals(g);
  }
  g.books.play = vq::PlayContext{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    auto my = std::make_unique<vq::tmy>();
    vq::SaveReadResult r = vq::decodeSave(bytes, *my);
    if (r.ok()) {
      std::string again = vq::encodeSave(*my);
      auto back = std::make_unique<vq::tmy>();
      if (!vq::decodeSave(again, *back).ok()) std::abort();
      if (vq::encodeSave(*back) != again) std::abort();
    }
  }
  // As the load does it, without the files and the diagnostic log: a fresh record, the
  // bytes over it, the upgrade when they read, the range checks always (a player may go on
  // with half a file).
  vq::Game& g = sharedGame();
  vq::newGameReset(g);
  if (vq::decodeSave(bytes, g.my).ok()) vq::migrateSave(g);
  vq::clampToSaveRanges(g.my);
  {
    auto again = std::make_unique<vq::tmy>(g.my);
    if (!vq::clampToSaveRanges(*again).empty()) std::abort();
  }
  computeEverything(g);
  return 0;
}
