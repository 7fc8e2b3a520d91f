// The colosseum against a scripted server: the rules of leagues, fees, frames and names, the
// registration record and its costs, the warrior list as the server sends it (hostile values
// included), its orders, the owners' rewards and the reports of a fight.
#include "online/colosseum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "battle/battle_end.h"
#include "battle/enemy_catalog.h"
#include "catalog/catalog.h"
#include "character/new_record.h"
#include "character/stats.h"
#include "game.h"
#include "menu/dispatch.h"
#include "menu/rows.h"
#include "online/transport.h"
#include "online/wire.h"
#include "save/save_format.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/name_entry.h"
#include "shell/shell.h"
#include "support/support.h"

namespace vq {
namespace {

// This id serves both as the player's own id and as the owner id that marks a served warrior as
// the player's.
constexpr int32_t kPlayerId = 4321;

// A league as a server keeps it: warrior lines in its order, and every request it got.
struct League {
  // Each line is sent in this order, followed by "\r\n".
  std::vector<std::string> lines;
  // Every request is recorded, including those answered while the server is down.
  std::vector<HttpRequest> seen;
  // While false, a request gets a response whose error is "refused", whose ok flag is left unset,
  // and which has no body.
  bool up = true;

  // The handler is registered with setHttpHandler together with a pointer to this League, which
  // comes back here as self.
  static HttpResponse handle(const HttpRequest& r, void* self) {
    auto* l = static_cast<League*>(self);
    l->seen.push_back(r);
    HttpResponse res;
    if (!l->up) {
      res.error = "refused";
      return res;
    }
    res.ok = true;
    res.status = 200;
    for (const std::string& line : l->lines) res.body += line + "\r\n";
    return res;
  }
};

struct WarriorSpec {
  std::string owner = "誰か";
  int32_t ownerId = 77;
  std::string name = "戦士";
  int32_t entry = 1, wins = 0, losses = 0;
  // There are 35 stat digits, and the cards are ten four-digit ids, as cardsField builds them.
  std::string stats = std::string(35, '0');
  std::string cards = std::string(40, '0');
};

// The line a server sends for a warrior: its numbers before the encoded record.
std::string warriorLine(const WarriorSpec& w, int32_t league = 1) {
  // The record has seven fields: owner, owner id, warrior name, comment, stats, cards and a date.
  // It is encoded and placed after the "+".
  const std::string record = record_text(
      {w.owner, std::to_string(w.ownerId), w.name, "よろしく", w.stats, w.cards, "12/13"});
  // The line reads entry, league, wins, losses, then "+" and the record. For example, the defaults
  // in league 1 give "1,1,0,0,+…".
  return std::to_string(w.entry) + "," + std::to_string(league) + "," + std::to_string(w.wins) +
         "," + std::to_string(w.losses) + ",+" + encode_text(record);
}

// Ten ids, each left-padded with zeros to four digits; slots past the given ids are 0. For
// example, {2520} gives "2520" followed by 36 zeros.
std::string cardsField(const std::vector<int32_t>& ids) {
  std::string s;
  for (size_t k = 0; k < 10; ++k) {
    std::string n = std::to_string(k < ids.size() ? ids[k] : 0);
    s += std::string(4 - n.size(), '0') + n;
  }
  return s;
}

bool logHas(const Game& g, std::string_view text) {
  return logContains(g, text);
}

struct Colosseum : ::testing::Test {
  test::TestGame t;
  Game& g = t.g();
  League server;

  // The player is named with kPlayerId so that served warriors can be recognised as the player's
  // own. Every HTTP request goes to the League, and five hearts are enough for one registration,
  // which takes three.
  void SetUp() override {
    build_catalog(g);
    BuildEnemyCatalog(g);
    startNewRecord(g, kSaveVersion);
    namePlayer(g, "ボルト主", kPlayerId);
    g.shell.titleState = 0;
    g.server = "127.0.0.1:8710";
    t.platform.setHttpHandler(&League::handle, &server);
    g.online.inColosseum = 1;
    g.my.hearts = 5;
  }

