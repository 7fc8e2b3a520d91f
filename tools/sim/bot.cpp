#include "bot.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "battle/actions.h"
#include "battle/battle_clock.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/progress_flags.h"
#include "character/stats.h"
#include "dungeon/dungeon_cards.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/events.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/menu.h"
#include "menu/rows.h"
#include "menu/visible_entries.h"
#include "render/composition.h"
#include "render/entry_draw.h"
#include "shell/main_loop.h"
#include "shell/name_entry.h"
#include "shell/shell.h"
#include "shell/story_queue.h"
#include "town/card_list.h"

namespace vq::sim {

namespace {

// A trip that has not ended after this many ticks (about seven hours of game time) is
// reported as stuck.
constexpr int64_t kTripTickLimit = 300000;
// Clicks on one screen without the game moving on, before the bot calls it stuck.
constexpr int kIdleLimit = 4000;
// Steps on the way without a kilometre walked (battles aside) before the bot goes home.
constexpr int kStallLimit = 300;

// Clears of a dungeon before the bot fights its first cosmic gate, and how far ahead the
// hardest cleared dungeon must be before it fights the first (twice that for the second).
constexpr int32_t kGateAfterClears = 8;
constexpr int32_t kGateLead = 2;

// Kilometres before the boss from which the bot heals to full.
constexpr int32_t kBossNearKm = 4;

// The chaos slot's element buttons.
constexpr int32_t kSlotElements = 8;

// The name-entry panel's OK button.
constexpr int kNameOkX = 674, kNameOkY = 554;

const titem& cardOf(const Game& g, int32_t id) { return card(g, id); }

// A card of the hand the game lets the player click (not an Ability card, nor one kept for
// another event).
bool playableHandRow(const Game& g, int32_t row) {
  return row >= kRowHandFirst && row <= kRowHandLast && g.menu.menuTable[size_t(row)].disabled == 0;
}

bool affordable(const Game& g, const titem& c) {
  return g.my.mp >= c.mp_cost && g.my.tp >= c.tp_cost;
}

// Blows a physical card strikes: twin blades twice, slaps and whips as often as they say.
int32_t hitsOf(const titem& c) {
  switch (c.action) {
    case 104: return 2;
    case 102:
    case 108: return std::max(1, c.value3);
    default: return 1;
  }
}

// The hardest dungeon cleared so far (the highest id with a clear); 0 before the first clear.
int32_t hardestCleared(const Game& g) {
  int32_t hardest = 0;
  for (int32_t d = 1; d < kDungeonSlots; ++d)
    if (vq::clears(g, d) > 0) hardest = d;
  return hardest;
}

// Hit chance in percent, as the table gives it (a card without one always lands).
int32_t hitPercent(const titem& c) { return c.value2 > 0 ? std::min(c.value2, 100) : 100; }

}  // namespace

bool restoresHp(const titem& c) { return c.action == 600 || c.action == 602; }

const char* outcomeName(Outcome o) {
  switch (o) {
    case Outcome::Cleared: return "cleared";
    case Outcome::Died: return "died";
    case Outcome::Retired: return "retired";
    case Outcome::Stuck: return "stuck";
  }
  return "?";
}

// What a card's passive bonuses are worth to the bot: every copy in a book counts. Maximum HP
// is weighed against what the player has (five more is a lot at ten, little at two hundred);
// a point of STR adds to every blow, a point of VIT takes one off every blow taken, a point of
// MND one off every spell, worth more where the enemies ahead cast more than they strike; a
// point of DEX lands a twentieth more of the blows, one of AGI dodges a twentieth more of the
// enemies'.
int32_t bonusValue(const Game& g, const Foes& foes, const titem& c) {
  const int32_t hp = std::clamp(max_hp(g), 10, 60);
  const int32_t mnd = std::max(30, foes.spellPercent);
  return c.maxhp_bonus * 900 / hp + c.str_bonus * 60 + c.vit_bonus * 50 + c.int_bonus * 2 +
         c.mnd_bonus * mnd + c.dex_bonus * 30 + c.agi_bonus * 20 + c.guard_bonus * 2 + c.crit_bonus * 2 +
         c.tp_rate_bonus;
}

bool usableInBook(const titem& c, int32_t kind) {
  if (c.name.empty() || c.kind != kind || c.is_action > 0) return false;
  if (c.desc.find(kColosseumOnlyMark) != std::string::npos) return false;
  return c.is_arrow == 0 && c.is_bullet == 0 && c.is_gun == 0 && c.is_bow == 0;  // no bow or gun
}

int32_t battleCardValue(const Game& g, const Foes& foes, int32_t id) {
  if (!validCardId(id)) return 0;
  const titem& c = cardOf(g, id);
  if (!usableInBook(c, kKindBattle)) return 0;
  if (c.is_ability > 0) return std::max(0, bonusValue(g, foes, c));
  int32_t play = 3;
  switch (family(c)) {
    case kPhysical: {
      // A blow is worth what gets through the defence of the enemies the player meets now.
      const int32_t through = std::max(1, c.power + stat_str(g, 0) - (1 + hardestCleared(g) / 2));
      play = std::max(1, hitsOf(c) * through * hitPercent(c) / 10 + (c.mp_cost == 0 ? 5 : 0));
      break;
    }
    case kMagic: play = std::max(1, c.power * 9 - c.mp_cost / 2); break;
    case kRestore: play = restoresHp(c) ? 40 + c.power : 3; break;
    default: break;
  }
  return std::max(1, play + bonusValue(g, foes, c));
}

int32_t family(const titem& c) { return c.action / 100; }

bool packable(const Game& g, const titem& c) {
  return usableInBook(c, kKindDCard) && c.mp_cost <= max_mp(g);  // no MP the player never has
}

int32_t dCardValue(const Game& g, const Foes& foes, int32_t id) {
  if (!validCardId(id)) return 0;
  const titem& c = cardOf(g, id);
  if (!packable(g, c)) return 0;
  if (c.is_ability > 0) return std::max(0, bonusValue(g, foes, c));
  int32_t play = 2;
  switch (c.action) {
    case kWalk: play = 10 * std::max(1, c.power); break;
    case kBoots: play = 14; break;
    case kRecycle: play = 30; break;
    case kMedicine: play = 20 + c.power; break;  // the strongest of a family first
    case kTreatment: play = 25; break;  // cures what hurts at every step (空圧, 毒, 溶解 …)
    case kLadle: play = 14 + c.power / 2; break;
    case kBucket: play = 20 + c.power / 2; break;
    case kEscape: play = 40; break;
    case kBread: play = 12 + c.power; break;
    case kChestKey: play = 12; break;
    case kDecode: play = 8; break;
    default: break;
  }
  return std::max(1, play + bonusValue(g, foes, c));
}

Bot::Bot(const std::string& programDir, uint64_t seed) : game_(makeGame(platform_)) {
  Game& g = *game_;
  g.programDir = programDir;
  // The game saves as it goes (a death, a clear); the bot keeps none of it. Its folder only
  // has to exist and hold no save, so every bot starts from a new game.
  g.dataDir = (std::filesystem::temp_directory_path() / "velquor-sim").string();
  g.save.writeFile = [](const std::string&, std::string_view, std::string*) { return true; };
  g.render.drawEnabled = false;
  g.log.keepAdded = true;
  seedRandom(g, seed);
  formCreate(g);
  timers_ = std::make_unique<TimerSchedule>(startTimers(g));
  trace_ = std::getenv("VQ_SIM_TRACE") != nullptr;
}

Bot::~Bot() = default;

int32_t Bot::level() const { return game_->my.level; }

std::string Bot::describe() const {
  const Game& g = *game_;
  std::string s = "Lv " + std::to_string(g.my.level) + ", HP " + std::to_string(max_hp(g)) + ", MP " +
                  std::to_string(max_mp(g)) + ", STR " + std::to_string(stat_str(g, 0)) + ", VIT " +
                  std::to_string(stat_vit(g, 0)) + ", injury " + std::to_string(g.my.injury) + ", " +
                  std::to_string(g.my.yen) + " 円";
  s += "\n  Worn:";
  for (int32_t id : g.my.equip)
    if (id > 0) s += " " + card(g, id).name;
  s += "\n  Medals:";
  for (int32_t id : g.my.medal_slots)
    if (id > 0) s += " " + card(g, id).name;
  for (int32_t kind : {kKindDCard, kKindBattle}) {
    s += kind == kKindDCard ? "\n  D.Book:" : "\n  Battle Book:";
    for (int32_t id = 1; id < kCardCount; ++id)
      if (card(g, id).kind == kind && g.my.book_count[size_t(id)] > 0)
        s += " " + card(g, id).name + "×" + std::to_string(g.my.book_count[size_t(id)]);
  }
  return s;
}

int64_t Bot::yen() const { return game_->my.yen; }
int32_t Bot::clears(int32_t dungeon) const { return vq::clears(*game_, dungeon); }

void Bot::tick(int n) {
  Game& g = *game_;
  for (int i = 0; i < n; ++i) {
    platform_.setNow(timers_->nextTimer1);
    runDueTimers(g, *timers_);
    ++counters_.ticks;
  }
}

void Bot::waitMs(int64_t ms) {
  const int64_t until = platform_.nowMs() + ms;
  while (platform_.nowMs() < until) tick();
}

std::vector<Bot::Row> Bot::rows() {
  std::vector<Row> out;
  // The bot clicks rows of the grid; "back" it takes with a right click, never by the hint.
  for (const VisibleEntry& e : visibleEntries(*game_, false)) out.push_back({e.row, e.x, e.y});
  return out;
}

bool Bot::clickAt(int x, int y, bool right, bool holdOneTick) {
  Game& g = *game_;
  InputEvent move;
  move.type = InputEvent::Type::MouseMove;
  move.x = x;
  move.y = y;
  dispatchInput(g, move);
  InputEvent down = move;
  down.type = InputEvent::Type::MouseDown;
  down.right = right;
  dispatchInput(g, down);
  if (holdOneTick) tick();  // what the frame's step takes (the list's page buttons)
  InputEvent up = move;
  up.type = InputEvent::Type::MouseUp;
  up.right = right;
  dispatchInput(g, up);
  ++counters_.clicks;
  return true;
}

bool Bot::click(const Row& r) {
  clickAt(r.x, r.y);
  tick();
  return true;
}

bool Bot::clickRow(int32_t row) {
  // The game drops a second click of one row this soon after the first (the second half of a
  // quick pair): a player clicking again means it, so waits that out.
  if (row == lastRow_) waitMs(lastRowMs_ + kRepeatGuardMs - platform_.nowMs());
  // A screen's rows are laid out over its first frames.
  for (int wait = 0; wait < 4; ++wait) {
    for (const Row& r : rows()) {
      if (r.row != row) continue;
      lastRow_ = row;
      lastRowMs_ = platform_.nowMs();
      clickAt(r.x, r.y);
      // The game refuses a second click on one row within a short time; the next click of
      // the bot comes at least a tick later.
      tick();
      return true;
    }
    tick();
  }
  return false;
}

bool Bot::clickCaption(const std::string& caption, bool prefix) {
  for (const VisibleEntry& e : visibleEntries(*game_, false)) {
    const bool match = prefix ? e.text.rfind(caption, 0) == 0 : e.text == caption;
    if (!match) continue;
    clickAt(e.x, e.y);
    tick();
    return true;
  }
  return false;
}

// A right click is "back" on every town screen.
void Bot::backToTown() {
  for (int i = 0; i < 6 && game_->shell.screenMode != smTown; ++i) {
    clickAt(400, 300, true);
    tick(2);
  }
}

bool Bot::waitForScreen(int32_t screen, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    if (game_->shell.screenMode == screen && !storyPending(*game_)) return true;
    if (storyPending(*game_)) clickAt(400, 300);
    tick();
  }
  return game_->shell.screenMode == screen;
}

