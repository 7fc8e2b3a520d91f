#include "dungeon/area_end.h"

#include <string>
#include <vector>

#include "character/progress.h"
#include "dungeon/dungeon_lists.h"
#include "dungeon/dungeon_table.h"
#include "game.h"
#include "menu/build.h"

namespace vq {

namespace {

constexpr int32_t kListRows = 30;
constexpr int32_t kOrbPageStep = 14;
constexpr int32_t kEscapePod = 220;
constexpr int32_t kStardustPod = 226;
constexpr int32_t kDeeperFromClears = 11;

}  // namespace

void buildOrbList(const Game& g, MenuTable& rows) {
  const std::vector<int32_t> ds = easiestFirst(g, 1 + kOrbPageStep * g.menu.dungeonListPage, kListRows);
  for (int32_t i = 0; i < kListRows; ++i) {
    const int32_t d = i < int32_t(ds.size()) ? ds[size_t(i)] : 0;
    tmenu& e = putRow(rows, kRowOrbFirst + i, smOrbList, d, "");
    if (d == 0) continue;
    const std::string_view name = dungeonName(g, d);
    const int32_t held = g.my.orbs_held[size_t(d)];
    e.caption = held > 0 ? std::string(name) + "の宝珠戦" : "--------";
    e.disabled = held > 0 ? 0 : 1;
    e.subText = "勝利 " + std::to_string(g.my.orb_wins[size_t(d)]);
    e.tag = "宝珠所持 " + std::to_string(held) + "個";
  }
  backRow(putRow(rows, kRowOrbBack, smOrbList, kListBack, "戻る"));
}

void buildAreaEndRows(const Game& g, MenuTable& rows) {
  const int32_t d = g.run.dungeon;
  tmenu& fight = putRow(rows, kRowAreaEndFirst, smAreaEnd, kAreaFight, "挑む");
  if (clears(g, d) > 0) fight.subText = "踏破 " + std::to_string(clears(g, d));
  putRow(rows, kRowAreaEndFirst + 1, smAreaEnd, kAreaGate, "");
  tmenu& deeper = putRow(rows, kRowAreaEndFirst + 2, smAreaEnd, kAreaDeeper, "");
  if (d > 0 && d < kDungeonSlots && dungeonDeeperPath(g, d) > 0 && clears(g, d) >= kDeeperFromClears) {
    const int32_t depth = g.run.depth;
    if (depth == 0) {
      deeper.caption = "更なる奥へ進む";
      deeper.badge = "Another Hard";
      deeper.subText = "更に奥へと続く道がある";
    } else if (depth == 1 && g.my.clears_depth1[size_t(d)] >= 4) {
      deeper.caption = "突き進む";
      deeper.badge = "Holic Hard";
      deeper.subText = "おかしい。知りえない道だ";
    } else if (depth == 2 && g.my.clears_depth2[size_t(d)] >= 3) {
      deeper.caption = "突き進む";
      deeper.badge = "Chaos Hard";
      deeper.subText = "そんな、まさか！！！";
    }
  }
  const bool pods = g.my.book_count[kEscapePod] > 0 && g.my.book_count[kStardustPod] > 0;
  tmenu& leave = putRow(rows, kRowAreaEndFirst + 3, smAreaEnd, kAreaLeave, pods ? "帰還する" : "リタイア");
  if (g.run.sealedReturn) leave.caption.clear();
}

void areaEndCommand(Game&, int32_t) {}
void buildCamp(Game&) {}
void buildExchangePost(Game&) {}
void startOrbBattle(Game&, int32_t) {}
void acceptExtraEnemy(Game&) {}
void declineExtraEnemy(Game&) {}
void reachAreaEnd(Game&) {}

}  // namespace vq
