#include "save/migrate.h"

#include <initializer_list>

#include "catalog/catalog.h"
#include "catalog/id_ranges.h"
#include "character/equipment.h"
#include "character/medals.h"
#include "character/progress_flags.h"
#include "game.h"
#include "save/save_format.h"
#include "save/save_ranges.h"
#include "shell/diag.h"

namespace vq {

namespace {

// Titles that a version of the game handed out by mistake are taken back by the upgrade.
void clearOwned(tmy& my, std::initializer_list<int32_t> ids) {
  for (int32_t id : ids) my.owned[id] = 0;
}
void clearOwnedAndSeen(tmy& my, int32_t first, int32_t last) {
  for (int32_t id = first; id <= last; ++id) {
    my.owned[id] = 0;
    my.seen[id] = 0;
  }
}

constexpr std::string_view kColosseumOnly = "ｺﾛｼｱﾑ専用";

// Version 8 began to offer synthesis from story stage 4 on and the altar from stage 5 on; the
// upgrade from version 7 offers them to a player already past those stages.
constexpr int32_t kStageOfSynthesis = 4;
constexpr int32_t kStageOfAltar = 5;
constexpr int32_t kOffered = 1;

void step(Game& g, int32_t from) {
  tmy& my = g.my;
  switch (from) {
    case 1:
      clearOwned(my, {5778, 5779, 5780, 5784, 5785, 5786, 5790, 5791, 5792});
      break;
    case 2:
      my.statCounters[109] = 0;
      my.statCounters[110] = 0;
      clearOwnedAndSeen(my, 5560, 5569);
      break;
    case 3:
      clearOwnedAndSeen(my, 5921, 5944);
      break;
    case 4:
      clearOwnedAndSeen(my, 5755, 5774);
      break;
    case 5:
      clearOwnedAndSeen(my, 5701, 5704);
      break;
    case 6:
      // Colosseum-only cards stopped showing as new when they are gained.
      for (int32_t id = kFirstBattleCard; id <= kLastBattleCard; ++id)
        if (my.owned[id] >= 1 && card(g, id).desc.find(kColosseumOnly) != std::string::npos)
          my.seen[id] = 2;
      break;
    case 7:
      if (my.progressFlags[kFlagStage] >= kStageOfSynthesis && my.progressFlags[kFlagSynthesis] == 0)
        my.progressFlags[kFlagSynthesis] = kOffered;
      if (my.progressFlags[kFlagStage] >= kStageOfAltar && my.progressFlags[kFlagAltar] == 0)
        my.progressFlags[kFlagAltar] = kOffered;
      break;
    case 8:
      my.base_ap = 10;
      my.base_medal_frames = 4;
      break;
    default:  // 0 → 1 and anything older: only the number moves
      break;
  }
}

}  // namespace

void migrateSave(Game& g) {
  // A negative version is older than any: it upgrades like version 0, without counting up
  // from minus two billion.
  if (g.my.save_version < 0) g.my.save_version = 0;
  while (g.my.save_version < kSaveVersion) {
    step(g, g.my.save_version);
    g.my.save_version += 1;
  }
}

void repairLoadedRecord(Game& g) {
  // Every number back in its range (save_ranges.cpp), the injury limit of files from before
  // it existed and card ids that name no card included.
  for (const std::string& line : clampToSaveRanges(g.my)) diagLog(g, "my.dat " + line);
  // Which ids are god medals and which slot a piece fits come from the catalog, which the
  // game builds before it loads (kinds and slots do not depend on the record). Without one
  // there is nothing to judge the frames by, and they stay as read.
  if (g.catalog.builds > 0) {
    for (const std::string& line : cleanMedalFrames(g)) diagLog(g, "my.dat " + line);
    for (const std::string& line : cleanWornPieces(g)) diagLog(g, "my.dat " + line);
  }
}

}  // namespace vq
