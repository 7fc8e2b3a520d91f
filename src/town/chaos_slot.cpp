// The chaos slot's spins and draws, and the completion table screen 41 shows.
#include "town/chaos_slot.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "arith.h"
#include "catalog/catalog.h"
#include "catalog/vocabulary.h"
#include "character/gains.h"
#include "game.h"
#include "menu/menu.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

// A pass tries this many ids; one whose card came this late is dropped all the same.
constexpr int32_t kPassTries = 100000;
constexpr int32_t kLateTry = 99992;
// More passes than any real draw needs (each pass succeeds one time in ten at worst).
constexpr int32_t kMaxPasses = 100000;

struct SpKind {
  const char* series;      // the word the slot's card names carry
  const char* noRight;
  const char* spendLabel;  // the right's name in "　⟨label⟩を使用（残 n）"
  int32_t tmy::*rights;
};
constexpr SpKind kSpKinds[3] = {
    {"星屑の", "SP星屑スロット権がありません", "SP星屑スロット権", &tmy::sp_rights_1},
    {"ｽﾀｰﾀﾞｽﾄの", "SPスターダストスロット権がありません", "SPスターダストスロット権", &tmy::sp_rights_2},
    {"☆ｽﾀｰﾀﾞﾝｽの", "SP☆スターダンススロット権がありません", "SPスターダンススロット権",
     &tmy::sp_rights_3},
};

bool validSpKind(int32_t k) { return k >= 1 && k <= 3; }
bool validSlotElement(int32_t e) { return e >= kElementFire && e <= kElementDark; }

int32_t builtRarity(const Game& g, int32_t id) { return card(g, id).rarity - g.my.rarity_shift[size_t(id)]; }

// Every pass accepts only cards of kind 1 or 2 that no action, special move, phantom rare or
// clear mark rules out.
bool drawable(const titem& c, int32_t kind) {
  return !c.name.empty() && c.is_special_move < 1 && c.is_action < 1 && c.is_phantom_rare == 0 &&
         c.clear_mark == 0 && c.kind == kind;
}

bool neutralElement(int32_t e) { return e == kElementNone || e == kElementJewel || e == kElementCrystal; }

// The cards a spin can yield for a wanted kind. The element slot also refuses atma cards, the
// later series and the other elements; the SP slot takes only its series' names.
std::vector<int32_t> candidates(const Game& g, int32_t kind, int32_t element, int32_t spKind) {
  std::vector<int32_t> ids;
  for (int32_t id = 0; id < kCardCount; ++id) {
    const titem& c = card(g, id);
    if (!drawable(c, kind) || builtRarity(g, id) < 1) continue;
    if (spKind > 0) {
      if (c.name.find(kSpKinds[spKind - 1].series) == std::string::npos) continue;
    } else if (c.is_atma != 0 || c.series >= 2 || (c.element != element && !neutralElement(c.element))) {
      continue;
    }
    ids.push_back(id);
  }
  return ids;
}

// One draw by passes: each pass a rarity threshold of 1–10, then random tries among the
// candidates; the element slot lets element-less, jewel and crystal cards through two times
// in three. −1 when nothing can come out.
int32_t drawCard(Game& g, int32_t element, int32_t spKind) {
  const int32_t wanted = Random(g, 4) < 3 ? kKindBattle : kKindDCard;
  std::vector<int32_t> ids = candidates(g, wanted, element, spKind);
  // A kind with nothing to give would spin for ever: the other kind gives instead.
  if (ids.empty()) ids = candidates(g, wanted == kKindBattle ? kKindDCard : kKindBattle, element, spKind);
  if (ids.empty()) return -1;
  int32_t highest = 0;
  for (int32_t id : ids) highest = std::max(highest, builtRarity(g, id));
  const int32_t n = int32_t(ids.size());
  for (int32_t pass = 0; pass < kMaxPasses; ++pass) {
    const int32_t threshold = 1 + Random(g, 10);
    if (threshold > highest) continue;  // no card is rare enough for this pass
    for (int32_t tries = 0; tries < kPassTries; ++tries) {
      const int32_t id = ids[size_t(Random(g, n))];
      if (builtRarity(g, id) < threshold) continue;
      if (spKind == 0 && card(g, id).element != element && Random(g, 3) == 0) continue;
      if (tries >= kLateTry) break;
      return id;
    }
  }
  return ids[0];
}

bool hasCards(const Game& g, int32_t element, int32_t spKind) {
  return !candidates(g, kKindBattle, element, spKind).empty() || !candidates(g, kKindDCard, element, spKind).empty();
}

// The spinning name: a random drawable D-card or battle card (of the series for an SP spin).
void showSpinningName(Game& g, int32_t spKind) {
  for (;;) {
    const int32_t id = Random(g, kCardCount);
    const titem& c = card(g, id);
    if ((c.kind != kKindDCard && c.kind != kKindBattle) || c.is_action != 0 || c.name.empty()) continue;
    if (spKind > 0 && c.name.find(kSpKinds[spKind - 1].series) == std::string::npos) continue;
    setNewestLine(g, std::string(c.kind == kKindDCard ? "D.card【" : "Battle.card【") + c.name + "】",
                  framePicture(g, id));
    return;
  }
}

// The drawn card: gained, its element and rank told, its rarity shifted one up.
void giveDrawnCard(Game& g, int32_t id) {
  setNewestLine(g, "　↓", "");
  gain_card(g, id, 1);
  const titem& c = card(g, id);
  if (c.kind == kKindBattle) {
    const std::string element = c.element == kElementNone ? "無" : elementName(c.element);
    addLog(g, "　属性:<" + element + ">");
  }
  addLog(g, "　レア度:<" + categoryLabel(g, id) + ">");
  g.my.rarity_shift[size_t(id)] += 1;
  build_catalog(g);
}

