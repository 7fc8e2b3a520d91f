#include "shell/new_game.h"

#include <memory>
#include <string>

#include "character/new_record.h"
#include "game.h"
#include "save/save_format.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

constexpr int32_t kPlayerIdRange = 100000;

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

void newGameReset(Game& g) { startNewRecord(g, kSaveVersion); }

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

void confirmName(Game& g) {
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
      namePlayer(g, name, g.my.player_id != 0 ? g.my.player_id : Random(g, kPlayerIdRange));
      enterTown(g);
      return;
    }
  }
  newGameReset(g);
  namePlayer(g, name, Random(g, kPlayerIdRange));
  enterTown(g);
}

}  // namespace vq
