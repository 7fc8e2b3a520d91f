// The town menu's commands: the facilities (and buying them), the dungeon list behind the
// book check, the story rows, the rest, and saving before leaving the game.
#include <string>

#include "catalog/catalog.h"
#include "character/books.h"
#include "game.h"
#include "save/save_file.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "town/card_edit.h"
#include "town/menu.h"
#include "town/menu_rows.h"
#include "town/pending_calls.h"
#include "town/progress_flags.h"
#include "town/town_commands.h"

namespace vq {

namespace {

// What buying a facility sets: its flag to a value, or one more on the flag.
struct Unlock {
  // The screen and command identify the menu row, while flag indexes g.my.progressFlags.
  TScreenMode screen;
  int32_t command;
  int32_t flag;
  // Any positive value is assigned as it stands.
  int32_t value;  // 0: the flag grows by 1
  const char* name;
};

// unlockPurchase searches this table for the row's screen and command. The colosseum entries with
// value 0 raise the colosseum flag one step per purchase.
constexpr Unlock kUnlocks[] = {
    {smTown, kTownEquipment, kFlagEquipment, 2, "装備"},
    {smTown, kTownSynthesis, kFlagSynthesis, 2, "カード合成"},
    {smTown, kTownAltar, kFlagAltar, 2, "祭壇"},
    {smTown, kTownMedals, kFlagMedalsBought, 1, "神メダル"},
    {smSubMenu, 5, kFlagColosseum, 1, "コロシアム"},
    {smColosseum, 1, kFlagColosseum, 0, "登録"},
    {smColosseum, 3, kFlagColosseum, 0, "Lv25リーグ"},
    {smColosseum, 4, kFlagColosseum, 0, "Lv50リーグ"},
    {smColosseum, 6, kFlagColosseum, 0, "Lv100リーグ"},
    {smColosseum, 7, kFlagColosseum, 0, "LEGENDリーグ"},
    {smColosseum, 5, kFlagDimensionShop, 0, "次元SHOP"},
};

// A row is a purchase when its subText contains kUnlockWord.
bool priced(const tmenu& e) { return e.subText.find(kUnlockWord) != std::string::npos; }

bool yes(Game& g, const std::string& question) {
  // Any answer other than Yes, including closing the box, counts as no.
  return g.platform->messageBox(question, MessageBoxKind::YesNo) == MessageBoxAnswer::Yes;
}

// Over the limit or too many Ability cards: the book must be edited first.
bool bookRefused(Game& g, int32_t kind, const char* overLimit, const char* overAbility) {
  // Capacity is checked before the Ability count. The first failing check plays a sound, logs its
  // two lines and refuses.
  if (count_kind_in_book(g, kind) > book_capacity(g)) {
    playSound(g, "no.wav");
    addLog(g, overLimit);
    addLog(g, "　　カード編集よりバトルカードを減らして下さい");
    return true;
  }
  if (count_ability_in_book(g, kind) > kMaxAbilityInBook) {
    playSound(g, "no.wav");
    addLog(g, overAbility);
    addLog(g, "　　カード編集より<Avility>を減らして下さい");
    return true;
  }
  return false;
}

// A book short of the limit may be filled up with its starter card; false when the player
// would rather not.
bool fillShortBook(Game& g, int32_t kind, int32_t filler, const char* bookName) {
  const int32_t limit = book_capacity(g);
  const int32_t n = count_kind_in_book(g, kind);
  // A book already at or over the limit needs no filling and no question.
  if (n >= limit) return true;
  const std::string question = "【!】" + std::string(bookName) + "は" + std::to_string(limit) +
                               "枚以上なければなりません\r\r現在" + bookName + " " +
                               std::to_string(n) +
                               "枚\r\rひとまず、空いたブックに初期カードを入れて、完了としますか？";
  if (!yes(g, question)) return false;
  // For example, a limit of 30 with 26 cards adds 4 copies of the filler card straight to
  // book_count.
  const int32_t k = limit - n;
  g.my.book_count[size_t(filler)] += k;
  addLog(g, "※" + std::string(bookName) + "が不足していたため、不足分 " + std::to_string(k) +
                "枚を【" + card(g, filler).name + "】で穴埋めしておきました");
  playSound(g, "card.wav");
  return true;
}

AfterCommand rest(Game& g, const tmenu& e) {
  tmy& my = g.my;
  // e.param is the card spent. An invalid id or no copy leaves everything as it was and keeps the
  // screen.
  if (!validCardId(e.param) || my.owned[size_t(e.param)] < 1) return AfterCommand::Keep;
  my.owned[size_t(e.param)] -= 1;
  playSound(g, "sleep.wav");
  // Injury drops by param2 but never below 0. For example, injury 5 with a heal of 12 gives 0.
  my.injury = std::max(0, my.injury - e.param2);
  addLog(g, "　負傷が " + std::to_string(e.param2) + "回復した!", "aqua");
  my.statCounters[kCounterRests] += 1;
  switchScreen(g, smTown);
  return AfterCommand::Rebuild;
}

AfterCommand storyRow(Game& g, int32_t scene) {
  // A false return from playStoryScene falls back to commandNotBuiltYet.
  if (!playStoryScene(g, scene)) return commandNotBuiltYet(g);
  return AfterCommand::Rebuild;
}

}  // namespace

AfterCommand unlockPurchase(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  const Unlock* u = nullptr;
  for (const Unlock& c : kUnlocks)
    if (c.screen == e.screen && c.command == e.command) u = &c;
  // A priced row with no table entry does nothing.
  if (u == nullptr) return AfterCommand::Keep;
  // The price comes from the row's param, not from the table.
  const int32_t price = e.param;
  if (!yes(g, std::to_string(price) + "円を支払い、開放しますか？")) return AfterCommand::Keep;
  // A negative result from pay aborts after the Yes, and the flag is left unchanged.
  if (pay(g, price) < 0) return AfterCommand::Keep;
  playSound(g, "kaihou.wav");
  int32_t& f = g.my.progressFlags[size_t(u->flag)];
  // For example, value 2 sets the flag to 2 whatever it was. Value 0 with a flag of 1 makes it 2.
  f = u->value > 0 ? u->value : f + 1;
  // The screen switched to is the one the row belongs to.
  switchScreen(g, u->screen);
  addLog(g, "＜" + std::string(u->name) + "＞が開放されました！", "yellow");
  return AfterCommand::Keep;
}

// Both books pass the refusal checks before the backup chance and the fills, so a refusal skips
// the backup entirely.
bool bookCheckBeforeDungeons(Game& g) {
  if (bookRefused(g, kKindBattle, "　※バトルブックが上限を超えています。",
                  "　※バトルブックの<Avility>が50枚を超えています。"))
    return false;
  if (bookRefused(g, kKindDCard, "　※D.ブックが上限を超えています。",
                  "　※D.ブックの<Avility>が50枚を超えています。"))
    return false;
  saveBackupByChance(g, kBackupAtDungeonEntry);
  // The D book is filled before the battle book. Declining the second question keeps the first
  // fill already made.
  if (!fillShortBook(g, kKindDCard, kCardFoot, "Ｄ.ブック")) return false;
  if (!fillShortBook(g, kKindBattle, kCardFinger, "バトルブック")) return false;
  return true;
}

AfterCommand townCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // Priced rows go to the purchase before any command is looked at.
  if (priced(e)) return unlockPurchase(g, row);
  switch (e.command) {
    case kTownCardEdit:
      loadBackground(g, "art03.jpg");
      switchScreen(g, smEditChoice);
      return AfterCommand::Rebuild;
    case kTownEquipment:
      loadBackground(g, "art05.jpg");
      switchScreen(g, smEquipment);
      clearLog(g);
      addLog(g, "　装備をセットし、ステータスを強化しましょう");
      buildCardList(g, 50);
      return AfterCommand::Rebuild;
    case kTownShop:
      clearLog(g);
      addLog(g, "どれをお買い求めですか？");
      loadBackground(g, "art02.jpg");
      buildCardList(g, 10);
      switchScreen(g, smShop);
      return AfterCommand::Rebuild;
    case kTownSynthesis:
      loadBackground(g, "art04.jpg");
      clearLog(g);
      addLog(g, "どれを合成しますか？");
      switchScreen(g, smSynthesis);
      buildCardList(g, 20);
      return AfterCommand::Rebuild;
    case kTownSubmenu:
      loadBackground(g, "1.jpg");
      switchScreen(g, smSubMenu);
      return AfterCommand::Rebuild;
    case kTownQuit:
      switchScreen(g, smQuitConfirm);
      addLog(g, "セーブして終了しますか？");
      return AfterCommand::Rebuild;
    case kTownDungeon:
      // A failed book check keeps the town screen. The refusal or the declined question has
      // already been shown or logged.
      if (!bookCheckBeforeDungeons(g)) return AfterCommand::Keep;
      switchScreen(g, smDungeonList);
      addLog(g, "ダンジョンを選択して下さい");
      return AfterCommand::Rebuild;
    case kTownEnlightenment:
      // The chapter counter itself is the scene number played.
      return storyRow(g, g.my.progressFlags[kFlagChapterCounter]);
    case kTownCall:
    case kTownLure:
    case kTownAuguste:
    case kTownRosetti:
    case kTownCross:
      // These rows carry their scene number in param2, set when the rows were built.
      return storyRow(g, e.param2);
    case kTownOrbs:
      switchScreen(g, smOrbList);
      clearLog(g);
      return AfterCommand::Rebuild;
    case kTownAltar:
      loadBackground(g, "art07.jpg");
      switchScreen(g, smAltar);
      clearLog(g);
      addLog(g, "　ここではARKを消費して、カードを強化することができます");
      buildCardList(g, 30);
      return AfterCommand::Rebuild;
    case kTownMedals:
      loadBackground(g, "art06.jpg");
      clearLog(g);
      switchScreen(g, smGodMedals);
      addLog(g, "　神メダルをセットし、ステータスを強化しましょう");
      addLog(g, "　(リスト上で左クリック：SET / 右クリック：解除)", "gray");
      buildCardList(g, 40);
      return AfterCommand::Rebuild;
    case kTownRest:
      return rest(g, e);
    case kTownChaosSlot:
    case kTownSpSlot1:
    case kTownSpSlot2:
    case kTownSpSlot3:
      return commandNotBuiltYet(g);
    default:
      return AfterCommand::Rebuild;
  }
}

AfterCommand quitConfirmCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // Command 1 is the yes answer, and the quit is requested only when save_game returns true.
  if (e.command == 1) {
    // Leave only once the game is safely on disk; a failed save has told the player why.
    if (save_game(g, 0)) {
      g.shell.quitRequested = true;
      return AfterCommand::Keep;
    }
    // A failed save returns to the town instead of quitting.
    switchScreen(g, smTown);
    return AfterCommand::Rebuild;
  }
  switchScreen(g, smTown);
  return AfterCommand::Rebuild;
}

}  // namespace vq
