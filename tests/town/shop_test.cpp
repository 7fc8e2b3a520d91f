// The shops: who lists what (the purse, ownership, progress and required cards), and what a
// click buys, makes or upgrades, with every refusal leaving the player as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arith.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/holdings.h"
#include "character/stats.h"
#include "character/wallet.h"
#include "dungeon/run.h"
#include "dungeon/track.h"
#include "game.h"
#include "shell/colour.h"
#include "support/support.h"
#include "town/card_list.h"
#include "town/shop.h"

namespace vq {
namespace {

// This card is sold whatever number is owned, and the list rules below use it as a required card.
constexpr int32_t kShoes = 2;
constexpr int32_t kTackle = 1026;        // a battle card the shop sells (reshaped per case)
constexpr int32_t kFrameItem = 6000;     // "神メダルセット枠+1", 300 円, rarity 1
constexpr int32_t kApItem = 6050;        // "再構成": maximum AP + 2
constexpr int32_t kLoreBook = 6010;      // "書『成長学』"
constexpr int32_t kMosquito = 6200;      // growth item: maximum AP + 4 from 10 × 6900
constexpr int32_t kMosquitoBody = 6900;  // its material
constexpr int32_t kCrystal1 = 6400, kCrystal2 = 6401;  // II needs I owned
constexpr int32_t kPortrait = 6099;       // dimension shop: a portrait for a registered warrior
constexpr int32_t kMyrtleDrop = 6150;     // ghost shop: heals 30 % of the maximum HP
constexpr int32_t kTrosAid = 6155;        // ghost shop: <MHP+> by 30 %
constexpr int32_t kCarloBlessing = 6156;  // ghost shop: <攻↑> and <知↑>

// Each case builds a fresh ShopGame, so cards reshaped by one case never leak into another. The
// screen mode decides which shop shopClick serves, e.g. the dimension shop charges shells rather
// than yen.
struct ShopGame {
  test::TestGame t;
  Game& g() { return t.g(); }
  explicit ShopGame(TScreenMode screen = smShop) {
    build_catalog(g());
    g().my.level = 30;
    g().my.dim_level = 30;
    g().my.base_maxhp = 200;
    g().my.base_maxmp = 50;
    g().shell.screenMode = screen;
    // lines() drains log.added by swapping it with an empty vector, so each call returns only the
    // lines added since the previous call.
    g().log.keepAdded = true;
  }
  titem& c(int32_t id) { return g().catalog.cards[size_t(id)]; }
  int32_t& owned(int32_t id) { return g().my.owned[size_t(id)]; }
  bool listed(int32_t kind, int32_t id) {
    // A card counts as listed if any of the kind's passes lists it; shopListPasses gives how many
    // passes there are.
    for (int32_t p = 0; p < shopListPasses(g(), kind); ++p)
      if (shopListed(g(), kind, p, id)) return true;
    return false;
  }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    out.swap(g().log.added);
    return out;
  }
  // The colour code of the newest log line holding the text; -1 when there is none.
  int32_t colourOf(const std::string& text) {
    // The search starts at the front of log.lines and returns the first match.
    for (const tmoji_efe& l : g().log.lines)
      if (l.text.find(text) != std::string::npos) return l.colour;
    return -1;
  }
  bool played(const std::string& sound) const { return t.played(sound); }
};

::testing::AssertionResult saysExactly(const std::vector<std::string>& lines,
                                       const std::vector<std::string>& want) {
  // Each wanted line must appear after the previous match, and other lines in between are skipped.
  // This checks presence and order, not that nothing else was said.
  size_t at = 0;
  for (const std::string& w : want) {
    while (at < lines.size() && lines[at] != w) ++at;
    if (at == lines.size()) {
      std::string all;
      for (const std::string& l : lines) all += "\n  " + l;
      // On failure every line is listed, to show what was said instead.
      return ::testing::AssertionFailure() << "missing (in order) \"" << w << "\" in:" << all;
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

TEST(ShopList, TheShopRule) {
  struct Case {
    const char* what;
    int32_t id;
    int32_t money;
    std::function<void(ShopGame&)> setUp;
    bool listed;
  };
  auto priced110 = [](ShopGame& s) { s.c(kTackle).price = 110; };
  // Each case is checked twice: through the list with the case's purse, and through shopSells with
  // the case's money while the purse is 0.
  const Case cases[] = {
      {"110 with 92 円: trunc(92 × 1.1) + 9 = 110", kTackle, 92, priced110, true},
      {"110 with 91 円: 109", kTackle, 91, priced110, false},
      {"the top price with the top purse does not overflow", kTackle, kInt32Max,
       [](ShopGame& s) { s.c(kTackle).price = kInt32Max; }, true},
      {"a purse near the top still hides nothing cheap", kTackle, kInt32Max - 5, priced110, true},
      {"as many owned as its rarity", kTackle, 1000,
       [](ShopGame& s) { s.owned(kTackle) = s.c(kTackle).rarity; }, false},
      {"シューズ whatever is owned", kShoes, 1000, [](ShopGame& s) { s.owned(kShoes) = 500; },
       true},
      {"below its grade", kTackle, 1000,
       [](ShopGame& s) { s.g().my.level = s.c(kTackle).grade - 1; }, false},
      {"made by synthesis: never sold", kTackle, 1000,
       [](ShopGame& s) { s.c(kTackle).synth_source = kMosquitoBody; }, false},
      {"prerequisite dungeon not cleared", kTackle, 1000,
       [](ShopGame& s) { s.c(kTackle).prereq_dungeon = 3; }, false},
      {"prerequisite dungeon cleared", kTackle, 1000,
       [](ShopGame& s) {
         s.c(kTackle).prereq_dungeon = 3;
         // A clear count of 1 for dungeon 3 counts as cleared.
         s.g().my.clearCount[3] = 1;
       },
       true},
      {"required card not owned", kTackle, 1000,
       [](ShopGame& s) { s.c(kTackle).required_card = kShoes; }, false},
      {"required card owned", kTackle, 1000,
       [](ShopGame& s) {
         s.c(kTackle).required_card = kShoes;
         s.owned(kShoes) = 1;
       },
       true},
      {"a god medal is not sold", kTackle, 1000,
       [](ShopGame& s) { s.c(kTackle).kind = kKindMedal; }, false},
      {"an item is", kFrameItem, 1000, nullptr, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ShopGame s;
    s.g().my.yen = k.money;
    // A case with no setUp tests the catalog's card as built.
    if (k.setUp) k.setUp(s);
    EXPECT_EQ(s.listed(kListShop, k.id), k.listed);
    // The same rule asked for a purse of one's choosing: the money held plays no part.
    s.g().my.yen = 0;
    EXPECT_EQ(shopSells(s.g(), k.id, k.money), k.listed);
  }
  // Learned actions come in the second pass only.
  ShopGame s;
  s.g().my.yen = 1000;
  // is_action marks a learned action: pass 0 skips it and pass 1 lists it.
  s.c(kTackle).is_action = 1;
  EXPECT_FALSE(shopListed(s.g(), kListShop, 0, kTackle));
  EXPECT_TRUE(shopListed(s.g(), kListShop, 1, kTackle));
}

TEST(ShopBuy, PaysGainsAndRefusesShortMoney) {
  ShopGame s;
  s.c(kTackle).price = 110;
  // 92 yen lists a card priced 110 (trunc(92 × 1.1) + 9 = 110) yet cannot pay for it, so the click
  // refuses and nothing moves.
  s.g().my.yen = 92;
  ASSERT_TRUE(s.listed(kListShop, kTackle));
  shopClick(s.g(), kTackle);
  EXPECT_TRUE(saysExactly(s.lines(), {"....お金が足りません"}));
  EXPECT_EQ(s.g().my.yen, 92);
  EXPECT_EQ(s.owned(kTackle), 0);

  s.g().my.yen = 500;
  shopClick(s.g(), kTackle);
  EXPECT_TRUE(saysExactly(s.lines(), {"110円を支払った"}));
  // 500 − 110 = 390 is left, and one copy is owned.
  EXPECT_EQ(s.g().my.yen, 390);
  EXPECT_EQ(s.owned(kTackle), 1);
  EXPECT_TRUE(s.played("katan.wav"));

  // A list left standing cannot sell beyond the rarity.
  s.owned(kTackle) = s.c(kTackle).rarity;
  // At rarity copies, the click neither charges nor adds a copy.
  shopClick(s.g(), kTackle);
  EXPECT_EQ(s.g().my.yen, 390);
  EXPECT_EQ(s.owned(kTackle), s.c(kTackle).rarity);
}

TEST(ShopBuy, ItemsActAtOnce) {
  struct Case {
    const char* what;
    TScreenMode screen;
    int32_t id;
    std::string line;
    const char* tag;
    bool abi;
  };
  // Each item acts on purchase. The line's colour tag and whether abi.wav plays differ between the
  // shop and the dimension shop.
  const Case cases[] = {
      {"a medal frame", smShop, kFrameItem, "神メダルセット枠が+1された! → セット枠 5", "pink",
       true},
      {"maximum AP", smShop, kApItem, "使用可能な最大APが+2された! → 最大AP 12", "pink", true},
      {"a book of lore", smShop, kLoreBook, "『{desc}』の効果", "pink", true},
      {"a portrait in the dimension shop", smDimensionShop, kPortrait,
       "キャラ絵・男が登録時に使用可能になった!", "yellow", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ShopGame s(k.screen);
    // Both purses are filled, so only the item's own currency could refuse.
    s.g().my.yen = 100000;
    s.g().my.shells = 1000;
    ASSERT_TRUE(s.listed(k.screen == smShop ? kListShop : kListDimensionShop, k.id));
    std::string line = k.line;
    // {desc} stands for the card's desc text, which is put in before comparing.
    if (const size_t at = line.find("{desc}"); at != std::string::npos)
      line.replace(at, 6, s.c(k.id).desc);
    shopClick(s.g(), k.id);
    EXPECT_TRUE(saysExactly(s.lines(), {line}));
    EXPECT_EQ(s.colourOf(line), colourCodeOfTag(k.tag));
    EXPECT_EQ(s.played("abi.wav"), k.abi);
    EXPECT_EQ(s.owned(k.id), 1);
  }
  ShopGame dim(smDimensionShop);
  // 299 shells are too few for the portrait. The purse of yen stays whole, so this shop charges
  // shells only.
  dim.g().my.shells = 299;
  dim.g().my.yen = 100000;
  shopClick(dim.g(), kPortrait);
  EXPECT_TRUE(saysExactly(dim.lines(), {"....次元貝が足りません"}));
  EXPECT_EQ(dim.owned(kPortrait), 0);
  EXPECT_EQ(dim.g().my.yen, 100000);
}

TEST(ShopBuy, ASecondFrameItemCountsTheFrameOnce) {
  ShopGame s;
  s.g().my.yen = 100000;
  s.c(kFrameItem).rarity = 2;  // as a rarity shift would leave it
  // The first copy raises the frame to 5. The second copy is owned, yet the frame stays at 5 with
  // a different line.
  shopClick(s.g(), kFrameItem);
  shopClick(s.g(), kFrameItem);
  EXPECT_EQ(s.owned(kFrameItem), 2);
  const std::vector<std::string> l = s.lines();
  EXPECT_TRUE(saysExactly(l, {"神メダルセット枠が+1された! → セット枠 5",
                              "神メダルセット枠は、このカードではもう増えない → セット枠 5"}));
}

TEST(GhostShop, ConsumablesArePaidInBullionAndActAtOnce) {
  struct Case {
    const char* what;
    int32_t id;
    std::function<void(ShopGame&, int32_t maxHp)> check;
  };
  // hp starts at 1, so the heal shows as 1 + 30 % of maxHp, e.g. 1 + 60 = 61 for a maximum of 200.
  const Case cases[] = {
      {"heals 30 % of the maximum HP", kMyrtleDrop,
       [](ShopGame& s, int32_t maxHp) { EXPECT_EQ(s.g().my.hp, 1 + mulDiv(maxHp, 30, 100)); }},
      {"<MHP+> for 30 turns by 30 %", kTrosAid,
       [](ShopGame& s, int32_t maxHp) {
         const StatusPair& up = statusesOf(s.g(), kPlayerRow).maxhp_up;
         EXPECT_EQ(up.count, 30);
         EXPECT_EQ(up.strength, mulDiv(maxHp, 30, 100));
         EXPECT_EQ(s.colourOf("一時的に、最大HPが "), colourCodeOfTag("aqua3"));
       }},
      {"<攻↑> and <知↑> as strong as the run is difficult, + 1", kCarloBlessing,
       [](ShopGame& s, int32_t) {
         const TStatusSet& st = statusesOf(s.g(), kPlayerRow);
         // The strength is runDifficulty + 1, e.g. 3 for a difficulty of 2, and lasts 30 turns.
         const int32_t n = runDifficulty(s.g()) + 1;
         EXPECT_EQ(st.str_up.count, 30);
         EXPECT_EQ(st.int_up.count, 30);
         EXPECT_EQ(st.str_up.strength, n);
         EXPECT_EQ(st.int_up.strength, n);
         EXPECT_TRUE(
             logContains(s.g(), "一時的に、攻撃力・知力が " + std::to_string(n) + "ずつ上昇！"));
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ShopGame s(smGhostShop);
    // The ghost shop lists by the run's difficulty, so a dungeon is entered first. Afterwards the
    // catalog is rebuilt and the screen set back to the ghost shop.
    enterDungeon(s.g(), 1);
    build_catalog(s.g());
    s.g().shell.screenMode = smGhostShop;
    s.g().my.yen = 5000;
    s.g().my.gold_g = 1000;
    s.g().my.hp = 1;
    // This call drains the lines the setup logged, so later checks see only the purchase.
    s.lines();
    ASSERT_TRUE(s.listed(kListGhostShop, k.id));
    const int32_t price = s.c(k.id).ghost_price;
    // maxHp is read before the purchase, since <MHP+> may raise it afterwards.
    const int32_t maxHp = max_hp(s.g());
    shopClick(s.g(), k.id);
    // The price is paid in gold_g at ghost_price, and yen must stay at 5000.
    EXPECT_EQ(s.g().my.gold_g, 1000 - price);
    EXPECT_EQ(s.g().my.yen, 5000);
    EXPECT_TRUE(logContains(s.g(), "金塊 " + std::to_string(price) + "gを支払った"));
    k.check(s, maxHp);
  }
}

TEST(GhostShop, ListsByTheRunsDifficultyKindsInTwoPasses) {
  ShopGame s(smGhostShop);
  enterDungeon(s.g(), 1);
  build_catalog(s.g());
  // Pass 1 lists the drop and pass 0 does not.
  EXPECT_TRUE(shopListed(s.g(), kListGhostShop, 1, kMyrtleDrop));
  EXPECT_FALSE(shopListed(s.g(), kListGhostShop, 0, kMyrtleDrop));
  // A grade one above the run's difficulty hides it from every pass.
  s.c(kMyrtleDrop).grade = runDifficulty(s.g()) + 1;
  EXPECT_FALSE(s.listed(kListGhostShop, kMyrtleDrop));
  EXPECT_FALSE(s.listed(kListGhostShop, kTackle));  // no ghost price
}

TEST(Synthesis, TenMaterialsMakeTheCard) {
  ShopGame s(smSynthesis);
  s.g().my.yen = 1000;
  s.owned(kMosquitoBody) = 10;
  // Ten bodies are both owned and in the book, and synthesis takes all ten from each count.
  s.g().my.book_count[kMosquitoBody] = 10;
  ASSERT_TRUE(s.listed(kListSynthesis, kMosquito));
  const std::string body = s.c(kMosquitoBody).name;
  shopClick(s.g(), kMosquito);
  EXPECT_EQ(s.owned(kMosquitoBody), 0);
  EXPECT_EQ(s.g().my.book_count[kMosquitoBody], 0);
  EXPECT_EQ(s.owned(kMosquito), 1);
  EXPECT_EQ(synthCount(s.g(), kMosquito), 1);
  // 1000 − 800 = 200; the 800 is the cost named in the first line.
  EXPECT_EQ(s.g().my.yen, 200);
  EXPECT_TRUE(saysExactly(
      s.lines(), {"800円を支払った", "....【" + body + "】10枚を消費し、合成....(残り 0枚)", "　↓",
                  "使用可能な最大APが+4された! → 最大AP 14"}));
  EXPECT_TRUE(s.played("make.wav"));
  EXPECT_TRUE(s.played("abi.wav"));

  // A crystal raises the maximum HP at once.
  s.g().my.yen = 10000;
  const int32_t crystalBody = s.c(kCrystal1).synth_source;
  // Twelve materials leave 12 − 10 = 2 after one synthesis, checked below.
  s.owned(crystalBody) = 12;
  const int32_t before = max_hp(s.g());
  shopClick(s.g(), kCrystal1);
  EXPECT_EQ(max_hp(s.g()), before + s.c(kCrystal1).maxhp_bonus);
  EXPECT_TRUE(logContains(s.g(), "最大HPが+" + std::to_string(s.c(kCrystal1).maxhp_bonus) +
                                     "された! → 最大HP " + std::to_string(max_hp(s.g()))));
  EXPECT_EQ(s.owned(crystalBody), 2);
}

TEST(Synthesis, RefusalsInOrderSpendNothing) {
  struct Case {
    const char* what;
    int32_t money, materials;
    std::string line;
  };
  // Money is checked before materials. 799 fails on money even though 3 materials would fail too;
  // 800 with 9 materials then fails on the materials.
  const Case cases[] = {
      {"money first, even without materials", 799, 3, "　お金が足りません"},
      {"then the materials", 800, 9, "素材となるカード【蚊の死骸】(9)が不足しています"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ShopGame s(smSynthesis);
    s.g().my.yen = k.money;
    s.owned(kMosquitoBody) = k.materials;
    shopClick(s.g(), kMosquito);
    EXPECT_TRUE(saysExactly(s.lines(), {k.line}));
    EXPECT_EQ(s.g().my.yen, k.money);
    EXPECT_EQ(s.owned(kMosquitoBody), k.materials);
    EXPECT_EQ(s.owned(kMosquito), 0);
  }
}

TEST(Synthesis, TheListRuleByKind) {
  // kTackle reshaped into a battle card made from mosquito bodies (kinds 1–2: the first pass).
  auto battleRecipe = [](ShopGame& s) {
    s.c(kTackle).synth_source = kMosquitoBody;
    s.c(kTackle).price = 100;
    s.c(kTackle).rarity = 2;
    s.g().my.rarity_shift[kTackle] = 1;  // the base rarity is 1
  };
  struct Case {
    const char* what;
    int32_t id;
    std::function<void(ShopGame&)> setUp;
    bool listed;
  };
  const Case cases[] = {
      {"battle card, never made", kTackle, battleRecipe, true},
      {"made as often as its base rarity", kTackle,
       [&](ShopGame& s) {
         battleRecipe(s);
         addSynthCount(s.g(), kTackle);
       },
       false},
      {"owned copies do not matter for kinds 1–2", kTackle,
       [&](ShopGame& s) {
         battleRecipe(s);
         s.owned(kTackle) = 5;
       },
       true},
      {"required card owned but never made", kTackle,
       [&](ShopGame& s) {
         // synth_required counts syntheses of the required card, not owned copies, so owning three
         // does not list it.
         battleRecipe(s);
         s.c(kTackle).synth_required = kShoes;
         s.owned(kShoes) = 3;
       },
       false},
      {"required card made once", kTackle,
       [&](ShopGame& s) {
         battleRecipe(s);
         s.c(kTackle).synth_required = kShoes;
         addSynthCount(s.g(), kShoes);
       },
       true},
      {"one material is not enough to show it", kTackle,
       [&](ShopGame& s) {
         battleRecipe(s);
         // Every case starts with 2 bodies, which list the card; 1 does not.
         s.owned(kMosquitoBody) = 1;
       },
       false},
      {"price must be below twice the money", kTackle,
       [&](ShopGame& s) {
         battleRecipe(s);
         // 10000 is not below 2 × 5000, so the card is hidden.
         s.c(kTackle).price = 10000;
       },
       false},
      {"growth item II without I owned", kCrystal2, nullptr, false},
      {"growth item II with I owned", kCrystal2, [](ShopGame& s) { s.owned(kCrystal1) = 1; }, true},
      {"growth item already owned up to its rarity", kCrystal1,
       [](ShopGame& s) { s.owned(kCrystal1) = 1; }, false},
      {"growth item made once but no longer owned", kCrystal1,
       [](ShopGame& s) { addSynthCount(s.g(), kCrystal1); }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ShopGame s(smSynthesis);
    s.g().my.yen = 5000;
    // Each case starts with 5000 yen and 2 of each recipe's material, enough for the baseline to
    // list.
    s.owned(kMosquitoBody) = 2;
    s.owned(s.c(kCrystal1).synth_source) = 2;
    if (k.setUp) k.setUp(s);
    EXPECT_EQ(s.listed(kListSynthesis, k.id), k.listed);
  }
  // "2 × money" with the top purse does not overflow.
  ShopGame rich(smSynthesis);
  // With the top purse, 2 × money must not wrap negative and hide the card.
  rich.g().my.yen = kInt32Max;
  rich.owned(kMosquitoBody) = 2;
  EXPECT_TRUE(rich.listed(kListSynthesis, kMosquito));
}

// A card two upgrades up, whose next step is its third: cap 3.
constexpr int32_t kUpgradable = 5;
// Returns 0 when the card's cap is not 3, so ASSERT_GT stops the test rather than checking the
// wrong card. The catalog is rebuilt after the upgrade level is set, before upgrade_cap is read.
int32_t capThreeCard(ShopGame& s) {
  s.g().my.upgrade[kUpgradable] = 2;
  build_catalog(s.g());
  return s.c(kUpgradable).upgrade_cap == 3 ? kUpgradable : 0;
}

TEST(Altar, CapSquaredHundredsOfYenPlusTheArkPrice) {
  ShopGame s(smAltar);
  const int32_t id = capThreeCard(s);
  ASSERT_GT(id, 0);
  const int32_t ark = s.c(id).upgrade_price;
  const std::string before = s.c(id).name;
  s.owned(id) = 1;
  // Cap 3 gives 3 × 3 × 100 = 900 yen, the whole purse, plus ARK equal to upgrade_price; both end
  // at 0.
  s.g().my.yen = 900;
  addArk(s.g(), ark);
  ASSERT_TRUE(s.listed(kListAltar, id));
  shopClick(s.g(), id);
  EXPECT_EQ(s.g().my.yen, 0);
  EXPECT_EQ(arkHeld(s.g()), 0);
  EXPECT_EQ(s.g().my.upgrade[size_t(id)], 3);
  // The new name carries one star per upgrade level, three here.
  const std::string after = s.c(id).name + "】☆☆☆";
  EXPECT_TRUE(saysExactly(
      s.lines(), {"900円を支払った", "　" + std::to_string(ark) + "ARKを消費 (残 0)",
                  "....【" + before + "】から....", "　↓", "....【" + after + "に強化！！"}));
  EXPECT_EQ(s.colourOf("☆に強化！！"), colourCodeOfTag("green"));
  EXPECT_TRUE(s.played("happy.wav"));
}

TEST(Altar, RefusalsInOrderSpendNothing) {
  struct Case {
    const char* what;
    int32_t arkShort, yenShort;
    bool atCap;
    std::string line;
  };
  // ARK is checked first, then money, then the cap. Each case is short only where its own refusal,
  // and the checks before it, would pass.
  const Case cases[] = {
      {"ARK first, even when money is short too", 1, 1, false, "　ARKが足りません"},
      {"then money", 0, 1, false, "　お金が足りません"},
      {"at its cap through a list left standing", 0, 0, true, "　これ以上は強化できません"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ShopGame s(smAltar);
    const int32_t id = capThreeCard(s);
    ASSERT_GT(id, 0);
    s.owned(id) = 1;
    s.g().my.yen = 900 - k.yenShort;
    addArk(s.g(), s.c(id).upgrade_price - k.arkShort);
    if (k.atCap) s.g().my.upgrade[size_t(id)] = s.c(id).upgrade_cap;
    const int32_t arkBefore = arkHeld(s.g());
    const int32_t levelBefore = s.g().my.upgrade[size_t(id)];
    // At its cap the card is not listed, yet a click on it still refuses with its own line.
    if (k.atCap) {
      EXPECT_FALSE(s.listed(kListAltar, id));
    }
    shopClick(s.g(), id);
    EXPECT_TRUE(saysExactly(s.lines(), {k.line}));
    EXPECT_EQ(s.g().my.yen, 900 - k.yenShort);
    EXPECT_EQ(arkHeld(s.g()), arkBefore);
    EXPECT_EQ(s.g().my.upgrade[size_t(id)], levelBefore);
  }
}

TEST(Altar, TheListRule) {
  ShopGame s(smAltar);
  const int32_t id = capThreeCard(s);
  ASSERT_GT(id, 0);
  const int32_t price = s.c(id).upgrade_price;
  EXPECT_FALSE(s.listed(kListAltar, id));  // not owned
  s.owned(id) = 1;
  // With ARK at price / 2, e.g. 7 → 3, 2 × 3 = 6 is not above 7, so the expected value works out
  // to unlisted.
  addArk(s.g(), price / 2);  // price < 2 × ARK needs more than half
  EXPECT_EQ(s.listed(kListAltar, id), int64_t(price) < int64_t(price / 2) * 2);
  // Adding kInt32Max must not overflow 2 × ARK into a negative that would hide the card.
  addArk(s.g(), kInt32Max);  // 2 × ARK at the top does not overflow
  EXPECT_TRUE(s.listed(kListAltar, id));
}

}  // namespace
}  // namespace vq
