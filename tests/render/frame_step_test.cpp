// Drawing changes nothing: a seeded session plays the same with the drawing switched off, and
// the looks that need chance (shake, aura) never take it from the game's generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "character/marks.h"
#include "render/composition.h"
#include "render/frame.h"
#include "save/save_file.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/main_loop.h"
#include "shell/script.h"
#include "shell/shell.h"
#include "support/support.h"
#include "menu/visible_entries.h"

namespace vq {
namespace {

// A new player names themself, walks the town's menus and lists, changes a sound setting and
// saves on leaving.
constexpr std::string_view kSession = R"(tick 2
click 400 300
tick 1
click 400 300
tick 8
click-entry スタート
tick 2
type ABC
answer yes
click 674 554
tick 10
expect-screen 1
rclick 400 100
tick 10
click-entry 称号
tick 10
expect-screen 43
click 450 30
tick 6
rclick 400 100
tick 10
click-entry カード図鑑
tick 10
expect-screen 26
rclick 400 100
tick 10
click-entry OPTION
tick 10
click-entry SOUND、BGM
tick 10
expect-screen 4
click-entry SE音量を下げる
tick 4
rclick 400 100
tick 10
rclick 400 100
tick 10
rclick 400 100
tick 10
expect-screen 1
answer yes
answer yes
click-entry カード編集
tick 10
expect-screen 30
click 460 60
tick 6
rclick 400 100
tick 10
quit
)";

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, which is why
// the test also checks that the save is not empty.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the player and the game's own rules can see after every tick.
std::string snapshot(const Game& g) {
  // Records the screen, the hovered row and card, the shake, each log line's colour, fade and
  // text, and each live effect's kind, age and shown position. It holds no pixels, so drawn and
  // undrawn runs can be compared directly.
  std::string s = "screen " + std::to_string(g.shell.screenMode) + " row " +
                  std::to_string(g.menu.hoveredRow) + " card " +
                  std::to_string(g.list.hoveredCard) + " shake " +
                  std::to_string(g.shell.shakeTicks) + "\n";
  for (const tmoji_efe& line : g.log.lines)
    s += std::to_string(line.colour) + "/" + std::to_string(line.fade) + " " + line.text + "\n";
  for (const EffectSlot& e : g.fx.slots)
    if (e.age > 0)
      s += "fx " + std::to_string(e.kind) + "@" + std::to_string(e.age) + " " +
           std::to_string(e.shownX) + "," + std::to_string(e.shownY) + "\n";
  return s;
}

struct Session {
  ScriptResult result;
  std::vector<std::string> ticks;
  Rng rng;
  std::string save;
  std::string record;
};

// Both runs use the same seed and the same script; they differ only in drawEnabled.
Session play(bool drawing) {
  test::TestGame t(20240607);
  Game& g = t.g();
  g.render.drawEnabled = drawing;
  formCreate(g);
  Session out;
  auto timers = std::make_shared<TimerSchedule>(startTimers(g));
  ScriptTarget target;
  target.input = [&g](const InputEvent& e) { return dispatchInput(g, e); };
  target.tick = [&] {
    // Moves the platform clock to the next timer-1 time so that runDueTimers finds it due on every
    // script tick.
    t.platform.setNow(timers->nextTimer1);
    runDueTimers(g, *timers);
    // A jolt and a few effects now and then, so that the shake and the ageing run too.
    if (out.ticks.size() % 17 == 5) {
      g.shell.shakeTicks = 9;
      addEffect(g, 300, 200, fxHpChange, "-30");
      addEffect(g, 500, 250, fxCaption, "ok");
      addMovingEffect(g, 100, 100, 600, 400, 40);
    }
    // The snapshot is taken after the timers and the extras, so it shows that tick's final state.
    out.ticks.push_back(snapshot(g));
  };
  target.frame = [&g]() -> const Bitmap& { return g.shell.cg; };
  target.screenMode = [&g] { return int(g.shell.screenMode); };
  target.logContains = [&g](std::string_view s) { return logContains(g, s); };
  target.entries = [&g] { return visibleEntries(g); };
  target.close = [&g] { formClose(g); };
  target.dataDir = g.dataDir;
  out.result = runScriptText(kSession, "session", t.platform, target);
  out.rng = g.rng;
  // These files are read after the script has ended, including its quit and the close it triggers.
  out.save = readFile(g.dataDir + "/dat2/my.dat");
  out.record = readFile(recordLogPath(g));
  return out;
}

// The ticks are compared one by one, and the first one that differs stops the test and reports its
// number. Then the generator, the save bytes and the record log are compared.
TEST(DrawSwitch, ASeededSessionPlaysTheSameWithoutDrawing) {
  const Session drawn = play(true);
  const Session blind = play(false);
  ASSERT_TRUE(drawn.result.ok) << drawn.result.message;
  ASSERT_TRUE(blind.result.ok) << blind.result.message;
  // More than 150 snapshots shows the script really ran through its many tick lines.
  ASSERT_GT(drawn.ticks.size(), 150u);
  ASSERT_EQ(drawn.ticks.size(), blind.ticks.size());
  for (size_t i = 0; i < drawn.ticks.size(); ++i)
    ASSERT_EQ(drawn.ticks[i], blind.ticks[i]) << "after tick " << i + 1;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(drawn.rng.s[k], blind.rng.s[k]) << "generator word " << k;
  EXPECT_FALSE(drawn.save.empty());
  EXPECT_EQ(drawn.save, blind.save);
  EXPECT_EQ(drawn.record, blind.record);
}

// The composed layer is filled with 0x123456. With drawing off, tickWork leaves the picture at 0;
// with it on, the composed colour reaches the picture.
TEST(DrawSwitch, OffLeavesThePictureAlone) {
  test::TestGame t;
  Game& g = t.g();
  formCreate(g);
  g.shell.titleState = 0;
  g.shell.layers[kLayerComposed].resize(kScreenW, kScreenH);
  clear(g.shell.layers[kLayerComposed], 0x123456);
  g.render.drawEnabled = false;
  clear(g.shell.cg);
  tickWork(g);
  EXPECT_EQ(g.shell.cg.at(10, 10), 0u);
  g.render.drawEnabled = true;
  tickWork(g);
  EXPECT_EQ(g.shell.cg.at(10, 10), 0x123456u);
}

// The lists of the game are still to come, so the session above never points at a new card:
// this does, with the drawing on and off.
TEST(DrawSwitch, APointedNewCardIsSeenEvenUndrawn) {
  // renderFrame still updates the hover and the seen mark when drawEnabled is false, so both runs
  // end with a mark of 2.
  for (const bool drawing : {true, false}) {
    SCOPED_TRACE(drawing ? "drawn" : "not drawn");
    test::TestGame t;
    Game& g = t.g();
    g.shell.cg.resize(kScreenW, kScreenH);
    g.shell.bak.resize(kScreenW, kScreenH);
    g.shell.titleState = 0;
    test::showNewCardInList(g, kCardFoot);
    g.input.mouseX = 450;
    g.input.mouseY = 25;
    g.render.drawEnabled = drawing;
    renderFrame(g);
    EXPECT_EQ(g.list.hoveredCard, kCardFoot);
    EXPECT_EQ(g.my.seen[kCardFoot], 2);
  }
}

// The ids −1 and kCardCount fall outside the table and change nothing; the last valid id is marked
// 2.
TEST(CardMarks, SeenIgnoresIdsOutsideTheTable) {
  test::TestGame t;
  Game& g = t.g();
  markCardSeen(g, -1);
  markCardSeen(g, kCardCount);
  markCardSeen(g, kCardCount - 1);
  EXPECT_EQ(g.my.seen[kCardCount - 1], 2);
  EXPECT_EQ(g.my.seen[0], 0);
}

// The shake and the casting aura take their chance from the render state's own generator.
TEST(CosmeticRandom, ShakeAndAuraLeaveTheGamesGeneratorAlone) {
  test::TestGame t;
  Game& g = t.g();
  g.shell.titleState = 0;
  const Rng before = g.rng;
  const uint64_t cosmetic = g.render.cosmeticState;
  int32_t minDx = 99, maxDx = -99, minDy = 99, maxDy = -99;
  // Four hundred frames of shaking are enough to reach both ends of the offsets: −4 to 4 across
  // and −2 to 2 down.
  for (int i = 0; i < 400; ++i) {
    g.shell.shakeTicks = 3;
    stepFrame(g);
    stepCastingAura(g);
    ASSERT_TRUE(g.render.shaking);
    minDx = std::min(minDx, g.render.shakeDx), maxDx = std::max(maxDx, g.render.shakeDx);
    minDy = std::min(minDy, g.render.shakeDy), maxDy = std::max(maxDy, g.render.shakeDy);
  }
  // The game's generator words are unchanged, while the cosmetic state has moved, so the shake and
  // the aura drew only from the cosmetic generator.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(g.rng.s[k], before.s[k]);
  EXPECT_NE(g.render.cosmeticState, cosmetic);
  EXPECT_EQ(minDx, -4);
  EXPECT_EQ(maxDx, 4);
  EXPECT_EQ(minDy, -2);
  EXPECT_EQ(maxDy, 2);
  for (const AuraParticle& p : g.render.aura) EXPECT_TRUE(p.theta >= 0 && p.theta < 360);

  // On a fresh state, a range of 0 or below gives 0, and a range of 1 gives only 0.
  RenderState r;
  EXPECT_EQ(cosmeticRandom(r, 0), 0);
  EXPECT_EQ(cosmeticRandom(r, -3), 0);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(cosmeticRandom(r, 1), 0);
}

}  // namespace
}  // namespace vq