// Lets the rows of a new screen arrive, reading any story lines on the way.
void Bot::settle(int ticks) {
  for (int i = 0; i < ticks * 50 && storyPending(*game_); ++i) {
    clickAt(400, 300);
    tick();
  }
  tick(ticks);
}

void Bot::drainLog(Trip* t) {
  std::vector<std::string> lines = std::exchange(game_->log.added, {});
  if (trace_)
    for (const std::string& l : lines) std::fprintf(stderr, "[%d] %s\n", game_->shell.screenMode, l.c_str());
  if (!t) return;
  static const std::string kExp = " 経験値 ";
  for (const std::string& l : lines) {
    if (l.rfind(kExp, 0) == 0) t->exp += std::atoi(l.c_str() + kExp.size());
  }
}

bool Bot::startNewGame(const std::string& name) {
  Game& g = *game_;
  for (int i = 0; i < 60 && g.shell.screenMode != smTitleMenu; ++i) {
    clickAt(400, 300);
    tick();
  }
  if (!clickCaption("スタート")) {
    stuck_ = "no スタート on the title menu";
    return false;
  }
  for (int i = 0; i < 100 && !nameEntryVisible(g); ++i) tick();
  if (!nameEntryVisible(g)) {
    stuck_ = "no name entry after スタート (screen " + std::to_string(g.shell.screenMode) + ")";
    return false;
  }
  InputEvent text;
  text.type = InputEvent::Type::TextInput;
  text.text = name;
  dispatchInput(g, text);
  clickAt(kNameOkX, kNameOkY);
  const bool town = waitForScreen(smTown, 400);
  drainLog(nullptr);
  if (!town) {
    stuck_ = "the town never came after the name entry (screen " + std::to_string(g.shell.screenMode) + ")";
    return false;
  }
  return true;
}

