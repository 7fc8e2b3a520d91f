/*
 * Works out how a card is presented: its category label and colour, its panel frame, its frame
 * picture, its element name and its detail text. Each function reads the card and, where needed,
 * the player's owned and rarity_shift arrays, and changes nothing. The category and frame
 * functions test the same flags in the same priority: the label, panel and picture functions let a
 * later matching flag overwrite an earlier one, while categoryColour tests from the top priority
 * down and returns on the first match.
 */
#include "catalog/vocabulary.h"

#include "catalog/catalog.h"
#include "game.h"
#include "shell/colour.h"

namespace vq {

namespace {

// An invalid id gives a shift of 0, so the rank is then read from the built rarity alone.
int32_t shiftOf(const Game& g, int32_t id) {
  return validCardId(id) ? g.my.rarity_shift[size_t(id)] : 0;
}

// Ranks 1..9 each have their own label, 10..999999 share one label, and anything else, including 0
// and negatives, gives an empty label.
const char* rankLabel(int32_t r) {
  static const char* const kRanks[] = {"SS", "Ｓ", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "普通", "俗"};
  if (r >= 1 && r <= 9) return kRanks[r - 1];
  if (r >= 10 && r <= 999999) return "無価値";
  return "";
}

}  // namespace

std::string categoryLabel(const Game& g, int32_t id) {
  const titem& c = card(g, id);
  // The rank as built: the shift the chaos slot added does not change the label.
  std::string label = rankLabel(c.rarity - shiftOf(g, id));
  // The two prefixes stack: a card with both a price and a synth_source gets the synthesis prefix
  // outermost.
  if (c.price > 0) label = "売物" + label;
  if (c.synth_source > 0) label = "合成" + label;
  // From here each matching flag replaces the whole label, so the last match wins; a rare orb card
  // shows the orb label, and clear_mark beats everything.
  if (c.is_super_rare > 0) label = "極レア";
  if (c.is_rare > 0) label = "レア";
  if (c.is_phantom_rare > 0) label = "幻レア";
  if (c.is_orb > 0) label = "宝珠";
  if (c.is_treasure > 0) label = "秘宝";
  if (c.is_atma > 0) label = "ｱｰﾄﾏ";
  if (c.is_paid > 0) label = "課金";
  if (c.series == 1) label = "ｱﾅｻﾞｰ";
  if (c.series == 2) label = "ﾎﾘｯｸ";
  if (c.series == 3) label = "ｶｵｽ";
  if (c.is_call > 0) label = "呼声";
  if (c.clear_mark > 0) label = "ｸﾘｱ";
  return label;
}

Colour categoryColour(const Game& g, int32_t id) {
  const titem& c = card(g, id);
  // Tests run from the highest priority down and return on the first match, giving the same winner
  // as the label's last-wins order.
  if (c.clear_mark > 0) return 0x6666CC;
  if (c.is_call > 0) return 0xCC0000;
  if (c.series == 3) return 0xCCCC33;
  if (c.series == 2) return 0x33CC33;
  if (c.series == 1) return 0xCC3333;
  if (c.is_atma > 0 || c.is_paid > 0) return 0xCC00CC;
  if (c.is_treasure > 0) return 0xCCCC00;
  if (c.is_orb > 0) return 0x00CC66;
  if (c.is_rare > 0) return 0xCCCCCC;
  if (c.is_super_rare > 0) return 0x0099CC;
  if (c.synth_source > 0) return 0xCC6600;
  if (c.price > 0) return 0xAAAA99;
  return 0x999999;
}

PanelFrame panelFrame(const Game& g, int32_t id) {
  const titem& c = card(g, id);
  // The start is marker 0 and a colour shifted by -5 per rarity point, so rarity 3 shifts it by
  // -15.
  PanelFrame f{0, shiftColour(0x999999, -5 * c.rarity)};
  // A negative marker keeps the current one, so the price rule changes only the colour.
  auto rule = [&f](bool when, int32_t marker, Colour colour) {
    if (!when) return;
    if (marker >= 0) f.marker = marker;
    f.colour = colour;
  };
  // The rules run in this order, and a later matching rule overwrites both fields.
  rule(c.price > 0, -1, 0x666666);
  rule(c.synth_source > 0, 1, 0x663300);
  rule(c.is_super_rare > 0, 3, 0x005588);
  rule(c.is_rare > 0, 2, 0x666666);
  rule(c.is_orb > 0, 5, 0x990000);
  rule(c.is_treasure > 0, 4, 0x999900);
  rule(c.is_atma > 0, 4, 0x990099);
  rule(c.is_paid > 0, 6, 0x990099);
  rule(c.series == 1, 6, 0x990000);
  rule(c.series == 2, 6, 0x009900);
  rule(c.series == 3, 6, 0x999900);
  rule(c.is_call > 0, 7, 0x009955);
  rule(c.clear_mark > 0, 8, 0x555599);
  return f;
}

// The pulse repeats every 12 frames and negative counters wrap around: -1 reads index 11 (-25),
// and 6 reads the peak of 40.
int32_t panelPulse(int32_t frameCounter) {
  static constexpr int32_t kPulse[12] = {-40, -25, -10, 0, 10, 25, 40, 25, 10, 0, -10, -25};
  int32_t i = frameCounter % 12;
  if (i < 0) i += 12;
  return kPulse[i];
}

std::string framePicture(const Game& g, int32_t id) {
  const titem& c = card(g, id);
  std::string pic;
  // The same last-wins order as the label applies: atma shares the treasure picture, and any
  // positive series uses the series picture.
  auto cardFrame = [&c](const char* plain, const char* superRare, const char* rare,
                        const char* orb, const char* treasure, const char* paid,
                        const char* series, const char* call, const char* clear) {
    std::string p = plain;
    if (c.is_super_rare > 0) p = superRare;
    if (c.is_rare > 0) p = rare;
    if (c.is_orb > 0) p = orb;
    if (c.is_treasure > 0) p = treasure;
    if (c.is_atma > 0) p = treasure;
    if (c.is_paid > 0) p = paid;
    if (c.series > 0) p = series;
    if (c.is_call > 0) p = call;
    if (c.clear_mark > 0) p = clear;
    return p;
  };
  switch (c.kind) {
    case kKindDCard:
      pic = cardFrame("card_d.bmp", "card_d_ex.bmp", "card_d_boss.bmp", "card_d_ex2.bmp",
                      "card_d_hihou.bmp", "card_d_ex3.bmp", "card_another.bmp",
                      "card_d_death.bmp", "card_d_clear.bmp");
      break;
    case kKindBattle:
      pic = cardFrame("card_b.bmp", "card_b_ex.bmp", "card_b_boss.bmp", "card_b_ex2.bmp",
                      "card_b_hihou.bmp", "card_b_ex3.bmp", "card_another_b.bmp",
                      "card_b_death.bmp", "card_b_clear.bmp");
      break;
    case kKindMedal:
      pic = "card_s.bmp";
      break;
    case kKindItem:
      pic = c.action == kItemLoreBook ? "card_book.bmp" : "card_a.bmp";
      // A dim price outranks a ghost price, which outranks the book and plain pictures.
      if (c.ghost_price > 0) pic = "card_a2.bmp";
      if (c.dim_price > 0) pic = "card_a3.bmp";
      break;
    case kKindEquipment: {
      static const char* const kSlots[] = {"card_kabuto.bmp", "card_kubi.bmp",
                                           "card_tekubi.bmp", "card_nawa.bmp",
                                           "card_hiza.bmp",   "card_kata.bmp",
                                           "card_yubi.bmp"};
      // Actions 1..7 pick a slot picture; any other action leaves the picture empty.
      if (c.action >= 1 && c.action <= 7) pic = kSlots[c.action - 1];
      break;
    }
    case kKindGrowth:
      pic = c.action == kGrowthMedalFrame ? "icon_cry0.bmp"
            : c.action == kGrowthMaxHp    ? "icon_cry.bmp"
                                          : "icon_cry2.bmp";
      break;
    case kKindTitle: {
      // validCardId guards the owned lookup, so an invalid id shows the not-owned picture.
      const bool owned = validCardId(id) && g.my.owned[size_t(id)] > 0;
      if (c.name.find("書『") != std::string::npos) {
        pic = owned ? "card_book.bmp" : "card_book0.bmp";
      } else {
        pic = owned ? "icon_syougou.bmp" : "icon_syougou0.bmp";
      }
      break;
    }
    default:
      break;
  }
  // An action card uses this picture whatever its kind.
  if (c.is_action > 0) pic = "card_com.bmp";
  return pic;
}

std::string elementName(int32_t element) {
  static const char* const kNames[] = {"",   "玉", "火", "水", "風", "土",
                                       "氷", "雷", "光", "闇", "水晶"};
  // The index is the element code; code 0 gives an empty name, and codes out of range give an
  // empty string too.
  if (element < 0 || element > kElementCrystal) return std::string();
  return kNames[element];
}

std::string detailText(const Game& g, int32_t id) {
  const titem& c = card(g, id);
  std::string text = c.desc;
  // The note is added only while the action card is not owned, or when the id is invalid.
  if (c.is_action > 0 && (!validCardId(id) || g.my.owned[size_t(id)] < 1)) {
    text += " (一度入手すれば自動発動する。所持カードには表示されない)";
  }
  return text;
}

}  // namespace vq