  // All previous lines are replaced, and every warrior is sent as belonging to the given league.
  void serve(std::vector<WarriorSpec> warriors, int32_t league = 1) {
    server.lines.clear();
    for (const WarriorSpec& w : warriors) server.lines.push_back(warriorLine(w, league));
  }
  const Warrior& listed(size_t k) {
    // A shown slot refers to its warrior through an index into the full warrior list.
    return g.online.colo.warriors[size_t(g.online.colo.shown[k].index)];
  }
  std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    for (const ShownWarrior& s : g.online.colo.shown)
      names.push_back(g.online.colo.warriors[size_t(s.index)].warrior_name);
    return names;
  }
  // The requests that reached the colosseum program (a registration also posts its notice
  // to the chat board).
  std::vector<HttpRequest> coloRequests() {
    // Only URLs containing kColosseumProgram are kept.
    std::vector<HttpRequest> out;
    for (const HttpRequest& r : server.seen)
      if (r.url.find(kColosseumProgram) != std::string::npos) out.push_back(r);
    return out;
  }
  std::vector<std::string> storyLines() {
    // Empty slots of the story queue are skipped, so an empty result means nothing was queued.
    std::vector<std::string> out;
    for (const std::string& l : g.story.lines)
      if (!l.empty()) out.push_back(l);
    return out;
  }
  // The registration view filled in and its button pressed.
  void registerAs(std::string_view name, std::string_view comment) {
    // The name goes into touroku_l and the comment into touroku_l2 before the register button is
    // clicked.
    openRegistrationPanel(g);
    RegistrationPanel& p = g.online.colo.panel;
    editBoxSetText(p.touroku_l, name);
    editBoxSetText(p.touroku_l2, comment);
    touroku_bClick(g);
  }
};

TEST(ColosseumRules, LeagueForLevel) {
  // Levels 0–24 map to 1, 25–49 to 25, 50–99 to 50, 199 to 100, and 200 up to 999999 to 200. Both
  // 1000000 and -1 fall to 100.
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 1},     {24, 1},    {25, 25},    {49, 25},      {50, 50},       {99, 50},
      {199, 100}, {200, 200}, {5000, 200}, {999999, 200}, {1000000, 100}, {-1, 100}};
  for (auto [level, league] : cases)
    EXPECT_EQ(league_for_level(level), league) << "level " << level;
}

