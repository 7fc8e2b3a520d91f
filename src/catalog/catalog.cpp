/*
 * Builds the game's card catalog. A full build blanks what the last build named that the table no
 * longer fills, copies the table rows with the player's upgrade levels and element growth applied,
 * and lets block builders set kinds, pictures and derived names by id range. It then places the
 * names handed over by the enemy catalog and the dungeon table, indexes names and bonuses, and
 * finishes rarities and texts. Each build's inputs are stored in CatalogState, so a later build
 * with equal inputs keeps the records and only rebuilds the titles. Lookups read the index the
 * last build left, and the hand-over functions patch single cards between builds.
 */
#include "catalog/catalog.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "arith.h"
#include "catalog/card_table.h"
#include "catalog/id_ranges.h"
#include "catalog/titles.h"
#include "character/books.h"
#include "character/holdings.h"
#include "character/stats.h"
#include "game.h"
#include "text/utf8.h"
#include "shell/diag.h"

namespace vq {

namespace {

// kCardCount (7000) is below this, so an empty slot always exists and the probe loops in
// indexNames and card_id_of end.
constexpr int32_t kNameSlots = 8192;  // power of two, well above the ~2300 named cards

// Eight bytes at a time: a build hashes every name, most of them several Japanese characters.
uint32_t nameHash(std::string_view s) {
  constexpr uint64_t kMul = 0xff51afd7ed558ccdull;
  // Seeding with the length keeps names that differ only by trailing zero bytes in the tail word
  // apart.
  uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    h = (h ^ w) * kMul;
    h ^= h >> 32;
  }
  uint64_t tail = 0;
  // The last 1–7 bytes go into a zeroed word, so a name of 11 bytes hashes one full word and then
  // a 3-byte tail.
  if (i < s.size()) std::memcpy(&tail, s.data() + i, s.size() - i);
  h = (h ^ tail) * kMul;
  h ^= h >> 29;
  return uint32_t(h);
}

const titem& blankCard() {
  // A default titem whose name is empty. It is assigned to records to clear them, and returned for
  // ids out of range.
  static const titem blank;
  return blank;
}

// Replaces a record with another, keeping the placement the card lists gave it.
void assignKeepingPlacement(titem& dst, const titem& src) {
  // The list fields belong to the card lists at run time, so every rebuild must carry them over;
  // without this an open list would lose its layout.
  const int32_t x = dst.list_x, y = dst.list_y, tx = dst.list_tx, ty = dst.list_ty;
  const int32_t listed = dst.listed, visible = dst.visible;
  dst = src;
  dst.list_x = x;
  dst.list_y = y;
  dst.list_tx = tx;
  dst.list_ty = ty;
  dst.listed = listed;
  dst.visible = visible;
}

// --- Building blocks of the build, in the order the build runs them. ----------------------

void applyTableRows(Game& g, const CardTable& table, const std::vector<int32_t>& growth) {
  auto& cards = g.catalog.cards;
  size_t grown = 0;  // the table's growing numbers, in the order `growth` lists them
  // `grown` advances once per growth entry of each row, in row order. It relies on table.growths
  // listing those entries in the same order, because catalogInputs builds `growth` from that list.
  for (const CardRow& row : table.rows) {
    titem& c = cards[size_t(row.id)];
    assignKeepingPlacement(c, row.base);
    const DescTemplate* desc = &row.desc;
    if (row.topLevel >= 0) {
      // The clamp matches catalogInputs, so equal inputs mean equal levels applied. For example,
      // an upgrade of 7 with topLevel 4 uses level 4, and −1 uses level 0.
      const int32_t level = std::clamp(g.my.upgrade[size_t(row.id)], 0, row.topLevel);
      const LevelRow& lv = row.levels[size_t(level)];
      for (const FieldSet& s : lv.sets) c.*s.field = s.value;
      if (!lv.desc.empty()) desc = &lv.desc;
    }
    for (const ElementGrowth& gr : row.growth) c.*gr.field = satAdd(c.*gr.field, growth[grown++]);
    // The text is rendered last, so its holes show the numbers after level sets and growth.
    desc->renderInto(c, c.desc);
  }
}

void buildGodMedals(Game& g) {
  auto& cards = g.catalog.cards;
  struct Family {
    int32_t start;
    int32_t rarity;
  };
  static constexpr Family kFamilies[] = {{3000, 5}, {3100, 3}, {3500, 2}, {3600, 2},
                                         {3700, 2}, {3800, 3}, {3900, 3}, {4000, 3}};
  for (const Family& f : kFamilies) {
    for (int32_t id = f.start; id < f.start + 100; ++id) {
      titem& c = cards[size_t(id)];
      // Only named ids are touched. A field the table set to non-zero keeps its value, and only
      // zero fields get the family defaults.
      if (c.name.empty()) continue;
      c.kind = kKindMedal;
      c.pic_file = "card_kami.jpg";
      // This uses the record one id below, which has already been processed in this loop. For
      // example, 10 there gives 24 here.
      if (c.ap_cost == 0) c.ap_cost = mulDiv(cards[size_t(id - 1)].ap_cost, 12, 5);  // × 2.4
      if (c.rarity == 0) c.rarity = f.rarity;
      // The offset in its family, so 3105 gets grade 5.
      if (c.grade == 0) c.grade = id - f.start;
    }
  }
  for (int32_t id = 4100; id <= 4299; ++id) {
    titem& c = cards[size_t(id)];
    if (c.name.empty()) continue;
    c.kind = kKindMedal;
    c.pic_file = "card_kami.jpg";
    if (c.rarity == 0) c.rarity = 1;
  }
}

void buildEquipment(Game& g) {
  struct Block {
    int32_t first, last, slot;
    const char* pic;
  };
  static constexpr Block kBlocks[] = {
      {5000, 5099, kSlotHead, "card_soubi.jpg"},     {5100, 5109, kSlotNeck, "card_juel.jpg"},
      {5110, 5119, kSlotFinger, "card_yubi0.jpg"},   {5150, 5199, kSlotShoulders, "card_kata.jpg"},
      {5200, 5299, kSlotGauntlets, "card_kote.jpg"}, {5300, 5349, kSlotWaist, "card_belto.jpg"},
      {5350, 5399, kSlotKnees, "card_hiza.jpg"},
  };
  for (const Block& b : kBlocks) {
    for (int32_t id = b.first; id <= b.last; ++id) {
      titem& c = g.catalog.cards[size_t(id)];
      if (c.name.empty()) continue;
      c.kind = kKindEquipment;
      // For equipment, `action` carries the slot code. Ids in the gaps between blocks, such as
      // 5120–5149, keep whatever kind they had.
      c.action = b.slot;
      c.pic_file = b.pic;
    }
  }
}

std::string consumableText(int32_t code, int32_t amount) {
  const std::string n = std::to_string(amount);
  // An unknown code gives an empty text. buildItems only asks when power is non-zero.
  switch (code) {
    case 1: return "HP " + n + "％回復";
    case 2: return "MP " + n + "％回復";
    case 3: return "TP " + n + "％回復";
    case 4: return "一時的に、最大HP +" + n + "％ 30ﾀｰﾝ効果";
    case 5: return "一時的に、最大MP +" + n + "％ 30ﾀｰﾝ効果";
    case 6: return "一時的に、攻撃力・知力↑ 30ﾀｰﾝ効果";
    case 7: return "一時的に、防御力・精神↑ 30ﾀｰﾝ効果";
    case 8: return "一時的に、命中率・回避率↑ 30ﾀｰﾝ効果";
    case 9: return "状態異常解除";
    case 10: return "一時的に、<足>+1";
    case 11: return "捨て札より4枚を回収";
    case 12: return "一時的に、TP上昇率+3 30ﾀｰﾝ効果";
    default: return std::string();
  }
}

void buildItems(Game& g) {
  auto& cards = g.catalog.cards;
  for (int32_t id = 4400; id <= 4499; ++id) {
    if (!cards[size_t(id)].name.empty()) cards[size_t(id)].kind = kKindItem;
  }
  const int32_t difficulty = g.books.play.difficulty;
  for (int32_t id = 6000; id <= 6199; ++id) {
    titem& c = cards[size_t(id)];
    if (c.name.empty()) continue;
    c.kind = kKindItem;
    switch (c.action) {
      case kItemMaxAp:
        c.rarity = 3;
        // The name starts fresh from the table on every build, so the prefix is added once. For
        // example, ap_cost 5 gives "最大AP+5・" plus the name, with a price of 500 when the table
        // gave none.
        c.name = "最大AP+" + std::to_string(c.ap_cost) + "・" + c.name;
        if (c.price == 0) c.price = 100 * c.ap_cost;
        break;
      case kItemConsumable:
        if (c.rarity == 0) c.rarity = 1;
        // The price grows by one copy per difficulty step: 100 at difficulty 2 becomes 300.
        c.ghost_price += c.ghost_price * difficulty;
        if (c.power != 0) c.desc = consumableText(c.power, c.value2);
        break;
      case kItemColoPicture:
        c.desc = "コロシアム戦士登録時のキャラ絵として追加される";
        c.rarity = 1;
        break;
      case kItemColoCardFrame:
        c.desc = "コロシアム戦士登録時のバトルカード枠の最大数を+1";
        c.rarity = 1;
        break;
      case kItemColoCompanionSlot:
        c.desc = "コロシアム戦士登録時の仲間として敵を1体追加できるように。";
        c.rarity = 1;
        break;
      case kItemColoCompanion:
        c.desc = "コロシアム戦士登録時の仲間として扱える";
        c.rarity = 1;
        break;
      default:
        break;
    }
  }
}

// Ids 6220–6235 and 6920–6935 from the enemy catalog, 6800–6820 from the dungeon table,
// written whole from the hand-over: every build gives the same records, and a hand-over
// after a build places them at once.
void placeEnemyCards(Game& g, int32_t i) {
  const CardSources::Enemy& e = g.catalog.sources.enemies[size_t(i)];
  if (e.name.empty()) return;
  titem grow;
  grow.kind = kKindGrowth;
  grow.action = kGrowthMaxAp;
  // Level 7 gives ap_cost 10 and price 260. The growth item points at its corpse material as the
  // synthesis source.
  grow.ap_cost = e.level + 3;
  grow.name = "最大AP+" + std::to_string(grow.ap_cost) + "・" + e.name;
  grow.price = e.level * 30 + 50;
  grow.rarity = 1;
  grow.synth_source = 6920 + i;
  grow.desc = "10個集めて合成することで最大AP+" + std::to_string(grow.ap_cost);
  // The records are built from blank each time, so repeated placement gives the same result.
  assignKeepingPlacement(g.catalog.cards[size_t(6220 + i)], grow);
  titem corpse;
  corpse.name = e.name + "の死骸";
  corpse.kind = kKindMaterial;
  corpse.desc = "10個集めて合成することで...." + std::to_string(e.level + 3);
  corpse.rarity = 10;
  assignKeepingPlacement(g.catalog.cards[size_t(6920 + i)], corpse);
}

void placeGuardianCard(Game& g, int32_t d) {
  const std::string& guardian = g.catalog.sources.guardians[size_t(d)];
  if (guardian.empty()) return;
  titem c;
  c.name = guardian + "のクリスタル片";
  c.kind = kKindMaterial;
  c.desc = "10個集めて合成することで最大HP+" + std::to_string(d + 1);
  c.rarity = 10;
  // Dungeon d (0-based) gives fragment 6800 + d, whose text promises d + 1 max HP.
  assignKeepingPlacement(g.catalog.cards[size_t(6800 + d)], c);
}

// The build's hooks for the two catalogs built after it: each names nothing until its
// catalog has handed the names over.
void nameCardsFromEnemyCatalog(Game& g) {
  // Empty enemy entries are skipped inside placeEnemyCards, so unregistered numbers leave their
  // ids blank.
  for (int32_t i = 0; i < int32_t(g.catalog.sources.enemies.size()); ++i) placeEnemyCards(g, i);
}

void nameCardsFromDungeonTable(Game& g) {
  for (int32_t d = 0; d < int32_t(g.catalog.sources.guardians.size()); ++d) placeGuardianCard(g, d);
}

// The finishing pass's part for a borrowed card placed between builds.
void finishBorrowed(Game& g, int32_t id) {
  // This repeats only the rarity step of finishCard. These cards get no ability text, and they are
  // skipped by the finishing pass, which does not run between builds.
  titem& c = g.catalog.cards[size_t(id)];
  c.base_rarity = c.rarity;
  c.rarity = satAdd(c.rarity, g.my.rarity_shift[size_t(id)]);
}

void buildGrowthAndMaterials(Game& g) {
  auto& cards = g.catalog.cards;
  // The growth items run 6200–6427: the crystals of 6400–6427 are growth items too.
  auto growth = [&](int32_t first, int32_t last) {
    for (int32_t id = first; id <= last; ++id) {
      titem& c = cards[size_t(id)];
      if (c.name.empty()) continue;
      c.kind = kKindGrowth;
      // The hand-over cards 6220+ are blank at this point in a full build. They are placed
      // afterwards with the prefix already in their names, so it is never doubled.
      if (c.ap_cost >= 1) c.name = "最大AP+" + std::to_string(c.ap_cost) + "・" + c.name;
      if (c.action == kGrowthMedalFrame) c.name = "神メダルセット枠+1・" + c.name;
    }
  };
  growth(6200, 6299);
  growth(6400, 6427);
  auto material = [&](int32_t id) {
    titem& c = cards[size_t(id)];
    if (c.name.empty()) return;
    c.kind = kKindMaterial;
    c.rarity = 10;
  };
  for (int32_t id = 6900; id <= 6916; ++id) material(id);
  // The immortal water sits outside the 6900–6916 run, so it is marked on its own.
  material(kCardImmortalWater);
}

using BonusValues = std::array<int32_t, kBonusFieldCount>;

// The card's ability bonuses in the order of bonusFields().
BonusValues bonusValues(const titem& c) {
  BonusValues v;
  // The array lets rebuildTitles compare a title's bonuses before and after in a single equality.
  for (size_t i = 0; i < kBonusFieldCount; ++i) v[i] = c.*bonusFields()[i];
  return v;
}

bool hasBonus(const titem& c) {
  for (int32_t titem::*f : bonusFields()) {
    if (c.*f != 0) return true;
  }
  return false;
}

void appendNumber(std::string& t, int32_t v) {
  char digits[12];
  // Twelve chars hold any int32, the longest being "-2147483648" at 11.
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
  t.append(digits, size_t(end - digits));
}

// Appends the ability text of a card to `t`.
void appendAbilityText(const titem& c, std::string& t) {
  if (c.is_ranged >= 1) t += "<遠隔> ";
  if (hasBonus(c)) {
    struct Core {
      const char* label;
      int32_t titem::*field;
    };
    static constexpr Core kCore[] = {
        {"MaxHP ", &titem::maxhp_bonus}, {"MaxMP ", &titem::maxmp_bonus},
        {"TP上昇率 ", &titem::tp_rate_bonus}, {"STR ", &titem::str_bonus},
        {"VIT ", &titem::vit_bonus},     {"DEX ", &titem::dex_bonus},
        {"AGI ", &titem::agi_bonus},     {"INT ", &titem::int_bonus},
        {"MND ", &titem::mnd_bonus},
    };
    // Positive core values are written first and negative ones after, so STR 3 and VIT −2 give
    // "STR 3 VIT -2 ".
    for (const Core& k : kCore) {
      if (c.*k.field > 0) {
        t += k.label;
        appendNumber(t, c.*k.field);
        t += ' ';
      }
    }
    for (const Core& k : kCore) {
      if (c.*k.field < 0) {
        t += k.label;
        appendNumber(t, c.*k.field);
        t += ' ';
      }
    }
    static constexpr Core kWeapon[] = {
        {"剣威力+", &titem::sword_bonus},     {"牙威力+", &titem::fang_bonus},
        {"鞭威力+", &titem::whip_bonus},      {"魔法威力+", &titem::magic_bonus},
        {"吸血威力+", &titem::drain_bonus},   {"ｽﾘｯﾌﾟ威力+", &titem::slip_bonus},
        {"召喚威力+", &titem::summon_bonus},  {"玉回復+", &titem::orb_heal_bonus},
        {"精神依存回復+", &titem::mnd_heal_bonus}, {"銃威力+", &titem::gun_bonus},
        {"弓威力+", &titem::bow_bonus},       {"槍威力+", &titem::spear_bonus},
        {"入手点+", &titem::score_bonus},
    };
    for (const Core& k : kWeapon) {
      if (c.*k.field != 0) {
        t += k.label;
        appendNumber(t, c.*k.field);
      }
    }
    if (c.crit_bonus != 0) {
      t += "ｸﾘﾃｨｶﾙ ";
      appendNumber(t, c.crit_bonus);
      t += ' ';
    }
    if (c.guard_bonus != 0) {
      t += "ｶﾞｰﾄﾞ ";
      appendNumber(t, c.guard_bonus);
      t += ' ';
    }
  }
  // Only titles show their AP cost in the ability text.
  if (c.kind == kKindTitle && c.ap_cost != 0) {
    t += "AP ";
    appendNumber(t, c.ap_cost);
    t += ' ';
  }
}

// The battle cards' finishing reads nothing of the game but this.
BattleCardInputs battleCardInputs(const Game& g) {
  BattleCardInputs b;
  // book_count_of looks names up through the index, so this must run after indexNames.
  b.gateBonus = deep_dungeons(g, 8) + deep_dungeons(g, 11) + deep_dungeons(g, 14);
  auto held = [&](std::string_view name) { return book_count_of(g, name) >= 1; };
  b.kaiki = held("回帰の剣");
  b.nova = held("ノヴァ");
  b.diva = held("ディーヴァ");
  b.maseiArrow = held("魔星の矢");
  b.cosmicSpear = held("宇宙門の槍");
  b.breakerWhip = held("破壊構成の鞭");
  b.leftKing = held("レフトキングビンタ");
  // The medal heals add up: holding all four gives 5+15+45+135 = 200.
  if (medal_count(g, 4220) > 0) b.medalHeal += 5;
  if (medal_count(g, 4221) > 0) b.medalHeal += 15;
  if (medal_count(g, 4222) > 0) b.medalHeal += 45;
  if (medal_count(g, 4223) > 0) b.medalHeal += 135;
  const auto& owned = g.my.owned;
  for (int32_t i = 0; i < 5; ++i) {
    // Each index i pairs a flat item with a by-power item. Holding 6020–6024 gives 3+4+5+6+7 = 25
    // flat, and each of 6025–6029 held adds one to the multiplier.
    if (owned[size_t(6020 + i)] > 0) b.orbHeal[0] += 3 + i;
    if (owned[size_t(6025 + i)] > 0) b.orbHeal[1] += 1;
    if (owned[size_t(6030 + i)] > 0) b.mndHeal[0] += 3 + i;
    if (owned[size_t(6035 + i)] > 0) b.mndHeal[1] += 1;
  }
  b.orbBonus = bonus_total(g, &titem::orb_heal_bonus);
  b.mndBonus = bonus_total(g, &titem::mnd_heal_bonus);
  b.spirit = stat_mnd(g, kPlayerRow);
  return b;
}

void finishBattleCard(titem& c, const BattleCardInputs& b) {
  // Power bonus shown in the text only; the card's own power stays.
  const size_t hit = c.desc.find("命中:");
  if (hit != std::string::npos) {
    int32_t bonus = b.gateBonus;
    if (b.kaiki && c.action >= 100 && c.action <= 199 && c.is_ranged == 0) bonus += 1;
    if (b.nova && c.action >= 200 && c.action <= 299) bonus += 2;
    if (b.diva && c.action >= 200 && c.action <= 299) bonus += 1;
    if (b.maseiArrow && c.is_arrow > 0) bonus += 2;
    // For example, gateBonus 3 plus nova on action 250 gives bonus 5; with power 40 the shown
    // bonus is 20.
    const int32_t shown = mulDiv(bonus, c.power, 10);  // a tenth of the power per point
    if (shown > 0) {
      size_t at = hit;
      // If a space precedes "命中:", that space is replaced, so "X 命中:" becomes "X(+20) 命中:".
      // Without a space, the text is inserted in front.
      if (at > 0 && c.desc[at - 1] == ' ') --at;
      c.desc.replace(at, hit - at, "(+" + std::to_string(shown) + ") ");
    }
  }
  // Extra hits lent by held cards.
  if (c.value3 > 0) {
    if (b.cosmicSpear && c.action == 109 && contains(c.name, "槍")) c.value3 += 1;
    if (b.breakerWhip && c.action == 108 && contains(c.name, "鞭")) c.value3 += 1;
    if (b.leftKing && c.action == 102 && contains(c.name, "ビンタ")) c.value3 += 1;
  }
  // Cast-time defaults and cast-sound groups.
  const int32_t a = c.action;
  // Power 8 gives a default cast time of 50. The default applies only when the table left the cast
  // time at zero.
  const int32_t byPower = c.power * 5 + 10;
  if (a >= 203 && a <= 205) {
    if (c.cast_time == 0) c.cast_time = byPower;
    c.cast_magic = 1;
  } else if (a == 107) {
    if (c.cast_time == 0) c.cast_time = byPower;
    c.cast_shot = 1;
  } else if (a == 101 || a == 102 || a == 108 || a == 109 || a == 112) {
    if (c.cast_time == 0) c.cast_time = byPower;
    c.cast_melee = 1;
  } else if (a == 920) {
    if (c.cast_time == 0) c.cast_time = 25;
    c.cast_special = 1;
  }
  // Heals: the cast default and the heal bonus of medals, lore books and healing bonuses.
  if ((a == 600 || a == 602) && c.power >= 10) {
    if (c.cast_time == 0) c.cast_time = c.power / 2 + 5;
    c.cast_heal = 1;
    int32_t e = b.medalHeal;
    const int32_t* lore = a == 600 ? b.orbHeal : b.mndHeal;
    // With power 40, medalHeal 5 and lore {7, 2}, e = 5 + 7 + 2×10 = 32, plus the healing bonus
    // total. int64 keeps the product from wrapping before satAdd.
    e = satAdd(e, lore[0] + int64_t(lore[1]) * (c.power / 4));
    e = satAdd(e, a == 600 ? b.orbBonus : b.mndBonus);
    std::string head = "回復 " + std::to_string(c.power);
    if (a == 602) head += "+<精神分" + std::to_string(b.spirit) + ">";
    if (e > 0) head += "(+" + std::to_string(e) + ")";
    // The heal head goes in front of the card's text. After this the card's power includes the
    // bonus, which is why only a full build (starting from table rows) runs this.
    c.desc = c.desc.empty() ? head : head + " / " + c.desc;
    c.power = satAdd(c.power, e);
  }
}

// The finishing pass's first three steps for one named card: rarity shift, kind by id block
// and the ability text (`ability` is a buffer the caller reuses from card to card).
void finishCard(titem& c, int32_t id, int32_t shift, std::string& ability) {
  // base_rarity keeps the pre-shift value. The shift is saturating, so large shifts cannot wrap.
  c.base_rarity = c.rarity;
  c.rarity = satAdd(c.rarity, shift);
  // Ids 3000 and above keep the kind their block builder set.
  if (id < 1000) c.kind = kKindDCard;
  else if (id < 3000) c.kind = kKindBattle;
  if (c.kind == kKindGrowth) return;
  ability.clear();
  appendAbilityText(c, ability);
  if (ability.empty()) return;
  if (c.desc.empty()) {
    c.desc = ability;
  } else {
    // Titles chain their ability with an arrow, and other cards with a slash.
    c.desc += c.kind == kKindTitle ? "→" : " / ";
    c.desc += ability;
  }
}

void finishingPass(Game& g) {
  auto& cards = g.catalog.cards;
  const auto& shift = g.my.rarity_shift;
  std::string ability;
  // Id 0 is never a card, so the loop starts at 1.
  for (int32_t id = 1; id < kCardCount; ++id) {
    titem& c = cards[size_t(id)];
    if (!c.name.empty()) finishCard(c, id, shift[size_t(id)], ability);
  }
  const BattleCardInputs b = battleCardInputs(g);
  // This runs after every card's ability text is in place, so heal heads end up in front of the
  // combined text.
  for (int32_t id = 1000; id < 3000; ++id) {
    titem& c = cards[size_t(id)];
    if (!c.name.empty()) finishBattleCard(c, b);
  }
  // Stored so that the reuse check in build_catalog_from can compare the next build's inputs.
  g.catalog.battleBuiltFrom = b;
}

void indexNames(CatalogState& cat) {
  // Zero marks an empty slot, which is possible because id 0 is never a card.
  cat.nameSlots.assign(size_t(kNameSlots), int16_t(0));
  cat.namedIds.clear();
  for (auto& holders : cat.bonusHolders) holders.clear();
  for (int32_t id = 1; id < kCardCount; ++id) {
    const std::string& name = cat.cards[size_t(id)].name;
    if (name.empty()) continue;
    cat.namedIds.push_back(int16_t(id));
    const titem& c = cat.cards[size_t(id)];
    for (size_t i = 0; i < kBonusFieldCount; ++i) {
      const int32_t v = c.*bonusFields()[i];
      // Ids are visited in ascending order, so each holder list stays ascending.
      if (v != 0) cat.bonusHolders[i].push_back({int16_t(id), v});
    }
    uint32_t slot = nameHash(name) & (kNameSlots - 1);
    for (;;) {
      int16_t& s = cat.nameSlots[slot];
      // A slot holding the same name is taken over, so for duplicate names the index ends at the
      // highest id.
      if (s == 0 || cat.cards[size_t(s)].name == name) {
        s = int16_t(id);  // ascending ids: the last id with a name wins
        break;
      }
      slot = (slot + 1) & (kNameSlots - 1);
    }
  }
}

bool inTitleRange(int32_t id) {
  for (const IdRange& r : kTitleBlocks) {
    if (id >= r.first && id <= r.last) return true;
  }
  return false;
}

// With no table row among the titles, the title builder alone fills those ids and nothing
// else of the build reads them before the index: they can be rebuilt on their own.
bool titlesApart(const CardTable& table) {
  for (const IdRange& r : kTitleBlocks) {
    for (int32_t id = r.first; id <= r.last; ++id) {
      if (table.rowOf[size_t(id)] >= 0) return false;
    }
  }
  return true;
}

CatalogInputs catalogInputs(const Game& g, const CardTable& table) {
  CatalogInputs in;
  in.capacity = book_capacity(g);
  in.difficulty = g.books.play.difficulty;
  in.levels.reserve(table.leveled.size());
  for (const auto& [id, top] : table.leveled) {
    // Clamped the same way applyTableRows clamps, so an upgrade beyond the top level compares
    // equal to the top level.
    in.levels.push_back(std::clamp(g.my.upgrade[size_t(id)], 0, int32_t(top)));
  }
  std::array<int64_t, 11> elementCounts{};
  for (size_t e = 0; e < elementCounts.size(); ++e) {
    // Counts are summed in int64, then divided and clamped. An element count of 25 with divisor 10
    // gives growth 2.
    for (int16_t id : table.idsByElement[e]) elementCounts[e] += g.my.book_count[size_t(id)];
  }
  in.growth.reserve(table.growths.size());
  for (const ElementGrowth& gr : table.growths) {
    in.growth.push_back(clampToInt32(elementCounts[size_t(gr.element)] / gr.divisor));
  }
  return in;
}

// The titles of a kept catalog, rebuilt as a full build rebuilds them: they follow counters
// and owned titles that no input above covers, and an award rewrites their texts in place.
// The name index is redone only when a title's name or its bonuses changed.
void rebuildTitles(Game& g) {
  CatalogState& cat = g.catalog;
  // Most screen changes move no counter a title reads.
  std::vector<int32_t> inputs = titleInputs(g);
  // When the inputs are unchanged, the titles stand as they are.
  if (inputs == cat.titlesBuiltFrom) return;
  // The stored inputs are updated whatever this reports. A true result means refreshTitleCounters
  // handled the change, so the title records are not rebuilt.
  const bool countersOnly = refreshTitleCounters(g, cat.titlesBuiltFrom, inputs);
  cat.titlesBuiltFrom = std::move(inputs);
  if (countersOnly) return;
  struct Was {
    int32_t id;
    std::string name;
    BonusValues bonuses;
  };
  std::vector<Was> was;
  for (int16_t id : cat.namedIds) {
    if (!inTitleRange(id)) continue;
    titem& c = cat.cards[size_t(id)];
    // The names are moved out before the record is blanked. Only titles named by the last index
    // are saved.
    was.push_back({id, std::move(c.name), bonusValues(c)});
    assignKeepingPlacement(c, blankCard());
  }
  build_titles(g);
  bool sameNames = true;
  size_t n = 0;
  std::string ability;
  for (const IdRange& r : kTitleBlocks) {
    for (int32_t id = r.first; id <= r.last; ++id) {
      titem& c = cat.cards[size_t(id)];
      if (c.name.empty()) continue;
      finishCard(c, id, g.my.rarity_shift[size_t(id)], ability);
      // The comparison goes position by position against the saved list. Any reordering, rename,
      // bonus change or extra title forces a reindex.
      if (n >= was.size() || was[n].id != id || was[n].name != c.name ||
          was[n].bonuses != bonusValues(c)) {
        sameNames = false;
      }
      ++n;
    }
  }
  // A lower count also counts as a change, since a title that disappeared must leave the index.
  if (!sameNames || n != was.size()) indexNames(cat);
}

}  // namespace

