// Which creature each sprite file shows: body plan and colour from the enemy's kind and
// element (the enemy tables give its name and natures; the look is read off them here).
#include <algorithm>
#include <array>
#include <string>

#include "art.h"
#include "sprite_engine.h"

namespace vq::assetgen {

namespace {

struct SpriteLook {
  const char* name;
  Plan plan;
  Hue hue;
  int variant;
};

constexpr SpriteLook kSprites[] = {
    {"unit0.bmp", Plan::Fighter, Hue::Plain, 0},      // 訓練生
    {"unit1.bmp", Plan::Fighter, Hue::Water, 1},      // 訓練二年生
    {"leaf.bmp", Plan::Leaf, Hue::Wind, 0},           // フライリーフ
    {"unit100.bmp", Plan::Bird, Hue::Fire, 0},        // 朱鳥
    {"unit2.bmp", Plan::Monk, Hue::Earth, 0},         // 体術士
    {"unit101.bmp", Plan::Blob, Hue::Water, 0},       // アメーバ
    {"unit3.bmp", Plan::Swordsman, Hue::Plain, 2},    // 剣士
    {"crown.bmp", Plan::Mask, Hue::Magic, 0},         // クラウン魔
    {"unit4.bmp", Plan::Gunner, Hue::Earth, 1},       // ガンマン
    {"unit102.bmp", Plan::Ghost, Hue::Wind, 0},       // 精霊の子
    {"unit5.bmp", Plan::Mage, Hue::Water, 0},         // 魔法使い
    {"unit5e.bmp", Plan::Mage, Hue::Magic, 1},        // 上位魔法使い
    {"e_5.bmp", Plan::Bat, Hue::Dark, 0},             // 蝙蝠
    {"unit6.bmp", Plan::Mage, Hue::Poison, 2},        // 呪術士
    {"unit106.bmp", Plan::Golem, Hue::Ice, 0},        // ドンゴ
    {"unit122.bmp", Plan::Bird, Hue::Fire, 1},        // 朱雀
    {"unit7.bmp", Plan::Serpent, Hue::Water, 0},      // スネイカー
    {"unit118.bmp", Plan::Bird, Hue::Thunder, 2},     // 霊鳥
    {"unit10.bmp", Plan::Angel, Hue::Light, 0},       // 天使
    {"unit105.bmp", Plan::Ghost, Hue::Thunder, 1},    // スモッグ
    {"unit17.bmp", Plan::Knight, Hue::Light, 0},      // ナイト
    {"unit103.bmp", Plan::Orb, Hue::Fire, 0},         // 火ノ玉
    {"unit111.bmp", Plan::Beast, Hue::Poison, 0},     // ガウラ
    {"unit112.bmp", Plan::Blob, Hue::Magic, 2},       // スライム
    {"unit18.bmp", Plan::Summoner, Hue::Magic, 0},    // 召喚士
    {"unit109.bmp", Plan::Beast, Hue::Ice, 1},        // ワーウルフ
    {"unit114.bmp", Plan::Ghost, Hue::Dark, 2},       // キャスパー
    {"unit16.bmp", Plan::Mage, Hue::Dark, 3},         // 高位魔法使い
    {"e_1g.bmp", Plan::Dragon, Hue::Earth, 0},        // DRAGOON!!
    {"unit69.bmp", Plan::Monk, Hue::Water, 1},        // 水本の僧兵
    {"unit24.bmp", Plan::Monk, Hue::Fire, 2},         // 火本の僧兵
    {"unit80.bmp", Plan::Mage, Hue::Light, 4},        // 光の術者
    {"unit51.bmp", Plan::Knight, Hue::Dark, 1},       // 闇からの使者
    {"unit64.bmp", Plan::Summoner, Hue::Light, 1},    // 大召喚士
    {"unit65.bmp", Plan::Lancer, Hue::Thunder, 0},    // 大槍術士
    {"unit52.bmp", Plan::Mage, Hue::Poison, 5},       // 大呪術士
    {"unit60.bmp", Plan::Gunner, Hue::Fire, 2},       // 大ガンマン
    {"unit42.bmp", Plan::Mage, Hue::Crystal, 6},      // 封印魔術士
    {"unit117.bmp", Plan::Eye, Hue::Dark, 0},         // クグワ
    {"unit_tel.bmp", Plan::Telepath, Hue::Magic, 0},  // テレパス
    {"unit_robo.bmp", Plan::Robot, Hue::Metal, 0},    // ロボット
    {"unit_snow.bmp", Plan::Leaf, Hue::Ice, 1},       // スノウリーフ
    {"unit110.bmp", Plan::Golem, Hue::Ice, 1},        // アイスマン
    {"e_0.bmp", Plan::Spider, Hue::Water, 0},         // 青蜘蛛
    {"e_1a.bmp", Plan::Serpent, Hue::Earth, 1},       // 丘蛇
    {"e_w.bmp", Plan::Bird, Hue::Dark, 3},            // 夜燕
    {"e_0e.bmp", Plan::Ghost, Hue::Magic, 3},         // ソウルイーター
    {"e_7.bmp", Plan::Doll, Hue::Magic, 1},           // ドール
    {"e_19.bmp", Plan::Worm, Hue::Fire, 0},           // 朱雀の幼虫
    {"e_11.bmp", Plan::Blob, Hue::Water, 1},          // 飛行アメーバー
    {"e_0a.bmp", Plan::Ghost, Hue::Dark, 4},          // ゴースト
    {"e_1f.bmp", Plan::Robot, Hue::Thunder, 1},       // 殺人機械
    {"e_16.bmp", Plan::Beast, Hue::Fire, 2},          // 赤妖獣
    {"e_15.bmp", Plan::Knight, Hue::Fire, 2},         // ソルジャー
    {"e_s.bmp", Plan::Ghost, Hue::Water, 5},          // ミスト
    {"e_0b.bmp", Plan::Lizard, Hue::Fire, 0},         // サラマンダー
    {"e_0d.bmp", Plan::Swordsman, Hue::Metal, 3},     // ウォーリアー
    {"e_0g.bmp", Plan::Skeleton, Hue::Dark, 0},       // スケルトン
    {"e_8.bmp", Plan::Scorpion, Hue::Ice, 0},         // 氷サソリ
    {"e_49.bmp", Plan::Spider, Hue::Gold, 1},         // ゴールデンスパイダー
    {"e_48.bmp", Plan::Spider, Hue::Crystal, 2},      // クリスタルスパイダー
    {"e_51.bmp", Plan::Worm, Hue::Metal, 1},          // 鋼ミミズ
    {"e_50.bmp", Plan::Insect, Hue::Wind, 0},         // 蚊
    {"e_44.bmp", Plan::Eye, Hue::Magic, 1},           // 未知の生物
    {"e_42.bmp", Plan::Ghost, Hue::Dark, 6},          // ダークネス
    {"e_43.bmp", Plan::Bird, Hue::Wind, 4},           // バード
    {"e_58.bmp", Plan::Worm, Hue::Bone, 2},           // 蛆
    {"e_32.bmp", Plan::Insect, Hue::Fire, 1},         // こどく
    {"e_33.bmp", Plan::Blob, Hue::Fire, 3},           // のどいた
    {"e_34.bmp", Plan::Eye, Hue::Light, 2},           // 心にできた虫歯
    {"e_20.bmp", Plan::Angel, Hue::Dark, 1},          // 裁定者
    {"e_40.bmp", Plan::Mimic, Hue::Earth, 0},         // 人食い箱
    {"e_41.bmp", Plan::Mimic, Hue::Dark, 1},          // ミミック
    // Bosses with pictures of their own.
    {"choco.bmp", Plan::Bird, Hue::Gold, 5},          // ﾁｮｺﾁｮｺ
    {"unmei.bmp", Plan::Monk, Hue::Dark, 3},          // 運命兄さん
    {"haine.bmp", Plan::Swordsman, Hue::Water, 4},    // ハインリヒ
    {"riria.bmp", Plan::Gunner, Hue::Light, 3},       // リリア
    {"sokoku.bmp", Plan::Knight, Hue::Light, 3},      // 聖戦士・祖国
    {"ganyu.bmp", Plan::Fighter, Hue::Ice, 4},        // 鎖使い
    {"dorosy.bmp", Plan::Mage, Hue::Light, 7},        // ドロシー
    {"figaro.bmp", Plan::Knight, Hue::Gold, 4},       // フィガロ
    {"e_21.bmp", Plan::Bird, Hue::Fire, 6},           // 火食い鳥
    {"e_22.bmp", Plan::Sun, Hue::Fire, 0},            // 人工太陽
    {"e_23.bmp", Plan::Treant, Hue::Wind, 0},         // 迷森御主
    {"e_24.bmp", Plan::Serpent, Hue::Water, 2},       // 真空蛇
    {"e_25.bmp", Plan::Worm, Hue::Water, 3},          // 巨大蛭
    {"e_26.bmp", Plan::Scorpion, Hue::Earth, 1},      // 隕鉄鱗蠍
    {"e_27.bmp", Plan::Golem, Hue::Earth, 2},         // 亜陀無
    {"e_28.bmp", Plan::Horse, Hue::Ice, 0},           // 王馬
    {"e_10.bmp", Plan::Angel, Hue::Wind, 2},          // 精天
    {"e_29.bmp", Plan::Demon, Hue::Dark, 0},          // 実在悪魔
    {"e_30.bmp", Plan::Ghost, Hue::Light, 7},         // 銀河迷宮霊
    {"death.bmp", Plan::Ash, Hue::Plain, 0},
};

// Spirit beasts by the summon card's entry number.
constexpr std::array<std::pair<Plan, Hue>, 10> kSpirits = {{
    {Plan::Orb, Hue::Fire},     {Plan::Golem, Hue::Earth}, {Plan::Bird, Hue::Thunder},
    {Plan::Ghost, Hue::Thunder}, {Plan::Angel, Hue::Light}, {Plan::Bat, Hue::Dark},
    {Plan::Ghost, Hue::Magic},  {Plan::Blob, Hue::Water},  {Plan::Leaf, Hue::Wind},
    {Plan::Orb, Hue::Ice},
}};

// A sprite no table knows yet still looks like a creature: its plan and colour come from a
// hash of its name.
Look guessLook(std::string_view name, bool boss) {
  Rng r(nameHash(name, 0x1001));
  Look l;
  constexpr Plan plans[] = {Plan::Blob,  Plan::Bird,   Plan::Beast, Plan::Ghost, Plan::Spider,
                            Plan::Bat,   Plan::Golem,  Plan::Orb,   Plan::Fighter, Plan::Mage,
                            Plan::Serpent, Plan::Eye};
  l.plan = plans[size_t(r.below(int(std::size(plans))))];
  l.hue = Hue(r.below(int(Hue::Bone) + 1));
  l.boss = boss;
  return l;
}

}  // namespace

Bitmap renderSprite(const AssetSpec& asset) {
  Look look;
  bool found = false;
  if (asset.kind == AssetKind::Spirit) {
    int p = asset.name.size() > 3 ? asset.name[3] - '0' : 0;
    auto [plan, hue] = kSpirits[size_t(std::clamp(p, 0, 9))];
    look.plan = plan;
    look.hue = hue;
    look.variant = p;
    found = true;
  }
  for (const SpriteLook& s : kSprites) {
    if (!found && asset.name == s.name) {
      look.plan = s.plan;
      look.hue = s.hue;
      look.boss = asset.boss;
      look.variant = s.variant;
      found = true;
    }
  }
  if (!found) look = guessLook(asset.name, asset.boss);
  // Cells of four screen pixels whatever the file's scale, so every sprite shares one
  // pixel size on screen; spirit beasts are small and use two.
  int shownScale = isNaturalSizePicture(asset.name) ? 1 : 2;
  int cell = asset.kind == AssetKind::Spirit ? 2 : std::max(1, 4 / shownScale);
  Bitmap b = drawCreature(look, asset.w, asset.h, cell, nameHash(asset.name, 0x5B1));
  keyCorner(b);
  return b;
}

bool knownSprite(std::string_view name) {
  for (const SpriteLook& s : kSprites) {
    if (name == s.name) return true;
  }
  return false;
}

}  // namespace vq::assetgen
