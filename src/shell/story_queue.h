#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

struct Game;

constexpr int kStorySlots = 200;

// Lines waiting to be shown one per click. Some lines are commands: "cg NAME", "cgoff",
// "menuN", "goldN", "jigen_goldN", "itemN", "se NAME", "mp3 NAME", "nonwait TEXT".
struct StoryQueue {
  std::array<std::string, kStorySlots> lines;  // lines[0] is the head; empty = free
  std::string storyTag = "silver";             // colour tag of the plain lines of the current scene
  // Set by a scene or an element spin, cleared when the next run starts: hides the town's
  // story and quest rows meanwhile.
  int32_t sceneBusy = 0;
};

// Appends a line; when all 200 places are taken it replaces the head.
void queueStoryLine(Game& g, std::string_view text);
// Empties the queue, ends a story picture and shows the general background "1.jpg".
void clearStoryQueue(Game& g);
bool storyPending(const Game& g);
// One click on a pending story: runs command lines until a plain line has been shown, a
// line waits for the next click, or the queue is empty.
void advanceStory(Game& g, bool isRightClick);

}  // namespace vq
