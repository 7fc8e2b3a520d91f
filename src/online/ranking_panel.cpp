// The ranking panel `rank_box`: the whole window, one line per place of the board last read.
#include <string>
#include <vector>

#include "character/stats.h"
#include "game.h"
#include "menu/menu.h"
#include "online/ranking.h"
#include "online/transport.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "story/tips.h"

namespace vq {

namespace {

constexpr Colour kListBackground = 0x191919;
constexpr Colour kListText = 0x9B9B9B;
constexpr Colour kTitleGrey = 0x808080;
// Row height of the list in pixels, one row per place.
constexpr int kLineHeight = 13;

}  // namespace

// Lays out a hidden panel that covers the whole window. The controls are added by address, which
// is why RankingPanel can't be copied.
RankingPanel::RankingPanel() {
  rank_box.rect = rectAt(0, 0, 801, 601);
  rank_box.background = 0x000000;
  rank_box.visible = false;

  title.x = 8;
  title.y = 4;
  title.text = "RANKING";
  title.font = pixelFont(13, kTitleGrey);

  rank_list.rect = rectAt(4, 20, 781, 545);
  rank_list.background = kListBackground;
  rank_list.font =
      Font{.face = FontFace::Gothic, .bold = true, .colour = kListText, .heightPx = 12};
  rank_list.rowHeight = kLineHeight;

  rank_b.rect = rectAt(4, 568, 140, 28);
  rank_b.caption = "<BACK>";
  rank_b.font = pixelFont(18, kUiWindowText);

  panelAdd(rank_box, &title);
  panelAdd(rank_box, &rank_list);
  panelAdd(rank_box, &rank_b);
}

bool rankingPanelVisible(const Game& g) {
  return g.online.ranking.panel.rank_box.visible;
}

// Builds one line for each of the list's entries; the list is sized to kRankingPlaces when
// created. Each line is numbered from 1.
void show_ranking(Game& g) {
  RankingState& s = g.online.ranking;
  const bool dimension = s.board == kDimensionBoard;
  std::vector<std::string> lines;
  lines.reserve(s.ranking.size());
  for (size_t i = 0; i < s.ranking.size(); ++i)
    lines.push_back(ranking_line(s.ranking[i], int32_t(i + 1), dimension));
  ListBox& list = s.panel.rank_list;
  list.selected = -1;
  listBoxSetItems(list, std::move(lines));
  // own_rank counts from 1 and gives 0 when the player holds no place, so rank 5 selects row 4 and
  // no place asks for row −1.
  listBoxSelect(list, own_rank(g) - 1);
  panelShow(s.panel.rank_box, *g.platform, true);
  panelFocusControl(s.panel.rank_box, *g.platform, &list);
}

void close_ranking_panel(Game& g) {
  panelShow(g.online.ranking.panel.rank_box, *g.platform, false);
  // The colosseum is checked first. Dungeon 0 means the board list opened the panel; any other
  // dungeon means a new record at the end of a trip.
  if (g.online.inColosseum != 0) {
    clearLog(g);
    switchScreen(g, smColosseum);
  } else if (g.run.dungeon == 0) {
    switchScreen(g, smRanking);
  } else {
    // Reached from a new record at the end of a trip.
    returnWithTip(g);
    addLog(g, "　....また新たな歴史の始まりだ....");
  }
}

bool rankingPanelHandleEvent(Game& g, const InputEvent& e) {
  RankingPanel& p = g.online.ranking.panel;
  // Quit always passes through, so the window can close while the panel is up.
  if (!p.rank_box.visible || e.type == InputEvent::Type::Quit) return false;
  if (e.type == InputEvent::Type::MouseDown && e.right && p.rank_list.rect.contains(e.x, e.y)) {
    close_ranking_panel(g);
    return true;
  }
  if (e.type == InputEvent::Type::Wheel) {
    panelWheel(p.rank_box, e.x, e.y, e.wheel);
    return true;
  }
  const UiReport r = panelHandle(p.rank_box, *g.platform, e);
  if (r.clickedOn(p.rank_b)) close_ranking_panel(g);
  // The panel covers the window: nothing reaches the screen behind it.
  return true;
}

void rankingPanelDraw(const Game& g, Bitmap& frame) {
  const RankingPanel& p = g.online.ranking.panel;
  if (p.rank_box.visible) drawPanel(frame, p.rank_box);
}

void open_dimension_ranking(Game& g) {
  clearScreenCommands(g);
  int32_t r = 0;
  // A board already parsed since the last victory is only read again. Otherwise a fresh record is
  // sent, and the server answers it with the board.
  if (g.online.ranking.dimension_loaded == 1) {
    addLog(g, "受信中....Now loading....");
    showFrameNow(g);
    r = read_dimension_ranking(g, kDimensionBoard);
  } else {
    addLog(g, "送信中....Now loading....");
    showFrameNow(g);
    r = send_dimension_record(g, kDimensionBoard, dimension_score(g));
  }
  if (r != 0) {
    // Say what went wrong, and show no list but the dimension board's own.
    addLog(g, g.online.status, "red");
    // An older dimension list may still be shown after a failure, but any other board's list never
    // is.
    if (g.online.ranking.board != kDimensionBoard) {
      switchScreen(g, smColosseum);
      return;
    }
  } else {
    addLog(g, "送受信OK....");
  }
  // Puts the result message on screen before the panel covers the window.
  showFrameNow(g);
  show_ranking(g);
}

}  // namespace vq