std::vector<int32_t> Bot::openDungeons() {
  Game& g = *game_;
  std::vector<int32_t> out;
  // Straight after a trip the town may still be telling its story, and its rows come over
  // the first frames.
  if (!waitForScreen(smTown, 100)) return out;
  bool clicked = false;
  for (int i = 0; i < 20 && !(clicked = clickCaption("ダンジョンに入る")); ++i) settle(1);
  if (!clicked || !waitForScreen(smDungeonList, 40)) return out;
  settle();
  for (int32_t r = kRowDungeonListFirst; r < kRowDungeonListFirst + kDungeonListRows; ++r) {
    const tmenu& e = g.menu.menuTable[size_t(r)];
    if (!e.caption.empty() && e.disabled == 0 && e.command > 0) out.push_back(e.command);
  }
  backToTown();
  return out;
}

Trip Bot::trip(int32_t dungeon) {
  Game& g = *game_;
  Trip t;
  t.dungeon = dungeon;
  t.level = g.my.level;
  t.entrant = describe();
  drainLog(nullptr);
  const int64_t yenBefore = g.my.yen;
  int64_t ownedBefore = 0;
  for (int32_t n : g.my.owned) ownedBefore += n;
  const int64_t start = platform_.nowMs();
  const int32_t deathsBefore = g.my.deaths;
  const int32_t clearsBefore = clears(dungeon);
  bossFought_ = false;

  if (!clickCaption("ダンジョンに入る") || !waitForScreen(smDungeonList, 40)) {
    t.stuck = "the dungeon list did not open";
    stuck_ = t.stuck;
    return t;
  }
  settle();
  int32_t row = 0;
  for (int32_t r = kRowDungeonListFirst; r < kRowDungeonListFirst + kDungeonListRows; ++r)
    if (g.menu.menuTable[size_t(r)].command == dungeon && !g.menu.menuTable[size_t(r)].caption.empty())
      row = r;
  if (row == 0 || !clickRow(row)) {
    t.stuck = "dungeon " + std::to_string(dungeon) + " is not offered";
    stuck_ = t.stuck;
    backToTown();
    return t;
  }

  bool wasInBattle = false;
  int idle = 0;
  int64_t lastKm = -1;
  int stalled = 0;
  for (int64_t n = 0; n < kTripTickLimit; ++n) {
    drainLog(&t);
    const bool battle = battleOn(g);
    if (battle && !wasInBattle) {
      ++t.battles;
      ++counters_.battles;
      if (trace_) std::fprintf(stderr, "[me] HP %d/%d hunger %d km %d\n", g.my.hp, max_hp(g), g.my.hunger, g.my.km_walked);
      if (trace_)
        for (int32_t r = 1; r < kFighterRows; ++r)
          if (const tenemy& e = g.battle.fighters[size_t(r)]; e.alive > 0 && !e.name.empty())
            std::fprintf(stderr, "[foe] %s HP %d STR %d VIT %d DEX %d AGI %d\n", e.name.c_str(), e.hp, stat_str(g, r),
                         stat_vit(g, r), stat_dex(g, r), stat_agi(g, r));
    }
    wasInBattle = battle;
    if (storyPending(g)) {
      clickAt(400, 300);
      tick();
      continue;
    }
    const int32_t screen = g.shell.screenMode;
    if (screen == smTown) break;
    if (inDungeon(g)) t.km = std::max(t.km, g.my.km_walked);
    bool acted = false;
    switch (screen) {
      case smHand:
        acted = battle || g.books.play.inBattle ? battleStep() : walkStep();
        if (!battle && g.my.km_walked == lastKm && !acted) ++idle;
        // Steps on the way that never get anywhere: a player would give up and go home.
        stalled = !battle && g.my.km_walked == lastKm ? stalled + 1 : 0;
        if (stalled > kStallLimit) {
          if (!playEscape()) retire();
          stalled = 0;
        }
        lastKm = g.my.km_walked;
        break;
      case smBattleTarget: acted = targetStep(); break;
      case smBattleResult:
      case smEscape:
      case smReturnOnly:
        acted = clickRow(screen == smBattleResult ? kRowBattleEnd
                         : screen == smEscape    ? kRowEscape
                                                 : kRowReturn);
        break;
      case smAreaEnd:
        t.reachedBoss = true;
        acted = areaEndStep();
        break;
      case smHardBattle: acted = clickCaption("挑戦しない"); break;
      case smScoreSend:
        acted = clickCaption("送信せずに終了") || clickCaption("スコア送信");
        break;
      case smScoreSent:
      case smGhostShop:
      case smDungeonMenu:
      case smBattleMenu:
        acted = clickCaption("戻る") || clickCaption("OK") || clickCaption("閉じる");
        break;
      default: break;
    }
    if (screen == smHand && !battle && !g.books.play.inBattle && g.my.hp * 10 < max_hp(g) * 4 && inDungeon(g)) {
      // Nearly dead on the way: go home with what is carried, by an escape pod when one is in
      // hand (nothing lost, no injury), else by retiring.
      if (trace_)
        std::fprintf(stderr, "[retire] km %d HP %d/%d injury %d\n", g.my.km_walked, g.my.hp, max_hp(g), g.my.injury);
      if (!playEscape()) retire();
    }
    if (!acted) {
      tick();
      if (++idle > kIdleLimit) break;
    } else {
      idle = 0;
    }
  }
  drainLog(&t);
  t.gameMs = platform_.nowMs() - start;
  if (g.shell.screenMode != smTown) {
    t.outcome = Outcome::Stuck;
    t.stuck = "screen " + std::to_string(g.shell.screenMode) + " after " +
              std::to_string(t.gameMs / 1000) + " s at km " + std::to_string(g.my.km_walked);
    stuck_ = t.stuck;
    return t;
  }
  if (g.my.deaths > deathsBefore) t.outcome = Outcome::Died;
  else if (clears(dungeon) > clearsBefore) t.outcome = Outcome::Cleared;
  else t.outcome = Outcome::Retired;
  t.bossFought = bossFought_;
  t.money = int32_t(g.my.yen - yenBefore);
  int64_t ownedAfter = 0;
  for (int32_t n : g.my.owned) ownedAfter += n;
  t.cards = int32_t(ownedAfter - ownedBefore);
  t.cardUses = std::move(uses_);
  uses_.clear();
  return t;
}

