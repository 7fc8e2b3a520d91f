/*
 * Applies everything the player gains: cards, score, money, dimension shells, experience,
 * dimension experience and food, each with its sounds, effects and log lines. Where a gain counts
 * depends on place: score and experience only inside a dungeon and outside the colosseum, shells
 * and dimension experience only in the colosseum, money as gold in a dungeon and as yen elsewhere
 * except the colosseum. A card gained in a dungeon feeds gain_score, which adds bonuses of its
 * own; both experience kinds share one climb through the Ladder table. Most sums go through satAdd
 * and satMul.
 */
#include "character/gains.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "arith.h"
#include "catalog/vocabulary.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/progress_flags.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "dungeon/run.h"
#include "game.h"
#include "online/chat.h"
#include "shell/assets.h"
#include "shell/diag.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

constexpr int32_t kFlagBullionHint = 14;
constexpr int32_t fxCardIcon = 501;
// Levels at which the books hold more cards.
constexpr int32_t kCapacityLevels[] = {10, 12, 14, 16, 18};
// The score popup moves through five x positions, 10, 40, 70, 100 and 130, using the step before
// it advances, then starts over.
constexpr int32_t kScoreTextSteps = 5;
constexpr int32_t kBullionHintAbove = 4;
// The level-up banner at the left of the picture: big texts are drawn centred on their point,
// so the point sits far enough in for the whole banner to show.
constexpr int32_t kLevelBannerX = 140;

bool held(const Game& g, std::string_view name) { return book_count_of(g, name) >= 1; }

// 1, 2, 3 (4) points per frame holding each medal of a series.
int32_t medalSeries(const Game& g, std::initializer_list<std::string_view> names) {
  int32_t n = 0, per = 1;
  for (std::string_view name : names) n = satAdd(n, satMul(per++, medal_count_of(g, name)));
  return n;
}

// Counts names held at all; extra copies add nothing.
int32_t heldEach(const Game& g, std::initializer_list<std::string_view> names) {
  int32_t n = 0;
  for (std::string_view name : names) n += held(g, name) ? 1 : 0;
  return n;
}

bool inColosseum(const Game& g) { return g.online.inColosseum != 0; }

const char* kindLabel(const titem& c) {
  // An action card is labelled as such whatever its kind; unknown kinds get an empty label.
  if (c.is_action > 0) return "アクション";
  switch (c.kind) {
    case kKindDCard: return "D.card";
    case kKindBattle: return "Battle.card";
    case kKindMedal: return "神メダル";
    case kKindMaterial: return "素材";
    default: return "";
  }
}

const char* kindColour(const titem& c) {
  if (c.is_action > 0) return "orange";
  if (c.kind == kKindMedal) return "green3";
  if (c.kind == kKindMaterial) return "purple2";
  return "green";
}

// One level at most: the excess experience is lost.
bool levelUp(Game& g, int32_t& exp, int32_t& level) {
  // The bar is level × 5 + 10: at level 3, exp 26 passes 25, so level becomes 4, exp 0, and one
  // slot right is added.
  if (int64_t(exp) <= int64_t(level) * 5 + 10) return false;
  exp = 0;
  level = satAdd(level, 1);
  g.my.slot_rights = satAdd(g.my.slot_rights, 1);
  return true;
}

void slotRightLines(Game& g) {
  addLog(g, "　混沌スロット権 +1", "pink");
  playSound(g, "slot_get.wav");
}

// The copy the dungeon gives again of a card already owned, by how often it was cleared.
bool bonusCopy(Game& g, const titem& c, int32_t id) {
  const int32_t d = g.run.dungeon;
  // Needs a dungeon slot, a card already owned, at least one clear and a D or Battle card;
  // treasures and atma cards never double.
  if (d < 1 || d >= kDungeonSlots) return false;
  const int32_t clears = g.my.clearCount[size_t(d)];
  if (g.my.owned[size_t(id)] < 1 || clears <= 0) return false;
  if (c.kind != kKindDCard && c.kind != kKindBattle) return false;
  if (c.is_treasure != 0 || c.is_atma != 0) return false;
  // Clears 1–4 give 70, 5–9 give 60, 10–14 give 55, more give 50; with both medals 50 drops to 20,
  // compared against Random(g, 100).
  int32_t chance = clears > 14 ? 50 : clears > 9 ? 55 : clears > 4 ? 60 : 70;
  if (medal_count_of(g, "ビッ９") >= 1) chance -= 10;
  if (medal_count_of(g, "ビッ９Ⅱ") >= 1) chance -= 20;
  return Random(g, 100) < chance;
}

}  // namespace

