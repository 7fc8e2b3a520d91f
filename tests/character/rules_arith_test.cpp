// The integer arithmetic of the rules, and a watch on the rule folders for floating point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arith.h"

namespace vq {
namespace {

TEST(RulesArith, MulDivIsExactTruncatesTowardZeroAndSaturates) {
  struct Case {
    int64_t v, num, den;
    int32_t want;
  } cases[] = {
      {90, 7, 10, 63},
      {170, 7, 10, 119},
      {330, 7, 10, 231},  // 0.7 × in floating point: 62, 118, 230
      {231, 3, 11, 63},
      {29, 100, 100, 29},
      {5, 12, 5, 12},
      {-90, 7, 10, -63},
      {90, -7, 10, -63},
      {-9, 1, 10, 0},
      {-19, 1, 10, -1},
      {90, 7, -10, -63},
      {kInt32Max, 3, 2, kInt32Max},
      {kInt32Min, 3, 2, kInt32Min},
      {kInt32Max, kInt32Max, kInt32Max, kInt32Max},  // the product needs 62 bits
      {INT64_MAX, INT64_MAX, INT64_MAX, kInt32Max},  // and here 126
      {INT64_MIN, 1, -1, kInt32Max},                 // a quotient beyond int64
      {12, 5, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.v) + " × " + std::to_string(k.num) + " ÷ " +
                 std::to_string(k.den));
    EXPECT_EQ(mulDiv(k.v, k.num, k.den), k.want);
  }
  static_assert(mulDiv(90, 7, 10) == 63, "usable in constant expressions");
}

TEST(RulesArith, SaturatingAddSubtractMultiply) {
  EXPECT_EQ(satAdd(kInt32Max, 1), kInt32Max);
  EXPECT_EQ(satAdd(kInt32Min, -1), kInt32Min);
  EXPECT_EQ(satAdd(kInt32Min, INT64_MAX), kInt32Max);
  EXPECT_EQ(satAdd(kInt32Max, INT64_MIN), kInt32Min);
  EXPECT_EQ(satAdd(-5, 3), -2);
  EXPECT_EQ(satSub(kInt32Min, 400), kInt32Min);
  EXPECT_EQ(satSub(0, kInt32Min), kInt32Max);
  EXPECT_EQ(satSub(7, 9), -2);
  EXPECT_EQ(satMul(kInt32Max, 2), kInt32Max);
  EXPECT_EQ(satMul(kInt32Min, -1), kInt32Max);
  EXPECT_EQ(satMul(-3, 4), -12);
  EXPECT_EQ(clampInt(INT64_MIN, 0, 9), 0);
  EXPECT_EQ(clampInt(5, 0, 9), 5);
  EXPECT_EQ(clampToInt32(int64_t(kInt32Max) + 1), kInt32Max);
}

// Source text with comments, string and character literals blanked, line breaks kept, so
// that what is left is code and a line number still points at the file.
std::string codeOnly(const std::string& s) {
  std::string out = s;
  size_t i = 0;
  const size_t n = s.size();
  auto blank = [&](size_t from, size_t to) {
    for (size_t k = from; k < to && k < n; ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  while (i < n) {
    if (s.compare(i, 2, "//") == 0) {
      size_t e = s.find('\n', i);
      e = e == std::string::npos ? n : e;
      blank(i, e);
      i = e;
    } else if (s.compare(i, 2, "/*") == 0) {
      size_t e = s.find("*/", i + 2);
      e = e == std::string::npos ? n : e + 2;
      blank(i, e);
      i = e;
    } else if (s[i] == 'R' && i + 1 < n && s[i + 1] == '"' &&
               (i == 0 ||
                !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
      const size_t open = s.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      size_t e = s.find(close, open);
      e = e == std::string::npos ? n : e + close.size();
      blank(i, e);
      i = e;
    } else if (s[i] == '"' ||
               (s[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
      // A quote after a digit is a digit separator (1'000), not a character literal.
      const char q = s[i];
      size_t e = i + 1;
      while (e < n && s[e] != q && s[e] != '\n') e += s[e] == '\\' ? 2 : 1;
      e = std::min(e + 1, n);
      blank(i, e);
      i = e;
    } else {
      ++i;
    }
  }
  return out;
}

bool identifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Whether the line holds `word` as a whole identifier.
bool holdsWord(const std::string& line, std::string_view word) {
  for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
    const bool startOk = at == 0 || !identifierChar(line[at - 1]);
    const size_t end = at + word.size();
    const bool endOk = end >= line.size() || !identifierChar(line[end]);
    if (startOk && endOk) return true;
  }
  return false;
}

// file:line of every `float` or `double` in the code of one text.
std::vector<std::string> floatingPointUses(const std::string& name, const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(codeOnly(text));
  std::string line;
  for (int32_t no = 1; std::getline(in, line); ++no)
    if (holdsWord(line, "float") || holdsWord(line, "double")) found.push_back(name + ":" + std::to_string(no));
  return found;
}

TEST(RulesArith, TheScanSeesCodeOnly) {
  const char* text =
      "int a = 1'000;  // a double click\n"
      "/* float\n double */ const char* s = \"double \\\" float\";\n"
      "char q = '\"'; auto r = R\"x(double)x\";\n"
      "double half(int v);\n"
      "float_t f; int doubled; std::vector<float> v;\n";
  EXPECT_EQ(floatingPointUses("t.cpp", text), (std::vector<std::string>{"t.cpp:5", "t.cpp:6"}));
}

// Rules give every machine the same result, and the player the result worked out by hand:
// no floating point in the folders that hold them. Drawing and sound may use it.
TEST(RulesArith, RuleFoldersUseNoFloatingPoint) {
  namespace fs = std::filesystem;
  const fs::path src = VQ_SOURCE_DIR;
  ASSERT_TRUE(fs::is_directory(src / "character")) << src;
  std::vector<std::string> found;
  int32_t files = 0;
  for (const char* folder :
       {"character", "catalog", "dungeon", "battle", "town", "online", "menu", "save", "story"}) {
    if (!fs::is_directory(src / folder)) continue;
    for (const auto& e : fs::recursive_directory_iterator(src / folder)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      ++files;
      for (std::string& f : floatingPointUses(fs::relative(e.path(), src).string(), text.str()))
        found.push_back(std::move(f));
    }
  }
  EXPECT_GT(files, 0);
  EXPECT_TRUE(found.empty()) << "floating point in rule code at:\n  " << [&] {
    std::string all;
    for (const std::string& f : found) all += f + "\n  ";
    return all;
  }();
}

}  // namespace
}  // namespace vq
