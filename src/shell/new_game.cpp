#include "shell/new_game.h"

#include <memory>
#include <string>

#include "game.h"
#include "save/save_format.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

constexpr int32_t kStartYen = 5;
constexpr int32_t kStartHearts = 5;
constexpr int32_t kStartInjuryMax = 100;
constexpr int32_t kStartHp = 10;
constexpr int32_t kStartHunger = 100;
constexpr int32_t kStartBaseAp = 10;
constexpr int32_t kStartMedalFrames = 4;
constexpr int32_t kPlayerIdRange = 100000;
// The stored texts (the colosseum's beaten keys) start as this rather than empty.
constexpr std::string_view kStartStoredText = "0";

// Options of a new game: full sound-effect volume, music on, card pictures shown, the
// spirit-link effect on.
constexpr int32_t kDefaultSeVolume = 0;
constexpr int32_t kDefaultBgmOff = 0;
constexpr int32_t kDefaultCardArt = 1;
constexpr int32_t kDefaultSpiritFxOff = 0;

constexpr std::array<std::string_view, kPresetNameCount> kDefaultPresetNames = {
    "その他3",     "その他4",   "その他5",               // D.Book 7–9
    "精霊ブック",  "ボス専用",  "EX専用",                // Battle Book 7–9
    "その他1",     "その他2",                            // D.Book 5–6
    "無属性ブック", "召喚ブック",                        // Battle Book 5–6
    "通常ダンジョン用", "探索用", "長距離用", "戦闘重視",  // D.Book 1–4
    "通常戦闘用", "魔法ブック", "銃ブック", "弓矢ブック",  // Battle Book 1–4
};

constexpr std::string_view kAskForName = "この波動空間に突入するあなたの誇りある名前を入力せよ";
constexpr std::string_view kDescended = "あなたは、この異空間に降臨した....";
constexpr std::string_view kNoName = "名前を入力してください。";

void enterTown(Game& g) {
  hideNameEntry(g);
  switchScreen(g, smTown);
  clearLog(g);
  addLog(g, kDescended);
  playSound(g, "start.wav");
}

}  // namespace

const std::array<std::string_view, kPresetNameCount>& defaultPresetNames() {
  return kDefaultPresetNames;
}

void newGameReset(Game& g) {
  // Everything the list below does not name starts at zero or empty: the record is made anew
  // where it lives (it is too large for a temporary on the stack).
  tmy& my = g.my;
  std::destroy_at(&my);
  std::construct_at(&my);
  my.yen = kStartYen;
  my.hearts = kStartHearts;
  my.injury_max = kStartInjuryMax;
  my.hp = kStartHp;
  my.base_maxhp = kStartHp;
  my.hunger = kStartHunger;
  my.base_ap = kStartBaseAp;
  my.base_medal_frames = kStartMedalFrames;
  for (std::string& key : my.beaten_keys) key = kStartStoredText;
  for (int32_t i = 0; i < kPresetNameCount; ++i) my.presetNames[i] = kDefaultPresetNames[i];
  // A new game is already at the current version: an older number would make the next load
  // "upgrade" it and take back titles and medal frames.
  my.save_version = kSaveVersion;
  my.se_volume = kDefaultSeVolume;
  my.bgm_off = kDefaultBgmOff;
  my.card_art = kDefaultCardArt;
  my.spirit_fx_off = kDefaultSpiritFxOff;
}

bool hasProgress(const Game& g) {
  const tmy& my = g.my;
  if (my.level > 0 || my.exp > 0 || my.dim_level > 0 || my.deaths > 0) return true;
  // The two filler cards are owned by every player, as many as the books hold.
  for (int32_t id = 0; id < kCardCount; ++id)
    if (my.owned[id] > 0 && id != kCardFoot && id != kCardFinger) return true;
  for (int32_t n : my.clearCount)
    if (n > 0) return true;
  return false;
}

void showNameEntry(Game& g) {
  addLog(g, kAskForName);
  openNameEntry(g);
}

void Button1Click(Game& g) {
  std::string name = clean_name(nameEntryText(g));
  setNameEntryText(g, name);
  // An empty name would start a game that asks for a name again at the next start, where the
  // only way on resets everything played meanwhile.
  if (name.empty()) {
    g.platform->messageBox(kNoName, MessageBoxKind::Info);
    return;
  }
  if (g.platform->messageBox("【" + name + "】という名前でよろしいですか？", MessageBoxKind::YesNo) !=
      MessageBoxAnswer::Yes)
    return;

  // A record that reached this panel with progress in it (a name lost from an old save) is
  // not wiped without a second, plain question; "no" keeps it and only gives it the name.
  if (hasProgress(g)) {
    std::string ask = "【!!】このデータには Lv" + std::to_string(g.my.level) +
                      " までの記録が残っています。\n記録を消して、最初から始めますか？\n" +
                      "「いいえ」なら、記録をそのままにして、この名前で続けます。";
    if (g.platform->messageBox(ask, MessageBoxKind::YesNo) != MessageBoxAnswer::Yes) {
      g.my.name = name;
      if (g.my.player_id == 0) g.my.player_id = Random(g, kPlayerIdRange);
      enterTown(g);
      return;
    }
  }
  newGameReset(g);
  g.my.name = name;
  g.my.player_id = Random(g, kPlayerIdRange);
  enterTown(g);
}

}  // namespace vq
