/*
 * Builds the one list of asset files the game may ask for, each with its kind and its size in the
 * file. buildAll lays down the names the code asks for literally, then appends the names
 * contentAssets takes from the enemy, dungeon and card tables, skipping any name already listed,
 * so a literal entry wins over a content one. allAssets builds that list once and keeps it for the
 * program's life, and findAsset indexes it by name on its own first call. isNaturalSizePicture
 * decides by name alone which pictures the cache shows unscaled, and spriteSpec uses it to halve
 * the stored size of the others.
 */
#include "shell/asset_list.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

#include "catalog/catalog.h"
#include "battle/enemy_catalog.h"
#include "dungeon/dungeon_table.h"

namespace vq {

namespace {

// --- Names the game's own code asks for ---------------------------------------------------

// Screens of the shell, the town and the story.
constexpr std::array kBackgrounds = {
    "0.jpg",      "1.jpg",      "art00.jpg",  "art01.jpg", "art01a.jpg", "art01b.jpg",
    "art01c.jpg", "art01d.jpg", "art01e.jpg", "art01f.jpg", "art02.jpg", "art03.jpg",
    "art04.jpg",  "art05.jpg",  "art06.jpg",  "art07.jpg", "art08.jpg",  "art09.jpg",
    "old01.jpg",  "old02.jpg",  "old03.jpg",  "old04.jpg", "option.jpg", "colo.jpg",
};

// Card faces the catalog builder assigns by id block, the default face, the face of a
// collectible not yet owned, and the clear-count plates of the dungeon list.
constexpr std::array kCardFaces = {
    "card.jpg",          "card_soubi.jpg",    "card_juel.jpg",     "card_kote.jpg",
    "card_belto.jpg",    "card_hiza.jpg",     "card_kata.jpg",     "card_yubi0.jpg",
    "card_kami.jpg",     "card_book1.jpg",    "card_danjon2.jpg",  "card_danjon2a.jpg",
    "card_danjon2b.jpg", "card_danjon2c.jpg",
};

// Frame pictures of list rows, hand slots and log lines, one per card kind and mark.
constexpr std::array kCardFrames = {
    "card_d.bmp",       "card_d_ex.bmp",     "card_d_boss.bmp",  "card_d_ex2.bmp",
    "card_d_hihou.bmp", "card_d_ex3.bmp",    "card_another.bmp", "card_d_death.bmp",
    "card_d_clear.bmp", "card_b.bmp",        "card_b_ex.bmp",    "card_b_boss.bmp",
    "card_b_ex2.bmp",   "card_b_hihou.bmp",  "card_b_ex3.bmp",   "card_another_b.bmp",
    "card_b_death.bmp", "card_b_clear.bmp",  "card_s.bmp",       "card_a.bmp",
    "card_a2.bmp",      "card_a3.bmp",       "card_book.bmp",    "card_book0.bmp",
    "card_kabuto.bmp",  "card_kubi.bmp",     "card_tekubi.bmp",  "card_nawa.bmp",
    "card_hiza.bmp",    "card_kata.bmp",     "card_yubi.bmp",    "card_com.bmp",
};

// The ten element marks of hand slots, drawn 10 × 10.
constexpr std::array kElementIcons = {
    "icon_tama.bmp",  "icon_fire.bmp",  "icon_water.bmp", "icon_wind.bmp",  "icon_earth.bmp",
    "icon_ice.bmp",   "icon_denki.bmp", "icon_light.bmp", "icon_dark.bmp",  "icon_sui.bmp",
};

// Log-line icons, growth-item and title frames, colosseum list marks, dungeon-list gate and
// depth marks.
constexpr std::array kIcons = {
    "icon_ken.bmp",  "icon_syougou.bmp", "icon_syougou0.bmp", "icon_cry.bmp",
    "icon_cry0.bmp", "icon_cry2.bmp",    "hint.bmp",          "quest.bmp",
    "sensi.bmp",        "sensi0.bmp",        "another.bmp",
    "another2.bmp",  "another3.bmp",     "another4.bmp",      "another5.bmp",
    "another6.bmp",
};

// Dungeon event pictures, each stored kEventPictureSize square.
constexpr std::array kEventPictures = {
    "trager1.bmp", "trager2.bmp", "trager3.bmp", "trager4.bmp",   "trager5.bmp",
    "trager6.bmp", "trager7.bmp", "trager8.bmp", "trager9.bmp",   "trager10.bmp",
    "medal.bmp",   "cry.bmp",     "flower.bmp",  "mahoujin.bmp",  "mahoujin2.bmp",
    "kinkai.bmp",  "kinkai2.bmp", "water.bmp",   "mizu.bmp",      "door.bmp",
    "door2.bmp",   "camp.bmp",    "kankin.bmp",  "blood.bmp",     "toge.bmp",
    "kiretu.bmp",  "ana.bmp",     "angou.bmp",   "trap.bmp",      "tree1.bmp",
    "tree2.bmp",   "tisou.bmp",   "key.bmp",     "niku.bmp",      "niku2.bmp",
};

// A name here may lack its extension: buildAll appends ".wav" to those, so "abi" becomes "abi.wav"
// while "1.wav" stays as written.
constexpr std::array kSounds = {
    "1.wav",        "2.wav",        "abareru",     "abi",          "action",       "ankoku",
    "atari",        "awa",          "b",           "baku",         "baria",        "baria2",
    "battle_clear", "battle_lvup",  "binta",       "blood",        "bom5",         "boss",
    "bougyo",       "box",          "bp",          "bress",        "card",         "card0",
    "card_out",     "cast",         "cast_buturi", "cast_mind",    "cast_out",     "cast_use",
    "cast_yumi",    "chain",        "coin",        "coin_many_in", "combo6",       "core",
    "cry",          "damage",       "damage2",     "damage3",      "dark",         "death",
    "denki",        "door",         "down",        "dragon",       "draw",         "earth",
    "enemy",        "exp",          "fire",        "foot",         "gaku",         "gaku2",
    "gameover",     "gard",         "genei",       "gogo",         "gousei_lvup",  "great",
    "gun",          "hanabi",       "hanmer",      "hansya",       "happy",        "hazure",
    "hirou",        "hissatu",      "holl",        "home",         "ice",          "item_Get",
    "item_get",     "item_lost",    "iwa",         "kaifuku",      "kaihou",       "kaijyo",
    "kaminari",     "katan",        "keikoku",     "ken",          "keyopen",      "kinkai",
    "kyuusyuu",     "lazer",        "learn",       "lost",         "m",            "magic",
    "make",         "map_clear",    "medal",       "mimic",        "misail",       "miss",
    "moji",         "mono",         "muti",        "new",          "nigeru",       "night",
    "no",           "ok2",          "punch",       "quest_get",    "quest_item",   "rare",
    "reaitem1",     "ren",          "rp",          "save",         "senmetu",      "sensi",
    "sin",          "sin2",         "sintoic",     "sleep",        "slot",         "slot_get",
    "start",        "stone",        "syougou",     "syougou2",     "syoukan",      "syoukan_turn",
    "taberu",       "target",       "tel",         "tele",         "tisou",        "trap",
    "try",          "tubo",         "tue",         "turn",         "turn2",        "undou",
    "up",           "up2",          "up3",         "w_ken",        "walk",         "walk2",
    "water",        "wind",         "ya",          "yari",         "yari2",        "zoku",
};

// Music names carry their extension and are added as they stand.
constexpr std::array kMusic = {
    "始まりの調べ-3.mp3", "呼び声-41.mp3",   "遠方より来る-34.mp3", "大いなる伝説-6.mp3",
    "震える戦い-6.mp3",   "ふさがる星芒の濁流-6.mp3", "乱戦-6.mp3", "星々-6.mp3",
    "星村-6.mp3",         "未知-6.mp3",      "混戦-6.mp3",         "混沌の威風対決-6.mp3",
    "聖戦-6.mp3",         "苦戦-6.mp3",
};

// --- Names the content tables give --------------------------------------------------------

// Sprite sizes: what the picture cache shows at natural size is drawn at the size the battle
// scene wants; the others are drawn at half of it and doubled by the cache.
constexpr int kSpriteShown = 96;
// With these values a normal sprite is stored at 96 or 48 pixels square, and a boss sprite at 144
// or 72.
constexpr int kBossSpriteShown = 144;

// Example: "e_slime.bmp" contains "e_", so a normal enemy keeps 96 × 96; "unit200.bmp" matches no
// natural-size rule, giving 48 × 48, or 72 × 72 for a boss.
AssetSpec spriteSpec(std::string name, bool boss) {
  int shown = boss ? kBossSpriteShown : kSpriteShown;
  int side = isNaturalSizePicture(name) ? shown : shown / 2;
  return {std::move(name), AssetKind::Sprite, side, side, boss};
}

template <size_t N>
void addAll(std::vector<AssetSpec>& out, const std::array<const char*, N>& names, AssetKind kind,
            int w, int h) {
  // Every name of one array gets the same width, height and kind, and boss stays false.
  for (const char* n : names) out.push_back({n, kind, w, h});
}

// The literal entries must be pushed before the content ones: the duplicate check below keeps the
// first spec of a name.
std::vector<AssetSpec> buildAll() {
  std::vector<AssetSpec> out;
  out.push_back({"title.bmp", AssetKind::Title, kScreenWidth, kScreenHeight});
  addAll(out, kBackgrounds, AssetKind::Background, kScreenWidth, kScreenHeight);
  addAll(out, kCardFaces, AssetKind::CardFace, kThumbnailWidth, kThumbnailHeight);
  addAll(out, kCardFrames, AssetKind::CardFrame, kFrameIconSize, kFrameIconSize);
  addAll(out, kElementIcons, AssetKind::Icon, kElementIconSize, kElementIconSize);
  addAll(out, kIcons, AssetKind::Icon, kFrameIconSize, kFrameIconSize);
  out.push_back({"icon_key0.bmp", AssetKind::Icon, 12, 12});
  // Not a natural-size name: the picture cache doubles it to the 16 pixels of a heart row.
  out.push_back({"heart.bmp", AssetKind::Icon, 8, 8});
  // mon0.bmp … mon14.bmp, fifteen icons; isNaturalSizePicture accepts exactly these mon names.
  for (int s = 0; s <= 14; ++s) {
    out.push_back({"mon" + std::to_string(s) + ".bmp", AssetKind::Icon, kFrameIconSize,
                   kFrameIconSize});
  }
  addAll(out, kEventPictures, AssetKind::EventPicture, kEventPictureSize, kEventPictureSize);
  // Warrior pictures of the colosseum (the pic_file of cards 6099–6117).
  for (int k = 1; k <= 19; ++k) {
    // Numbers below 10 get a leading zero: 1 gives "pic01.bmp", 19 gives "pic19.bmp".
    std::string n = (k < 10 ? "pic0" : "pic") + std::to_string(k) + ".bmp";
    out.push_back({n, AssetKind::Portrait, kPortraitWidth, kPortraitHeight});
  }
  // Spirit beasts: a summon card's power picks one of the ten.
  for (int p = 0; p <= 9; ++p) {
    out.push_back({"pet" + std::to_string(p) + ".bmp", AssetKind::Spirit, 32, 32});
  }
  // death.bmp is one of the exact natural-size names, so it is drawn at the 64 pixels stored.
  out.push_back({"death.bmp", AssetKind::Sprite, 64, 64});
  for (const char* n : kSounds) {
    std::string name = n;
    if (!name.ends_with(".wav")) name += ".wav";
    out.push_back({name, AssetKind::Sound, 0, 0});
  }
  addAll(out, kMusic, AssetKind::Music, 0, 0);

  // The check runs over `out` as it grows, so a picture named by two cards, or by a card and an
  // enemy, is added only once. Each content name is compared with every entry so far, so the cost
  // grows with the product of the two lists.
  for (AssetSpec& a : contentAssets()) {
    bool known = std::any_of(out.begin(), out.end(),
                             [&](const AssetSpec& b) { return b.name == a.name; });
    if (!known) out.push_back(std::move(a));
  }
  return out;
}

}  // namespace

// Only sounds and music live in "dat"; every other kind, pictures of all sorts, lives in "cg".
std::string_view assetFolder(AssetKind kind) {
  return kind == AssetKind::Sound || kind == AssetKind::Music ? "dat" : "cg";
}

// Only the dungeon backgrounds are deduplicated here; buildAll drops any other repeated name.
std::vector<AssetSpec> contentAssets() {
  std::vector<AssetSpec> out;
  // The enemy tables name their sprites; the scripted battles' own ones are drawn larger.
  for (EnemySprite& s : enemySprites()) out.push_back(spriteSpec(std::move(s.name), s.boss));
  // The dungeons' own backgrounds, from the dungeon table; two dungeons may share one.
  std::set<std::string> walls;
  // An empty picture name is skipped, and insert reports false for a background an earlier dungeon
  // already added.
  for (const tdanjon& d : dungeonTable().rows)
    if (!d.picture.empty() && walls.insert(d.picture).second)
      out.push_back({d.picture, AssetKind::Background, kScreenWidth, kScreenHeight});
  // Card pictures: a .jpg is a card face; the .bmp ones are the warrior pictures.
  for (std::string& pic : cardTablePictures()) {
    // Any card picture not ending in ".bmp" is taken as a card face, whatever its extension.
    if (pic.ends_with(".bmp")) {
      out.push_back({std::move(pic), AssetKind::Portrait, kPortraitWidth, kPortraitHeight});
    } else {
      out.push_back({std::move(pic), AssetKind::CardFace, kThumbnailWidth, kThumbnailHeight});
    }
  }
  return out;
}

// Built on the first call and kept, so the tables it reads must be ready before any asset is
// looked up.
const std::vector<AssetSpec>& allAssets() {
  static const std::vector<AssetSpec> all = buildAll();
  return all;
}

std::optional<AssetSpec> findAsset(std::string_view name) {
  // The keys view the names inside the kept allAssets vector, which is never changed or freed, so
  // they stay valid; emplace keeps the first index if a name repeats.
  static const std::unordered_map<std::string_view, size_t> index = [] {
    std::unordered_map<std::string_view, size_t> m;
    const auto& all = allAssets();
    for (size_t i = 0; i < all.size(); ++i) m.emplace(all[i].name, i);
    return m;
  }();
  auto it = index.find(name);
  if (it == index.end()) return std::nullopt;
  // Returns a copy of the spec, not a reference into the list.
  return allAssets()[it->second];
}

bool isNaturalSizePicture(std::string_view name) {
  // These match anywhere in the name: "card_d.bmp" contains "card" and "boss_icon2.bmp" contains
  // "icon", so both are natural size.
  static constexpr std::array kParts = {
      "pic",     "icon",    "pet",     "e_",      "card",    "leaf",    "crown",
      "unit100", "unit102", "unit103", "unit105", "unit107", "unit112", "unit114",
      "unit116", "unit117", "unit118", "unit_snow",
  };
  for (const char* p : kParts) {
    if (name.find(p) != std::string_view::npos) return true;
  }
  // These must match the whole name exactly.
  static constexpr std::array kNames = {
      "sensi.bmp",    "sensi0.bmp",   "another.bmp",  "another2.bmp", "another3.bmp",
      "another4.bmp", "another5.bmp", "another6.bmp", "quest.bmp",    "hint.bmp",
      "death.bmp",    "unit101.bmp",
  };
  for (const char* n : kNames) {
    if (name == n) return true;
  }
  // A name here is at least seven characters long ("mon.bmp"), so the digits between "mon" and
  // ".bmp" are size − 7 long, possibly none.
  if (name.starts_with("mon") && name.ends_with(".bmp")) {
    std::string_view num = name.substr(3, name.size() - 7);
    // One or two digits only: "mon123.bmp" and "mon.bmp" are rejected.
    if (num.empty() || num.size() > 2) return false;
    if (!std::all_of(num.begin(), num.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return false;
    }
    // A leading zero is refused, so "mon07.bmp" is not natural size though "mon7.bmp" is.
    if (num.size() == 2 && num[0] == '0') return false;
    // At most two digits, so stoi cannot overflow. "mon14.bmp" gives 14 and is natural size,
    // "mon15.bmp" is not.
    return std::stoi(std::string(num)) <= 14;
  }
  // Every other name is shown at double size by the picture cache.
  return false;
}

}  // namespace vq
