// The colosseum: its menu with the leagues (each bought once), the warrior registration with
// its card filters, the list of opponents, the challenge and the dimension shop.
#include "catalog/title_awards.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/stats.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "menu/unlock.h"
#include "online/chat.h"
#include "online/colosseum.h"
#include "online/families.h"
#include "online/ranking.h"
#include "online/transport.h"
#include "render/frame.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "town/card_list.h"

namespace vq {

namespace {

// Builds the rows of all five colosseum screens into one table, each row tagged with its screen
// and a command number. A clicked row is routed by that screen to the handler that reads its
// command. Entering a league logs its lines, reads that league's list from the server unless it is
// already held, and opens the opponents screen by running its first sort row. The registration and
// dimension-shop screens share the card list state in g.list, resetting its page when they open.
enum ColosseumCommand : int32_t {
  kColoRegister = 1,
  kColoLeague1 = 2,
  kColoLeague25 = 3,
  kColoLeague50 = 4,
  kColoDimensionShop = 5,
  kColoLeague100 = 6,
  kColoLegend = 7,
  kColoBack = 9,
  kColoChat = 10,
  kColoRanking = 11,
};
// Filter rows carry 10 plus the card-list filter number and registerCommand subtracts 10 again, so
// the numbers need not be contiguous: filter 13 is command 23.
enum RegisterCommand : int32_t {
  kRegisterOk = 1,
  kRegisterBack = 2,
  kRegisterFilterFirst = 10,  // 10 + the filter number
};
// Sort rows carry 1 to 4, passed on unchanged as the sort mode; back sits at 10 so it cannot meet
// a sort.
enum OpponentsCommand : int32_t { kOpponentsSortFirst = 1, kOpponentsBack = 10 };
enum ChallengeCommand : int32_t { kChallengeGo = 1, kChallengeCancel = 2 };
enum DimensionShopCommand : int32_t { kDimensionShopBack = 1 };

constexpr int32_t kRegisterPrice = 1000;
constexpr int32_t kDimensionShopPrice = 1500;

// One purchasable league after the first: dimLevel is the dimension level its caption needs, and
// price is what priceRow asks while it is the next one for sale.
struct LeagueRow {
  const char* caption;
  ColosseumCommand command;
  int32_t dimLevel, price;
  Unlock unlock;
};
constexpr LeagueRow kLeagueRows[4] = {
    {"挑戦(Lv25リーグ)", kColoLeague25, 15, 2500, {kFlagColosseum, 0, "Lv25リーグ"}},
    {"挑戦(Lv50リーグ)", kColoLeague50, 35, 5000, {kFlagColosseum, 0, "Lv50リーグ"}},
    {"挑戦(Lv100リーグ)", kColoLeague100, 80, 10000, {kFlagColosseum, 0, "Lv100リーグ"}},
    {"挑戦(LEGENDリーグ)", kColoLegend, 175, 50000, {kFlagColosseum, 0, "LEGENDリーグ"}},
};
constexpr Unlock kRegisterUnlock = {kFlagColosseum, 0, "登録"};
constexpr Unlock kDimensionShopUnlock = {kFlagDimensionShop, 0, "次元SHOP"};

void buildRows(const Game& g, MenuTable& rows) {
  // The colosseum menu: leagues open one after another as the colosseum flag counts them.
  const int32_t leagues = flag(g, kFlagColosseum);
  const tmy& my = g.my;
  putRow(rows, kRowColosseumFirst, smColosseum, kColoLeague1, "挑戦(Lv1リーグ)");
  // With the flag at 3, Lv25 (k=1) is captioned from dim_level 15 with no price, Lv50 (k=2) is
  // captioned from dim_level 35 and carries the price, and Lv100 and LEGEND keep empty captions.
  for (int32_t k = 1; k <= 4; ++k) {
    const LeagueRow& l = kLeagueRows[k - 1];
    tmenu& e = putRow(rows, kRowColosseumFirst + k, smColosseum, l.command, "");
    if (leagues > k && my.dim_level >= l.dimLevel) e.caption = l.caption;
    if (leagues == k + 1) priceRow(e, l.price, l.unlock);
  }
  tmenu& shop = putRow(rows, kRowColosseumFirst + 5, smColosseum, kColoDimensionShop, "次元SHOP");
  if (flag(g, kFlagDimensionShop) == 0) priceRow(shop, kDimensionShopPrice, kDimensionShopUnlock);
  tmenu& reg = putRow(rows, kRowColosseumFirst + 6, smColosseum, kColoRegister, "＊戦士を登録する");
  // A flag of 1 means no league is bought yet, so registration itself is for sale; the hearts
  // check applies only from 2 up.
  if (leagues == 1) {
    priceRow(reg, kRegisterPrice, kRegisterUnlock);
  } else if (my.hearts < kHeartsToRegister) {
    // An unpaid registration is paid first; the requirement shows once it is open.
    reg.disabled = 2;
    reg.subText = "要:次元ライフ 3";
  }
  putRow(rows, kRowColosseumFirst + 7, smColosseum, kColoChat, "CHAT");
  putRow(rows, kRowColosseumFirst + 8, smColosseum, kColoRanking, "次元RANKING");
  backRow(putRow(rows, kRowColosseumFirst + 9, smColosseum, kColoBack, "戻る"));

  tmenu& ok = putRow(rows, kRowRegisterFirst, smWarriorRegister, kRegisterOk, "<→OK>");
  ok.subText = "要:次元ライフ 3";
  // minimum_fee is called only while the registration screen is showing; below kFreeRegistrations
  // the fee shown is 0.
  if (g.shell.screenMode == smWarriorRegister)
    ok.badge = my.registrations_made < kFreeRegistrations
                   ? std::string("必要次元貝:0g")
                   : "必要最低費:次元貝 " + std::to_string(minimum_fee(g)) + "g";
  backRow(putRow(rows, kRowRegisterFirst + 1, smWarriorRegister, kRegisterBack, "戻る"));
  struct Filter {
    int32_t filter;
    const char* caption;
  };
  static constexpr Filter kRegisterFilters[9] = {
      {0, "全表示"}, {1, "6大ｽﾃｰﾀｽ"}, {2, "近接物理"},  {3, "遠隔物理"},   {4, "魔法"},
      {5, "属性順"}, {6, "回復系"},   {11, "最近入手"}, {13, "ｺﾛｼｱﾑ専用"},
  };
  // Rows stay contiguous by k while commands follow the filter number; k is also passed to
  // smallButton.
  for (int32_t k = 0; k < 9; ++k)
    smallButton(
        putRow(rows, kRowRegisterFilterFirst + k, smWarriorRegister,
               kRegisterFilterFirst + kRegisterFilters[k].filter, kRegisterFilters[k].caption),
        k);

  static constexpr const char* kSorts[4] = {"全表示", "勝ち順", "負け順", "新着順"};
  for (int32_t k = 0; k < 4; ++k)
    smallButton(
        putRow(rows, kRowOpponentsFirst + k, smColosseumList, kOpponentsSortFirst + k, kSorts[k]),
        k);
  backRow(putRow(rows, kRowOpponentsBack, smColosseumList, kOpponentsBack, "戻る"));
  putRow(rows, kRowChallengeFirst, smChallengeConfirm, kChallengeGo, "挑む");
  putRow(rows, kRowChallengeFirst + 1, smChallengeConfirm, kChallengeCancel, "やめとこか..");
  backRow(putRow(rows, kRowDimensionShopBack, smDimensionShop, kDimensionShopBack, "戻る"));
}

// Draws the frame at once, so that a line logged before a request shows while it runs.
void showNow(Game& g) {
  if (!g.render.drawEnabled) return;
  FrameTarget out = frameTarget(g);
  drawFrame(g, out);
  g.platform->present(g.shell.cg);
}

// Level of each league and the cap above which statistics are weakened in its fights.
struct LeagueEntry {
  ColosseumCommand command;
  int32_t league, cap;
};
constexpr LeagueEntry kLeagueEntries[5] = {
    {kColoLeague1, 1, 25},      {kColoLeague25, 25, 50}, {kColoLeague50, 50, 100},
    {kColoLeague100, 100, 200}, {kColoLegend, 200, 999},
};

AfterCommand enterLeague(Game& g, const LeagueEntry& e) {
  ColosseumState& c = g.online.colo;
  addLog(g, "....Loading");
  showNow(g);
  c.colo_league = e.league;
  c.colo_level_cap = e.cap;
  const bool legend = e.league == 200;
  auto intro = [&] {
    clearLog(g);
    addLog(g, "Lv" + std::to_string(e.league) +
                  (legend ? "以上の戦士に挑戦することができます"
                          : "リーグの戦士に挑戦することができます"));
    addLog(g, "挑戦には、次元ライフを消費します。");
  };
  // The first league's list is read before its lines, so that its server messages give way
  // to them; the other leagues keep theirs under the two lines.
  const bool readFirst = e.league == 1;
  if (!readFirst) intro();
  bool failed = false;
  // The list is read only when another league's list, or none, is held; re-entering the same
  // league reuses c.warriors. A nonzero result is a failed request.
  if (c.loaded_league != c.colo_league && colo_request(g, 0, c.colo_league) != 0) {
    // Another league's list must not stand in for this one: its entry numbers would be
    // reported against this league's warriors.
    failed = true;
    c.warriors.clear();
    c.shown.clear();
    c.hovered_warrior = -1;
    // With loaded_league at 0 the next entry tries the request again.
    c.loaded_league = 0;
  }
  if (readFirst) intro();
  if (failed) addLog(g, g.online.status, "gray");
  // LEGEND gets no weakening line, and an empty one is not logged.
  if (!legend) {
    const std::string weak = weakening_line(g);
    if (!weak.empty()) addLog(g, weak);
  }
  // Runs the first sort row (全表示) as if clicked, so the list opens in sort mode 1 with that row
  // marked.
  switchScreen(g, smColosseumList);
  dispatchCommand(g, kRowOpponentsFirst);
  return AfterCommand::Keep;
}

AfterCommand openRegisterScreen(Game& g) {
  tmy& my = g.my;
  const int32_t frames = max_frames(g);
  // Clears card slots past the player's frames: with max_frames 6, slots 7 up to kColoCardCount-1
  // become 0 while 0 to 6 keep their cards.
  for (int32_t i = frames + 1; i < kColoCardCount; ++i) my.colo_cards[size_t(i)] = 0;
  clearLog(g);
  addLog(g, "ここでは、作成した戦士を登録することができます....");
  // Reset to 0 by the register screen's back row.
  g.books.play.colosseumView = 1;
  if (my.registrations_made < kFreeRegistrations) {
    addLog(g, "あと " + std::to_string(kFreeRegistrations - my.registrations_made) +
                  "回までは次元ライフのみで登録できます");
    addLog(g, "（今までに登録した数 " + std::to_string(my.registrations_made) + "回）");
  }
  // Filter row 0 matches the 全表示 button that buildRows puts first.
  CardListState& l = g.list;
  l.page = 0;
  l.filter = 0;
  l.filterRow = 0;
  l.kind = kListBattleBook;
  switchScreen(g, smWarriorRegister);
  buildCardList(g, kListBattleBook);
  return AfterCommand::Rebuild;
}

AfterCommand colosseumMenu(Game& g, int32_t command) {
  switch (ColosseumCommand(command)) {
    case kColoBack:
      loadBackground(g, "1.jpg");
      g.online.inColosseum = 0;
      clearLog(g);
      switchScreen(g, smSubMenu);
      return AfterCommand::Rebuild;
    case kColoRegister:
      return openRegisterScreen(g);
    case kColoDimensionShop:
      clearLog(g);
      g.list.page = 0;
      g.list.kind = kListDimensionShop;
      switchScreen(g, smDimensionShop);
      buildCardList(g, kListDimensionShop);
      return AfterCommand::Rebuild;
    case kColoChat:
      open_chat_panel(g);
      return AfterCommand::Rebuild;
    case kColoRanking:
      open_dimension_ranking(g);
      return AfterCommand::Rebuild;
    // Any remaining command is a league; one matching no entry changes nothing.
    default:
      for (const LeagueEntry& e : kLeagueEntries)
        if (e.command == command) return enterLeague(g, e);
      return AfterCommand::Keep;
  }
}

// Anything that is neither OK nor back is a filter row; its caption is echoed to the log and the
// list rebuilt from page 0.
AfterCommand registerCommand(Game& g, int32_t row, int32_t command) {
  if (command == kRegisterOk) {
    openRegistrationPanel(g);
    return AfterCommand::Keep;
  }
  if (command == kRegisterBack) {
    g.books.play.colosseumView = 0;
    return closeListTo(g, smColosseum);
  }
  CardListState& l = g.list;
  addLog(g, "＞" + g.menu.menuTable[size_t(row)].caption);
  l.filter = command - kRegisterFilterFirst;
  l.page = 0;
  l.filterRow = row;
  buildCardList(g, kListBattleBook);
  return AfterCommand::Rebuild;
}

// Routes by the clicked row's screen, not the current screen mode, so each handler sees only its
// own screen's commands.
AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  switch (e.screen) {
    case smColosseum:
      return colosseumMenu(g, e.command);
    case smWarriorRegister:
      return registerCommand(g, row, e.command);
    case smColosseumList:
      if (e.command == kOpponentsBack) {
        clearLog(g);
        switchScreen(g, smColosseum);
        return AfterCommand::Rebuild;
      }
      // Commands 1 to 4 become sort modes 1 to 4 and the clicked row is remembered as the marked
      // one; the rows are kept, not rebuilt.
      sort_warriors(g, e.command - kOpponentsSortFirst + 1);
      g.list.colosseumFilterRow = row;
      return AfterCommand::Keep;
    case smChallengeConfirm:
      if (e.command == kChallengeGo) {
        start_challenge(g);
        return AfterCommand::Rebuild;
      }
      clearLog(g);
      addLog(g, "....誰に戦いを挑みますか？");
      switchScreen(g, smColosseumList);
      return AfterCommand::Rebuild;
    case smDimensionShop:
      return closeListTo(g, smColosseum);
    default:
      return AfterCommand::Keep;
  }
}

void onEnter(Game& g, TScreenMode mode) {
  // syncLevelCap runs on entry to every screen of the family; titles, chat and background only
  // when the colosseum menu itself opens.
  syncLevelCap(g);
  if (mode != smColosseum) return;
  check_titles(g);
  fetchChatIfDue(g);
  g.shell.backgroundDirty = 1;
}

void draw(const Game& g, FrameTarget& out) {
  const TScreenMode m = g.shell.screenMode;
  if (m == smWarriorRegister) drawFramePanel(g, out);
  if (m == smColosseumList) drawColosseumList(g, out);
  if (m == smColosseumList || m == smChallengeConfirm) drawColosseumDetail(g, out);
}

void leftClick(Game& g) {
  if (g.shell.screenMode == smColosseumList) colosseumListLeftClick(g);
}

void rightClick(Game& g) {
  const TScreenMode m = g.shell.screenMode;
  if (m == smWarriorRegister) cardListClick(g);
}

uint32_t layoutNow(const Game& g) {
  uint32_t f = chatPanelVisible(g) ? kLayoutDropped : kLayoutPlain;
  f |= layoutWithCardList(g);
  return f;
}

constexpr ScreenInfo kScreens[] = {
    {smColosseum, kLayoutCompact},     {smWarriorRegister, kLayoutDropped},
    {smColosseumList, kLayoutLowHint}, {smChallengeConfirm, kLayoutDropped | kLayoutLowHint},
    {smDimensionShop, kLayoutDropped},
};

}  // namespace

const ScreenFamily kColosseumFamily = {
    .name = "colosseum",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
    .onEnter = onEnter,
    .draw = draw,
    .rightClick = rightClick,
    .leftClick = leftClick,
    .layoutNow = layoutNow,
};

}  // namespace vq