TEST(ColosseumRules, CleanNameWorksOnWholeCharacters) {
  // Comma, slash, brace and ampersand each become ".", and "はは" becomes "ハハ". The other multi-byte
  // names come back unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"テスト,1", "テスト.1"}, {"a/b,c", "a.b.c"},   {"はは", "ハハ"},
      {"ボルト", "ボルト"},     {"ポソ表", "ポソ表"}, {"x{y&z", "x.y.z"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(clean_name(in), out) << in;
}

// Each companion card names the enemy it brings: "登録サブ敵・X" brings the enemy X.
TEST_F(Colosseum, CompanionCardsBringTheEnemyTheyName) {
  // Among the 29 ids after kCompanionCardFirst, only item cards with action 7 are checked. The
  // text after "・" in the name must equal the name of the enemy given by the card's power.
  int32_t companions = 0;
  for (int32_t id = kCompanionCardFirst + 1; id < kCompanionCardFirst + 30; ++id) {
    const titem& c = g.catalog.cards[size_t(id)];
    if (c.kind != kKindItem || c.action != 7) continue;
    ++companions;
    const std::string_view name = c.name;
    const std::string_view enemy = name.substr(name.find("・") + std::string_view("・").size());
    EXPECT_EQ(enemyDef(c.power).name, enemy) << id;
  }
  EXPECT_GT(companions, 0);
}

TEST_F(Colosseum, FeeIsFreeForTheFirstSixRegistrations) {
  // Registrations 0 to 5 cost nothing. From six registrations made, the fee is estimate_level / 4
  // + 5; for example, 15 at an estimated level of 40.
  g.my.registrations_made = 5;
  EXPECT_EQ(registration_fee(g), 0);
  g.my.registrations_made = 6;
  EXPECT_EQ(registration_fee(g), estimate_level(g) / 4 + 5);
  EXPECT_EQ(minimum_fee(g), estimate_level(g) / 4 + 5);
}

TEST_F(Colosseum, WeakeningLineNamesTheCapAndTheShare) {
  // Level 30 is above the cap of 25, so the line names the cap and the 83% share; at exactly level
  // 25 the line is empty.
  g.my.level = 30;
  g.online.colo.colo_level_cap = 25;
  EXPECT_EQ(weakening_line(g), "→あなたはLv25以上なのでｽﾃｰﾀｽが83％に弱体されます");
  g.my.level = 25;
  EXPECT_EQ(weakening_line(g), "");
}

TEST_F(Colosseum, FramesRefuseWhatCannotBeSet) {
  // A battle card that may be set once but is owned twice.
  int32_t once = 0;
  // The card used is the first named battle card from 1000 to 2999 whose base_rarity is 1.
  for (int32_t id = 1000; id < 3000 && once == 0; ++id)
    if (card(g, id).kind == kKindBattle && card(g, id).base_rarity == 1 &&
        !card(g, id).name.empty())
      once = id;
  ASSERT_NE(once, 0);
  g.my.owned[size_t(once)] = 2;
  // The false flag adds a card and the true flag removes it. The second add is refused because
  // only one may be set, and the second removal is refused because none is set.
  registerListClick(g, once, false);
  EXPECT_EQ(colo_count(g, once), 1);
  registerListClick(g, once, false);
  EXPECT_EQ(colo_count(g, once), 1);
  EXPECT_TRUE(logHas(g, "このカードは、コロシアムでは最大 1個までしかセットできません"));
  registerListClick(g, once, true);
  EXPECT_EQ(colo_count(g, once), 0);
  registerListClick(g, once, true);
  EXPECT_TRUE(logHas(g, "このカードはセットされていません"));

  // Four frames, all filled: the next card finds no frame although fewer than nine are used.
  for (int32_t k = 0; k < 4; ++k) g.my.colo_cards[size_t(k)] = kCardFinger;
  ASSERT_EQ(max_frames(g), 4);
  set_frame(g, once);
  EXPECT_TRUE(logHas(g, "これ以上セットできませんでした"));
  EXPECT_EQ(colo_count(g, once), 0);
}

TEST_F(Colosseum, RegistrationSendsTheSnapshotAndPaysOnSuccessOnly) {
  // The first frame holds 2520. While the server is down, the Yes answer lets the request go out,
  // and it fails.
  g.my.colo_cards[0] = 2520;
  serve({});
  server.up = false;
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  registerAs("ボルト", "テスト,1");
  // A failed registration costs nothing.
  EXPECT_EQ(g.my.hearts, 5);
  EXPECT_EQ(g.my.registrations_made, 0);
  EXPECT_EQ(find_registration(g, "ボルト"), -1);
  ASSERT_FALSE(t.platform.messageBoxes().empty());
  EXPECT_EQ(t.platform.messageBoxes().back(), "登録失敗....少し時間をあけてサイドお試し下さい");
  EXPECT_TRUE(g.online.colo.panel.touroku_b.enabled);

  server.up = true;
  server.seen.clear();
  // The request must go to the league for the player's estimated level.
  const int32_t league = league_for_level(estimate_level(g));
  // The reply lists the player's own warrior, so the list read after registering can be checked.
  serve({{.owner = "ボルト主", .ownerId = kPlayerId, .name = "ボルト"}}, league);
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  registerAs("ボルト", "テスト,1");
  const std::vector<HttpRequest> sent = coloRequests();
  ASSERT_EQ(sent.size(), 1u);
  const HttpRequest& r = sent[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_NE(r.url.find("/vq2/vq_sensi.exe?write&" + std::to_string(league)), std::string::npos);
  // The body is percent-decoded, unwrapped and split into exactly seven fields. The comment
  // "テスト,1" arrives cleaned as "テスト.1", and the frames after 2520 arrive as kCardFinger.
  const auto body = percent_decode_strict(r.body);
  ASSERT_TRUE(body);
  const auto record = unwrap_record_body(*body);
  ASSERT_TRUE(record);
  const auto fields = split_record(*record);
  ASSERT_TRUE(fields);
  ASSERT_EQ(fields->size(), 7u);
  EXPECT_EQ((*fields)[0], "ボルト主");
  EXPECT_EQ((*fields)[1], std::to_string(kPlayerId));
  EXPECT_EQ((*fields)[2], "ボルト");
  EXPECT_EQ((*fields)[3], "テスト.1");
  EXPECT_EQ((*fields)[4].size(), 35u);
  EXPECT_EQ((*fields)[5], cardsField({2520, kCardFinger, kCardFinger, kCardFinger}));
  EXPECT_EQ((*fields)[6], "12/12");

  // Three hearts are spent and the first registration costs no shells. The name is stored at index
  // 0, and the counter for this league's index is bumped.
  EXPECT_EQ(g.my.hearts, 2);
  EXPECT_EQ(g.my.registrations_made, 1);
  EXPECT_EQ(find_registration(g, "ボルト"), 0);
  EXPECT_EQ(g.my.statCounters[size_t(kCounterRegistrationsFirst + league_index(league))], 1);
  EXPECT_TRUE(logHas(g, "Lv" + std::to_string(league) + "リーグに登録完了"));
  EXPECT_EQ(g.shell.screenMode, smColosseum);
  EXPECT_FALSE(registrationPanelVisible(g));
  // The answer is the registered league's list, and is known as that league's.
  EXPECT_EQ(g.online.colo.loaded_league, league);
  ASSERT_EQ(g.online.colo.warriors.size(), 1u);

  // The same name again is refused before anything is sent; 2,000 later names forget it.
  g.my.hearts = 5;
  server.seen.clear();
  registerAs("ボルト", "もう一度");
  EXPECT_EQ(g.online.colo.panel.sensi_l.text, "....その名前は過去に使用した名前です");
  EXPECT_TRUE(coloRequests().empty());
  for (int32_t k = 0; k < kRegistrationCount; ++k) push_registration(g, "名" + std::to_string(k));
  EXPECT_EQ(find_registration(g, "ボルト"), -1);
}

TEST_F(Colosseum, RegistrationChecksLivesShellsAndNames) {
  // With two hearts the registration is refused. At six registrations made and no shells, the fee
  // cannot be paid. Then a name of one full-width space and a comment of one space are each
  // refused, and no request is sent in any of these cases.
  g.my.hearts = 2;
  registerAs("ボルト", "c");
  EXPECT_EQ(g.online.colo.panel.sensi_l.text, "....次元ライフが足りません");
  g.my.hearts = 5;
  g.my.registrations_made = 6;
  g.my.shells = 0;
  touroku_bClick(g);
  EXPECT_EQ(g.online.colo.panel.sensi_l.text, "....次元貝が足りません");
  g.my.registrations_made = 0;
  registerAs("　", "c");
  ASSERT_FALSE(t.platform.messageBoxes().empty());
  EXPECT_EQ(t.platform.messageBoxes().back(), "戦士ネームがありません");
  registerAs("ボルト", " ");
  EXPECT_EQ(t.platform.messageBoxes().back(), "コメントがありません");
  EXPECT_TRUE(coloRequests().empty());
}

TEST_F(Colosseum, HostileWarriorLinesAreClampedAndNeverStopTheParse) {
  // Beside the out-of-range card id 9999 and INT_MAX wins, the record holds several "99" fields.
  // These come back clamped: the picture to the one at kMaxPictureIndex, and the first companion
  // to the enemy of the last companion card (or 0 if that enemy lies outside the catalog).
  std::string stats =
      "0500"
      "050"
      "010"
      "010"
      "010"
      "010"
      "010"
      "010"
      "99"
      "99"
      "99"
      "00"
      "00";
  ASSERT_EQ(stats.size(), 35u);
  serve({{.name = "無茶",
          .entry = 7,
          .wins = INT_MAX,
          .stats = stats,
          .cards = cardsField({9999, 0, 2520})},
         {.name = "普通", .entry = 8, .wins = 1}});
  // This record has no usable fields and becomes an empty entry between the two warriors.
  server.lines.insert(server.lines.begin() + 1, "3,1,2,0,+" + encode_text("[hいk[]kあ"));
  // A line whose record is plain text yields no warrior at all, so four lines give three warriors.
  server.lines.insert(server.lines.begin(), "9,1,0,0,+" + encode_text("ただの行"));
  ASSERT_EQ(colo_request(g, 0, 1), 0);
  const auto& w = g.online.colo.warriors;
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[0].warrior_name, "無茶");
  EXPECT_EQ(w[0].wins, INT_MAX);
  EXPECT_EQ(w[0].actions[0], kCardFinger);  // no such card
  EXPECT_EQ(w[0].actions[1], kCardFinger);  // an empty frame
  EXPECT_EQ(w[0].actions[2], 2520);
  EXPECT_EQ(w[0].pic_file, card(g, kPictureCardFirst + kMaxPictureIndex).pic_file);
  const int32_t last = card(g, kCompanionCardFirst + kMaxCompanionIndex).power;
  EXPECT_EQ(w[0].companions[0], last > 0 && last < kEnemyCatalogSize ? last : 0);
  EXPECT_EQ(w[0].companions[2], 0);
  // A record without fields makes an empty entry; the next warrior is read all the same.
  EXPECT_TRUE(w[1].name.empty());
  EXPECT_EQ(w[2].warrior_name, "普通");
  EXPECT_EQ(w[2].entry_no, 8);
  EXPECT_EQ(w[2].wins, 1);
  // Sorting by wins lists only the two named warriors, with INT_MAX wins first.
  sort_warriors(g, 2);
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"無茶", "普通"}));
}

