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
  // What runs now (set by the story folder, cleared by the next screen switch): a story
  // scene, the opening, a chapter replay.
  int32_t sceneRunning = 0;
  int32_t openingRunning = 0;
  int32_t replayRunning = 0;
};

// Appends a line; when all 200 places are taken it replaces the head.
void queueStoryLine(Game& g, std::string_view text);
// Empties the queue, ends a story picture and shows the general background "1.jpg".
void clearStoryQueue(Game& g);
bool storyPending(const Game& g);
// One click on a pending story: runs command lines until a plain line has been shown, a
// line waits for the next click, or the queue is empty.
void advanceStory(Game& g, bool isRightClick);
// The window closes in the middle of a story: the money and the cards its lines announced
// but the player has not clicked to yet are given now, so the close save keeps them.
void payPendingStoryRewards(Game& g);

}  // namespace vq