// Spends the chaos-slot rights, turning through the elements, then the SP slots' rights.
void Bot::spinSlots() {
  Game& g = *game_;
  if (g.my.slot_rights >= 1 && clickRow(kRowTownChaosSlot) && waitForScreen(smChaosSlot, 40)) {
    settle();
    for (int32_t spin = 0; spin < 1000 && g.my.slot_rights >= 1; ++spin) {
      const int32_t before = g.my.slot_rights;
      if (!clickRow(kRowSlotFirst + spin % kSlotElements) || g.my.slot_rights == before) break;
      // The spin turns for a while, then the slot screen comes back.
      if (!waitForScreen(smChaosSlot, 200)) break;
      settle();
    }
    drainLog(nullptr);
    backToTown();
  }
  // The SP slots every tenth level gives a right to: each spin draws one of their cards (a
  // stardust stone, HP, a medal) straight from the town menu.
  const int32_t tmy::*const spRights[] = {&tmy::sp_rights_1, &tmy::sp_rights_2, &tmy::sp_rights_3};
  for (int32_t kind = 0; kind < 3; ++kind) {
    for (int guard = 0; guard < 100 && g.my.*spRights[kind] >= 1; ++guard) {
      const int32_t before = g.my.*spRights[kind];
      if (!clickRow(kRowTownSpSlot1 + kind) || g.my.*spRights[kind] == before) break;
      for (int t = 0; t < 200 && g.slot.spTicks > 0; ++t) tick();
      settle();
    }
  }
  drainLog(nullptr);
}

