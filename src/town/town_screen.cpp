// The town menu: the facilities (and buying them), the dungeon list behind the book check,
// the story rows, the rest, the chaos and stardust slots, and saving before leaving the game.
#include <string>

#include "catalog/catalog.h"
#include "catalog/id_ranges.h"
#include "character/books.h"
#include "character/holdings.h"
#include "character/progress.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "menu/unlock.h"
#include "save/save_file.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "story/scenes.h"
#include "town/card_list.h"
#include "town/chaos_slot.h"
#include "town/families.h"
#include "town/town.h"

namespace vq {

namespace {

// These are the command values of the town rows. townCommand casts e.command to this type and
// switches on it.
enum TownCommand : int32_t {
  kTownCardEdit = 1,
  kTownEquipment = 2,
  kTownShop = 3,
  kTownSynthesis = 4,
  kTownSubmenu = 8,
  kTownQuit = 9,
  kTownDungeon = 10,
  kTownEnlightenment = 12,
  kTownChaosSlot = 13,
  kTownCall = 14,
  kTownLure = 15,
  kTownOrbs = 16,
  kTownAltar = 17,
  kTownMedals = 19,
  kTownRest = 20,
  kTownAuguste = 21,
  kTownRosetti = 22,
  kTownCross = 23,
  kTownSpSlot1 = 24,
  kTownSpSlot2 = 25,
  kTownSpSlot3 = 26,
};

// Only kQuitYes can lead to quitting. Any other quit command returns to the town.
enum QuitCommand : int32_t { kQuitYes = 1, kQuitNo = 2 };

// These are the prices that priceRow shows while a facility's flag says it can be bought.
constexpr int32_t kEquipmentPrice = 300;
constexpr int32_t kSynthesisPrice = 300;
constexpr int32_t kAltarPrice = 500;
constexpr int32_t kMedalsPrice = 30;
// Injury healed per rest, stored in the rest row's param2 and shown in its subText.
constexpr int32_t kRestHeal = 12;
// Only the badge uses this value. A single copy of the water is enough to rest.
constexpr int32_t kRestWaterWanted = 4;  // the badge counts the water against four
// The red man appears once more than kRedManCopies copies of this card are owned, that is, from 11
// copies.
constexpr int32_t kRedManCard = 6916;
constexpr int32_t kRedManCopies = 10;
// The enlightenment row is offered for chapter counter values up to and including this one.
constexpr int32_t kLastEnlightenment = 8;

// Each is passed to priceRow with its price. Equipment, synthesis and the altar carry 2, the same
// value their rows treat as bought.
constexpr Unlock kEquipmentUnlock = {kFlagEquipment, 2, "装備"};
constexpr Unlock kSynthesisUnlock = {kFlagSynthesis, 2, "カード合成"};
constexpr Unlock kAltarUnlock = {kFlagAltar, 2, "祭壇"};
constexpr Unlock kMedalsUnlock = {kFlagMedalsBought, 1, "神メダル"};

// Dungeons whose clears open the steps 0–6 of "～闇への誘い～".
constexpr int32_t kLureDungeons[] = {1, 4, 6, 8, 9, 10, 12};

// Scans ids in [first, first+count), stopping at kCardCount. A card is new when it has a name, its
// seen value is exactly 1 and it fits the predicate.
bool newCardIn(const Game& g, int32_t first, int32_t count, bool (*fits)(const titem&)) {
  for (int32_t id = first; id < first + count && id < kCardCount; ++id) {
    const titem& c = card(g, id);
    if (!c.name.empty() && g.my.seen[size_t(id)] == 1 && fits(c)) return true;
  }
  return false;
}

// One quest of rows 15–17: a step counter s and a progress counter p. An even step offers the
// next request when its condition holds; an odd step shows the completion once p is past its
// threshold.
struct QuestRow {
  // base plus the step number gives the scene played, while stepFlag and progressFlag index the
  // quest's two counters.
  int32_t row, command, base, stepFlag, progressFlag;
  const char* offer;
  const char* done;
  // Conditions of the even steps 0, 2, 4, 6, 8: a dungeon to have cleared (0 none) and the
  // level to exceed; thresholds of p for the odd steps 1, 3, 5, 7, 9.
  int32_t dungeon[5];
  int32_t level[5];
  int32_t progress[5];
};

// For example, Rosetti at step 2 needs dungeon 2 cleared and a level over 19, and offers scene
// 402. Auguste's −1 levels let any level that is not negative pass. Cross at step 0 needs no
// clear, only a level over 4.
constexpr QuestRow kQuests[] = {
    {kRowTownRosetti, kTownRosetti, 400, kFlagRosettiStep, kFlagRosettiProgress,
     "～ロゼッティの頼み～", "<ロゼッティクエ完了>",
     {1, 2, 3, 4, 5}, {9, 19, 29, 39, 49}, {0, 0, 0, 0, 0}},
    {kRowTownAuguste, kTownAuguste, 300, kFlagAugusteStep, kFlagAugusteProgress,
     "～オーギュストの頼み～", "<オーギュストクエ完了>",
     {1, 2, 3, 4, 5}, {-1, -1, -1, -1, -1}, {2, 2, 2, 2, 5}},
    {kRowTownCross, kTownCross, 600, kFlagCrossStep, kFlagCrossProgress,
     "～少年クロスの試練～", "<少年クロスクエ完了>",
     {0, 1, 2, 3, 4}, {4, 14, 24, 34, 44}, {2, 2, 3, 4, 5}},
};

void buildQuest(const Game& g, MenuTable& rows, const QuestRow& q, bool hidden) {
  // The row is always put with an empty caption. It stays hidden unless a step condition below
  // fills it in.
  tmenu& e = putRow(rows, q.row, smTown, q.command, "");
  e.style = kStyleQuest;
  const int32_t s = flag(g, q.stepFlag);
  const int32_t p = flag(g, q.progressFlag);
  // A hidden row, or a step outside 0–9, keeps the empty caption.
  if (hidden || s < 0 || s > 9) return;
  // k pairs each even step with the odd step after it: steps 0 and 1 give k = 0, and steps 8 and 9
  // give k = 4.
  const int32_t k = s / 2;
  if (s % 2 == 0) {
    // A dungeon of 0 needs no clear.
    const bool cleared = q.dungeon[k] == 0 || clears(g, q.dungeon[k]) > 0;
    if (cleared && g.my.level > q.level[k]) {
      e.caption = q.offer;
      e.param2 = q.base + s;
    }
  } else if (p > q.progress[k]) {
    e.caption = q.done;
    e.param2 = q.base + s;
  }
}

// The story rows: at most one of rows 12–17 shows, in that priority, except that the
// strangers of row 13 may stand beside "～悟り～".
void buildStoryRows(const Game& g, MenuTable& rows) {
  const tmy& my = g.my;
  // A row counts as shown when its caption is not empty. Rows filled earlier in this function
  // decide which later rows may show, so the order of the blocks matters.
  auto shown = [&](int32_t row) { return !rows[size_t(row)].caption.empty(); };
  const bool busy = sceneBusy(g);
  const int32_t chapter = flag(g, kFlagChapterCounter);
  tmenu& satori = putRow(rows, kRowTownEnlightenment, smTown, kTownEnlightenment, "");
  satori.style = kStyleSpecial;
  // The chapter must be below level/4. At level 13 that is 3, so chapter values 0–2 qualify.
  if (chapter < my.level / 4 && chapter <= kLastEnlightenment && !busy) satori.caption = "～悟り～";

  tmenu& call = putRow(rows, kRowTownCall, smTown, kTownCall, "");
  call.style = kStyleSpecial;
  // Step 0 gives scene 100 from the 5th death, and step 1 gives scene 101 from the 10th.
  if (flag(g, kFlagCallStep) == 0 && my.deaths > 4) call.param2 = 100;
  if (flag(g, kFlagCallStep) == 1 && my.deaths > 9) call.param2 = 101;
  // The call caption needs a scene number, no busy scene, and an enlightenment row that is not
  // shown.
  if (call.param2 != 0 && !busy && !shown(kRowTownEnlightenment)) call.caption = "～呼び声～";
  // A stranger sets the caption and scene without checking busy or the enlightenment row. Later
  // calls overwrite earlier ones, so the red man beats the old woman, who beats the veteran.
  auto stranger = [&](const char* who, int32_t scene) {
    call.caption = who;
    call.param2 = scene;
  };
  if (flag(g, kFlagVeteran) == 0 && my.level > 9) stranger("[※]負傷した老兵", 500);
  if (flag(g, kFlagVeteran) == 1 && clears(g, 12) > 0) stranger("[※]負傷した老兵", 502);
  if (flag(g, kFlagOldWoman) == 0 && clears(g, 3) > 0) stranger("[※]やつれた老婆", 501);
  if (flag(g, kFlagRedMan) == 0 && my.owned[kRedManCard] > kRedManCopies)
    stranger("[※]赤き男", 503);

  tmenu& lure = putRow(rows, kRowTownLure, smTown, kTownLure, "");
  lure.style = kStyleSpecial;
  const int32_t s = flag(g, kFlagLureStep);
  // The bounds check keeps s a valid index into kLureDungeons.
  if (s >= 0 && s < int32_t(std::size(kLureDungeons)) && clears(g, kLureDungeons[s]) > 0)
    lure.param2 = 200 + s;
  // The lure shows only when neither the enlightenment row nor the call row shows.
  if (lure.param2 != 0 && !busy && !shown(kRowTownEnlightenment) && !shown(kRowTownCall))
    lure.caption = "～闇への誘い～";

  for (const QuestRow& q : kQuests) {
    bool hidden = busy;
    // A quest is hidden when any row numbered from kRowTownEnlightenment up to, but not including,
    // its own row already has a caption.
    for (int32_t r = kRowTownEnlightenment; r < q.row; ++r) hidden = hidden || shown(r);
    buildQuest(g, rows, q, hidden);
  }
}

void buildRows(const Game& g, MenuTable& rows) {
  const bool building = g.shell.screenMode == smTown;  // New markers only on their own screen
  const tmy& my = g.my;

  putRow(rows, kRowTownFirst, smTown, kTownDungeon, "ダンジョンに入る");

  tmenu& edit = putRow(rows, kRowTownCardEdit, smTown, kTownCardEdit, "カード編集");
  // The card edit badge looks for new D or battle cards that are not actions, among ids below
  // kFirstMedalCard.
  if (building && newCardIn(g, 0, kFirstMedalCard, [](const titem& c) {
        return (c.kind == kKindDCard || c.kind == kKindBattle) && c.is_action == 0;
      }))
    edit.badge = "＊Newカード有り";

  tmenu& equip = putRow(rows, kRowTownEquipment, smTown, kTownEquipment, "装備");
  // Flag 0 hides the row and flag 1 shows it with a price. Buying sets the flag to 2, and then the
  // plain row shows.
  if (flag(g, kFlagEquipment) == 0) equip.caption.clear();
  if (flag(g, kFlagEquipment) == 1) priceRow(equip, kEquipmentPrice, kEquipmentUnlock);
  if (building && newCardIn(g, kFirstEquipmentCard, kEquipmentCardCount,
                            [](const titem& c) { return c.kind == kKindEquipment; }))
    equip.badge = "＊New装備有り";

  tmenu& medals = putRow(rows, kRowTownMedals, smTown, kTownMedals, "神メダル");
  if (flag(g, kFlagMedals) == 0) medals.caption.clear();
  // Medals use two flags: kFlagMedals decides whether the row is visible, and kFlagMedalsBought
  // decides whether it still carries a price.
  if (flag(g, kFlagMedalsBought) == 0) priceRow(medals, kMedalsPrice, kMedalsUnlock);
  if (building && newCardIn(g, kFirstMedalCard, kMedalCardCount,
                            [](const titem& c) { return c.kind == kKindMedal; }))
    medals.badge = "＊Newメダル有り";

  tmenu& shop = putRow(rows, kRowTownShop, smTown, kTownShop, "ＳＨＯＰ");
  if (flag(g, kFlagShop) == 0) shop.caption.clear();

  tmenu& synth = putRow(rows, kRowTownSynthesis, smTown, kTownSynthesis, "カード合成");
  if (flag(g, kFlagSynthesis) == 0) synth.caption.clear();
  if (flag(g, kFlagSynthesis) == 1) priceRow(synth, kSynthesisPrice, kSynthesisUnlock);

  tmenu& altar = putRow(rows, kRowTownAltar, smTown, kTownAltar, "祭壇");
  if (flag(g, kFlagAltar) == 0) altar.caption.clear();
  if (flag(g, kFlagAltar) == 1) priceRow(altar, kAltarPrice, kAltarUnlock);

  buildStoryRows(g, rows);

  tmenu& slot = putRow(rows, kRowTownChaosSlot, smTown, kTownChaosSlot, "");
  slot.style = kStyleSpecial;
  // The chaos slot row shows only while at least one slot right is held.
  if (my.slot_rights >= 1) slot.caption = "★混沌スロット★";

  tmenu& rest = putRow(rows, kRowTownRest, smTown, kTownRest, "");
  rest.style = kStyleSpecial;
  // rest reads the card to spend from param and the injury to heal from param2.
  rest.param = kCardImmortalWater;
  rest.param2 = kRestHeal;
  rest.subText = "負傷を " + std::to_string(kRestHeal) + "回復";
  // The badge reads as water owned over 4. For example, with 2 owned it reads "不死の水(2/4)-1".
  rest.badge = "不死の水(" + std::to_string(my.owned[kCardImmortalWater]) + "/" +
               std::to_string(kRestWaterWanted) + ")-1";
  // Resting is offered only with water in hand and some injury to heal.
  if (my.owned[kCardImmortalWater] >= 1 && my.injury > 0) rest.caption = "静養";

  if (!inDungeon(g)) {  // inside a dungeon the orb row keeps what it said
    tmenu& orbs = putRow(rows, kRowTownOrbs, smTown, kTownOrbs, "");
    orbs.subText = "たいへん難しい挑戦";
    orbs.tag = "Very Hard";
    bool held = false;
    // The orb row shows when any orb count is above 0.
    for (int32_t n : my.orbs_held) held = held || n > 0;
    if (held) orbs.caption = "戦いの宝珠";
  }

  tmenu& sp1 = putRow(rows, kRowTownSpSlot1, smTown, kTownSpSlot1, "");
  tmenu& sp2 = putRow(rows, kRowTownSpSlot2, smTown, kTownSpSlot2, "");
  tmenu& sp3 = putRow(rows, kRowTownSpSlot3, smTown, kTownSpSlot3, "");
  // The three special slots share one style. Each one shows only while its own rights are at least
  // 1.
  sp1.style = sp2.style = sp3.style = kStyleSpSlot;
  if (my.sp_rights_1 >= 1) sp1.caption = "★星屑ｽﾛｯﾄ★";
  if (my.sp_rights_2 >= 1) sp2.caption = "★ｽﾀｰﾀﾞｽﾄｽﾛｯﾄ★";
  if (my.sp_rights_3 >= 1) sp3.caption = "★☆ｽﾀｰﾀﾞﾝｽｽﾛｯﾄ★";

  tmenu& sub = putRow(rows, kRowTownSubmenu, smTown, kTownSubmenu, "サブメニュー");
  sub.hintOnly = 1;
  sub.rightClickDefault = 1;

  putRow(rows, kRowTownQuit, smTown, kTownQuit, "セーブして終了");
  putRow(rows, kRowQuitYes, smQuitConfirm, kQuitYes, "はい");
  // "いいえ" is the quit screen's back row.
  backRow(putRow(rows, kRowQuitNo, smQuitConfirm, kQuitNo, "いいえ"));
}

bool yes(Game& g, const std::string& question) {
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
  // For example, a limit of 30 with 27 cards adds 3 copies of the filler card through addToBook.
  const int32_t k = limit - n;
  addToBook(g, filler, k);
  addLog(g, "※" + std::string(bookName) + "が不足していたため、不足分 " + std::to_string(k) +
                "枚を【" + card(g, filler).name + "】で穴埋めしておきました");
  playSound(g, "card.wav");
  return true;
}

AfterCommand rest(Game& g, const tmenu& e) {
  // When spendCopy returns false, nothing is healed and the screen is kept.
  if (!spendCopy(g, e.param)) return AfterCommand::Keep;
  playSound(g, "sleep.wav");
  healInjury(g, e.param2);
  addLog(g, "　負傷が " + std::to_string(e.param2) + "回復した!", "aqua");
  addCounter(g, kCounterRests);
  switchScreen(g, smTown);
  return AfterCommand::Rebuild;
}

AfterCommand storyRow(Game& g, int32_t scene) {
  // Whatever the scene does, the menu is rebuilt afterwards.
  startScene(g, scene);
  return AfterCommand::Rebuild;
}

AfterCommand townCommand(Game& g, const tmenu& e) {
  switch (TownCommand(e.command)) {
    case kTownCardEdit:
      loadBackground(g, "art03.jpg");
      switchScreen(g, smEditChoice);
      return AfterCommand::Rebuild;
    case kTownEquipment:
      loadBackground(g, "art05.jpg");
      switchScreen(g, smEquipment);
      clearLog(g);
      addLog(g, "　装備をセットし、ステータスを強化しましょう");
      buildCardList(g, kListEquipment);
      return AfterCommand::Rebuild;
    case kTownShop:
      clearLog(g);
      addLog(g, "どれをお買い求めですか？");
      loadBackground(g, "art02.jpg");
      buildCardList(g, kListShop);
      switchScreen(g, smShop);
      return AfterCommand::Rebuild;
    case kTownSynthesis:
      loadBackground(g, "art04.jpg");
      clearLog(g);
      addLog(g, "どれを合成しますか？");
      switchScreen(g, smSynthesis);
      buildCardList(g, kListSynthesis);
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
      if (!bookCheckBeforeDungeons(g)) return AfterCommand::Keep;
      switchScreen(g, smDungeonList);
      addLog(g, "ダンジョンを選択して下さい");
      return AfterCommand::Rebuild;
    case kTownEnlightenment:
      // The chapter counter itself is the scene number played.
      return storyRow(g, flag(g, kFlagChapterCounter));
    case kTownCall:
    case kTownLure:
    case kTownAuguste:
    case kTownRosetti:
    case kTownCross:
      // These rows carry their scene number in param2, set by buildStoryRows.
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
      buildCardList(g, kListAltar);
      return AfterCommand::Rebuild;
    case kTownMedals:
      loadBackground(g, "art06.jpg");
      clearLog(g);
      switchScreen(g, smGodMedals);
      addLog(g, "　神メダルをセットし、ステータスを強化しましょう");
      addLog(g, "　(リスト上で左クリック：SET / 右クリック：解除)", "gray");
      buildCardList(g, kListMedals);
      return AfterCommand::Rebuild;
    case kTownRest:
      return rest(g, e);
    case kTownChaosSlot:
      openChaosSlot(g);
      // The slots return Keep, so the town rows are not rebuilt after a slot opens or a spin
      // starts.
      return AfterCommand::Keep;
    case kTownSpSlot1:
    case kTownSpSlot2:
    case kTownSpSlot3:
      // Commands 24, 25 and 26 start spins 1, 2 and 3.
      startSpSpin(g, e.command - kTownSpSlot1 + 1);
      return AfterCommand::Keep;
  }
  // A command outside the enum falls through to a plain rebuild.
  return AfterCommand::Rebuild;
}

AfterCommand quitCommand(Game& g, const tmenu& e) {
  // Leave only once the game is safely on disk; a failed save has told the player why.
  if (e.command == kQuitYes && save_game(g, 0)) {
    g.shell.quitRequested = true;
    return AfterCommand::Keep;
  }
  switchScreen(g, smTown);
  return AfterCommand::Rebuild;
}

AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // The quit confirmation's rows go to quitCommand, and every other row of this family is a town
  // row.
  return e.screen == smQuitConfirm ? quitCommand(g, e) : townCommand(g, e);
}

void onEnter(Game& g, TScreenMode mode) {
  // Entering the town loads its background. The quit screen leaves the background as it was.
  if (mode == smTown) loadBackground(g, "art01.jpg");
}

constexpr ScreenInfo kScreens[] = {
    {smTown, kLayoutCompact},
    {smQuitConfirm},
};

}  // namespace

bool bookCheckBeforeDungeons(Game& g) {
  if (bookRefused(g, kKindBattle, "　※バトルブックが上限を超えています。",
                  "　※バトルブックの<Avility>が50枚を超えています。"))
    return false;
  if (bookRefused(g, kKindDCard, "　※D.ブックが上限を超えています。",
                  "　※D.ブックの<Avility>が50枚を超えています。"))
    return false;
  // The backup chance comes after both books pass the refusal checks and before any fill question.
  saveBackupByChance(g, kBackupAtDungeonEntry);
  // The D book is filled before the battle book. Declining the second question keeps the first
  // fill already made.
  if (!fillShortBook(g, kKindDCard, kCardFoot, "Ｄ.ブック")) return false;
  if (!fillShortBook(g, kKindBattle, kCardFinger, "バトルブック")) return false;
  return true;
}

// Binds this file's row builder, command router and entry hook to the town screens listed in
// kScreens.
const ScreenFamily kTownFamily = {
    .name = "town",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
    .onEnter = onEnter,
};

}  // namespace vq