TEST_F(Colosseum, SortOrders) {
  // D and E tie at 1 win and 4 losses; A and C both have no wins, with 3 and 1 losses.
  serve({{.name = "A", .entry = 1, .wins = 0, .losses = 3},
         {.name = "B", .entry = 2, .wins = 5, .losses = 0},
         {.name = "C", .entry = 3, .wins = 0, .losses = 1},
         {.name = "D", .entry = 4, .wins = 1, .losses = 4},
         {.name = "E", .entry = 5, .wins = 1, .losses = 4}});
  ASSERT_EQ(colo_request(g, 0, 1), 0);
  // Mode 1 keeps entry order. In mode 4 the fight counts are C 1, A 3, then B, D and E with 5 each
  // in entry order.
  const std::pair<int32_t, std::vector<std::string>> cases[] = {
      {1, {"A", "B", "C", "D", "E"}},
      // Most wins, then fewer losses; equal in both: the later entry first.
      {2, {"B", "E", "D", "C", "A"}},
      // Most losses, then fewer wins; 5 wins and no loss comes last.
      {3, {"E", "D", "A", "C", "B"}},
      // Fewest fights first; equal: the earlier entry first.
      {4, {"C", "A", "B", "D", "E"}},
  };
  for (const auto& [mode, order] : cases) {
    sort_warriors(g, mode);
    EXPECT_EQ(shownNames(), order) << "mode " << mode;
    // Each sort returns to the first page.
    EXPECT_EQ(g.online.colo.warrior_page, 0);
  }
}

