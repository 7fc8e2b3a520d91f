// The option screens (sound, music, card pictures, the spirit-link effect, the two web pages)
// and the title menu.
#include <string>

#include "character/settings.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/new_game.h"
#include "shell/story_queue.h"
#include "story/scenes.h"
#include "town/families.h"
#include "town/web_pages.h"

namespace vq {

namespace {

// Command numbers stored in the smOptions rows by buildRows and switched on by optionsCommand. The
// numbers repeat across screens, and command tells them apart by the row's screen.
enum OptionCommand : int32_t {
  kOptionSound = 1,
  kOptionBack = 2,
  kOptionCardEffect = 3,
  kOptionSite = 4,
  kOptionWiki = 5,
};
enum SoundCommand : int32_t {
  kSoundQuieter = 1,
  kSoundLouder = 2,
  kSoundBack = 3,
  kSoundMusicOn = 4,
  kSoundMusicOff = 5,
};
enum CardEffectCommand : int32_t {
  kCardArtOn = 1,
  kCardArtOff = 2,
  kCardEffectBack = 3,
  kSpiritFxOn = 4,
  kSpiritFxOff = 5,
};
enum TitleMenuCommand : int32_t { kTitleOpening = 1, kTitleStart = 2 };

// One press moves the SE volume by this much; for example, 1200 becomes 800 or 1600 before
// setSeVolume takes it.
constexpr int32_t kVolumeStep = 400;

// Writes the rows of all four screens into the one table at once. Each row carries its screen,
// which is how command later routes a click.
void buildRows(const Game&, MenuTable& rows) {
  putRow(rows, kRowOptionsFirst, smOptions, kOptionCardEffect, "カードEffect");
  putRow(rows, kRowOptionsFirst + 1, smOptions, kOptionSound, "SOUND、BGM");
  putRow(rows, kRowOptionsFirst + 2, smOptions, kOptionSite, "公式サイト(ﾌﾞﾗｳｻﾞ)");
  putRow(rows, kRowOptionsFirst + 3, smOptions, kOptionWiki, "攻略Wiki(ﾌﾞﾗｳｻﾞ)");
  backRow(putRow(rows, kRowOptionsBack, smOptions, kOptionBack, "戻る"));

  putRow(rows, kRowSoundFirst, smSoundOptions, kSoundQuieter, "SE音量を下げる");
  putRow(rows, kRowSoundFirst + 1, smSoundOptions, kSoundLouder, "SE音量を上げる");
  putRow(rows, kRowSoundFirst + 2, smSoundOptions, kSoundMusicOn, "BGM ON");
  putRow(rows, kRowSoundFirst + 3, smSoundOptions, kSoundMusicOff, "BGM OFF");
  backRow(putRow(rows, kRowSoundFirst + 4, smSoundOptions, kSoundBack, "戻る"));

  // The spelling of the two spirit-link rows is the game's own.
  putRow(rows, kRowCardEffectFirst, smCardEffectOptions, kCardArtOn, "カード絵有り");
  putRow(rows, kRowCardEffectFirst + 1, smCardEffectOptions, kCardArtOff, "カード絵無し");
  putRow(rows, kRowCardEffectFirst + 2, smCardEffectOptions, kSpiritFxOn, "精霊連携ナビEffevt有り");
  putRow(rows, kRowCardEffectFirst + 3, smCardEffectOptions, kSpiritFxOff, "精霊連携ナビEffevt無し");
  backRow(putRow(rows, kRowCardEffectFirst + 4, smCardEffectOptions, kCardEffectBack, "戻る"));

  putRow(rows, kRowTitleOpening, smTitleMenu, kTitleOpening, "オープニング");
  putRow(rows, kRowTitleStart, smTitleMenu, kTitleStart, "スタート");
}

// Any answer but Yes keeps the menu untouched. After a Yes the click sound plays, a failed openUrl
// only adds an error line, and the menu is rebuilt either way.
AfterCommand openPage(Game& g, const std::string& question, std::string_view url) {
  if (g.platform->messageBox(question, MessageBoxKind::YesNo) != MessageBoxAnswer::Yes)
    return AfterCommand::Keep;
  playSound(g, "1.wav");
  if (!g.platform->openUrl(std::string(url))) addLog(g, "エラー＞開けませんでした....");
  return AfterCommand::Rebuild;
}

void changeVolume(Game& g, int32_t step) {
  // The sum is formed in 64 bits so the step cannot overflow before setSeVolume sees it; the value
  // setSeVolume returns is the one logged.
  const int32_t v = setSeVolume(g, int64_t(g.my.se_volume) + step);
  addLog(g, "音量＝" + std::to_string(v));
  playSound(g, "1.wav");
}

// Music off stops what plays; music on starts the current track again.
void setMusic(Game& g, bool on) {
  // The stored off flag is the inverse of on and is written before anything plays or stops. With
  // on and an empty current track nothing starts, yet "BGM = ON" is still logged.
  setMusicOff(g, !on);
  if (on) {
    const std::string& track = g.assets.currentMusic;
    if (!track.empty()) g.platform->musicPlay(soundPath(g, track));
    addLog(g, "BGM = ON");
  } else {
    g.platform->musicStop();
    addLog(g, "BGM = OFF");
  }
  playSound(g, "1.wav");
}

void optionLog(Game& g, const char* text) {
  addLog(g, text);
  playSound(g, "1.wav");
}

// Queued line by line, in array order, when the opening is chosen from the title menu.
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

// Back also clears the log and restores background 1.jpg before returning to smSubMenu. The two
// web entries return openPage's answer, so a declined question keeps the menu; every other case,
// unknown numbers included, rebuilds.
AfterCommand optionsCommand(Game& g, const tmenu& e) {
  switch (OptionCommand(e.command)) {
    case kOptionSound: switchScreen(g, smSoundOptions); break;
    case kOptionBack:
      clearLog(g);
      loadBackground(g, "1.jpg");
      switchScreen(g, smSubMenu);
      break;
    case kOptionCardEffect: switchScreen(g, smCardEffectOptions); break;
    case kOptionSite:
      return openPage(g, "設定されているブラウザで『公式サイト』を開きますか？\r(最新verはこちらからDLして下さい)",
                      kOfficialSiteUrl);
    case kOptionWiki:
      return openPage(g, "設定されているブラウザで『攻略Wiki』を開きますか？", kStrategyWikiUrl);
  }
  return AfterCommand::Rebuild;
}

// Every branch, an unknown number included, ends in Rebuild.
AfterCommand soundCommand(Game& g, const tmenu& e) {
  switch (SoundCommand(e.command)) {
    case kSoundQuieter: changeVolume(g, -kVolumeStep); break;
    case kSoundLouder: changeVolume(g, kVolumeStep); break;
    case kSoundBack: switchScreen(g, smOptions); break;
    case kSoundMusicOn: setMusic(g, true); break;
    case kSoundMusicOff: setMusic(g, false); break;
  }
  return AfterCommand::Rebuild;
}

AfterCommand cardEffectCommand(Game& g, const tmenu& e) {
  switch (CardEffectCommand(e.command)) {
    case kCardArtOn:
      setCardArt(g, true);
      optionLog(g, "カード絵　有り");
      break;
    case kCardArtOff:
      setCardArt(g, false);
      optionLog(g, "カード絵　無し");
      break;
    case kCardEffectBack: switchScreen(g, smOptions); break;
    case kSpiritFxOn:
      setSpiritFxOff(g, false);
      optionLog(g, "精霊連携ナビEffect　有り");
      break;
    case kSpiritFxOff:
      setSpiritFxOff(g, true);
      optionLog(g, "精霊連携ナビEffect　無し");
      break;
  }
  return AfterCommand::Rebuild;
}

// Opening sets the art and music, clears the command rows, then queues every kOpening line. Start
// without a player name opens name entry and returns, so the run reset and the move to town happen
// only once a name exists.
AfterCommand titleMenuCommand(Game& g, const tmenu& e) {
  if (e.command == kTitleOpening) {
    loadBackground(g, "art00.jpg");
    markOpeningMusic(g);
    clearScreenCommands(g);
    playMusic(g, "始まりの調べ-3.mp3");
    addLog(g, "................");
    for (const char* line : kOpening) queueStoryLine(g, line);
    return AfterCommand::Rebuild;
  }
  if (e.command == kTitleStart) {
    clearLog(g);
    playMusic(g, "始まりの調べ-3.mp3");
    playMusic(g, "not");
    loadBackground(g, "1.jpg");
    if (g.my.name.empty()) {
      showNameEntry(g);
      return AfterCommand::Rebuild;
    }
    playSound(g, "start.wav");
    addLog(g, "旅の再開です....");
    resetRunState(g);
    switchScreen(g, smTown);
  }
  return AfterCommand::Rebuild;
}

AfterCommand command(Game& g, int32_t row) {
  // There is no bounds check here; the caller must pass a row that exists in menuTable. Rows of
  // any screen other than the three option screens, smTitleMenu included, go to titleMenuCommand.
  const tmenu& e = g.menu.menuTable[size_t(row)];
  switch (e.screen) {
    case smOptions: return optionsCommand(g, e);
    case smSoundOptions: return soundCommand(g, e);
    case smCardEffectOptions: return cardEffectCommand(g, e);
    default: return titleMenuCommand(g, e);
  }
}

// The screens this family lists; buildRows supplies rows for each of them.
constexpr ScreenInfo kScreens[] = {
    {smOptions},
    {smSoundOptions},
    {smCardEffectOptions},
    {smTitleMenu},
};

}  // namespace

// Binds the four screens, the row builder and the dispatcher under the family name options.
const ScreenFamily kOptionsFamily = {
    .name = "options",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
};

}  // namespace vq
