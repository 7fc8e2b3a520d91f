/*
 * Builds records and files for the save tests. randomRecord seeds a Randomiser and hands it, with
 * a fresh record, to visitSaveLines, which walks the fields in file order; makeLoadable then
 * narrows a record to what a load keeps. saveLines and joinLines turn file bytes into editable
 * UTF-8 lines and back, and lineOfField uses them to find where a field lands. readText and
 * writeText move whole files in binary mode, so CRLF and CP932 bytes pass unchanged.
 */
#include "save_fixtures.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "save/save_layout.h"
#include "save/save_ranges.h"
#include "text/cp932.h"

namespace vq::test {

namespace {

// Visits the record in file order and gives every field a random value.
struct Randomiser {
  std::mt19937 rng;

  int32_t any() {
    // Each case comes up one time in four: 0 to 2, -100000 to 99999, the whole int32 range (values
    // from 2^31 up turn negative), or 0 to 99.
    switch (rng() % 4) {
      case 0: return int32_t(rng() % 3);
      case 1: return int32_t(rng() % 200000) - 100000;
      case 2: return int32_t(rng());  // the whole int32 range, both ends included in time
      default: return int32_t(rng() % 100);
    }
  }
  void num(int32_t& x) { x = any(); }
  // Zero one time in five; otherwise an id from 1 to kCardCount - 1.
  void cardId(int32_t& x) { x = (rng() % 5 == 0) ? 0 : int32_t(1 + rng() % (kCardCount - 1)); }
  void unused() {}
  void text(std::string& s) {
    static const std::string_view kPieces[] = {
        "a", "Z", "0", " ", ".", "-", "通常戦闘用", "ｺﾛｼｱﾑ専用", "～", "ソ", "表", "♪", "①", "髙", "ー",
    };
    s.clear();
    // Zero to five pieces, so one text in six is empty.
    const int n = int(rng() % 6);
    for (int i = 0; i < n; ++i) s += kPieces[rng() % std::size(kPieces)];
  }
};

}  // namespace

std::unique_ptr<tmy> randomRecord(uint32_t seed) {
  auto my = std::make_unique<tmy>();
  Randomiser r{std::mt19937(seed)};
  visitSaveLines(r, *my);
  // The level is written five times and read back five times: the copies agree.
  return my;
}

std::vector<std::string> saveLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t nl = bytes.find("\r\n", start);
    // A trailing CRLF ends the loop without adding an empty last line; a last line with no CRLF is
    // still kept.
    if (nl == std::string_view::npos) nl = bytes.size();
    lines.push_back(cp932ToUtf8(bytes.substr(start, nl - start)));
    start = nl + 2;
  }
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) {
    auto bytes = utf8ToCp932(l);
    // A line with no CP932 form is written as its UTF-8 bytes.
    out += bytes ? *bytes : l;
    out += "\r\n";
  }
  return out;
}

int32_t lineOfField(void (*set)(tmy&)) {
  auto my = std::make_unique<tmy>();
  set(*my);
  std::vector<std::string> lines = saveLines(encodeSave(*my));
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "987654" || lines[i] == "mark") return int32_t(i + 1);
  return 0;
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeText(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

void makeLoadable(tmy& my) {
  my.save_version = kSaveVersion;
  clampToSaveRanges(my);
  // At least two frames, so both god medals set below survive the load.
  my.base_medal_frames = std::max(my.base_medal_frames, 2);
  my.medal_slots.fill(0);
  my.medal_slots[0] = 3000;  // ににぎ
  my.medal_slots[1] = 3001;  // ににぎⅡ
  my.equip.fill(0);
  my.equip[size_t(kEquipHead)] = 5000;    // 紙の兜
  my.equip[size_t(kEquipFinger)] = 5110;  // 貝の指輪
}

}  // namespace vq::test