bool Bot::playEscape() {
  Game& g = *game_;
  for (const Row& r : rows())
    if (r.row >= kRowHandFirst && r.row <= kRowHandLast &&
        cardOf(g, g.menu.menuTable[size_t(r.row)].param).action == kEscape)
      return click(r);
  return false;
}

bool Bot::retire() {
  Game& g = *game_;
  if (g.run.sealedReturn != 0) return false;
  if (!clickRow(kRowHandMenu)) {
    // MENU is a right-click row.
    clickAt(400, 300, true);
    tick();
  }
  if (g.shell.screenMode != smDungeonMenu) return false;
  return clickCaption("リタイア");
}

// Throws a hand card away through the menu a right click on it opens: an Ability card (it
// can never be played) when the hand holds one, else the card in the first slot.
bool Bot::discardDeadCard() {
  Game& g = *game_;
  int32_t pick = 0;
  for (int32_t r = kRowHandFirst; r <= kRowHandLast; ++r) {
    const tmenu& e = g.menu.menuTable[size_t(r)];
    if (e.placed != 1 || e.caption.empty()) continue;
    if (pick == 0 || cardOf(g, e.param).is_ability > 0) pick = r;
    if (cardOf(g, e.param).is_ability > 0) break;
  }
  if (pick == 0) return false;
  const tmenu& e = g.menu.menuTable[size_t(pick)];
  InputEvent move;
  move.type = InputEvent::Type::MouseMove;
  move.x = e.curX + e.width / 2;
  move.y = e.curY + e.height / 2;
  dispatchInput(g, move);
  tick();  // the frame finds the row under the pointer
  clickAt(move.x, move.y, true);
  tick();
  const int32_t menu = g.run.inBattle ? smBattleMenu : smDungeonMenu;
  if (g.shell.screenMode != menu) return false;
  const THand before = g.run.inBattle ? g.books.battleHand : g.books.dHand;
  clickRow(g.run.inBattle ? kRowBattleDiscard : kRowDungeonDiscard);
  if (g.shell.screenMode == menu) clickCaption("戻る");
  // Refused (too hungry, a status that forbids it, the last card): nothing changed.
  const THand& after = g.run.inBattle ? g.books.battleHand : g.books.dHand;
  for (size_t s = 0; s < after.slots.size(); ++s)
    if (after.slots[s].card != before.slots[s].card) return true;
  return false;
}

