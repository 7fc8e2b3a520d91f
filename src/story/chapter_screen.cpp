// The chapter list: read a chapter again, or go back to the submenu.
#include "story/chapters.h"

#include "character/progress.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "story/scenes.h"

namespace vq {

namespace {

// Read rows carry their scene number in `param`; the back row uses the shared back command value.
enum ChapterCommand : int32_t {
  kChapterRead = 1,
  kChapterBack = kCommandBack99,
};

// Indexed by chapter k, like kOpensWith; a row shows its name only once the chapter is open.
constexpr const char* kChapterNames[kChapterCount] = {
    "1節", "2節", "3節", "4節", "5節", "6節", "7節", "8節", "9節", "10節", "最終節", "追憶"};
// The dungeon whose clear opens each chapter.
constexpr int32_t kOpensWith[kChapterCount] = {3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20};
// Chapter k plays scene 900+k. For example, row k=2 gets param 902, and command() subtracts 900 to
// get k back.
constexpr int32_t kChapterSceneFirst = 900;
// The flag value that marks a chapter read; chapterNew treats any lower value as new.
constexpr int32_t kMarkRead = 2;

void buildRows(const Game& g, MenuTable& rows) {
  for (int32_t k = 0; k < kChapterCount; ++k) {
    tmenu& e = putRow(rows, kRowChapterFirst + k, smChapters, kChapterRead, "????");
    e.param = kChapterSceneFirst + k;
    if (chapterOpen(g, k)) {
      e.caption = kChapterNames[k];
      if (chapterNew(g, k)) e.badge = "＊New";
    } else {
      e.disabled = 1;
    }
  }
  tmenu& back = backRow(putRow(rows, kRowChaptersBack, smChapters, kChapterBack, "戻る"));
  back.hintOnly = 1;
}

// Going back restores the general background and clears the log before switching screens. Reading
// marks a chapter replay, so a right click during the scene returns to this list. The range check
// keeps a param outside 900–911 from writing a wrong flag.
AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.command == kChapterBack) {
    loadBackground(g, "1.jpg");
    clearLog(g);
    switchScreen(g, smSubMenu);
    return AfterCommand::Rebuild;
  }
  clearScreenCommands(g);
  markChapterReplay(g);
  const int32_t k = e.param - kChapterSceneFirst;
  if (k >= 0 && k < kChapterCount) setFlag(g, kFlagChapterMarkFirst + k, kMarkRead);
  startScene(g, e.param);
  return AfterCommand::Rebuild;
}

constexpr ScreenInfo kScreens[] = {{smChapters, kLayoutCompact}};

}  // namespace

// Out-of-range k is never open. For example, chapter 10 (最終節) needs dungeon 18 cleared at least
// once.
bool chapterOpen(const Game& g, int32_t k) {
  return k >= 0 && k < kChapterCount && clears(g, kOpensWith[k]) > 0;
}

bool chapterNew(const Game& g, int32_t k) {
  return chapterOpen(g, k) && flag(g, kFlagChapterMarkFirst + k) < kMarkRead;
}

// True if any open chapter is still unread.
bool anyChapterNew(const Game& g) {
  for (int32_t k = 0; k < kChapterCount; ++k)
    if (chapterNew(g, k)) return true;
  return false;
}

const ScreenFamily kChapterFamily = {
    .name = "chapters",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
};

}  // namespace vq
