// The score screens after a trip and the ranking boards.
#include "character/progress.h"
#include "dungeon/dungeon_lists.h"
#include "dungeon/dungeon_table.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "online/families.h"
#include "online/ranking.h"
#include "online/transport.h"
#include "save/save_file.h"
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

// "OK" after a score went through: the board it answered with, the rank counted towards the
// titles, a backup, and the music from its start again.
void showNewRecordBoard(Game& g) {
  show_ranking(g);
  const int32_t rank = own_rank(g);
  if (rank == 1) addCounter(g, kCounterRankFirst);
  if (rank <= 10) addCounter(g, kCounterRankTopTen);  // off the board (0) counts as well
  save_game(g, kBackupAfterRanking);
  const std::string music = g.assets.currentMusic;
  g.assets.currentMusic.clear();
  playMusic(g, music);
}

void sendScore(Game& g) {
  playSound(g, "1.wav");
  addLog(g, "送信中....");
  showFrameNow(g);
  const int32_t d = g.run.dungeon;
  const int32_t sent = dungeonExists(d) ? send_dungeon_score(g, d, g.my.high_score[size_t(d)]) : -1;
  if (sent != 0) {
    addLog(g, "エラー　しばらく待って再度お試し下さい");
    g.online.scoreSendFailed = 1;
    switchScreen(g, smScoreSend);  // the same screen, now with the way out
    return;
  }
  showFrameNow(g);
  addLog(g, "送信OK");
  switchScreen(g, smScoreSent);
}

void readBoard(Game& g, int32_t d) {
  clearScreenCommands(g);
  addLog(g, "受信中....Now loading....");
  showFrameNow(g);
  if (read_ranking(g, d) != 0) {
    // Say what went wrong; an older list of this board may still be shown, another's never.
    addLog(g, g.online.status, "red");
    if (g.online.ranking.board != d) {
      switchScreen(g, smRanking);
      return;
    }
  } else {
    addLog(g, "受信OK....");
  }
  show_ranking(g);
}

AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.screen == smScoreSend && e.command == kScoreSend) {
    sendScore(g);
    return AfterCommand::Rebuild;
  }
  if (e.screen == smScoreSend && e.command == kScoreNoSend) {
    returnWithTip(g);
    return AfterCommand::Rebuild;
  }
  if (e.screen == smScoreSent && e.command == kScoreOk) {
    showNewRecordBoard(g);
    return AfterCommand::Rebuild;
  }
  if (e.screen == smRanking && e.command == kRankingBack) {
    g.menu.dungeonListPage = 0;
    switchScreen(g, smSubMenu);
    return AfterCommand::Rebuild;
  }
  if (e.screen == smRanking && dungeonExists(e.command)) {
    readBoard(g, e.command);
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
