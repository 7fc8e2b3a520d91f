/*
 * Routes window mouse and key events into the game. A mouse-down is filtered and passed to
 * handleClick, which checks a fixed order of gates: cast cancel, blocked states, story lines and
 * chat. Only a click that passes them is recorded and offered to the entry list, the card list and
 * the current screen family. A click waits in clickState until a list pass takes it or the button
 * is released.
 */
#include "shell/input.h"

#include "battle/battle_clock.h"
#include "game.h"
#include "menu/menu.h"
#include "menu/screen_family.h"
#include "online/chat.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/new_game.h"
#include "shell/story_queue.h"
#include "town/card_list.h"
#include "town/presets.h"

namespace vq {

namespace {

// The bounds are half-open, so x = kScreenW is already off the picture.
bool onPicture(int x, int y) {
  return x >= 0 && y >= 0 && x < kScreenW && y < kScreenH;
}

}  // namespace

void cgMouseDown(Game& g, bool isRight, int x, int y) {
  if (g.online.busy) return;
  // Only the picture takes clicks; a position off it (a script, a stray event) is no click.
  if (!onPicture(x, y)) return;
  handleClick(g, x, y, isRight);
}

void cgMouseMove(Game& g, int x, int y) {
  g.input.mouseX = x;
  g.input.mouseY = y;
}

void cgMouseUp(Game& g) {
  // Release drops any click that no pass has taken, so a waiting click never outlives its button.
  if (g.input.clickState > 0) g.input.clickState = kClickNone;
}

void handleClick(Game& g, int x, int y, bool isRight) {
  ShellState& s = g.shell;
  InputState& in = g.input;
  if (s.startupFailed) return;

  // This is checked before the busy, name-entry and story gates, so a right click stops a running
  // cast even while a story line is pending.
  if (isRight && battleOn(g) && playerCastGauge(g) > 0) {
    addLog(g, "詠唱をキャンセル");
    cancelPlayerCast(g);
    switchScreen(g, smHand);
    playSound(g, "no.wav");
    return;
  }

  if (s.giftTicks >= 1 || g.online.busy || nameEntryVisible(g)) return;

  // Both clears run before the story check, so the click that dismisses an effect can also advance
  // a story line.
  if (in.effectClickClear == 1) {
    in.effectClickClear = 0;
    clearEffects(g);
  }
  if (s.awardShown == 1) {
    s.awardShown = 0;
    clearEffects(g);
  }

  if (storyPending(g)) {
    advanceStory(g, isRight);
    return;
  }

  if (chatPanelVisible(g) && isRight) {
    cancelChatInput(g);
    return;
  }

  // Position and click kind are recorded only for clicks that got past every gate above.
  s.backgroundDirty = 1;
  in.mouseX = x;
  in.mouseY = y;
  in.clickState = isRight ? kClickRight : kClickLeft;
  // The left-click entry pass and the left-click family handler need live entries, and so does the
  // right-click entry pass below; a right-click family handler does not.
  const bool entriesLive = s.menuPauseTicks <= 0 && entriesClickable(g);

  if (!isRight && entriesLive) entryListClick(g);
  if (in.clickState == kClickLeft && cardListOpen(g)) cardListClick(g);
  if (const ScreenFamily* family = familyOf(s.screenMode)) {
    if (in.clickState == kClickRight && family->rightClick) family->rightClick(g);
    if (in.clickState == kClickLeft && entriesLive && family->leftClick) family->leftClick(g);
  }

  // From −2 a click loads 0.jpg and moves to −1, and from −1 the next click opens the title menu;
  // either step ends the click.
  if (s.titleState == -2) {
    s.titleState = -1;
    loadBackground(g, "0.jpg");
    return;
  }
  if (s.titleState == -1) {
    s.titleState = 0;
    switchScreen(g, smTitleMenu);
    return;
  }

  if (in.clickState == kClickRight) {
    if (entriesLive && entryListRightClick(g)) return;
    if (presetPanelVisible(g)) pressPresetBack(g);
  }
  // A click made while the entries are paused is dropped, so that the per-frame entry pass
  // cannot take it once the pause ends.
  if (!entriesLive) in.clickState = kClickNone;
}

void formKeyDown(Game& g, Key key) {
  // Escape asks for a reset only after a good start and while titleState is −1 or below.
  if (key != Key::Escape || g.shell.startupFailed || g.shell.titleState > -1) return;
  static constexpr std::string_view kQuestions[] = {
      "初期化したいときは、はいを押してね",
      "本当にいいですか？",
      "本当に？",
  };
  // All three questions must be answered yes in order; any other answer stops without a reset.
  for (std::string_view q : kQuestions)
    if (g.platform->messageBox(q, MessageBoxKind::YesNo) != MessageBoxAnswer::Yes) return;
  newGameReset(g);
}

}  // namespace vq
