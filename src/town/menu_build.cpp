// The builder of the command table: every screen's rows written from the game state. It runs
// on every screen change and after most commands, so captions, prices and markers always say
// what the player has now. The lists of dungeons, the hand and the colosseum rows are in
// menu_build_lists.cpp.
#include <string>

#include "catalog/catalog.h"
#include "game.h"
#include "town/menu.h"
#include "town/menu_build.h"
#include "town/menu_rows.h"
#include "town/pending_calls.h"
#include "town/progress_flags.h"

namespace vq {

namespace {

constexpr int32_t kEquipmentPrice = 300;
constexpr int32_t kSynthesisPrice = 300;
constexpr int32_t kAltarPrice = 500;
constexpr int32_t kMedalsPrice = 30;
constexpr int32_t kColosseumPrice = 200;
constexpr int32_t kRestHeal = 12;
constexpr int32_t kRestWaterWanted = 4;  // the badge counts the water against four
constexpr int32_t kRedManCard = 6916;
constexpr int32_t kRedManCopies = 10;
constexpr int32_t kLastEnlightenment = 8;

// Dungeons whose clears open the steps 0–6 of "～闇への誘い～".
constexpr int32_t kLureDungeons[] = {1, 4, 6, 8, 9, 10, 12};

// A progress flag by index; unlike clears, the index is used as given.
int32_t flag(const Game& g, int32_t i) { return g.my.progressFlags[size_t(i)]; }
// A dungeon number outside the table counts as never cleared, so a bad quest or lure entry hides
// its row instead of reading past clearCount.
int32_t clears(const Game& g, int32_t d) {
  return d >= 0 && d < kDungeonSlots ? g.my.clearCount[size_t(d)] : 0;
}

// Scans ids first to first + count − 1, clipped at kCardCount, and stops at the first named card
// whose seen mark is 1 and that fits; for example, 5000 and 400 look at ids 5000–5399.
bool newCardIn(const Game& g, int32_t first, int32_t count, bool (*fits)(const titem&)) {
  for (int32_t id = first; id < first + count && id < kCardCount; ++id) {
    const titem& c = card(g, id);
    if (!c.name.empty() && g.my.seen[size_t(id)] == 1 && fits(c)) return true;
  }
  return false;
}

// A row counts as shown when its caption is not empty, so rows checked this way must be written
// earlier in the same build.
bool shown(const Game& g, int32_t row) { return !g.menu.menuTable[size_t(row)].caption.empty(); }

// One quest of rows 15–17: a step counter s and a progress counter p. An even step offers the
// next request when its condition holds; an odd step shows the completion once p is past its
// threshold.
struct QuestRow {
  // param2 of a shown quest row is base + s; for example, Rosetti at step 2 gives 402.
  int32_t row, command, base, stepFlag, progressFlag;
  const char* offer;
  const char* done;
  // Conditions of the even steps 0, 2, 4, 6, 8: a dungeon to have cleared (0 none) and the
  // level to exceed; thresholds of p for the odd steps 1, 3, 5, 7, 9.
  int32_t dungeon[5];
  int32_t level[5];
  int32_t progress[5];
};

// Traced: Auguste's levels of −1 make every even step wait only for its dungeon; Cross's step 0
// asks for no dungeon (0) and level 5 or more; Rosetti's odd steps complete once p is 1 or more.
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

// The row is always rewritten blank first, so a hidden quest or a step outside 0–9 clears what an
// earlier build showed.
void buildQuest(Game& g, const QuestRow& q, bool hidden) {
  tmenu& e = putRow(g, q.row, smTown, q.command, "");
  e.style = kStyleQuest;
  const int32_t s = flag(g, q.stepFlag);
  const int32_t p = flag(g, q.progressFlag);
  if (hidden || s < 0 || s > 9) return;
  // k picks the pair of conditions: steps 4 and 5 both use index 2.
  const int32_t k = s / 2;
  if (s % 2 == 0) {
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

// Row order matters: the story rows read the captions of rows written just before them through
// shown().
void buildTown(Game& g) {
  const bool building = g.shell.screenMode == smTown;  // New markers only on their own screen
  const tmy& my = g.my;

  putRow(g, kRowTownFirst, smTown, kTownDungeon, "ダンジョンに入る");

  tmenu& edit = putRow(g, kRowTownCardEdit, smTown, kTownCardEdit, "カード編集");
  // Only ids 0–2999 are checked for new D-cards and battle cards.
  if (building && newCardIn(g, 0, 3000, [](const titem& c) {
        return (c.kind == kKindDCard || c.kind == kKindBattle) && c.is_action == 0;
      }))
    edit.badge = "＊Newカード有り";

  tmenu& equip = putRow(g, kRowTownEquipment, smTown, kTownEquipment, "装備");
  // Flag 0 hides the row, 1 shows it with its opening price, and any other value shows it free.
  if (flag(g, kFlagEquipment) == 0) equip.caption.clear();
  if (flag(g, kFlagEquipment) == 1) setPrice(equip, kEquipmentPrice);
  if (building &&
      newCardIn(g, 5000, 400, [](const titem& c) { return c.kind == kKindEquipment; }))
    equip.badge = "＊New装備有り";

  tmenu& medals = putRow(g, kRowTownMedals, smTown, kTownMedals, "神メダル");
  if (flag(g, kFlagMedals) == 0) medals.caption.clear();
  // The medals price follows its own bought flag, not kFlagMedals, which only hides or shows the
  // row.
  if (flag(g, kFlagMedalsBought) == 0) setPrice(medals, kMedalsPrice);
  if (building && newCardIn(g, 3000, 2000, [](const titem& c) { return c.kind == kKindMedal; }))
    medals.badge = "＊Newメダル有り";

  tmenu& shop = putRow(g, kRowTownShop, smTown, kTownShop, "ＳＨＯＰ");
  if (flag(g, kFlagShop) == 0) shop.caption.clear();

  tmenu& synth = putRow(g, kRowTownSynthesis, smTown, kTownSynthesis, "カード合成");
  if (flag(g, kFlagSynthesis) == 0) synth.caption.clear();
  if (flag(g, kFlagSynthesis) == 1) setPrice(synth, kSynthesisPrice);

  tmenu& altar = putRow(g, kRowTownAltar, smTown, kTownAltar, "祭壇");
  if (flag(g, kFlagAltar) == 0) altar.caption.clear();
  if (flag(g, kFlagAltar) == 1) setPrice(altar, kAltarPrice);

  // The story rows: at most one of rows 12–17 shows, in that priority, except that the
  // strangers of row 13 may stand beside "～悟り～".
  const bool busy = sceneBusy(g);
  const int32_t chapter = flag(g, kFlagChapterCounter);
  tmenu& satori = putRow(g, kRowTownEnlightenment, smTown, kTownEnlightenment, "");
  satori.style = kStyleSpecial;
  // With level 20, level / 4 is 5: chapters 0–4 show the row and chapter 5 does not; past chapter
  // 8 it never shows.
  if (chapter < my.level / 4 && chapter <= kLastEnlightenment && !busy) satori.caption = "～悟り～";

  tmenu& call = putRow(g, kRowTownCall, smTown, kTownCall, "");
  call.style = kStyleSpecial;
  // param2 picks the scene even when the caption stays hidden; the stranger calls below may still
  // replace it.
  if (flag(g, kFlagCallStep) == 0 && my.deaths > 4) call.param2 = 100;
  if (flag(g, kFlagCallStep) == 1 && my.deaths > 9) call.param2 = 101;
  if (call.param2 != 0 && !busy && !shown(g, kRowTownEnlightenment)) call.caption = "～呼び声～";
  // Each stranger that qualifies overwrites caption and scene, ignoring busy and "～悟り～"; the last
  // one that qualifies wins, so the red man beats the old woman, who beats the veteran.
  auto stranger = [&](const char* who, int32_t scene) {
    call.caption = who;
    call.param2 = scene;
  };
  if (flag(g, kFlagVeteran) == 0 && my.level > 9) stranger("[※]負傷した老兵", 500);
  if (flag(g, kFlagVeteran) == 1 && clears(g, 12) > 0) stranger("[※]負傷した老兵", 502);
  if (flag(g, kFlagOldWoman) == 0 && clears(g, 3) > 0) stranger("[※]やつれた老婆", 501);
  // More than kRedManCopies means 11 copies or more.
  if (flag(g, kFlagRedMan) == 0 && my.owned[kRedManCard] > kRedManCopies)
    stranger("[※]赤き男", 503);

  tmenu& lure = putRow(g, kRowTownLure, smTown, kTownLure, "");
  lure.style = kStyleSpecial;
  const int32_t s = flag(g, kFlagLureStep);
  // Step s waits for a clear of kLureDungeons[s]; for example, step 3 needs dungeon 8 and gives
  // scene 203, and steps outside 0–6 give none.
  if (s >= 0 && s < int32_t(std::size(kLureDungeons)) && clears(g, kLureDungeons[s]) > 0)
    lure.param2 = 200 + s;
  if (lure.param2 != 0 && !busy && !shown(g, kRowTownEnlightenment) && !shown(g, kRowTownCall))
    lure.caption = "～闇への誘い～";

  // A quest hides while a scene runs or while any row from the enlightenment row up to its own
  // shows, so earlier quests in kQuests also hide later ones.
  for (const QuestRow& q : kQuests) {
    bool hidden = busy;
    for (int32_t r = kRowTownEnlightenment; r < q.row; ++r) hidden = hidden || shown(g, r);
    buildQuest(g, q, hidden);
  }

  tmenu& slot = putRow(g, kRowTownChaosSlot, smTown, kTownChaosSlot, "");
  slot.style = kStyleSpecial;
  // Without a right the caption stays empty and the slot row does not show.
  if (my.slot_rights >= 1) slot.caption = "★混沌スロット★";

  tmenu& rest = putRow(g, kRowTownRest, smTown, kTownRest, "");
  rest.style = kStyleSpecial;
  rest.param = kCardImmortalWater;
  rest.param2 = kRestHeal;
  rest.subText = "負傷を " + std::to_string(kRestHeal) + "回復";
  // With two waters the badge reads "不死の水(2/4)-1".
  rest.badge = "不死の水(" + std::to_string(my.owned[kCardImmortalWater]) + "/" +
               std::to_string(kRestWaterWanted) + ")-1";
  // Resting needs at least one water and some injury to heal.
  if (my.owned[kCardImmortalWater] >= 1 && my.injury > 0) rest.caption = "静養";

  if (g.run.dungeon == 0) {  // inside a dungeon the orb row keeps what it said
    tmenu& orbs = putRow(g, kRowTownOrbs, smTown, kTownOrbs, "");
    orbs.subText = "たいへん難しい挑戦";
    orbs.tag = "Very Hard";
    // The orb counts are summed in 64 bits, so large counts cannot wrap the total to zero or
    // below.
    int64_t held = 0;
    for (int32_t n : my.orbs_held) held += n;
    if (held > 0) orbs.caption = "戦いの宝珠";
  }

  tmenu& sp1 = putRow(g, kRowTownSpSlot1, smTown, kTownSpSlot1, "");
  tmenu& sp2 = putRow(g, kRowTownSpSlot2, smTown, kTownSpSlot2, "");
  tmenu& sp3 = putRow(g, kRowTownSpSlot3, smTown, kTownSpSlot3, "");
  sp1.style = sp2.style = sp3.style = kStyleSpSlot;
  // Each SP row shows only while its own kind of right is held, matching the check startSpSpin
  // makes.
  if (my.sp_rights_1 >= 1) sp1.caption = "★星屑ｽﾛｯﾄ★";
  if (my.sp_rights_2 >= 1) sp2.caption = "★ｽﾀｰﾀﾞｽﾄｽﾛｯﾄ★";
  if (my.sp_rights_3 >= 1) sp3.caption = "★☆ｽﾀｰﾀﾞﾝｽｽﾛｯﾄ★";

  tmenu& sub = putRow(g, kRowTownSubmenu, smTown, kTownSubmenu, "サブメニュー");
  sub.hintOnly = 1;
  sub.rightClickDefault = 1;

  putRow(g, kRowTownQuit, smTown, kTownQuit, "セーブして終了");
  putRow(g, kRowQuitYes, smQuitConfirm, 1, "はい");
  backRow(putRow(g, kRowQuitNo, smQuitConfirm, 2, "いいえ"));
}

void buildSubmenu(Game& g) {
  const bool building = g.shell.screenMode == smSubMenu;
  tmenu& titles = putRow(g, kRowSubTitles, smSubMenu, 6, "称号");
  if (building) {
    // The badge needs a title card in ids 5500–6699 that is owned and still marked seen 1; one is
    // enough.
    for (int32_t id = 5500; id < 6700; ++id) {
      if (card(g, id).kind == kKindTitle && g.my.owned[size_t(id)] > 0 && g.my.seen[size_t(id)] == 1) {
        titles.badge = "＊New";
        break;
      }
    }
  }
  tmenu& colo = putRow(g, kRowSubColosseum, smSubMenu, 5, "<コロシアム>");
  // The colosseum row stays hidden until the veteran flag is set, and it carries its price while
  // kFlagColosseum is 0.
  if (flag(g, kFlagVeteran) == 0) colo.caption.clear();
  if (flag(g, kFlagColosseum) == 0) setPrice(colo, kColosseumPrice);
  putRow(g, kRowSubCatalogue, smSubMenu, 3, "カード図鑑");
  putRow(g, kRowSubLearned, smSubMenu, 4, "修得済みアクション");
  tmenu& book = putRow(g, kRowSubBook, smSubMenu, 7, "書「星屑のヨルム」");
  if (flag(g, kFlagOldWoman) == 0) book.caption.clear();
  if (building) {
    // Any chapter mark still at 1 puts "＊New" on the book.
    for (int32_t k = 0; k < kChapterMarkCount; ++k)
      if (flag(g, kFlagChapterMarkFirst + k) == 1) book.badge = "＊New";
  }
  putRow(g, kRowSubRanking, smSubMenu, 2, "RANKING");
  putRow(g, kRowSubOption, smSubMenu, 1, "OPTION");
  backRow(putRow(g, kRowSubBack, smSubMenu, kCommandBack99, "メインメニューへ"));
}

void buildOptions(Game& g) {
  // The option screens use fixed row numbers 60–63 and 100–109 rather than named rows.
  putRow(g, 60, smOptions, 3, "カードEffect");
  putRow(g, 61, smOptions, 1, "SOUND、BGM");
  putRow(g, 62, smOptions, 4, "公式サイト(ﾌﾞﾗｳｻﾞ)");
  putRow(g, 63, smOptions, 5, "攻略Wiki(ﾌﾞﾗｳｻﾞ)");
  backRow(putRow(g, kRowOptionsBack, smOptions, 2, "戻る"));

  putRow(g, 100, smSoundOptions, 1, "SE音量を下げる");
  putRow(g, 101, smSoundOptions, 2, "SE音量を上げる");
  putRow(g, 102, smSoundOptions, 4, "BGM ON");
  putRow(g, 103, smSoundOptions, 5, "BGM OFF");
  backRow(putRow(g, 104, smSoundOptions, 3, "戻る"));

  // The spelling of the two spirit-link rows is the game's own.
  putRow(g, 105, smCardEffectOptions, 1, "カード絵有り");
  putRow(g, 106, smCardEffectOptions, 2, "カード絵無し");
  putRow(g, 107, smCardEffectOptions, 4, "精霊連携ナビEffevt有り");
  putRow(g, 108, smCardEffectOptions, 5, "精霊連携ナビEffevt無し");
  backRow(putRow(g, 109, smCardEffectOptions, 3, "戻る"));

  putRow(g, kRowTitleOpening, smTitleMenu, 1, "オープニング");
  putRow(g, kRowTitleStart, smTitleMenu, 2, "スタート");
}

// The filter buttons of a book editor: ten buttons, the third and fourth of the D.Book and the
// eighth and ninth of the Battle Book swapped for the Ability and recent-card filters.
struct FilterButton {
  int32_t filter;
  const char* caption;
};
// A button's command is 10 + filter, so "ﾌﾞｯｸ挿入済" sends 22.
constexpr FilterButton kFilterButtons[10] = {
    {0, "全表示"}, {1, "6大ｽﾃｰﾀｽ"}, {2, "近接物理"}, {3, "遠隔物理"}, {4, "魔法"},
    {5, "属性順"}, {6, "回復系"},   {7, "移動系"},   {8, "探索系"},   {12, "ﾌﾞｯｸ挿入済"},
};
constexpr FilterButton kAbilityButton = {10, "Ability"};
constexpr FilterButton kRecentButton = {11, "最近入手"};

void buildBookEdit(Game& g) {
  const int32_t chapter = flag(g, kFlagChapterCounter);
  tmenu& manage = putRow(g, kRowBookManage, smBookEdit, 3, "＞ブック管理");
  if (flag(g, kFlagBookManage) == 0 && chapter < 7) manage.caption.clear();
  backRow(putRow(g, kRowBookEditEnd, smBookEdit, 2, "編集終了"));
  const bool filters = flag(g, kFlagSortedView) != 0 || chapter >= 6;
  const int32_t book = g.menu.list.editedBook;
  for (int32_t k = 0; k < 10; ++k) {
    FilterButton b = kFilterButtons[k];
    // For the D.Book (1), the third and fourth buttons become Ability (command 20) and recent
    // cards (21); the Battle Book (2) swaps its eighth and ninth.
    if (book == 1 && k == 2) b = kAbilityButton;
    if (book == 1 && k == 3) b = kRecentButton;
    if (book == 2 && k == 7) b = kRecentButton;
    if (book == 2 && k == 8) b = kAbilityButton;
    // Captions stay empty until sorted view is unlocked or chapter 6 is reached; param keeps the
    // button's position, not its filter.
    tmenu& e = putRow(g, kRowBookFilterFirst + k, smBookEdit, 10 + b.filter, filters ? b.caption : "");
    e.param = k;
    e.style = kStylePriced;
  }

  // The selected card of the editor, one copy at a time or all of them.
  const int32_t c = g.menu.list.selectedCard;
  // With no valid selection both counts are 0, so adding is refused and removing is disabled.
  const int32_t inBook = validCardId(c) ? g.my.book_count[size_t(c)] : 0;
  const int32_t owned = validCardId(c) ? g.my.owned[size_t(c)] : 0;
  const int32_t kind = book == 2 ? kKindBattle : kKindDCard;
  const bool full = count_kind_in_book(g, kind) >= book_capacity(g);
  // Adding stops at the copies owned, a full book of that kind, or the card's rarity; for example,
  // 2 in the book of 3 owned at rarity 2 disables both add rows.
  const bool cannotAdd = inBook >= owned || full || inBook >= card(g, c).rarity;
  tmenu& add = putRow(g, kRowCardInBookFirst, smCardInBook, 1, "<■←>ブック投入");
  tmenu& remove = putRow(g, kRowCardInBookFirst + 1, smCardInBook, 2, "<■→>ブック離脱");
  tmenu& addAll = putRow(g, kRowCardInBookFirst + 2, smCardInBook, 3, "このカードを全て投入");
  tmenu& removeAll = putRow(g, kRowCardInBookFirst + 3, smCardInBook, 4, "このカードを全て離脱");
  add.disabled = addAll.disabled = cannotAdd ? 1 : 0;
  remove.disabled = removeAll.disabled = inBook == 0 ? 1 : 0;
  backRow(putRow(g, kRowCardInBookCancel, smCardInBook, 9, "キャンセル"));

  // The new-card badges are only worked out while the edit choice screen is the one being shown.
  const bool building = g.shell.screenMode == smEditChoice;
  tmenu& dEdit = putRow(g, kRowEditChoiceFirst, smEditChoice, 1, "<ダンジョンカード編集>");
  tmenu& bEdit = putRow(g, kRowEditChoiceFirst + 1, smEditChoice, 2, "<バトルカード編集>");
  if (building) {
    auto isD = [](const titem& t) { return t.kind == kKindDCard && t.is_action == 0; };
    auto isB = [](const titem& t) { return t.kind == kKindBattle && t.is_action == 0; };
    if (newCardIn(g, 0, kCardCount, isD)) dEdit.badge = "＊Newカード有り";
    if (newCardIn(g, 0, kCardCount, isB)) bEdit.badge = "＊Newカード有り";
  }
  putRow(g, kRowEditChoiceFirst + 2, smEditChoice, 3, "(素材カード)");
  tmenu& back = backRow(putRow(g, kRowEditChoiceFirst + 3, smEditChoice, 4, "戻る"));
  back.hintOnly = 1;
}

// The card lists of the town that have nothing but "戻る" (and the equipment filters).
void buildListScreens(Game& g) {
  backRow(putRow(g, kRowShopBack, smShop, 1, "戻る"));
  backRow(putRow(g, kRowSynthesisBack, smSynthesis, 1, "戻る"));
  backRow(putRow(g, kRowAltarBack, smAltar, 1, "戻る"));
  backRow(putRow(g, kRowCatalogueDungeonBack, smCatalogueDungeon, kCommandBack99, "戻る"));
  backRow(putRow(g, kRowMedalsBack, smGodMedals, 1, "戻る"));
  backRow(putRow(g, kRowEquipmentBack, smEquipment, 1, "戻る"));
  struct Slot {
    int32_t row, command, param;
    const char* caption;
  };
  // Rows 1340–1348 skip 1345; each command is 10 + param, for example "肩当て" with slot 6 sends 16.
  static constexpr Slot kEquipFilters[] = {
      {1340, 10, 0, "全表示"}, {1341, 11, 1, "兜"},   {1342, 12, 2, "首"},
      {1343, 16, 6, "肩当て"}, {1344, 13, 3, "手首"}, {1346, 17, 7, "指"},
      {1347, 14, 4, "ベルト"}, {1348, 15, 5, "膝当て"},
  };
  for (const Slot& f : kEquipFilters) {
    tmenu& e = putRow(g, f.row, smEquipment, f.command, f.caption);
    e.param = f.param;
    e.style = kStylePriced;
  }
  backRow(putRow(g, kRowMaterialsBack, smMaterials, 1, "戻る"));
  backRow(putRow(g, kRowLearnedBack, smLearnedActions, 1, "戻る"));
  backRow(putRow(g, kRowGhostShopBack, smGhostShop, 1, "戻る"));
  backRow(putRow(g, kRowDimensionShopBack, smDimensionShop, 1, "戻る"));
  backRow(putRow(g, kRowTitlesBack, smTitles, 1, "戻る"));
}

}  // namespace

// Every field is reset before the caption is moved in, so a rebuilt row keeps nothing from its
// last build; the returned reference lets callers add styles, prices and badges.
tmenu& putRow(Game& g, int32_t row, TScreenMode screen, int32_t command, std::string caption) {
  tmenu& e = g.menu.menuTable[size_t(row)];
  e.badge.clear();
  e.tag.clear();
  e.subText.clear();
  e.caption = std::move(caption);
  e.command = command;
  e.screen = screen;
  e.param = 0;
  e.param2 = 0;
  e.style = kStylePlain;
  e.hintOnly = 0;
  e.rightClickDefault = 0;
  e.disabled = 0;
  return e;
}

// Marks the row that a right-click chooses on its screen.
tmenu& backRow(tmenu& e) {
  e.rightClickDefault = 1;
  return e;
}

// Sets param to the price and the subText to "開放費用＞300円" for a price of 300.
void setPrice(tmenu& e, int32_t price) {
  e.param = price;
  e.subText = "開放費用＞" + std::to_string(price) + "円";
  e.style = kStylePriced;
}

// The catalog is rebuilt first, then every row is rewritten.
void buildMenu(Game& g) {
  build_catalog(g);
  buildMenuRows(g);
}

// Writes the rows without rebuilding the catalog; the town rows come first, and each builder
// writes its own screens' rows.
void buildMenuRows(Game& g) {
  buildTown(g);
  buildSubmenu(g);
  buildOptions(g);
  buildBookEdit(g);
  buildListScreens(g);
  buildDungeonRows(g);
  buildBattleRows(g);
  buildOnlineRows(g);
  buildSlotAndChapterRows(g);
}

}  // namespace vq
