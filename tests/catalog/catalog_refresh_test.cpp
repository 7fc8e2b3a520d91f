// Menus rebuild the catalog on every screen change, and a build from unchanged progress keeps
// the catalog it has. Whatever the player did in between, the catalog after a menu build must
// be the one a new game in the same state builds from nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/card_table.h"
#include "catalog/catalog.h"
#include "game.h"
#include "platform/headless_platform.h"
#include "support/support.h"
#include "menu/build.h"

namespace vq {
namespace {

constexpr int32_t kPlacementFields = 6;  // list_x … visible: the card lists', not the builder's

// Every field the builder writes, by name; false after the first few differences.
bool sameCatalog(const Game& kept, const Game& fresh) {
  int32_t differences = 0;
  auto differ = [&](int32_t id, std::string_view field, const std::string& a,
                    const std::string& b) {
    ADD_FAILURE() << "card " << id << " " << field << ": kept \"" << a << "\", fresh \"" << b
                  << "\"";
    return ++differences < 8;
  };
  for (int32_t id = 0; id < kCardCount; ++id) {
    const titem& a = card(kept, id);
    const titem& b = card(fresh, id);
    const std::pair<std::string_view, std::string titem::*> texts[] = {
        {"tool_name", &titem::tool_name},
        {"hit_sound", &titem::hit_sound},
        {"pic_file", &titem::pic_file},
        {"name", &titem::name},
        {"desc", &titem::desc}};
    for (const auto& [field, f] : texts) {
      if (a.*f != b.*f && !differ(id, field, a.*f, b.*f)) return false;
    }
    for (const CardIntField& f : cardIntFields()) {
      if (a.*f.field != b.*f.field &&
          !differ(id, f.name, std::to_string(a.*f.field), std::to_string(b.*f.field))) {
        return false;
      }
    }
  }
  // What others read besides the records: the name index and the ids that carry bonuses.
  EXPECT_EQ(kept.catalog.namedIds, fresh.catalog.namedIds);
  EXPECT_EQ(kept.catalog.bonusHolders, fresh.catalog.bonusHolders);
  EXPECT_EQ(kept.catalog.nameSlots, fresh.catalog.nameSlots);
  EXPECT_EQ(kept.my.owned[kCardFoot], fresh.my.owned[kCardFoot]);
  EXPECT_EQ(kept.my.owned[kCardFinger], fresh.my.owned[kCardFinger]);
  return differences == 0;
}

// The catalog a new game with the same player, play context and handed-over names builds.
struct Fresh {
  HeadlessPlatform platform;
  std::unique_ptr<Game> game = makeGame(platform);
  explicit Fresh(const Game& like) {
    Game& g = *game;
    g.programDir = like.programDir;
    g.dataDir = like.dataDir;
    g.my = like.my;
    g.books.play = like.books.play;
    g.catalog.sources = like.catalog.sources;
    build_catalog(g);
  }
};

struct Step {
  const char* what;
  std::function<void(Game&)> change;
};

}  // namespace

// The comparison covers every field of the record: a field added to titem must join the list
// of numeric fields (or the texts above), or a stale value in it would go unseen.
TEST(CatalogRefresh, ComparisonCoversEveryField) {
  const size_t fields =
      5 * sizeof(std::string) + (cardIntFields().size() + kPlacementFields) * sizeof(int32_t);
  const size_t align = alignof(titem);
  EXPECT_EQ(sizeof(titem), (fields + align - 1) / align * align);
}

TEST(CatalogRefresh, MenuBuildGivesTheFreshCatalogAfterEveryKindOfProgress) {
  test::TestGame t;
  Game& g = t.g();
  // A player some way into the game, with a few books, medals and upgrades.
  g.my.level = 8;
  g.my.base_mnd = 3;
  for (int32_t id = 1; id < 1000; id += 9) g.my.book_count[size_t(id)] = 1;
  for (int32_t id = 1000; id < 3000; id += 13) g.my.book_count[size_t(id)] = 1;
  for (int32_t id = 1; id < kCardCount; id += 4) g.my.owned[size_t(id)] = 1;
  g.my.upgrade[5] = 1;
  g.my.medal_slots[0] = 4220;
  g.my.gate_state[1] = 9;

  const std::vector<Step> steps = {
      {"nothing changed", [](Game&) {}},
      {"upgrade level", [](Game& g) { g.my.upgrade[5] = 3; }},
      {"upgrade level beyond the table's last", [](Game& g) { g.my.upgrade[5] = 9; }},
      {"upgrade level of a card without levels", [](Game& g) { g.my.upgrade[2] = 2; }},
      {"upgrade levels of many cards",
       [](Game& g) {
         for (int32_t id = 0; id < kCardCount; id += 7) g.my.upgrade[size_t(id)] = 2;
       }},
      {"rarity shift", [](Game& g) { g.my.rarity_shift[1002] = 3; }},
      {"rarity shift of the filler", [](Game& g) { g.my.rarity_shift[kCardFoot] = 1; }},
      {"level raises the book capacity", [](Game& g) { g.my.level = 14; }},
      {"dimension card raises the capacity", [](Game& g) { g.my.book_count[2622] = 1; }},
      {"wind cards in the books grow 風の靴",
       [](Game& g) {
         g.my.book_count[1018] = 5;
         g.my.book_count[1184] = 6;
       }},
      {"water cards grow 水屑's spirit, which the spirit heals show",
       [](Game& g) {
         g.my.book_count[2501] = 1;
         g.my.book_count[1461] = 12;
       }},
      {"heal medal set", [](Game& g) { g.my.medal_slots[1] = 4222; }},
      {"spirit medal set", [](Game& g) { g.my.medal_slots[2] = 3806; }},
      {"medal taken off", [](Game& g) { g.my.medal_slots[0] = 0; }},
      {"spirit necklace worn", [](Game& g) { g.my.equip[0] = 5102; }},
      {"spirit grows", [](Game& g) { g.my.base_mnd = 9; }},
      {"gates of the cleared dungeons",
       [](Game& g) {
         g.my.gate_state[2] = 12;
         g.my.gate_state[3] = 15;
       }},
      {"lore books owned",
       [](Game& g) {
         for (int32_t id : {6021, 6026, 6031, 6036}) g.my.owned[size_t(id)] = 1;
       }},
      {"healing bonus card owned and in the book",
       [](Game& g) {
         g.my.owned[1234] = 2;
         g.my.book_count[1234] = 1;
       }},
      {"cards that lend power and hits held",
       [](Game& g) {
         for (int32_t id : {1180, 1181, 1164, 1374, 1165, 1172, 1171}) {
           g.my.book_count[size_t(id)] = 1;
         }
       }},
      {"held cards put back", [](Game& g) { g.my.book_count[1180] = 0; }},
      {"dungeon difficulty", [](Game& g) { g.books.play.difficulty = 3; }},
      {"league cap of a colosseum fight",
       [](Game& g) {
         g.books.play.levelCapActive = 1;
         g.books.play.leagueCap = 5;
       }},
      {"colosseum registration view",
       [](Game& g) {
         g.books.play.levelCapActive = 0;
         g.books.play.colosseumView = 1;
         g.my.colo_cards[0] = 2605;
         g.my.colo_cards[1] = 2515;
       }},
      {"atma treasure carried", [](Game& g) { g.books.play.sealed = 1; }},
      {"enemy catalog and dungeon table hand their names over",
       [](Game& g) {
         registerEnemyCards(g, 48, "青蜘蛛", 2);
         registerDungeonGuardian(g, 3, "自我");
       }},
      {"a name handed over again", [](Game& g) { registerEnemyCards(g, 48, "赤蜘蛛", 4); }},
      {"titles and the counters they watch",
       [](Game& g) {
         g.my.owned[5585] = 1;
         g.my.statCounters[102] = 5000;
         g.my.clearCount[1] = 3;
       }},
      {"cards owned and seen", [](Game& g) { g.my.owned[1500] = 4; }},
      {"upgrade preview of the card-detail screen",
       [](Game& g) {
         g.my.upgrade[5] += 1;
         buildMenu(g);
         g.my.upgrade[5] -= 1;
       }},
      {"a build from another table in between",
       [](Game& g) {
         const CardTable other =
             parseCardTable("id\tname\taction\tpower\tdesc\n1000\t指\t100\t2\t物理攻撃:{power}\n",
                            "id\tlevel\tsets\tdesc\n");
         build_catalog_from(g, other);
       }},
      {"back to where the game began",
       [](Game& g) {
         g.my.upgrade = {};
         g.my.rarity_shift = {};
         g.my.medal_slots = {};
         g.books.play = {};
       }},
  };

  buildMenu(g);
  ASSERT_TRUE(sameCatalog(g, *Fresh(g).game)) << "first build";
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change(g);
    buildMenu(g);
    ASSERT_TRUE(sameCatalog(g, *Fresh(g).game));
    // A second build from the same state stays what it was.
    buildMenu(g);
    ASSERT_TRUE(sameCatalog(g, *Fresh(g).game));
  }
}

}  // namespace vq