void build_catalog(Game& g) { build_catalog_from(g, cardTable()); }

void build_catalog_from(Game& g, const CardTable& table) {
  CatalogState& cat = g.catalog;

  CatalogInputs in = catalogInputs(g, table);
  matchStarterCards(g, in.capacity);

  // Only the program's own table is compared by address. A test fixture table always gets a full
  // build.
  const bool ownTable = &table == &cardTable();
  if (ownTable && cat.reusable && in == cat.builtFrom &&
      g.my.rarity_shift == cat.builtRarityShift && cat.sources == cat.builtSources) {
    // Titles are rebuilt before the battle check because they follow counters that the stored
    // inputs do not cover.
    rebuildTitles(g);
    // Worked out on the catalog as it stands, its battle cards already finished. Finishing a
    // battle card changes only its text (in front of it or of "命中:"), its hits, its cast
    // time and its heal power; the name index, the bonuses and the spirit read none of these.
    if (battleCardInputs(g) == cat.battleBuiltFrom) {
      // The build count still advances, so the first-build log below runs only once.
      ++cat.builds;
      return;
    }
  }

  // Blank what the last build named and the table does not fill (titles, borrowed names).
  for (int16_t id : cat.namedIds) {
    // Ids the table fills are overwritten by applyTableRows anyway. Only titles and borrowed names
    // need blanking here.
    if (table.rowOf[size_t(id)] < 0) assignKeepingPlacement(cat.cards[size_t(id)], blankCard());
  }

  applyTableRows(g, table, in.growth);
  // This overrides whatever rarity the table gave card 1.
  cat.cards[kCardFoot].rarity = in.capacity;
  buildGodMedals(g);
  buildEquipment(g);
  build_titles(g);
  // Stored after build_titles, so the next rebuildTitles compares against what these records were
  // built from.
  cat.titlesBuiltFrom = titleInputs(g);
  buildItems(g);
  buildGrowthAndMaterials(g);
  // The hand-over placements must come after buildGrowthAndMaterials (see the prefix note there).
  nameCardsFromEnemyCatalog(g);
  nameCardsFromDungeonTable(g);
  // Names are final here: the finishing pass asks the index what the books hold.
  indexNames(cat);
  finishingPass(g);
  cat.builtFrom = std::move(in);
  cat.builtRarityShift = g.my.rarity_shift;
  cat.builtSources = cat.sources;
  // Only the program's own table without rows in title ranges lets the next build skip the full
  // pass.
  cat.reusable = ownTable && titlesApart(table);
  // The post-increment makes checkCatalog run on the first build only.
  if (cat.builds++ == 0) {
    for (const std::string& problem : checkCatalog(g)) diagLog(g, "card table: " + problem);
  }
}