bool Bot::walkStep() {
  Game& g = *game_;
  std::vector<Row> rs = rows();
  // A closed gate stops every step; without its key there is nothing to do but go home.
  if (isClosedGate(g.run.event) && std::none_of(rs.begin(), rs.end(), [](const Row& r) { return r.row == kRowToolPrompt; }))
    return retire();
  // The tool the event asks for, offered beside the hand.
  for (const Row& r : rs)
    if (r.row == kRowToolPrompt) return click(r);
  // Medicine below 60 % HP on the way; close to the boss, everything that heals goes in
  // before the last steps.
  const bool bossNear = g.my.km_walked + kBossNearKm >= g.run.def.length;
  const int32_t healBelowFifths = bossNear ? 5 : 3;
  const Row* best = nullptr;
  int32_t bestValue = -1;
  for (const Row& r : rs) {
    if (!playableHandRow(g, r.row)) continue;
    const int32_t id = g.menu.menuTable[size_t(r.row)].param;
    const titem& c = cardOf(g, id);
    if (!affordable(g, c)) continue;  // the game would only say the MP or TP is short
    int32_t value = 0;
    if (c.event_value > 0 && c.event_value == g.run.event) value = 1000;  // what the event wants
    else if (c.action == kWalk) value = 100 + c.power;
    else if (c.action == kMedicine) value = g.my.hp * 5 < max_hp(g) * healBelowFifths ? 500 : 0;
    // Hunger weakens every blow from 69 down and lets the enemies' blows hurt more: eat
    // before it bites, and to the full before the boss.
    else if (c.action == kBread) value = g.my.hunger < (bossNear ? 85 : 60) ? 400 : 0;
    else if (c.action == kRecycle) value = g.books.dBook.count < 8 ? 300 : 0;
    // A status that hurts at every step (a mosquito's 空圧 takes 15 a step) is cured at once.
    else if (c.action == kTreatment) value = DebuffLabels(g, kPlayerRow).empty() ? 0 : 450;
    else if (c.action == kEscape) value = -1;  // kept for the way home
    else value = 10;
    if (value > bestValue) {
      bestValue = value;
      best = &r;
    }
  }
  // Nothing to play and nothing may be thrown away: the only way on is home.
  if (!best) return discardDeadCard() || retire();
  return click(*best);
}