TEST_F(Colosseum, PagesHoldTwentyThreeWarriors) {
  // With 24 warriors and 23 per page, page 0 offers only a next page, and page 1 lists the last
  // warrior and offers only a previous one.
  std::vector<WarriorSpec> many;
  for (int32_t k = 0; k < 24; ++k)
    many.push_back({.name = "W" + std::to_string(k), .entry = k + 1});
  serve(many);
  ASSERT_EQ(colo_request(g, 0, 1), 0);
  sort_warriors(g, 1);
  ColosseumState& c = g.online.colo;
  EXPECT_EQ(
      std::count_if(c.shown.begin(), c.shown.end(), [](const ShownWarrior& s) { return s.listed; }),
      23);
  EXPECT_EQ(c.prevPage, 0);
  EXPECT_EQ(c.nextPage, 1);
  c.warrior_page = 1;
  build_warrior_page(g);
  EXPECT_EQ(
      std::count_if(c.shown.begin(), c.shown.end(), [](const ShownWarrior& s) { return s.listed; }),
      1);
  EXPECT_EQ(c.prevPage, 1);
  EXPECT_EQ(c.nextPage, 0);
}

TEST_F(Colosseum, BlindnessHidesTheWarriorsNumbers) {
  // Only the warrior with 2520, the blindness card, in its first frame is blinded.
  serve({{.name = "盲目", .cards = cardsField({2520})},
         {.name = "普通", .entry = 2, .cards = cardsField({0})}});
  ASSERT_EQ(card(g, 2520).name, "ブラインドネス");
  ASSERT_EQ(colo_request(g, 0, 1), 0);
  EXPECT_TRUE(warrior_blinded(g, 0));
  EXPECT_FALSE(warrior_blinded(g, 1));
}

TEST_F(Colosseum, OwnersArePaidForEveryFiveWinsOfTheirOwnWarriors) {
  // The stored value 3 is the win count last paid for. At 7 wins, 7 − 3 = 4 and nothing is paid.
  // At 8 wins, 8 − 3 = 5, so two story lines are queued and the value becomes 8.
  push_registration(g, "ボルト");
  g.my.registrations[0].value = 3;
  const std::pair<int32_t, bool> cases[] = {{7, false}, {8, true}};
  for (auto [wins, paid] : cases) {
    std::fill(g.story.lines.begin(), g.story.lines.end(), "");
    g.my.registrations[0].value = 3;
    // Another player's warrior of the same name pays nothing.
    serve(
        {{.owner = "ボルト主", .ownerId = kPlayerId + 1, .name = "ボルト", .wins = 30},
         {.owner = "ボルト主", .ownerId = kPlayerId, .name = "ボルト", .entry = 2, .wins = wins}});
    ASSERT_EQ(colo_request(g, 0, 25), 0);
    if (paid) {
      EXPECT_EQ(storyLines(),
                (std::vector<std::string>{"nonwait あなたの『ボルト』が 8勝に。", "jigen_gold5"}));
      EXPECT_EQ(g.my.registrations[0].value, 8);
    } else {
      EXPECT_TRUE(storyLines().empty()) << wins;
      EXPECT_EQ(g.my.registrations[0].value, 3);
    }
    // The best-wins slot takes the player's own warrior's wins, never the 30 of the other owner's
    // warrior.
    EXPECT_EQ(g.my.statCounters[size_t(kCounterBestWinsFirst + 1)], wins);
  }
  // A full story queue cannot take the reward: it waits for a later read.
  std::fill(g.story.lines.begin(), g.story.lines.end(), "行");
  g.my.registrations[0].value = 3;
  ASSERT_EQ(colo_request(g, 0, 25), 0);
  EXPECT_EQ(g.my.registrations[0].value, 3);
}

TEST_F(Colosseum, BeatenWarriorsAreMarkedByLeagueAndEntry) {
  // The key is the league and entry number written together as text: 25 and 341 give "25341".
  remember_beaten(g, 25, 341);
  EXPECT_EQ(g.my.beaten_keys[0], "25341");
  EXPECT_TRUE(is_beaten(g, 25, 341));
  EXPECT_FALSE(is_beaten(g, 1, 341));
  serve({{.name = "倒した", .entry = 341}, {.name = "まだ", .entry = 342}}, 25);
  ASSERT_EQ(colo_request(g, 0, 25), 0);
  EXPECT_EQ(g.online.colo.warriors[0].beaten, 1);
  EXPECT_EQ(g.online.colo.warriors[1].beaten, 0);
}

