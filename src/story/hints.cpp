/*
 * Shows at most one guide hint each time a screen is entered. The kHints table is tried in order,
 * and the first row whose screen matches and whose test passes raises its flag and logs its lines.
 * Each test checks the flag's current step, so raising it keeps the hint from repeating and lets
 * the next step become due. For example, the shop guide goes 0→1 in town once the shop is found,
 * 1→2 in the shop, then 2→3 in town. Two further hints for the hand and the book-editing screens
 * follow the table.
 */
#include "story/hints.h"

#include <initializer_list>
#include <string>

#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "game.h"
#include "shell/log.h"
#include "town/card_list.h"

namespace vq {

namespace {

// Hint flags that have no name elsewhere: each only ever grows.
constexpr int32_t kFlagShopGuide = 12;  // 0–6, the steps of the shop guide
// Set to 1 once the near-death hint has been shown; it is never shown again after that.
constexpr int32_t kFlagNearDeath = 13;
// Set to 1 only when the book-limit hint is shown, so it can still fire later, once a book is
// actually full.
constexpr int32_t kFlagBookLimit = 15;
constexpr int32_t kFlagDeathStep = 21;  // 1 first death, 2 and 3 the injury hints
constexpr int32_t kFlagChaosSlot = 24;

constexpr int32_t kCardRustyKey = 240;   // "錆びた鍵"
constexpr int32_t kCardPickMedal = 280;  // "アクション:メダルを拾う"
constexpr int32_t kCardDecipher = 222;   // "解読"

// A table row: `due` decides from the game state, and `raiseTo` is written before the lines are
// logged, so the next time the screen is entered `due` no longer matches the old step.
struct Hint {
  TScreenMode screen;
  bool (*due)(const Game& g);
  int32_t flag;
  int32_t raiseTo;
  std::initializer_list<const char*> lines;
};

// True while the card's catalog entry is listed, which is the shop-guide rows' test for whether
// that card can be found there.
bool listed(const Game& g, int32_t id) {
  return card(g, id).listed == 1;
}

// The screen hints in the order they are tried.
const Hint kHints[] = {
    {smTown,
     [](const Game& g) { return flag(g, kFlagChaosSlot) == 0 && g.my.slot_rights >= 1; },
     kFlagChaosSlot,
     1,
     {"混沌スロットが出現しています。",
      "　運を試してみましょう。いきなり最強カードが出る可能性も……。"}},
    {smTown,
     [](const Game& g) { return flag(g, kFlagDeathStep) == 1 && g.my.injury >= 20; },
     kFlagDeathStep,
     2,
     {"死ぬと、[負傷度]が少し上昇します。[負傷度]"
      "は洞窟内で入手できる「不死の水」を持ち帰ることで回復できます"}},
    {smTown,
     [](const Game& g) { return flag(g, kFlagDeathStep) == 2 && g.my.injury >= 60; },
     kFlagDeathStep,
     3,
     {"[負傷度]が60%"
      "を超え、状態異常を負いました。洞窟内で「不死の水」を見つけ、静養しないとたいへんなことになり"
      "ます"}},
    {smTown,
     [](const Game& g) { return flag(g, kFlagFirstDungeonCard) == 1; },
     kFlagFirstDungeonCard,
     2,
     {"→新しいカードを入手したら、[カード編集]でブックに挿入してみましょう！ "
      "ちなみにカードには[D.カード]と[バトルカード]の２種類があります"}},
    {smTown,
     [](const Game& g) { return flag(g, kFlagShop) >= 1 && flag(g, kFlagShopGuide) == 0; },
     kFlagShopGuide,
     1,
     {"→【SHOP】を発見しています。カードを買ってみましょう！"}},
    {smTown,
     [](const Game& g) { return flag(g, kFlagMedals) == 1; },
     kFlagMedals,
     2,
     {"→メニュー【神メダル】が出現しています。"}},
    {smGodMedals,
     [](const Game& g) { return flag(g, kFlagMedals) == 2; },
     kFlagMedals,
     3,
     {"→【神メダル】をセットして、ステータスを強化できます"}},
    {smShop,
     [](const Game& g) { return flag(g, kFlagShopGuide) == 1; },
     kFlagShopGuide,
     2,
     {"→最初のお薦めは[脱出ポッド]です。"}},
    {smTown,
     [](const Game& g) { return flag(g, kFlagShopGuide) == 2; },
     kFlagShopGuide,
     3,
     {"→買ったカードは、カード編集でブックに挿入しましょう。"}},
    {smShop,
     [](const Game& g) { return flag(g, kFlagShopGuide) == 3 && listed(g, kCardRustyKey); },
     kFlagShopGuide,
     4,
     {"→[錆びた鍵]のカードはもう買いましたか？",
      "　　宝箱は、これを使うことで開けることができます"}},
    {smShop,
     [](const Game& g) { return flag(g, kFlagShopGuide) == 4 && listed(g, kCardPickMedal); },
     kFlagShopGuide,
     5,
     {"→[アクションカード]が出現しています。これは、",
      "　　購入するだけで洞窟内で自動発動する特殊コマンドです。",
      "　　すぐに購入した方が良いでしょう"}},
    {smShop,
     [](const Game& g) { return flag(g, kFlagShopGuide) == 5 && listed(g, kCardDecipher); },
     kFlagShopGuide,
     6,
     {"→[解読]のカードはお薦めです。", "　　これをダンジョン内で使用することでしか",
      "　　入手できないカードもあります"}},
};

// Only the first line carries the hint icon; any following lines are logged as plain hint-coloured
// text.
void logHint(Game& g, std::initializer_list<const char*> lines) {
  bool first = true;
  for (const char* line : lines) {
    if (first) {
      addLog(g, line, "hint", "hint.bmp");  // the icon brings its cue, "b.wav"
    } else {
      addLog(g, line, "hint");
    }
    first = false;
  }
}

// The copies in the book the editor has open.
int32_t editedBookCopies(const Game& g) {
  // Book 1 counts D.cards and book 2 counts battle cards; with no known book open the count is 0,
  // which never reaches a capacity above 0.
  if (g.list.editedBook == 1) return count_kind_in_book(g, kKindDCard);
  if (g.list.editedBook == 2) return count_kind_in_book(g, kKindBattle);
  return 0;
}

}  // namespace

// The first due row wins and ends the call, so a screen never shows two table hints at once.
void showScreenHints(Game& g, TScreenMode mode) {
  for (const Hint& h : kHints) {
    if (h.screen != mode || !h.due(g)) continue;
    setFlag(g, h.flag, h.raiseTo);
    logHint(g, h.lines);
    return;
  }
  // Two more whose screens no row above uses.
  if (mode == smHand && g.run.inBattle == 0 && g.my.hp <= 1 && flag(g, kFlagNearDeath) == 0) {
    // The test requires hp of 1 or less outside a battle, on the hand screen only.
    setFlag(g, kFlagNearDeath, 1);
    logHint(g, {"→おっと死にそう！ "
                "右クリックを押すと、サブメニューが開きます。そこから[リタイア]"
                "することで、金塊の半分を持ち帰れます。"});
    return;
  }
  // Checked only while a book is open in the editor. With a capacity of 20 and 20 copies inserted,
  // the hint reads 最初は20枚まで and sets its flag.
  if (mode == smCardInBook && g.list.editedBook != 0 && flag(g, kFlagBookLimit) == 0) {
    const int32_t capacity = book_capacity(g);
    if (editedBookCopies(g) >= capacity) {
      setFlag(g, kFlagBookLimit, 1);
      const std::string first =
          "→ブックに入れられるのは最初は" + std::to_string(capacity) + "枚まで。";
      addLog(g, first, "hint", "hint.bmp");
      addLog(g, "　　既に挿入済みのカードをまず減らしましょう", "hint");
    }
  }
}

}  // namespace vq