const titem& card(const Game& g, int32_t id) {
  if (id < 0 || id >= kCardCount) return blankCard();
  return g.catalog.cards[size_t(id)];
}

int32_t card_id_of(const Game& g, std::string_view name) {
  const CatalogState& cat = g.catalog;
  if (name.empty()) return 0;
  // The index is full size only after a build. Before that, the fallback scan runs from the top,
  // so it also returns the highest id with the name.
  if (cat.nameSlots.size() == size_t(kNameSlots)) {
    uint32_t slot = nameHash(name) & (kNameSlots - 1);
    // The probe count bounds the walk, although an empty slot always ends it first.
    for (int32_t probes = 0; probes < kNameSlots; ++probes) {
      const int16_t s = cat.nameSlots[slot];
      if (s == 0) break;
      if (cat.cards[size_t(s)].name == name) return s;
      slot = (slot + 1) & (kNameSlots - 1);
    }
    return 0;
  }
  for (int32_t id = kCardCount - 1; id > 0; --id) {  // before the first build
    if (cat.cards[size_t(id)].name == name) return id;
  }
  return 0;
}

const std::vector<BonusHolder>* bonusHolders(const Game& g, int32_t titem::*field) {
  const auto& fields = bonusFields();
  for (size_t i = 0; i < kBonusFieldCount; ++i) {
    // Member pointers are matched against bonusFields(), a linear walk over 24 entries.
    if (fields[i] == field) return &g.catalog.bonusHolders[i];
  }
  return nullptr;
}