TEST_F(Colosseum, TheFiftiethWinIsAnnounced) {
  // A notice is made when the next win is a multiple of 50: 49 and 99 announce 50 and 100, while
  // 48 and 50 do not.
  const std::pair<int32_t, bool> cases[] = {{48, false}, {49, true}, {50, false}, {99, true}};
  for (auto [wins, told] : cases) {
    Warrior w;
    w.warrior_name = "ボルト";
    w.name = "A";
    w.wins = wins;
    const std::string notice = wins_notice(w);
    EXPECT_EQ(!notice.empty(), told) << wins;
    if (told) {
      EXPECT_EQ(notice, "【ボルト】by A が " + std::to_string(wins + 1) + "勝した！");
    }
  }
}

// The report URL carries league 25, entry 12, then 1 and 0, and the opponent's record becomes 4
// wins and 1 loss. With colosseum_a1 at 6, the player gains 4 shells and a1 is reset.
TEST_F(Colosseum, DefeatIsReportedAndStillRewardedWhenTheReportFails) {
  ColosseumState& c = g.online.colo;
  c.colo_league = 25;
  c.opponent.warrior_name = "ボルト";
  c.opponent.name = "A";
  c.opponent.entry_no = 12;
  c.opponent.wins = 3;
  c.opponent.losses = 1;
  g.battle.colosseum_a1 = 6;
  serve({});
  reportDefeat(g);
  ASSERT_EQ(coloRequests().size(), 1u);
  EXPECT_NE(coloRequests()[0].url.find("/vq2/vq_sensi.exe?change&25&12&1&0&"), std::string::npos);
  EXPECT_TRUE(logHas(g, "....敗北報告中....OK"));
  EXPECT_TRUE(logHas(g, "「ボルト」(A)の成績が 4勝 1敗になった"));
  EXPECT_EQ(g.my.shells, 4);
  EXPECT_EQ(g.battle.colosseum_a1, 0);

  // Even when the report fails, the same 4 shells are paid, bringing the total to 8.
  server.up = false;
  g.battle.colosseum_a1 = 6;
  reportDefeat(g);
  EXPECT_TRUE(logHas(g, "....敗北報告に失敗"));
  EXPECT_EQ(g.my.shells, 8);
}

// The victory marks league 50 entry 5 as beaten, adds to league_record[4], pays shells and clears
// dimension_loaded. The report's "0&1" then gives the opponent a third loss.
TEST_F(Colosseum, VictoryBooksTheWinAndReportsIt) {
  ColosseumState& c = g.online.colo;
  c.colo_league = 50;
  c.opponent.warrior_name = "ボルト";
  c.opponent.name = "A";
  c.opponent.entry_no = 5;
  c.opponent.wins = 10;
  c.opponent.losses = 2;
  g.online.ranking.dimension_loaded = 1;
  colosseumVictory(g);
  EXPECT_TRUE(is_beaten(g, 50, 5));
  EXPECT_EQ(g.my.league_record[4], 1);
  EXPECT_GT(g.my.shells, 0);
  EXPECT_EQ(g.online.ranking.dimension_loaded, 0);
  serve({});
  reportVictory(g);
  ASSERT_EQ(coloRequests().size(), 1u);
  EXPECT_NE(coloRequests()[0].url.find("change&50&5&0&1&"), std::string::npos);
  EXPECT_TRUE(logHas(g, "「ボルト」(A)の成績が 10勝 3敗になった"));
  EXPECT_EQ(g.online.status, "....勝利報告中....OK");
  EXPECT_GT(g.my.dim_exp + g.my.dim_level, 0);
}

TEST_F(Colosseum, TurnsAndBeatenEnemiesFeedTheTallies) {
  // Against an opponent of level 30, the enemy named ボルト adds 12 to a1 and 6 to a2, and the
  // summoned goblin adds nothing. Sixty turns from a1 = 0 leave it at 10.
  g.battle.colosseum_battle = 1;
  g.online.colo.opponent.level = 30;
  tenemy e;
  e.name = "ボルト";
  colosseumEnemyDown(g, e);
  EXPECT_EQ(g.battle.colosseum_a1, 12);
  EXPECT_EQ(g.battle.colosseum_a2, 6);
  e.name = "召喚されしゴブリン";
  colosseumEnemyDown(g, e);
  EXPECT_EQ(g.battle.colosseum_a1, 12);
  g.battle.colosseum_a1 = 0;
  for (int32_t turn = 1; turn <= 60; ++turn) {
    g.battle.player.turn_counter = turn;
    colosseumTurn(g);
  }
  EXPECT_EQ(g.battle.colosseum_a1, 10);
}