namespace {

// What a step of the fight reads once: the player's STR and each living enemy's VIT (each is a
// sum over the cards and statuses held, and a step weighs every card in hand against every
// enemy).
struct Sides {
  int32_t str = 0;
  std::array<int32_t, kFighterRows> vit{};
};

Sides readSides(const Game& g) {
  Sides s;
  s.str = stat_str(g, 0);
  for (int32_t r = 1; r < kFighterRows; ++r)
    if (LivingEnemy(g, r)) s.vit[size_t(r)] = stat_vit(g, r);
  return s;
}

// What a blow of the card is worth against that enemy: what gets through its defence; a flying
// one shrugs off half of a melee blow and takes a ranged one twice; some resist magic or
// ranged blows.
int32_t blowValue(const Game& g, const Sides& sides, const titem& c, int32_t target) {
  const tenemy* e = target > 0 ? &g.battle.fighters[size_t(target)] : nullptr;
  if (family(c) == kMagic) return c.power * 90 / (e && e->res_magic ? 2 : 1);
  const int32_t guard = e ? sides.vit[size_t(target)] : 0;
  int32_t v = hitsOf(c) * std::max(1, c.power + sides.str - guard) * hitPercent(c);
  if (!e) return v;
  if (e->flying) v = c.is_ranged ? v * 2 : v / 2;
  if (c.is_ranged && (e->res_ranged || e->ranged_guard)) v /= 2;
  if (e->res_physical) v /= 2;
  return v;
}

// The enemy a blow goes to and what it is worth there (see strikeTarget).
struct Strike {
  int32_t target = 0;
  int32_t value = 0;
};

Strike bestStrike(const Game& g, const Sides& sides, const titem* c) {
  Strike best;
  for (int32_t r = 1; r < kFighterRows; ++r) {
    if (!LivingEnemy(g, r)) continue;
    const tenemy& e = g.battle.fighters[size_t(r)];
    const int32_t takes = c ? std::max(1, blowValue(g, sides, *c, r)) : 1;
    if (best.target > 0) {
      const tenemy& b = g.battle.fighters[size_t(best.target)];
      const bool bombE = e.st.bomb_countdown > 0, bombB = b.st.bomb_countdown > 0;
      // HP over what a blow takes off, compared without dividing.
      const int64_t felledE = int64_t(e.hp) * best.value, felledB = int64_t(b.hp) * takes;
      if (!(bombE != bombB ? bombE : felledE != felledB ? felledE < felledB : e.hp < b.hp)) continue;
    }
    best = {r, takes};
  }
  if (best.target == 0 && c) best.value = blowValue(g, sides, *c, 0);
  return best;
}

// A rare enemy or a chest that bites: strong when it has a third of the player's HP, or a hide
// that the player's blows only scratch (a fist of power 4 gets one point through).
bool strongRareEnemy(const Game& g, const Sides& sides) {
  for (int32_t s = 1; s < kFighterRows; ++s) {
    const tenemy& e = g.battle.fighters[size_t(s)];
    if (!LivingEnemy(g, s) || e.is_ex == 0 || e.boss_kind != 0) continue;
    if (e.max_hp * 3 >= max_hp(g) || sides.vit[size_t(s)] >= sides.str + 3) return true;
  }
  return false;
}

}  // namespace

