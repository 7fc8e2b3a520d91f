// The colosseum: its menu with the leagues (each bought once), the warrior registration with
// its card filters, the list of opponents, the challenge and the dimension shop.
#include "catalog/title_awards.h"
#include "character/progress.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "menu/unlock.h"
#include "online/chat.h"
#include "online/colosseum.h"
#include "online/families.h"
#include "town/card_list.h"

namespace vq {

namespace {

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
enum RegisterCommand : int32_t {
  kRegisterOk = 1,
  kRegisterBack = 2,
  kRegisterFilterFirst = 10,  // 10 + the filter number
};
enum OpponentsCommand : int32_t { kOpponentsSortFirst = 1, kOpponentsBack = 10 };
enum ChallengeCommand : int32_t { kChallengeGo = 1, kChallengeCancel = 2 };
enum DimensionShopCommand : int32_t { kDimensionShopBack = 1 };

constexpr int32_t kHeartsToRegister = 3;
constexpr int32_t kRegisterPrice = 1000;
constexpr int32_t kDimensionShopPrice = 1500;

struct League {
  const char* caption;
  ColosseumCommand command;
  int32_t dimLevel, price;
  Unlock unlock;
};
constexpr League kLeagues[4] = {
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
  for (int32_t k = 1; k <= 4; ++k) {
    const League& l = kLeagues[k - 1];
    tmenu& e = putRow(rows, kRowColosseumFirst + k, smColosseum, l.command, "");
    if (leagues > k && my.dim_level >= l.dimLevel) e.caption = l.caption;
    if (leagues == k + 1) priceRow(e, l.price, l.unlock);
  }
  tmenu& shop = putRow(rows, kRowColosseumFirst + 5, smColosseum, kColoDimensionShop, "次元SHOP");
  if (flag(g, kFlagDimensionShop) == 0) priceRow(shop, kDimensionShopPrice, kDimensionShopUnlock);
  tmenu& reg = putRow(rows, kRowColosseumFirst + 6, smColosseum, kColoRegister, "＊戦士を登録する");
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
  backRow(putRow(rows, kRowRegisterFirst + 1, smWarriorRegister, kRegisterBack, "戻る"));
  struct Filter {
    int32_t filter;
    const char* caption;
  };
  static constexpr Filter kRegisterFilters[9] = {
      {0, "全表示"}, {1, "6大ｽﾃｰﾀｽ"}, {2, "近接物理"}, {3, "遠隔物理"}, {4, "魔法"},
      {5, "属性順"}, {6, "回復系"},   {11, "最近入手"}, {13, "ｺﾛｼｱﾑ専用"},
  };
  for (int32_t k = 0; k < 9; ++k)
    smallButton(putRow(rows, kRowRegisterFilterFirst + k, smWarriorRegister,
                       kRegisterFilterFirst + kRegisterFilters[k].filter, kRegisterFilters[k].caption),
                k);

  static constexpr const char* kSorts[4] = {"全表示", "勝ち順", "負け順", "新着順"};
  for (int32_t k = 0; k < 4; ++k)
    smallButton(putRow(rows, kRowOpponentsFirst + k, smColosseumList, kOpponentsSortFirst + k, kSorts[k]), k);
  backRow(putRow(rows, kRowOpponentsBack, smColosseumList, kOpponentsBack, "戻る"));
  putRow(rows, kRowChallengeFirst, smChallengeConfirm, kChallengeGo, "挑む");
  putRow(rows, kRowChallengeFirst + 1, smChallengeConfirm, kChallengeCancel, "やめとこか..");
  backRow(putRow(rows, kRowDimensionShopBack, smDimensionShop, kDimensionShopBack, "戻る"));
}

AfterCommand command(Game& g, int32_t) { return commandNotBuiltYet(g); }

void onEnter(Game& g, TScreenMode mode) {
  if (mode != smColosseum) return;
  check_titles(g);
  fetchChatIfDue(g);
  g.shell.backgroundDirty = 1;
}

void draw(const Game& g, FrameTarget& out) {
  const TScreenMode m = g.shell.screenMode;
  if (m == smColosseumList) drawColosseumList(g, out);
  if (m == smColosseumList || m == smChallengeConfirm) drawColosseumDetail(g, out);
}

void rightClick(Game& g) {
  const TScreenMode m = g.shell.screenMode;
  if (m == smWarriorRegister) cardListClick(g);
  if (m == smColosseumList) colosseumListClick(g);
}

uint32_t layoutNow(const Game& g) {
  uint32_t f = chatPanelVisible(g) ? kLayoutDropped : kLayoutPlain;
  f |= layoutWithCardList(g);
  return f;
}

constexpr ScreenInfo kScreens[] = {
    {smColosseum, kLayoutCompact},
    {smWarriorRegister, kLayoutDropped},
    {smColosseumList, kLayoutLowHint},
    {smChallengeConfirm, kLayoutDropped | kLayoutLowHint},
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
    .layoutNow = layoutNow,
};

}  // namespace vq