TEST_F(Colosseum, RegisteringElsewhereKeepsTheLoadedLeagueInStep) {
  // The list read at registration is the registered league's: entering another league reads
  // that league's own list instead of fighting entries of the wrong one.
  serve({{.name = "X", .entry = 1}}, 100);
  ASSERT_EQ(colo_request(g, 0, 100), 0);
  EXPECT_EQ(g.online.colo.loaded_league, 100);
  g.online.colo.colo_league = 1;
  server.seen.clear();
  server.up = false;
  // The failed read returns non-zero.
  ASSERT_NE(colo_request(g, 0, 1), 0);
  // A failed read keeps the old list and its league.
  EXPECT_EQ(g.online.colo.loaded_league, 100);
  EXPECT_EQ(g.online.colo.warriors.size(), 1u);
}

TEST_F(Colosseum, ChallengeTurnsTheChosenWarriorIntoTheFight) {
  // Companion choice 2 stands for the catalog's enemy 6, the amoeba.
  const int32_t choice = 2;
  ASSERT_EQ(g.catalog.cards[size_t(kCompanionCardFirst + choice)].power, 6);
  std::string stats =
      "0600"
      "050"
      "010"
      "010"
      "010"
      "010"
      "010"
      "010"
      "00";
  stats += (choice < 10 ? "0" : "") + std::to_string(choice) + "000000";
  serve({{.owner = "ボルト主", .ownerId = kPlayerId, .name = "自分"},
         {.name = "相手", .entry = 9, .wins = 2, .stats = stats}});
  g.online.colo.colo_league = 1;
  ASSERT_EQ(colo_request(g, 0, 1), 0);
  sort_warriors(g, 1);
  ColosseumState& c = g.online.colo;
  c.hovered_warrior = 0;
  // The first warrior is the player's own, so the click is refused and no confirmation screen
  // opens.
  colosseumListClick(g);
  EXPECT_TRUE(logHas(g, "あなたが登録した戦士に挑むことはできません"));
  EXPECT_NE(g.shell.screenMode, smChallengeConfirm);
  c.hovered_warrior = 1;
  colosseumListClick(g);
  EXPECT_EQ(g.shell.screenMode, smChallengeConfirm);
  EXPECT_TRUE(logHas(g, "相手に挑みますか？"));

  // Without hearts the challenge is refused; with two, one is spent and the fight starts with the
  // level cap on.
  g.my.hearts = 0;
  start_challenge(g);
  EXPECT_TRUE(logHas(g, "　次元ライフが 0なので挑戦できません"));
  EXPECT_EQ(g.battle.colosseum_battle, 0);

  g.my.hearts = 2;
  start_challenge(g);
  EXPECT_EQ(g.my.hearts, 1);
  EXPECT_EQ(g.battle.colosseum_battle, 1);
  EXPECT_EQ(g.books.play.levelCapActive, 1);
  const tenemy& leader = g.battle.fighters[1];
  EXPECT_EQ(leader.name, "相手");
  EXPECT_EQ(leader.boss_kind, 4);
  // The leader keeps the served HP of 600 and boss kind 4. The companion gets a third of that plus
  // twice its enemy's HP.
  EXPECT_EQ(leader.max_hp, 600);
  const Warrior& w = c.opponent;
  const tenemy& mate = g.battle.fighters[2];
  EXPECT_FALSE(mate.name.empty());
  EXPECT_EQ(mate.max_hp, 600 / 3 + 2 * enemyDef(w.companions[0]).hp);
  EXPECT_EQ(mate.level, w.level);
  // HP ÷ 20, MP ÷ 11, five statistics of 10, DEX ÷ 3, and three per level of the companion.
  EXPECT_EQ(w.level, 600 / 20 + 50 / 11 + 5 * 10 + 10 / 3 + 3 * enemyDef(w.companions[0]).level);
  EXPECT_TRUE(logHas(g, "＜＜ Lv1リーグ Colosseum BATTLE!! ＞＞"));
}

TEST_F(Colosseum, AFailedReadNeverShowsAnotherLeaguesList) {
  // A list for league 25 is loaded, and then the league 1 row is entered while the server is down.
  serve({{.name = "X", .entry = 1}}, 25);
  ASSERT_EQ(colo_request(g, 0, 25), 0);
  g.online.colo.colo_league = 25;
  server.up = false;
  switchScreen(g, smColosseum);
  dispatchCommand(g, kRowColosseumFirst);  // "挑戦(Lv1リーグ)"
  EXPECT_EQ(g.shell.screenMode, smColosseumList);
  // The league 25 list is not shown. The list is emptied, loaded_league drops to 0, and the log
  // shows the time-out and the league 1 heading.
  EXPECT_TRUE(g.online.colo.warriors.empty());
  EXPECT_EQ(g.online.colo.loaded_league, 0);
  EXPECT_TRUE(logHas(g, std::string(kTimeoutStatus)));
  EXPECT_TRUE(logHas(g, "Lv1リーグの戦士に挑戦することができます"));
}

