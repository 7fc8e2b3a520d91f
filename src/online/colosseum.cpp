// The colosseum's rules: the warrior the player would register, its frames and fee, the
// record sent to the server, and the leagues' lists as the server answers them.
#include "online/colosseum.h"

#include <algorithm>
#include <limits>
#include <string>

#include "arith.h"
#include "battle/enemy_catalog.h"
#include "catalog/catalog.h"
#include "character/progress.h"
#include "character/stats.h"
#include "game.h"
#include "menu/menu.h"
#include "online/transport.h"
#include "online/wire.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/story_queue.h"

namespace vq {

namespace {

constexpr int32_t kFramesScanned = 20;  // the frames the save keeps
// Upper level bounds of the five leagues, read by league_index; the last has no limit.
constexpr int32_t kLeagueCaps[5] = {24, 49, 99, 199, std::numeric_limits<int32_t>::max()};

constexpr ServiceTexts kReadTexts{"コロシアム情報を受信中....", "コロシアム情報 受信完了", "",
                                  "コロ"};
constexpr ServiceTexts kWriteTexts{"コロシアム情報を送信中....", "コロシアム情報 送信完了",
                                   "コロシアム情報 送信失敗", "コロ"};

// Only ids 1 to kCardCount−1 name a card; 0, negatives and larger ids give nullptr.
const titem* cardOrNull(const Game& g, int32_t id) {
  return id > 0 && id < kCardCount ? &g.catalog.cards[size_t(id)] : nullptr;
}

// The enemy a companion choice (0–29) stands for; 0 for none.
int32_t companionEnemy(const Game& g, int32_t choice) {
  if (choice <= 0 || choice > kMaxCompanionIndex) return 0;
  // The choice picks card kCompanionCardFirst+choice, whose power holds the enemy id; a power
  // outside 1 to kEnemyCatalogSize−1 counts as no companion.
  const titem* c = cardOrNull(g, kCompanionCardFirst + choice);
  return c && c->power > 0 && c->power < kEnemyCatalogSize ? c->power : 0;
}

int32_t enemyLevel(int32_t id) {
  return id > 0 && id < kEnemyCatalogSize ? enemyDef(id).level : 0;
}

// The level rule shared by the player's estimate and a listed warrior's.
int32_t levelRule(int64_t hp, int64_t mp, int64_t str, int64_t int_, int64_t vit, int64_t mnd,
                  int64_t dex, int64_t agi, const std::array<int32_t, kCompanionChoices>& enemies,
                  const int32_t* cards) {
  // Summed in 64 bits and clamped to int32 at the end; e.g. hp 400, mp 110, dex 30 and the other
  // five stats at 10 each give 20+10+10+10+10+10+10+10 = 90 before companions and cards.
  int64_t v = hp / 20 + mp / 11 + str + int_ + vit + mnd + dex / 3 + agi;
  for (int32_t id : enemies)
    if (id != 0) v += 3 * int64_t(enemyLevel(id));
  // Each companion adds three times its enemy's level; only action cards from slot 5 on count, 10
  // each, and empty slots and 指 add nothing.
  for (int32_t k = 5; k < kWarriorCards; ++k)
    if (cards[k] != 0 && cards[k] != kCardFinger) v += 10;
  return clampToInt32(v);
}

// A value as the record's fixed-width digits: too long a value is all nines.
std::string digits(int32_t v, int width) {
  // Negative values are written as 0; e.g. digits(37, 4) is "0037" and digits(12345, 4) is "9999".
  std::string s = std::to_string(std::max(v, 0));
  if (int(s.size()) > width) return std::string(size_t(width), '9');
  return std::string(size_t(width) - s.size(), '0') + s;
}

// Decimal digits only (no sign, no blanks); larger than int32 saturates. False when the
// text is empty or holds anything else: such a field "does not convert".
bool toNumber(std::string_view s, int32_t& out) {
  if (s.empty()) return false;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    // Clamping at every digit keeps v from overflowing however long the text is; e.g.
    // "99999999999" gives INT32_MAX.
    v = std::min<int64_t>(v * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
  }
  out = int32_t(v);
  return true;
}

bool digitsAt(std::string_view s, size_t from, size_t len, int32_t& out) {
  // A field cut short by the end of the text fails like one with a non-digit.
  if (from + len > s.size()) return false;
  return toNumber(s.substr(from, len), out);
}

// A card id from the server as a fighter may hold it: a battle card, else 指.
int32_t warriorCard(const Game& g, int32_t id) {
  const titem* c = cardOrNull(g, id);
  // An unknown id, a card that is not a battle card, or one without a name becomes 指.
  return c && c->kind == kKindBattle && !c->name.empty() ? id : kCardFinger;
}

// Fills w from one decoded record line and its raw form; stops at the first field that does
// not convert, keeping what was filled.
void fillWarrior(const Game& g, Warrior& w, std::string_view decoded, std::string_view raw) {
  // The decoded record's fields 1 to 7 are player name, owner id, warrior name, comment, stats,
  // cards and entry date; entry number, wins and losses come from comma pieces 0, 2 and 3 of the
  // raw line.
  w.name = record_field(decoded, 1);
  if (!toNumber(record_field(decoded, 2), w.owner_id)) return;
  w.warrior_name = record_field(decoded, 3);
  w.comment = record_field(decoded, 4);
  const std::string stats = record_field(decoded, 5);
  int32_t* statFields[] = {&w.max_mp, &w.str, &w.int_, &w.vit, &w.mnd, &w.dex, &w.agi};
  // The stats field has the layout registration_stats writes: HP in 4 digits at 0, seven 3-digit
  // stats from 4 to 24, the picture in 2 digits at 25, then one 2-digit companion choice per slot
  // from 27.
  if (!digitsAt(stats, 0, 4, w.max_hp)) return;
  for (size_t k = 0; k < 7; ++k)
    if (!digitsAt(stats, 4 + 3 * k, 3, *statFields[k])) return;
  int32_t picture = 0;
  if (!digitsAt(stats, 25, 2, picture)) return;
  picture = std::clamp(picture, 0, kMaxPictureIndex);
  // The clamp keeps the picture card inside its range; if that card is missing, pic_file keeps its
  // old value.
  if (const titem* c = cardOrNull(g, kPictureCardFirst + picture)) w.pic_file = c->pic_file;
  for (size_t k = 0; k < kCompanionChoices; ++k) {
    int32_t choice = 0;
    if (!digitsAt(stats, 27 + 2 * k, 2, choice)) return;
    w.companions[k] = companionEnemy(g, std::min(choice, kMaxCompanionIndex));
  }
  const std::string cards = record_field(decoded, 6);
  // Each action is a 4-digit card id, as registration_cards writes them.
  for (size_t k = 0; k < kWarriorCards; ++k) {
    int32_t id = 0;
    if (!digitsAt(cards, 4 * k, 4, id)) return;
    w.actions[k] = warriorCard(g, id);
  }
  w.entry_date = record_field(decoded, 7);
  if (!toNumber(nth_piece(raw, ",", 0), w.entry_no)) return;
  if (!toNumber(nth_piece(raw, ",", 2), w.wins)) return;
  // Losses are the last field, so a failed conversion here only leaves losses as they were.
  toNumber(nth_piece(raw, ",", 3), w.losses);
}

size_t freeStorySlots(const Game& g) {
  // Empty lines of the story queue count as free.
  return size_t(std::count_if(g.story.lines.begin(), g.story.lines.end(),
                              [](const std::string& l) { return l.empty(); }));
}

// The owner is paid for every five wins its warrior gained since the last payment. A
// reward that finds no room in the story queue waits for the next read.
void payRewards(Game& g, const Warrior& w) {
  const int32_t r = find_registration(g, w.warrior_name);
  if (r < 0) return;
  tmy::Registration& reg = g.my.registrations[size_t(r)];
  // Pays only when wins exceed the stored value by at least 5 and two queue lines are free; e.g.
  // stored 10 and wins 15 queue the 15-win line and "jigen_gold5", then store 15, while 14 wins do
  // nothing.
  if (int64_t(w.wins) - reg.value <= 4 || freeStorySlots(g) < 2) return;
  queueStoryLine(
      g, "nonwait あなたの『" + w.warrior_name + "』が " + std::to_string(w.wins) + "勝に。");
  queueStoryLine(g, "jigen_gold" + std::to_string(w.wins - reg.value));
  reg.value = w.wins;
}

bool isOwn(const Game& g, const Warrior& w) {
  // Both the wire name and the player id must match, and an empty name never does.
  return !w.name.empty() && w.name == wire_player_name(g) && w.owner_id == g.my.player_id;
}

std::string hoveredCaption(const Game& g) {
  const int32_t r = g.menu.hoveredRow;
  return r >= 1 && r < kMenuRows ? g.menu.menuTable[size_t(r)].caption : std::string();
}

}  // namespace

int32_t league_index(int32_t league) {
  // Returns the index of the first cap the league number fits under; e.g. 25 gives 1 and 200 gives
  // 4, and any negative number gives 0.
  for (int32_t k = 0; k < 5; ++k)
    if (league <= kLeagueCaps[k]) return k;
  return 4;
}

int32_t league_for_level(int32_t level) {
  // Maps a level to its league's number, the lowest level of that league: 30 gives 25 and 150
  // gives 100; a negative level or one above 999999 falls back to 100.
  if (level >= 0 && level <= 24) return 1;
  if (level >= 25 && level <= 49) return 25;
  if (level >= 50 && level <= 99) return 50;
  if (level >= 100 && level <= 199) return 100;
  if (level >= 200 && level <= 999999) return 200;
  return 100;
}

int32_t estimate_level(const Game& g) {
  const tmy& my = g.my;
  std::array<int32_t, kCompanionChoices> enemies{};
  for (size_t k = 0; k < kCompanionChoices; ++k)
    enemies[k] = companionEnemy(g, my.statCounters[size_t(kCounterCompanionFirst) + k]);
  return levelRule(max_hp(g), max_mp(g), stat_str(g, kPlayerRow), stat_int(g, kPlayerRow),
                   stat_vit(g, kPlayerRow), stat_mnd(g, kPlayerRow), stat_dex(g, kPlayerRow),
                   stat_agi(g, kPlayerRow), enemies, my.colo_cards.data());
}

int32_t minimum_fee(const Game& g) {
  // A quarter of the estimated level plus 5, added with saturation; e.g. level 90 gives 22 + 5 =
  // 27.
  return satAdd(estimate_level(g) / 4, 5);
}

int32_t registration_fee(const Game& g) {
  // Registrations are free until kFreeRegistrations have been made.
  return g.my.registrations_made >= kFreeRegistrations ? minimum_fee(g) : 0;
}

int32_t max_frames(const Game& g) {
  // Four frames to start with, plus one for each of the five extra-frame cards owned, so at most
  // 9.
  int32_t n = 4;
  for (int32_t id = kExtraFrameCardFirst; id < kExtraFrameCardFirst + 5; ++id)
    if (g.my.owned[size_t(id)] >= 1) ++n;
  return n;
}

int32_t frames_used(const Game& g) {
  // Counts set frames among the first kFramesScanned only, whatever max_frames allows.
  return int32_t(std::count_if(g.my.colo_cards.begin(), g.my.colo_cards.begin() + kFramesScanned,
                               [](int32_t id) { return id >= 1; }));
}

void set_frame(Game& g, int32_t id) {
  // Takes the first empty frame within the allowed count; when none is empty, the card is not set
  // and the log says so.
  const int32_t n = std::min(max_frames(g), kColoCardCount);
  for (int32_t i = 0; i < n; ++i) {
    if (g.my.colo_cards[size_t(i)] != 0) continue;
    g.my.colo_cards[size_t(i)] = id;
    addLog(g, "枠" + std::to_string(i + 1) + "に、【" + card(g, id).name + "】をセット", "gray");
    return;
  }
  addLog(g, "これ以上セットできませんでした", "gray");
}

void clear_frame(Game& g, int32_t id) {
  // Searches from the last frame, so of several frames holding the same id the highest-numbered
  // one is cleared; an id that is not set changes nothing.
  for (int32_t i = kColoCardCount - 1; i >= 0; --i) {
    if (g.my.colo_cards[size_t(i)] != id) continue;
    g.my.colo_cards[size_t(i)] = 0;
    addLog(g, "枠" + std::to_string(i + 1) + "から、【" + card(g, id).name + "】を解除", "gray");
    playSound(g, "card_out.wav");
    return;
  }
}

bool is_beaten(const Game& g, int32_t league, int32_t entry) {
  // The key is the league followed by the entry as decimal text; e.g. league 25 and entry 7 give
  // "257".
  const std::string key = std::to_string(league) + std::to_string(entry);
  return std::find(g.my.beaten_keys.begin(), g.my.beaten_keys.end(), key) != g.my.beaten_keys.end();
}

void remember_beaten(Game& g, int32_t league, int32_t entry) {
  auto& keys = g.my.beaten_keys;
  // Moves every key one place back, dropping the last one, and puts the newest at 0, so the list
  // keeps its fixed size.
  std::move_backward(keys.begin(), keys.end() - 1, keys.end());
  keys[0] = std::to_string(league) + std::to_string(entry);
}

void push_registration(Game& g, std::string_view name) {
  auto& regs = g.my.registrations;
  // The same shift for registrations; a new one starts with 0 wins paid for.
  std::move_backward(regs.begin(), regs.end() - 1, regs.end());
  regs[0] = tmy::Registration{std::string(name), 0};
}

int32_t find_registration(const Game& g, std::string_view name) {
  const auto& regs = g.my.registrations;
  // Searches from the end, and index 0 holds the newest, so of duplicate names the older
  // registration is found.
  for (int32_t i = kRegistrationCount - 1; i >= 0; --i)
    if (regs[size_t(i)].text == name) return i;
  return -1;
}

std::string registration_stats(const Game& g) {
  const tmy& my = g.my;
  // Writes the fixed-width stats text fillWarrior reads back; e.g. HP 1234 and MP 56 begin it with
  // "1234056".
  std::string s = digits(max_hp(g), 4);
  for (int32_t v :
       {max_mp(g), stat_str(g, kPlayerRow), stat_int(g, kPlayerRow), stat_vit(g, kPlayerRow),
        stat_mnd(g, kPlayerRow), stat_dex(g, kPlayerRow), stat_agi(g, kPlayerRow)})
    s += digits(v, 3);
  // Out of range, a choice could only have come from a damaged save: the server refuses it.
  s += digits(std::clamp(my.colo_picture, 0, kMaxPictureIndex), 2);
  for (size_t k = 0; k < kCompanionChoices; ++k)
    s += digits(
        std::clamp(my.statCounters[size_t(kCounterCompanionFirst) + k], 0, kMaxCompanionIndex), 2);
  return s;
}

std::string registration_cards(const Game& g) {
  std::string s;
  // Each action card as 4 digits, e.g. id 12 as "0012", with empty slots as "0000".
  for (int32_t k = 0; k < kWarriorCards; ++k) s += digits(g.my.colo_cards[size_t(k)], 4);
  return s;
}

int32_t send_registration(Game& g, int32_t league, std::string_view name,
                          std::string_view comment) {
  const LocalDateTime now = g.platform->localTime();
  // The seven fields in the order fillWarrior reads them; the date is month/day without zero
  // padding.
  const std::string record =
      record_text({wire_player_name(g), std::to_string(g.my.player_id), std::string(name),
                   std::string(comment), registration_stats(g), registration_cards(g),
                   std::to_string(now.month) + "/" + std::to_string(now.day)});
  OnlineCall call;
  call.method = "POST";
  call.program = kColosseumProgram;
  call.query = "write&" + std::to_string(league);
  call.body = record_body(record, Random(g, 99));
  call.texts = kWriteTexts;
  call.boxWhenNoClient = true;
  // On failure the loaded list is left as it was; on success the server's answer is parsed as this
  // league's list.
  if (http_request(g, call) != 0) return -1;
  parse_warriors(g, league);
  return 0;
}

int32_t colo_request(Game& g, int32_t kind, int32_t league, int32_t entry, int32_t a, int32_t b) {
  OnlineCall call;
  call.program = kColosseumProgram;
  // Kind 0 reads the league; any other kind sends a change for one entry with the values a and b.
  call.query = kind == 0 ? "read&" + std::to_string(league)
                         : "change&" + std::to_string(league) + "&" + std::to_string(entry) + "&" +
                               std::to_string(a) + "&" + std::to_string(b) + "&";
  call.texts = kReadTexts;
  if (http_request(g, call) != 0) return -1;
  parse_warriors(g, league);
  return 0;
}

int32_t report_result(Game& g, bool won) {
  ColosseumState& c = g.online.colo;
  // A win sends a=0 and b=1, a loss a=1 and b=0, for the current opponent's entry.
  return colo_request(g, 1, c.colo_league, c.opponent.entry_no, won ? 0 : 1, won ? 1 : 0);
}

void parse_warriors(Game& g, int32_t league) {
  ColosseumState& c = g.online.colo;
  c.warriors.clear();
  c.shown.clear();
  c.hovered_warrior = -1;
  int32_t messages = 0;
  for (const std::string& raw : g.online.responseLines) {
    // At most kMaxWarriors records are kept; lines taken as server messages or not forming a
    // record are skipped.
    if (int32_t(c.warriors.size()) >= kMaxWarriors) break;
    if (log_server_message(g, raw, messages, true)) continue;
    const std::string decoded = decode_text(raw);
    if (!is_record(decoded)) continue;
    // A record that stops converting partway is still listed, with the fields filled so far.
    fillWarrior(g, c.warriors.emplace_back(), decoded, raw);
  }
  // Each league index has its own best-wins counter, raised by the player's own warriors.
  const int32_t best = kCounterBestWinsFirst + league_index(league);
  for (Warrior& w : c.warriors) {
    // Warriors whose record gave no name get no level and are left out when sorting and paging.
    if (w.name.empty()) continue;
    w.level = levelRule(w.max_hp, w.max_mp, w.str, w.int_, w.vit, w.mnd, w.dex, w.agi, w.companions,
                        w.actions.data());
    w.beaten = is_beaten(g, league, w.entry_no) ? 1 : 0;
    if (!isOwn(g, w)) continue;
    raiseCounterTo(g, best, w.wins);
    // Only the player's own warriors pay: another player may have used the same name.
    payRewards(g, w);
  }
  // The shown list starts in server order, one entry per warrior.
  for (int32_t i = 0; i < int32_t(c.warriors.size()); ++i)
    c.shown.push_back(ShownWarrior{.index = i});
  c.loaded_league = league;
}

void sort_warriors(Game& g, int32_t mode) {
  ColosseumState& c = g.online.colo;
  const std::vector<Warrior>& w = c.warriors;
  c.shown.clear();
  // Modes 0 and 1, and any mode above 4, keep server order; 2 orders by wins, 3 by losses and 4 by
  // fewest games played.
  if (mode <= 1 || mode > 4) {
    for (int32_t i = 0; i < int32_t(w.size()); ++i) c.shown.push_back(ShownWarrior{.index = i});
  } else {
    // Selection in passes, as the list has always ordered it: a later entry equal in both
    // keys wins the place in the win and loss orders, an earlier one in the newest order.
    auto before = [&](const Warrior& a, const Warrior& b) {
      switch (mode) {
        case 2:
          return a.wins > b.wins || (a.wins == b.wins && a.losses <= b.losses);
        case 3:
          return a.losses > b.losses || (a.losses == b.losses && a.wins <= b.wins);
        default:
          return int64_t(a.wins) + a.losses < int64_t(b.wins) + b.losses;
      }
    };
    std::vector<bool> taken(w.size(), false);
    // Each pass takes the best entry not yet taken; unnamed warriors are never taken, so the loop
    // stops once only they remain.
    for (size_t pass = 0; pass < w.size(); ++pass) {
      int32_t choice = -1;
      for (int32_t i = 0; i < int32_t(w.size()); ++i) {
        if (taken[size_t(i)] || w[size_t(i)].name.empty()) continue;
        if (choice < 0 || before(w[size_t(i)], w[size_t(choice)])) choice = i;
      }
      if (choice < 0) break;
      taken[size_t(choice)] = true;
      c.shown.push_back(ShownWarrior{.index = choice});
    }
  }
  c.sortMode = mode;
  g.list.colosseumFilter = mode;
  g.list.colosseumFilterRow = g.menu.hoveredRow;
  // Any sort starts again at the first page.
  c.warrior_page = 0;
  build_warrior_page(g);
}

void build_warrior_page(Game& g) {
  ColosseumState& c = g.online.colo;
  playSound(g, "1.wav");
  int32_t n = 0, placed = 0;
  for (ShownWarrior& s : c.shown) {
    s.listed = s.visible = 0;
    if (s.index < 0 || s.index >= int32_t(c.warriors.size()) ||
        c.warriors[size_t(s.index)].name.empty())
      continue;
    ++n;
    // Only named entries are numbered; page p shows numbers p·kWarriorPageRows+1 to
    // (p+1)·kWarriorPageRows, e.g. the 11th to 20th on page 1 with 10 rows a page.
    if (n <= c.warrior_page * kWarriorPageRows || n > (c.warrior_page + 1) * kWarriorPageRows)
      continue;
    s.listed = s.visible = 1;
    s.x = kListRowX;
    s.tx = kListRowTargetX;
    // Rows on the page are stacked from kListTopY in steps of kListRowStep, whatever their index
    // in shown.
    s.y = s.ty = kListTopY + kListRowStep * placed++;
  }
  c.prevPage = c.warrior_page > 0 ? 1 : 0;
  // A next page exists when (page+1)·rows < n; e.g. with 10 rows on page 0, n = 10 gives none and
  // n = 11 gives one.
  c.nextPage = int64_t(c.warrior_page) * kWarriorPageRows + kWarriorPageRows + 1 < n + 1 ? 1 : 0;
  if (n == 0) addLog(g, hoveredCaption(g) + "＞....このリストにはまだ何もない", "gray");
}

std::string weakening_line(const Game& g) {
  const int32_t cap = g.online.colo.colo_level_cap, level = g.my.level;
  // Empty when the player's level does not exceed the cap; otherwise the percent is cap·100/level,
  // e.g. cap 50 and level 200 give 25.
  if (cap >= level || level <= 0) return "";
  return "→あなたはLv" + std::to_string(cap) + "以上なのでｽﾃｰﾀｽが" +
         std::to_string(mulDiv(cap, 100, level)) + "％に弱体されます";
}

bool own_warrior(const Game& g, int32_t shownIndex) {
  const ColosseumState& c = g.online.colo;
  // shownIndex counts in the shown list, which maps it to its warrior.
  if (shownIndex < 0 || shownIndex >= int32_t(c.shown.size())) return false;
  return isOwn(g, c.warriors[size_t(c.shown[size_t(shownIndex)].index)]);
}

bool warrior_blinded(const Game& g, int32_t shownIndex) {
  const ColosseumState& c = g.online.colo;
  if (shownIndex < 0 || shownIndex >= int32_t(c.shown.size())) return false;
  const Warrior& w = c.warriors[size_t(c.shown[size_t(shownIndex)].index)];
  return std::any_of(w.actions.begin(), w.actions.end(), [&](int32_t id) {
    const titem* t = cardOrNull(g, id);
    return t && t->name == "ブラインドネス";
  });
}

}  // namespace vq