int32_t count_element_in_book(const Game& g, int32_t element) {
  int64_t n = 0;
  // All 7000 ids are visited, including id 0, which is unnamed and has element 0. The total is
  // summed in int64 and clamped.
  for (int32_t id = 0; id < kCardCount; ++id) {
    if (g.catalog.cards[size_t(id)].element == element) n += g.my.book_count[size_t(id)];
  }
  return clampToInt32(n);
}

int32_t registerEnemyCards(Game& g, int32_t enemyNo, std::string_view name, int32_t level) {
  // Enemy numbers 48–63 map to slots 0–15, so 50 gives 6922.
  if (enemyNo < 48 || enemyNo > 63 || name.empty()) return 0;
  const int32_t i = enemyNo - 48;
  CardSources::Enemy& e = g.catalog.sources.enemies[size_t(i)];
  e.name = std::string(name);
  e.level = level;
  // Before the first build the name is only stored, and the first build places it. After a build,
  // both cards are placed, finished and indexed at once.
  if (g.catalog.builds > 0) {
    placeEnemyCards(g, i);
    finishBorrowed(g, 6220 + i);
    finishBorrowed(g, 6920 + i);
    indexNames(g.catalog);
  }
  // The corpse id is returned even before a build, so the drop slots can take it right away.
  return 6920 + i;
}

int32_t registerDungeonGuardian(Game& g, int32_t dungeon, std::string_view guardianName) {
  // Dungeon 3 gives fragment 6802.
  if (dungeon < 1 || dungeon > 21 || guardianName.empty()) return 0;
  g.catalog.sources.guardians[size_t(dungeon - 1)] = std::string(guardianName);
  if (g.catalog.builds > 0) {
    placeGuardianCard(g, dungeon - 1);
    finishBorrowed(g, 6800 + dungeon - 1);
    indexNames(g.catalog);
  }
  return 6800 + (dungeon - 1);
}

bool addDropOnce(int32_t* drops, int32_t slots, int32_t cardId) {
  // A null list or a size below one holds nothing, so this reports false.
  if (!drops || slots < 1) return false;
  for (int32_t i = 0; i < slots; ++i) {
    // A card already present counts as success and changes nothing.
    if (drops[i] == cardId) return true;
  }
  for (int32_t i = 0; i < slots; ++i) {
    // A zero entry marks a free slot.
    if (drops[i] == 0) {
      drops[i] = cardId;
      return true;
    }
  }
  return false;
}

}  // namespace vq