// From the league's row to the fight and back: a win is reported and the list comes back in
// the order it was left in; a death is reported from the return screen and counted as a loss.
struct ColosseumFight : Colosseum {
  // The league 1 row reads both warriors, and the wins-order row puts 強い first. Clicking it and
  // choosing to fight switches the music and starts the colosseum battle. HP is filled and the
  // request log is cleared, so only the report is seen.
  void SetUp() override {
    Colosseum::SetUp();
    g.my.level = 10;
    // A D.Book to walk with: a run whose book is empty ends before anything else.
    for (int32_t id = 1; id < kCardCount; ++id) {
      if (card(g, id).kind != kKindDCard || card(g, id).name.empty()) continue;
      g.my.owned[size_t(id)] = g.my.book_count[size_t(id)] = 20;
      break;
    }
    serve({{.name = "弱い", .entry = 3, .wins = 1}, {.name = "強い", .entry = 4, .wins = 9}});
    switchScreen(g, smColosseum);
    dispatchCommand(g, kRowColosseumFirst);  // "挑戦(Lv1リーグ)"
    ASSERT_EQ(g.shell.screenMode, smColosseumList);
    ASSERT_EQ(g.online.colo.loaded_league, 1);
    dispatchCommand(g, kRowOpponentsFirst + 1);  // "勝ち順"
    ASSERT_EQ(g.online.colo.warriors[size_t(g.online.colo.shown[0].index)].warrior_name, "強い");
    g.online.colo.hovered_warrior = 0;
    colosseumListClick(g);
    ASSERT_EQ(g.shell.screenMode, smChallengeConfirm);
    playMusic(g, "星々-6.mp3");
    dispatchCommand(g, kRowChallengeFirst);  // "挑む"
    ASSERT_EQ(g.assets.currentMusic, "乱戦-6.mp3");
    ASSERT_EQ(g.battle.colosseum_battle, 1);
    g.my.hp = max_hp(g);
    server.seen.clear();
  }
};

TEST_F(ColosseumFight, AWinIsReportedAndTheListComesBack) {
  // Every occupied fighter slot from 1 to 8 is defeated, which fills a1 before Victory.
  for (int32_t s = 1; s <= 8; ++s)
    if (!g.battle.fighters[size_t(s)].name.empty()) EnemyDown(g, s);
  EXPECT_GT(g.battle.colosseum_a1, 0);
  Victory(g);
  EXPECT_EQ(g.my.league_record[0], 1);
  EXPECT_TRUE(is_beaten(g, 1, 4));
  // EndBattle sends the win report for league 1 entry 4. The run is closed and the list returns
  // with sort mode 2 still applied.
  EndBattle(g);
  ASSERT_EQ(coloRequests().size(), 1u);
  EXPECT_NE(coloRequests()[0].url.find("change&1&4&0&1&"), std::string::npos);
  EXPECT_TRUE(logHas(g, "「強い」(誰か)の成績が 9勝 1敗になった"));
  EXPECT_EQ(g.battle.colosseum_battle, 0);
  EXPECT_EQ(g.run.dungeon, 0);
  EXPECT_EQ(g.shell.screenMode, smColosseumList);
  EXPECT_EQ(g.online.colo.sortMode, 2);
  EXPECT_EQ(g.online.colo.warriors[size_t(g.online.colo.shown[0].index)].warrior_name, "強い");
  EXPECT_EQ(g.assets.currentMusic, "星々-6.mp3");  // the colosseum's music again
}

TEST_F(ColosseumFight, ADeathIsReportedOnTheWayHome) {
  // A death leaves the report for the return screen. The loss is counted in league_record[1] at
  // once, and the return row sends "1&0" for the opponent's tenth win.
  g.my.hp = 0;
  EndBattle(g);
  EXPECT_EQ(g.shell.screenMode, smReturnOnly);
  EXPECT_EQ(g.my.league_record[1], 1);
  EXPECT_TRUE(coloRequests().empty());
  dispatchCommand(g, kRowReturn);  // "帰還"
  ASSERT_EQ(coloRequests().size(), 1u);
  EXPECT_NE(coloRequests()[0].url.find("change&1&4&1&0&"), std::string::npos);
  EXPECT_TRUE(logHas(g, "....敗北報告中....OK"));
  EXPECT_TRUE(logHas(g, "「強い」(誰か)の成績が 10勝 0敗になった"));
  EXPECT_EQ(g.shell.screenMode, smColosseumList);
  EXPECT_EQ(g.run.ended, 0);
}

}  // namespace
}  // namespace vq