// The end of a spin: the drawn card given, or the spent right given back when no card can
// come out; then the completion anew and the screen the spin returns to.
void endSpin(Game& g, int32_t element, int32_t spKind, int32_t& rights, TScreenMode back) {
  playSound(g, "atari.wav");
  const int32_t id = drawCard(g, element, spKind);
  if (id < 0) {
    setNewestLine(g, "　↓", "");
    rights = satAdd(rights, 1);
    addLog(g, "　出せるカードがないため、スロット権を戻しました", "gray");
  } else {
    giveDrawnCard(g, id);
  }
  computeCompletion(g);
  switchScreen(g, back);
}

void drawElementCard(Game& g) { endSpin(g, g.slot.element, 0, g.my.slot_rights, smChaosSlot); }

void drawSpCard(Game& g) {
  const int32_t kind = g.slot.spKind;
  endSpin(g, 0, kind, g.my.*kSpKinds[kind - 1].rights, smTown);
}

// One tick of a spin; true when its counter ran out this tick.
bool spinTick(Game& g, int32_t& ticks, int32_t spKind) {
  if (ticks <= 0) return false;
  ticks -= 1;
  showSpinningName(g, spKind);
  if (ticks % 2 == 0) playSound(g, "2.wav");
  return ticks == 0;
}

// A right spent: told in blue with what is left, then the two lines the names turn in.
void spendRight(Game& g, int32_t& rights, std::string_view label) {
  rights -= 1;
  addLog(g, "　" + std::string(label) + "を使用（残 " + std::to_string(rights) + "）", "blue2");
  addLog(g, "　↓");
  addLog(g, "　↓");
  playSound(g, "slot.wav");
}

void noCardsLine(Game& g) { addLog(g, "このスロットから出せるカードが、今はありません", "gray"); }

}  // namespace

bool elementSlotHasCards(const Game& g, int32_t element) { return hasCards(g, element, 0); }

bool spSlotHasCards(const Game& g, int32_t kind) { return validSpKind(kind) && hasCards(g, 0, kind); }

void openChaosSlot(Game& g) {
  if (g.my.slot_rights < 1) {
    addLog(g, "スロット権がありません");
    buildMenu(g);
    return;
  }
  loadBackground(g, "1.jpg");
  clearLog(g);
  addLog(g, "各スロットでは、それぞれの属性のカードが出易くなります");
  addLog(g, "但し、D.カードや<無,玉,水晶>属性カードは種類に関係なく出ます");
  addLog(g, "何が出るかは、お楽しみ！！");
  computeCompletion(g);
  switchScreen(g, smChaosSlot);
}

bool startElementSpin(Game& g, int32_t element) {
  if (g.my.slot_rights < 1) {
    addLog(g, "スロット権がありません");
    return false;
  }
  if (!validSlotElement(element) || g.slot.elementTicks > 0) return false;
  if (!elementSlotHasCards(g, element)) {
    noCardsLine(g);
    return false;
  }
  spendRight(g, g.my.slot_rights, "スロット権");
  g.slot.element = element;
  g.slot.elementTicks = kSpinTicks;
  return true;
}

bool startSpSpin(Game& g, int32_t kind) {
  if (!validSpKind(kind) || g.slot.spTicks > 0) return false;
  const SpKind& k = kSpKinds[kind - 1];
  int32_t& rights = g.my.*k.rights;
  if (rights < 1) {
    addLog(g, k.noRight);
    buildMenu(g);
    return false;
  }
  if (!spSlotHasCards(g, kind)) {
    noCardsLine(g);
    buildMenu(g);
    return false;
  }
  clearScreenCommands(g);
  spendRight(g, rights, k.spendLabel);
  g.slot.spTicks = kSpinTicks;
  g.slot.spKind = kind;
  return true;
}

void slotSpinStep(Game& g) {
  if (spinTick(g, g.slot.elementTicks, 0)) drawElementCard(g);
  if (spinTick(g, g.slot.spTicks, g.slot.spKind)) drawSpCard(g);
}

void finishSpins(Game& g) {
  if (g.slot.elementTicks > 0) {
    g.slot.elementTicks = 0;
    drawElementCard(g);
  }
  if (g.slot.spTicks > 0) {
    g.slot.spTicks = 0;
    drawSpCard(g);
  }
}

void computeCompletion(Game& g) {
  std::array<int32_t, kCompletionCount> owned{}, total{};
  auto count = [&](int32_t index, int32_t id) {
    total[size_t(index)] += 1;
    if (g.my.owned[size_t(id)] > 0) owned[size_t(index)] += 1;
  };
  for (int32_t id = 0; id < kCardCount; ++id) {
    const titem& c = card(g, id);
    if (c.kind == kKindDCard) count(kCompletionDCards, id);
    if (c.kind == kKindBattle && c.element == kElementNone) count(kCompletionNone, id);
    if (c.element >= kElementJewel && c.element <= kElementCrystal) count(completionIndexOfElement(c.element), id);
  }
  // Hundredths of a percent, rounded; a category without cards counts 0.
  for (size_t k = 0; k < size_t(kCompletionCount); ++k)
    g.slot.completion[k] = total[k] > 0 ? int32_t((int64_t(owned[k]) * 20000 + total[k]) / (int64_t(total[k]) * 2)) : 0;
}

std::string percentText(int32_t hundredths) {
  const int32_t cents = hundredths % 100;
  return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

}  // namespace vq