// Passing -1, -1 means no drop point, so the icon takes the default place.
void gain_card(Game& g, int32_t id, int32_t count) { gain_card_at(g, id, count, -1, -1); }

void gain_card_at(Game& g, int32_t id, int32_t count, int32_t x, int32_t y) {
  if (count <= 0) return;
  // Checked before card() is read, so an unknown id only logs and returns.
  if (id < 1 || id >= kCardCount || card(g, id).name.empty()) {
    diagLog(g, "gain_card: no card with id " + std::to_string(id));
    addLog(g, "存在しないカード(" + std::to_string(id) + ")は入手できません", "gray");
    return;
  }
  const titem& c = card(g, id);
  const bool dungeon = inDungeon(g);
  const int32_t d = g.run.dungeon;
  if (c.is_treasure != 0) {
    playSound(g, "reaitem1.wav");
    addEffect(g, 400, 200, fxBigText, "秘宝" + c.name + "入手!!");
  }
  if (c.is_atma != 0) {
    playSound(g, "reaitem1.wav");
    addEffect(g, 400, 200, fxBigText, "アートマ宝" + c.name + "入手!!");
    if (dungeon && d > 0 && d < kDungeonSlots)
      g.my.atma_found[size_t(d)] = satAdd(g.my.atma_found[size_t(d)], 1);
    addCounter(g, kCounterAtmaFound);
  }
  // The first-card flag is set once, on the first gain inside a dungeon.
  if (dungeon && flag(g, kFlagFirstDungeonCard) == 0) setFlag(g, kFlagFirstDungeonCard, 1);
  if (dungeon && bonusCopy(g, c, id)) {
    addLog(g, "　…入手 +1", "gray");
    count = satAdd(count, 1);
  }
  // Without a point, the icon shows only outside battle and for non-items, at x 500 in a dungeon
  // or 400 elsewhere.
  if (x >= 0 && y >= 0) {
    // From just below the point given (an enemy's feet for a drop).
    addEffect(g, x, y + 40, fxCardIcon, c.pic_file);
  } else if (g.books.play.inBattle == 0 && c.kind != kKindItem) {
    addEffect(g, dungeon ? 500 : 400, 335, fxCardIcon, c.pic_file);
  }
  playSound(g, "item_get.wav");
  // Ownership rises even for a ghost-shop purchase, which then stops before any line.
  int32_t& owned = g.my.owned[size_t(id)];
  owned = satAdd(owned, count);
  // A ghost-shop purchase acts at once: no line for it.
  if (dungeon && c.ghost_price >= 1) return;

  // A first sighting stores 2 when the description carries the marker text, else 1.
  if (g.my.seen[size_t(id)] == 0) {
    addLog(g, "New card", "rainbow");
    playSound(g, "new.wav");
    g.my.seen[size_t(id)] = c.desc.find("ｺﾛｼｱﾑ専用") != std::string::npos ? 2 : 1;
  }
  g.my.gain_mark[size_t(id)] = 2;
  const std::string line = std::string(kindLabel(c)) + "【" + c.name + "】を " +
                           std::to_string(count) + "枚入手した(所持:" + std::to_string(owned) +
                           "枚)";
  addLog(g, line, kindColour(c), framePicture(g, id));
  g.gains.lastLine = line;
  if (c.is_action > 0) {
    playSound(g, "action.wav");
    addLog(g, "→☆【" + c.name + "】を修得した!", "pink3");
  }
  if (dungeon) {
    // Count 2 at rarity 3 gives 2 × 7 × 2 = 28; rarity 9 and above count as 1. Flags then add 10,
    // 20, 30 or 50.
    int32_t points = satMul(satMul(count, std::max(1, 10 - c.rarity)), 2);
    if (c.is_rare != 0) points = satAdd(points, 10);
    if (c.is_super_rare != 0) points = satAdd(points, 20);
    if (c.is_treasure != 0) points = satAdd(points, 30);
    if (c.is_atma != 0) points = satAdd(points, 50);
    // lastScore keeps the card's points before gain_score's bonuses.
    g.gains.lastScore = points;
    gain_score(g, points);
  }
  // Each hint shows once, on the first medal or equipment gained.
  if (c.kind == kKindMedal && flag(g, kFlagMedals) == 0) {
    setFlag(g, kFlagMedals, 1);
    addLog(g, "→新たな力、【神メダル】を入手しました！", "hint", "hint.bmp");
  }
  if (c.kind == kKindEquipment && flag(g, kFlagEquipment) == 0) {
    setFlag(g, kFlagEquipment, 1);
    addLog(g, "→【装備】を入手しました！", "hint", "hint.bmp");
  }
}

