// The score screens after a trip and the ranking boards.
#include "dungeon/dungeon_lists.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "online/families.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "story/tips.h"

namespace vq {

namespace {

enum ScoreCommand : int32_t { kScoreSend = 1, kScoreNoSend = 2 };
enum ScoreSentCommand : int32_t { kScoreOk = 1 };
constexpr int32_t kRankingBack = kCommandBack99;  // the board's other commands are dungeon ids

void buildRows(const Game& g, MenuTable& rows) {
  putRow(rows, kRowScoreSend, smScoreSend, kScoreSend, "スコア送信");
  putRow(rows, kRowScoreNoSend, smScoreSend, kScoreNoSend,
         g.online.scoreSendFailed != 0 ? "送信せずに終了" : "");  // only after a failed send
  putRow(rows, kRowScoreOk, smScoreSent, kScoreOk, "OK");
  buildScoredDungeonRows(g, rows, smRanking, kRowRankingFirst, kRowRankingBack, "IR.", "");
}

AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.screen == smScoreSend && e.command == kScoreSend) {
    playSound(g, "1.wav");
    addLog(g, "送信中....");
    // Until the game server is reached from here, every send fails as one offline does.
    addLog(g, "エラー　しばらく待って再度お試し下さい");
    g.online.scoreSendFailed = 1;
    switchScreen(g, smScoreSend);  // the same screen, now with the way out
    return AfterCommand::Rebuild;
  }
  if (e.screen == smScoreSend && e.command == kScoreNoSend) {
    returnWithTip(g);
    return AfterCommand::Rebuild;
  }
  if (e.screen == smRanking && e.command == kRankingBack) {
    g.menu.dungeonListPage = 0;
    switchScreen(g, smSubMenu);
    return AfterCommand::Rebuild;
  }
  return commandNotBuiltYet(g);
}

constexpr ScreenInfo kScreens[] = {
    {smScoreSend},
    {smScoreSent},
    {smRanking, kLayoutPlain, 9},
};

}  // namespace

const ScreenFamily kRankingFamily = {
    .name = "ranking",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
};

}  // namespace vq
