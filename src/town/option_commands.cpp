// The option screens (sound, music, card pictures, the spirit-link effect, the two web pages)
// and the title menu.
#include <algorithm>
#include <string>

#include "arith.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/new_game.h"
#include "shell/story_queue.h"
#include "town/menu.h"
#include "town/pending_calls.h"
#include "town/town_commands.h"
#include "town/web_pages.h"

namespace vq {

namespace {

// Volume moves in steps of 400 between -4000 and 0. For example, -3800 stepped quieter gives
// -4200, which is clamped to -4000.
constexpr int32_t kVolumeStep = 400;
constexpr int32_t kVolumeQuietest = -4000;
constexpr int32_t kVolumeLoudest = 0;

// A declined question returns Keep, so nothing is rebuilt. After a yes the result is Rebuild even
// when opening fails, and the failure is only logged.
AfterCommand openPage(Game& g, const std::string& question, std::string_view url) {
  if (g.platform->messageBox(question, MessageBoxKind::YesNo) != MessageBoxAnswer::Yes)
    return AfterCommand::Keep;
  playSound(g, "1.wav");
  if (!g.platform->openUrl(std::string(url))) addLog(g, "エラー＞開けませんでした....");
  return AfterCommand::Rebuild;
}

void setVolume(Game& g, int32_t volume) {
  g.my.se_volume = std::clamp(volume, kVolumeQuietest, kVolumeLoudest);
  addLog(g, "音量＝" + std::to_string(g.my.se_volume));
  playSound(g, "1.wav");
}

// Music off stops what plays; music on starts the current track again.
void setMusic(Game& g, bool on) {
  if (on) {
    g.my.bgm_off = 0;
    const std::string& track = g.assets.currentMusic;
    // Music is restarted only when a current track is recorded.
    if (!track.empty()) g.platform->musicPlay(soundPath(g, track));
    addLog(g, "BGM = ON");
  } else {
    g.platform->musicStop();
    g.my.bgm_off = 1;
    addLog(g, "BGM = OFF");
  }
  playSound(g, "1.wav");
}

void optionLog(Game& g, const char* text) {
  addLog(g, text);
  playSound(g, "1.wav");
}

constexpr const char* kOpening[] = {
    "今から4500年前、オールドアースに一人の旅人がいた。",
    "彼の名はヨルム....。",
    "彼の晩年の著書の一冊『混沌の星芒』の紙媒体を、私が辺境惑星の闇競売で落札したのが、ことの始まりだ。",
    "それは、宇宙の財宝ハンター達が求め続けるオールドアース最後の記録の１つ……",
    "本物だった……。",
    "連合の宝物調査委員会が、彼の著書の１つ『星屑の追想』を発見したのが１０年前....",
    "しかしその後、その本の行方は知れぬままとなり、アケロン伝説は伝説のまま、やがて人々の関心から遠退いていた",
    "だが、彼の著書のもう一つ『混沌の星芒』が、今、私の手にある....",
    "『混沌の星芒』には、トレーダー特異点の宇宙座標と、彼が自ら旅したその記録が、はっきりと記されていた。",
    "トレーダー特異点とは、伝説の照龍（アケロン）迷宮への入り口のことだ……",
    "私は決意した....旅立つことを....",
    "永い時の隔たりを経た今、",
    "その本は、私を伝説の迷宮へと荒々しく誘っていたのだ。",
    "menu5",
};

}  // namespace

// The command number means different things per screen: options, sound, and otherwise the
// card-effect screen. Every path returns Rebuild except a declined web page.
AfterCommand optionCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.screen == smOptions) {
    switch (e.command) {
      case 1: switchScreen(g, smSoundOptions); break;
      case 2:
        clearLog(g);
        loadBackground(g, "1.jpg");
        switchScreen(g, smSubMenu);
        break;
      case 3: switchScreen(g, smCardEffectOptions); break;
      case 4:
        return openPage(g, "設定されているブラウザで『公式サイト』を開きますか？\r(最新verはこちらからDLして下さい)",
                        kOfficialSiteUrl);
      case 5:
        return openPage(g, "設定されているブラウザで『攻略Wiki』を開きますか？", kStrategyWikiUrl);
      default: break;
    }
    return AfterCommand::Rebuild;
  }
  if (e.screen == smSoundOptions) {
    switch (e.command) {
      case 1: setVolume(g, satSub(g.my.se_volume, kVolumeStep)); break;
      case 2: setVolume(g, satAdd(g.my.se_volume, kVolumeStep)); break;
      case 3: switchScreen(g, smOptions); break;
      case 4: setMusic(g, true); break;
      case 5: setMusic(g, false); break;
      default: break;
    }
    return AfterCommand::Rebuild;
  }
  // Any screen other than the two above is handled as the card-effect options screen.
  switch (e.command) {
    case 1:
      g.my.card_art = 1;
      optionLog(g, "カード絵　有り");
      break;
    case 2:
      g.my.card_art = 0;
      optionLog(g, "カード絵　無し");
      break;
    case 3: switchScreen(g, smOptions); break;
    case 4:
      g.my.spirit_fx_off = 0;
      optionLog(g, "精霊連携ナビEffect　有り");
      break;
    case 5:
      g.my.spirit_fx_off = 1;
      optionLog(g, "精霊連携ナビEffect　無し");
      break;
    default: break;
  }
  return AfterCommand::Rebuild;
}

AfterCommand titleMenuCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // Hiding the entries with clearScreenCommands sets the mode to smNone, so the rebuild shows no
  // rows while the queued opening lines play.
  if (e.command == 1) {
    loadBackground(g, "art00.jpg");
    markOpeningMusic(g);
    clearScreenCommands(g);
    playMusic(g, "始まりの調べ-3.mp3");
    addLog(g, "................");
    for (const char* line : kOpening) queueStoryLine(g, line);
    return AfterCommand::Rebuild;
  }
  if (e.command == 2) {
    clearLog(g);
    playMusic(g, "始まりの調べ-3.mp3");
    playMusic(g, "not");
    loadBackground(g, "1.jpg");
    // A save with no name goes to name entry instead of resuming.
    if (g.my.name.empty()) {
      showNameEntry(g);
      return AfterCommand::Rebuild;
    }
    playSound(g, "start.wav");
    addLog(g, "旅の再開です....");
    // The run state is reset before the switch to the town screen.
    resetRunState(g);
    switchScreen(g, smTown);
  }
  return AfterCommand::Rebuild;
}

}  // namespace vq