void gain_one(Game& g, int32_t id) {
  // Id 0 is no card and is skipped without the error line.
  if (id != 0) gain_card(g, id, 1);
}

void gain_score(Game& g, int32_t n) {
  if (n <= 0 || inColosseum(g) || !inDungeon(g)) return;
  int32_t total = n;
  // Each copy of this card adds one, unlike the names below, which add one for being held.
  total = satAdd(total, book_count_of(g, "マグダの剣"));
  total = satAdd(total, heldEach(g, {"ヨルムの眼鏡", "魔ヶ玉", "LUKAのゴーグル", "さよならの靴",
                                     "ヨルムの万年筆", "ダークマター", "じすたま", "怒りの毒紅玉",
                                     "ヨルムの創造"}));
  total = satAdd(total, medalSeries(g, {"シックの希望", "シックの希望Ⅱ", "シックの希望Ⅲ"}));
  total = satAdd(total, medalSeries(g, {"ヘルメティカ", "ビヴァルディ竹原", "オクタビアン"}));
  // Owning any copy of each of these ids adds 1 or 2.
  for (const int32_t id : {6520, 6521, 6522, 6523}) total += g.my.owned[size_t(id)] >= 1 ? 1 : 0;
  for (const int32_t id : {6524, 6525}) total += g.my.owned[size_t(id)] >= 1 ? 2 : 0;
  g.run.runScore = satAdd(g.run.runScore, total);
  GainState& gs = g.gains;
  addEffect(g, 30 * gs.scoreTextStep + 10, 2, fxBigText, "+" + std::to_string(total));
  gs.scoreTextStep = (gs.scoreTextStep + 1) % kScoreTextSteps;
}

void gain_money(Game& g, int32_t n) {
  if (n <= 0 || inColosseum(g)) return;
  int32_t amount = n;
  // Copies are counted, so three of one card add three.
  for (std::string_view name : {"ヴォマクトソード", "ヴォマクト鉄", "マグダの剣"})
    amount = satAdd(amount, book_count_of(g, name));
  amount = satAdd(amount, heldEach(g, {"魔ヶ玉", "ロビンのゴーグル", "LUKAのゴーグル", "さよならの靴",
                                       "お稲荷さん", "ヨルムの眼鏡", "ヨルムの万年筆", "じすたま",
                                       "ヒルトンの靴", "風の矢", "ウォーターベール", "ヨルムの創造"}));
  amount = satAdd(amount, medalSeries(g, {"熊手", "恵比寿", "白鳥伝説", "宇迦之御魂神"}));
  if (inDungeon(g)) {
    g.my.gold_g = satAdd(g.my.gold_g, amount);
    playSound(g, "kinkai.wav");
    addLog(g, "　金塊 " + std::to_string(amount) + "gを入手", "yellow3");
    // The hint shows once, after gold first passes 4.
    if (flag(g, kFlagBullionHint) == 0 && g.my.gold_g > kBullionHintAbove) {
      setFlag(g, kFlagBullionHint, 1);
      addLog(g, "→金塊は、無事に持ち帰れば、お金に換金できます。", "hint", "hint.bmp");
    }
    return;
  }
  g.my.yen = satAdd(g.my.yen, amount);
  playSound(g, "coin.wav");
  addLog(g, "　お金 " + std::to_string(amount) + "円を入手", "yellow2");
}

void gain_shells(Game& g, int32_t n) {
  if (n <= 0 || !inColosseum(g)) return;
  g.my.shells = satAdd(g.my.shells, n);
  playSound(g, "coin.wav");
  addLog(g, "　次元貝 " + std::to_string(n) + "を入手", "yellow2");
}

