#pragma once
// The story scenes as data: data/scenes.txt, compiled into the program and read once.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// What a scene does to the player's progress flags the moment it starts.
struct SceneEffect {
  enum class Op : int32_t { Set, AddOne, AtLeast };
  int32_t flag = 0;
  Op op = Op::Set;
  int32_t value = 0;
};

struct Scene {
  int32_t number = 0;
  std::string title;  // for the reader of the table and the diagnostics
  std::string background;
  std::string music;
  std::string tag;
  std::vector<SceneEffect> effects;
  std::vector<std::string> lines;  // queued in order; "{name}" stands for the player's name
};

struct SceneTable {
  std::vector<Scene> scenes;        // in the order of the file
  std::vector<std::string> errors;  // what the parser could not read, one line each
};

// The placeholder a line uses for the player's name.
constexpr std::string_view kPlayerNameMark = "{name}";

SceneTable parseSceneTable(std::string_view text);
// The table compiled into the program, parsed on first use.
const SceneTable& sceneTable();
// The scene with this number, nullptr when the table has none.
const Scene* findScene(int32_t number);

}  // namespace vq
