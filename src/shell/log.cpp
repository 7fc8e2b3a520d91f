#include "shell/log.h"

#include <algorithm>
#include <vector>

#include "game.h"
#include "platform/canvas.h"
#include "shell/assets.h"
#include "shell/colour.h"

namespace vq {

namespace {

// Moves every line one place further (the oldest drops out) and writes line 0.
void pushLine(LogState& log, tmoji_efe line) {
  if (log.keepAdded) log.added.push_back(line.text);
  std::move_backward(log.lines.begin(), log.lines.end() - 1, log.lines.end());
  log.lines[0] = std::move(line);
}

}  // namespace

void addLog(Game& g, std::string_view text) {
  addLogLine(g, text, "silver", 0, {});
}

void addLog(Game& g, std::string_view text, std::string_view tag) {
  addLogLine(g, text, tag, 0, {});
}

void addLog(Game& g, std::string_view text, std::string_view tag, std::string_view icon) {
  if (icon == "hint.bmp") playSound(g, "b.wav");
  if (icon == "quest.bmp") playSound(g, "quest_get.wav");
  addLogLine(g, text, tag, 0, icon);
}

void addLogLine(Game& g, std::string_view text, std::string_view tag, int32_t bonus,
                std::string_view icon) {
  if (!inDungeon(g)) bonus = 0;
  const int32_t code = colourCodeOfTag(tag);
  const bool neverWrap = tag.find("small") != std::string_view::npos;

  std::vector<std::string> shown;
  if (!neverWrap) shown = wordWrap(windowDefaultFont(), text, kLogWrapWidth);
  if (neverWrap || shown.size() < 2) {
    pushLine(g.log, {std::string(icon), std::string(text), 0, bonus, code});
    return;
  }
  // Two display lines at most: the rest of a very long text is lost, as players know it.
  pushLine(g.log, {std::string(icon), std::move(shown[0]), 0, bonus, code});
  pushLine(g.log, {std::string(), "　" + shown[1], 0, 0, code});
}

void clearLog(Game& g) {
  if (g.shell.closing == -1) return;
  // Line 20 is left alone: it is never drawn and the next line pushes it out.
  for (int i = 0; i < kLogLines - 1; ++i) {
    tmoji_efe& l = g.log.lines[size_t(i)];
    l.text.clear();
    l.icon.clear();
    l.colour = 0;
  }
}

void setNewestLine(Game& g, std::string_view text, std::string_view icon) {
  tmoji_efe& newest = g.log.lines[0];
  newest.text = text;
  newest.icon = icon;
}

bool logContains(const Game& g, std::string_view text) {
  return std::any_of(g.log.lines.begin(), g.log.lines.end(), [&](const tmoji_efe& l) {
    return !l.text.empty() && l.text.find(text) != std::string::npos;
  });
}

}  // namespace vq