namespace {

// Experience and its level, or dimension experience and the dimension level.
struct Ladder {
  // Member pointers let one climb serve both the level and the dimension level.
  int32_t tmy::*exp;
  int32_t tmy::*level;
  const char* gained;  // " ⟨gained⟩ ⟨n⟩ を入手"
  const char* banner;  // "⟨banner⟩→⟨level⟩"
  const char* reached;  // "　⟨reached⟩ ⟨level⟩ になった!!"
  const char* fanfare;
};
constexpr Ladder kExperience{&tmy::exp, &tmy::level, "経験値", "LEVEL UP", "Lvが",
                             "gousei_lvup.wav"};
constexpr Ladder kDimensionExperience{&tmy::dim_exp, &tmy::dim_level, "次元経験値",
                                      "次元LEVEL UP", "次元Lvが", "battle_lvup.wav"};

// True when the gain raised the level.
bool climb(Game& g, const Ladder& l, int32_t n) {
  tmy& my = g.my;
  playSound(g, "exp.wav");
  my.*l.exp = satAdd(my.*l.exp, n);
  addLog(g, std::string(" ") + l.gained + " " + std::to_string(n) + " を入手", "aqua3",
         "icon_ken.bmp");
  // Only a level-up goes on to the fanfare, banner and slot right; a plain gain stops after the
  // log line.
  if (!levelUp(g, my.*l.exp, my.*l.level)) return false;
  const std::string level = std::to_string(my.*l.level);
  playSound(g, "quest_item.wav");
  playSound(g, l.fanfare);
  addEffect(g, kLevelBannerX, 200, fxBigText, std::string(l.banner) + "→" + level);
  addLog(g, std::string("　") + l.reached + " " + level + " になった!!", "yellow");
  slotRightLines(g);
  return true;
}

// Every tenth level also gives a right to an SP slot: to the 星屑 slot below level 40, to the
// スターダスト slot below 80 and to the ☆スターダンス slot from there on.
void spSlotRight(Game& g) {
  const int32_t level = g.my.level;
  // Runs only after a level-up, so each tenth level grants once: level 30 the first kind, 40 the
  // second, 80 the third.
  if (level <= 0 || level % 10 != 0) return;
  if (level < 40) {
    g.my.sp_rights_1 = satAdd(g.my.sp_rights_1, 1);
    addLog(g, "　SP星屑スロット権 +1", "pink");
  } else if (level < 80) {
    g.my.sp_rights_2 = satAdd(g.my.sp_rights_2, 1);
    addLog(g, "　SPスターダストスロット権 +1", "pink");
  } else {
    g.my.sp_rights_3 = satAdd(g.my.sp_rights_3, 1);
    addLog(g, "　SPスターダンススロット権 +1", "pink");
  }
}

}  // namespace

void gain_exp(Game& g, int32_t n) {
  if (n <= 0 || inColosseum(g) || !inDungeon(g)) return;
  if (!climb(g, kExperience, n)) return;
  spSlotRight(g);
  // Reaching 12 logs 70 plus any bonus ids, as book_capacity counts it.
  if (std::find(std::begin(kCapacityLevels), std::end(kCapacityLevels), g.my.level) !=
      std::end(kCapacityLevels)) {
    playSound(g, "bp.wav");
    addLog(g, "　ブックの収納数が" + std::to_string(book_capacity(g)) + "枚になった。", "pink");
  }
}

void gain_dim_exp(Game& g, int32_t n) {
  if (n <= 0 || !inColosseum(g)) return;
  // A failed climb or a level-up short of a tenth level posts nothing.
  if (!climb(g, kDimensionExperience, n) || g.my.dim_level % 10 != 0) return;
  // Every tenth dimension level is told on the chat board.
  post_notice(g, g.my.name + "が、次元Lv " + std::to_string(g.my.dim_level) + " になった!",
              kChatDimLevelNotice);
}

void eat(Game& g, int32_t n) {
  // Only positive amounts are announced; zero or negative changes hunger silently, and
  // clamp_vitals runs either way.
  if (n > 0) {
    playSound(g, "taberu.wav");
    g.my.hunger = satAdd(g.my.hunger, n);
    addLog(g, "　お腹が " + std::to_string(n) + "回復", "pink5");
  } else {
    g.my.hunger = satAdd(g.my.hunger, n);
  }
  clamp_vitals(g);
}

}  // namespace vq
