// The events met at random: one roll of twenty, half of which find nothing; the chests with
// their rarer kinds; and the finds of the ninth roll, each answered by its action card.
#include <algorithm>
#include <string>

#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/progress.h"
#include "character/stats.h"
#include "dungeon/dungeon_cards.h"
#include "dungeon/events.h"
#include "dungeon/track.h"
#include "dungeon/track_steps.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

namespace {

using track::inBook;
using track::meet;
using track::offerTool;
using track::owns;

// Card ids of the action cards that answer the finds below; each is offered only when the player
// owns it.
constexpr int32_t kAxe = 510;
constexpr int32_t kKeyGetter = 279;
constexpr int32_t kMedalGetter = 280;
constexpr int32_t kCrystalTouch = 281;
constexpr int32_t kFlowerPicker = 282;
constexpr int32_t kGoldPicker = 285;
constexpr int32_t kWaterDipper = 286;
constexpr int32_t kDoorOpener = 287;
constexpr int32_t kMeatEater = 288;
constexpr int32_t kGreatGoldPicker = 289;
// How many random ids pick draws before it gives up and returns 0.
constexpr int32_t kPickTries = 10000;
// A pick that only succeeds this late counts as no find.
constexpr int32_t kLastLuckyTry = 9990;
constexpr int32_t kMeatDungeon = 2;  // meat lies about once its hill has been cleared
constexpr int32_t kGhostShopLevel = 20;
constexpr int32_t kMaxGoldFound = 30;

// Returns 0 when card_id_of gives no positive id, so owned is never indexed with it.
int32_t ownedCopies(const Game& g, std::string_view name) {
  const int32_t id = card_id_of(g, name);
  return id > 0 ? g.my.owned[size_t(id)] : 0;
}

void nothing(Game& g, const char* line = "....何もなかった") {
  addLog(g, line, "gray");
}

void plainChest(Game& g) {
  addLog(g, "....宝箱だ！");
  meet(g, kEventChest, "trager1.bmp");
}

// A card that can still be found: fewer copies than its rarity are owned.
bool stillRare(const Game& g, int32_t id) {
  // The id is range-checked before it indexes owned, so an id of 0 is never counted as rare.
  return id > 0 && validCardId(id) && g.my.owned[size_t(id)] < card(g, id).rarity;
}

void chest(Game& g) {
  TDungeonRun& r = g.run;
  const tdanjon& def = r.def;
  // w is the one-in-w chance of each rare chest below: 80, plus 10 for each missing phantom item,
  // less 5 or 10 for each goggle, radar and hope medal; with every lowering item and no phantom
  // missing it is 80 − 50 = 30, with none of them 100.
  int32_t w = 80;
  if (!inBook(g, "ファントムレーダー")) w += 10;
  if (!inBook(g, "ファントムマテリア")) w += 10;
  if (inBook(g, "加奈のゴーグル")) w -= 5;
  if (inBook(g, "LUKAのゴーグル")) w -= 10;
  if (inBook(g, "ヨルムの耳飾り")) w -= 10;
  if (inBook(g, "ロビンのゴーグル")) w -= 5;
  if (inBook(g, "トレジャーレーダー")) w -= 5;
  if (track::medalSet(g, kMedalHope)) w -= 5;
  if (track::medalSet(g, kMedalHope2)) w -= 10;

  // Needs its roll and a treasure card still below its rarity; atmaChest 0 here and 1 below tell
  // apart two chests that meet the same event.
  if (Random(g, w) == 0 && stillRare(g, def.treasure)) {
    addLog(g, "....こ、これは....秘宝の宝箱だ!!!!", "yellow");
    r.atmaChest = 0;
    meet(g, kEventTreasureChest, "trager3.bmp");
    if (owns(g, def.key)) showToolPrompt(g, def.key);
    return;
  }
  const int32_t d = r.dungeon;
  // The bounds check keeps treasure_count from being read outside 1 … kDungeonSlots−1; such a
  // dungeon counts as never having given its treasure.
  const bool treasureFound = d > 0 && d < kDungeonSlots && g.my.treasure_count[size_t(d)] >= 1;
  // A second, independent one-in-w roll, which also needs the treasure found at least once, level
  // 150 or more and no sealed return.
  if (Random(g, w) == 0 && stillRare(g, def.atma) && treasureFound && g.my.level >= 150 &&
      !r.sealedReturn) {
    addLog(g, "....こ、これは....アートマ宝の宝箱だ!!!!", "yellow");
    r.atmaChest = 1;
    meet(g, kEventTreasureChest, "trager9.bmp");
    if (owns(g, def.key)) showToolPrompt(g, def.key);
    return;
  }
  if (def.iron_chest > 0 && Random(g, 5) == 0) {
    addLog(g, "....鉄の宝箱だ！");
    meet(g, kEventIronChest, "trager7.bmp");
    return;
  }
  // Eight of nine remaining chests are plain, and every one is when the dungeon lists no equipment
  // card.
  if (Random(g, 9) < 8 || def.equipment <= 0) {
    plainChest(g);
    return;
  }
  // The dungeon's equipment card, not yet owned, shows as a key item answered by the key getter.
  if (!owns(g, def.equipment)) {
    addLog(g, "...." + card(g, def.equipment).name + "だ！");
    meet(g, kEventKeyItem, "key.bmp");
    if (owns(g, kKeyGetter))
      showToolPrompt(g, kKeyGetter);
    else
      addLog(g, "....「キーゲッター」があれば....", "gray");
    return;
  }
  // Once it is owned, a box appears only when pick finds another unowned equipment piece here; its
  // prompt is the owned equipment card itself.
  if (pickDungeonEquipment(g) != 0) {
    addLog(g, "....おや、" + def.name + "の装備箱だ！");
    meet(g, kEventEquipmentBox, "trager5.bmp");
    showToolPrompt(g, def.equipment);
    return;
  }
  plainChest(g);
}

void springOrCamp(Game& g) {
  const bool young = g.my.level <= 9;
  // Four in five rolls are springs; the rest are camps, except in dungeon 1, which logs that
  // nothing was found.
  if (Random(g, 5) < 4) {
    addLog(g, "....回復の泉だ！", "aqua2");
    if (young) addLog(g, "　柄杓か桶があれば..", "gray");
    meet(g, kEventSpring, "mizu.bmp");
    return;
  }
  if (g.run.dungeon == 1) return nothing(g);
  addLog(g, "....キャンプだ！", "aqua2");
  if (young) addLog(g, "　寝袋やテントがあれば..", "gray");
  meet(g, kEventCamp, "camp.bmp");
}

void spikesOrCrack(Game& g) {
  if (runDifficulty(g) > 3 && Random(g, 4) == 0) {
    addLog(g, "....亀裂だ！", "orange");
    meet(g, kEventCrack, "kiretu.bmp");
    return;
  }
  addLog(g, "....トゲトゲ床だ！", "orange");
  meet(g, kEventSpikes, "toge.bmp");
}

void cipher(Game& g) {
  // The first cipher roll of a game is a traveller who tells of the shop at the entrance.
  if (flag(g, kFlagShop) == 0) {
    setFlag(g, kFlagShop, 1);
    addLog(g, "....旅人がいる....!!", "purple");
    addLog(g, "　あなたは、ダンジョンの入り口にある＜ＳＨＯＰ＞の情報を得た！！", "pink");
    playSound(g, "learn.wav");
    return;
  }
  // After the traveller, four in five rolls are ciphers set to the run's difficulty; the rest are
  // exchange posts, but only from dungeon 3 on.
  if (Random(g, 5) < 4) {
    addLog(g, "....何かの暗号だ!!", "purple");
    if (g.my.level <= 5) addLog(g, "　解読のカードがあれば..", "gray");
    g.run.eventLevel = runDifficulty(g);
    meet(g, kEventCipher, "angou.bmp");
    return;
  }
  if (g.run.dungeon <= 2) return nothing(g);
  addLog(g, "....換金場！", "purple");
  meet(g, kEventExchangePost, "kankin.bmp");
}

// A gust takes the first card of a hand away.
void gust(Game& g, int32_t book, const char* which) {
  // A hand of fewer than two cards is left alone; otherwise slot 0's id is read before discard so
  // the log can still name it.
  if (hand_count(g, book) < 2) {
    addLog(g, "　何もおきなかった");
    return;
  }
  const int32_t id = handOf(g, book).slots[0].card;
  discard(g, book, 0);
  addLog(g, std::string("　→") + which + "1枚目のカード【" + card(g, id).name +
                "】が捨札へ移動してしまった");
}

void smallThing(Game& g) {
  const int32_t diff = runDifficulty(g);
  switch (Random(g, 6)) {
    case 0:
      addLog(g, "....少しだけ休憩した");
      // Heals 1 … diff+1 HP: at difficulty 3, Random(4)+1 gives 1 to 4.
      ChangeHp(g, kPlayerRow, Random(g, diff + 1) + 1);
      break;
    case 1:
      addLog(g, "....深呼吸をし、霞を食べた");
      eat(g, Random(g, 4) + 1);
      break;
    case 2:
      addLog(g, "....落とし穴だ!!");
      meet(g, kEventPit, "ana.bmp");
      break;
    case 3:
      playSound(g, "bress.wav");
      if (diff > 3 && Random(g, 3) == 0) {
        addLog(g, "....旋毛風だ!!");
        gust(g, kBookBattle, "バトル手札の");
      } else {
        addLog(g, "....突風だ!!");
        gust(g, kBookD, "手札の");
      }
      break;
    case 4: {
      addLog(g, "....寒気がした");
      const int32_t n = Random(g, 10) + 5;
      g.my.tp = std::max(0, g.my.tp - n);
      addLog(g, "　TPが " + std::to_string(n) + "減少した");
      clamp_vitals(g);
      break;
    }
    default:
      addLog(g, "金塊が落ちていた!!");
      // 1 … 2·diff+1 gold, capped: at difficulty 20 the roll can reach 41 and is cut to 30.
      gain_money(g, std::min(Random(g, 2 * diff + 1) + 1, kMaxGoldFound));
      break;
  }
}

void trap(Game& g) {
  const int32_t diff = runDifficulty(g);
  if (diff < 2) return;
  // Random(diff−1) gives 0 … diff−2, clamped to 1 … 6: difficulty 2 always gives Lv1, and
  // difficulty 10 gives Lv1 on a roll of 0 or 1 and Lv6 on 6, 7 or 8.
  const int32_t level = std::clamp(Random(g, diff - 1), 1, 6);
  addLog(g, "....トラップLv" + std::to_string(level) + "だ！", "red2");
  g.run.eventLevel = level;
  meet(g, kEventTrap, "trap.bmp");
}

void tree(Game& g) {
  if (g.run.def.tree <= 0) return;
  addLog(g, "....木が立ちふさがっている!");
  meet(g, kEventTree, "tree1.bmp");
  offerTool(g, kAxe);
}

void strata(Game& g) {
  if (g.run.def.strata <= 0) return;
  addLog(g, "....地層が剥き出しになっている....");
  meet(g, kEventStrata, "tisou.bmp");
  // The pick's cost for this run, read back by runMpCost: 120 max MP gives 120/10 + 5 = 17.
  track::setMpCost(g, track::kPick, max_mp(g) / 10 + 5);
  offerTool(g, track::kPick);
}

void oddSight(Game& g) {
  const int32_t t = Random(g, 10);
  // One in ten is a hallucination; rolls 1–3 give a chest with the phantom shoes, 4 with the
  // treasure radar, and the rest nothing, not even a log line.
  if (t == 0) {
    addLog(g, "....!?....ここは女の子のいやらしいお店じゃないか!!");
    addLog(g, "........と思ったが、幻覚だったようだ....この迷宮がそうさせるのか、それとも....");
  } else if ((t <= 3 && inBook(g, "ファントムシューズ")) ||
             (t == 4 && inBook(g, "トレジャーレーダー"))) {
    plainChest(g);
  }
}

void found(Game& g, const char* line, int32_t event, std::string_view picture, int32_t tool) {
  addLog(g, line, "purple");
  meet(g, event, picture);
  offerTool(g, tool);
}

void find(Game& g) {
  const int32_t diff = runDifficulty(g);
  const TDungeonRun& r = g.run;
  // Nine equal faces; some give a find only past a difficulty or with the answering card owned,
  // and several give nothing without a log line otherwise.
  switch (Random(g, 9)) {
    case 0:
      if (pickDungeonMedal(g) != 0)
        found(g, "....神メダルが落ちている!!....", kEventMedal, "medal.bmp", kMedalGetter);
      else
        nothing(g);
      break;
    case 1:
      if (diff > 1 || owns(g, kCrystalTouch))
        found(g, "....クリスタルだ!!....", kEventCrystal, "cry.bmp", kCrystalTouch);
      else
        nothing(g, "....何もない");
      break;
    case 2:
      // The flower grows only for a player who has been shown the altar.
      if ((diff > 3 || owns(g, kFlowerPicker)) && flag(g, kFlagAltar) >= 1)
        found(g, "....アークフラワーだ!!....", kEventArkFlower, "flower.bmp", kFlowerPicker);
      else
        nothing(g);
      break;
    case 3:
      if (diff > 7 || owns(g, track::kSpellCard)) {
        // Cost is max_mp/25 + diff, so 250 MP at difficulty 8 costs 18.
        track::setMpCost(g, track::kSpellCard, max_mp(g) / 25 + diff);
        found(g, "....魔方陣だ!!....", kEventMagicCircle, "mahoujin.bmp", track::kSpellCard);
      }
      break;
    case 4:
      // The teleporter needs difficulty 6 or the card owned, and never shows on a sealed-return
      // run.
      if (!((diff < 6 && !owns(g, track::kTeleportCard)) || r.sealedReturn)) {
        track::setMpCost(g, track::kTeleportCard, max_mp(g) / 10 + diff);
        found(g, "....脱出テレポーターだ!!....", kEventTeleporter, "mahoujin2.bmp",
              track::kTeleportCard);
      }
      break;
    case 5:
      if (owns(g, kGreatGoldPicker) && Random(g, 8) == 0)
        found(g, "....超金塊の山だ!!....", kEventGreatGoldPile, "kinkai2.bmp", kGreatGoldPicker);
      else
        found(g, "....金塊の山だ!!....", kEventGoldPile, "kinkai.bmp", kGoldPicker);
      break;
    case 6:
      // Shown only while at most three copies of the water are owned.
      if (ownedCopies(g, "不死の水") <= 3)
        found(g, "....こ、これは不死の水だ!!....", kEventImmortalWater, "water.bmp", kWaterDipper);
      break;
    case 7:
      if (g.my.level >= kGhostShopLevel)
        found(g, "....幽霊ショップだ!!....", kEventGhostShop, "door2.bmp", kDoorOpener);
      break;
    default:
      if (clears(g, kMeatDungeon) > 0) {
        if (Random(g, 2) == 0)
          found(g, "....色のおかしな肉だ....", kEventOddMeat, "niku2.bmp", kMeatEater);
        else
          found(g, "....新鮮な肉だ！！", kEventFreshMeat, "niku.bmp", kMeatEater);
      }
      break;
  }
}

// Up to ten thousand random ids for a card the dungeon can give; a find on one of the last
// tries is no find.
template <typename Wanted>
int32_t pick(Game& g, Wanted wanted) {
  const int32_t d = g.run.dungeon;
  const int32_t grade = g.run.def.difficulty;
  // The first matching id wins: found in this dungeon or 0, within the dungeon's grade, and wanted
  // by the caller; a match after try 9990 still gives 0.
  for (int32_t t = 1; t <= kPickTries; ++t) {
    const int32_t id = Random(g, kCardCount);
    const titem& c = g.catalog.cards[size_t(id)];
    if ((c.found_in == d || c.found_in == 0) && c.grade <= grade &&
        wanted(c, g.my.owned[size_t(id)]))
      return t > kLastLuckyTry ? 0 : id;
  }
  return 0;
}

}  // namespace

int32_t pickDungeonMedal(Game& g) {
  return pick(
      g, [](const titem& c, int32_t owned) { return c.kind == kKindMedal && owned < c.rarity; });
}

int32_t pickDungeonEquipment(Game& g) {
  return pick(g,
              [](const titem& c, int32_t owned) { return c.kind == kKindEquipment && owned == 0; });
}

namespace track {

void randomEvent(Game& g) {
  // Rolls 10–19 meet nothing, and trap, tree, strata and some finds may also meet nothing.
  switch (Random(g, 20)) {
    case 0: springOrCamp(g); break;
    case 1: spikesOrCrack(g); break;
    case 2: chest(g); break;
    case 3: cipher(g); break;
    case 4: smallThing(g); break;
    case 5: trap(g); break;
    case 6: tree(g); break;
    case 7: strata(g); break;
    case 8: oddSight(g); break;
    case 9: find(g); break;
    default: break;  // the other half of the track is empty
  }
}

}  // namespace track
}  // namespace vq