int32_t strikeTarget(const Game& g, const titem* blow) { return bestStrike(g, readSides(g), blow).target; }

bool Bot::battleStep() {
  Game& g = *game_;
  if (!battleOn(g)) return false;
  const bool low = g.my.hp * 100 < max_hp(g) * 45;
  const Sides sides = readSides(g);
  const std::vector<Row> rs = rows();
  const Row* best = nullptr;
  int32_t bestValue = 0;
  for (const Row& r : rs) {
    if (!playableHandRow(g, r.row)) continue;
    const int32_t id = g.menu.menuTable[size_t(r.row)].param;
    const titem& c = cardOf(g, id);
    if (!affordable(g, c)) continue;
    int32_t value = 0;
    switch (family(c)) {
      case kRestore: value = low && restoresHp(c) ? 100000 + c.power : 0; break;
      case kPhysical:
      case kMagic: value = 100 + bestStrike(g, sides, &c).value; break;
      case kSelfBuff:
      case kDebuff: value = 50; break;
      default: value = 20; break;
    }
    if (value > bestValue) {
      bestValue = value;
      best = &r;
    }
  }
  // Nearly dead with no healing in hand: run, where running is allowed. A strong rare enemy or
  // a biting chest is no fight to pick either.
  const bool healing = best && bestValue >= 100000;
  if (g.my.hp * 100 < max_hp(g) * 30 && !healing && flee()) return true;
  if (strongRareEnemy(g, sides) && flee()) return true;
  if (!best) return discardDeadCard();
  const int32_t id = g.menu.menuTable[size_t(best->row)].param;
  uses_[id] += 1;
  played_ = id;
  return click(*best);
}

// "逃亡(成功率50%)" of the battle menu (a right click opens it); false when the battle may not
// be fled.
bool Bot::flee() {
  Game& g = *game_;
  if (g.battle.boss_battle != 0 || g.battle.orb_battle != 0) return false;
  clickAt(400, 300, true);
  tick();
  if (g.shell.screenMode != smBattleMenu) return false;
  if (clickRow(kRowBattleMenuFirst + 1)) return true;
  clickCaption("戻る");
  return false;
}

bool Bot::targetStep() {
  Game& g = *game_;
  const int32_t target = strikeTarget(g, validCardId(played_) ? &cardOf(g, played_) : nullptr);
  for (const Row& r : rows())
    if (r.row >= kRowTargetFirst && r.row < kRowTargetBack && g.menu.menuTable[size_t(r.row)].param == target)
      return click(r);
  return false;
}

// At the boss node: fight when fit for it, else go home (and go home when the boss of a cleared
// dungeon has outgrown the player, see setBossShy). An open cosmic gate is fought
// instead when the dungeon has become routine and the player is at full strength: its boss
// is harder, and beating it raises the player's statistics for good.
bool Bot::areaEndStep() {
  Game& g = *game_;
  const int32_t d = g.run.dungeon;
  const int32_t hardest = hardestCleared(g);
  const bool fresh = g.my.hp * 10 >= max_hp(g) * 9;
  if (fresh && clears(d) >= kGateAfterClears && d + kGateLead <= hardest && clickCaption("開きし宇宙門")) return true;
  if (fresh && d + 2 * kGateLead <= hardest && clickCaption("開きし第二宇宙門")) return true;
  const bool shy = bossShy_ && clears(d) > 0;
  if (!shy && g.my.hp * 5 >= max_hp(g) * 3 && clickCaption("挑む")) {
    bossFought_ = true;
    return true;
  }
  return clickCaption("リタイア") || clickCaption("帰還する");
}

}  // namespace vq::sim
