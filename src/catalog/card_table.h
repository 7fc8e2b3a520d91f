#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/catalog.h"

namespace vq {

// The card table as compiled into the program (data/cards.tsv: the cards, then after a
// line "[levels]" the upgrade levels), parsed once. It is content, not game state: every Game builds its catalog from it.

// A description with "{field}" holes, filled from the record after the level is applied.
struct DescTemplate {
  struct Part {
    std::string text;
    int32_t titem::*field = nullptr;  // set: the part is that number
  };
  std::vector<Part> parts;
  bool empty() const { return parts.empty(); }
  std::string render(const titem& c) const;
  void renderInto(const titem& c, std::string& out) const;  // reuses out's buffer
};

// A number that grows with the cards of one element in the books: field += count ÷ divisor.
struct ElementGrowth {
  int32_t titem::*field = nullptr;
  int32_t element = 0;
  int32_t divisor = 1;
};

struct FieldSet {
  int32_t titem::*field = nullptr;
  int32_t value = 0;
};

// The numbers of one upgrade level: the fields it sets and, when given, its own description.
struct LevelRow {
  bool defined = false;
  std::vector<FieldSet> sets;
  DescTemplate desc;
};

constexpr int32_t kMaxUpgradeLevel = 4;

struct CardRow {
  int32_t id = 0;
  titem base;  // name, numbers and flags as the table gives them (kind comes from the id)
  DescTemplate desc;
  std::vector<ElementGrowth> growth;
  std::array<LevelRow, kMaxUpgradeLevel + 1> levels;
  int32_t topLevel = -1;  // highest level with a row, −1 when the card has no levels
};

struct CardTable {
  std::vector<CardRow> rows;             // ascending id
  std::array<int16_t, kCardCount> rowOf;  // index into rows, −1 for ids the table leaves empty
  std::vector<std::string> errors;       // what could not be read, one line each
  // What a build reads of the player for each row, gathered once so that working out whether
  // anything changed does not walk the rows: ids by element (for the book counts per
  // element and the titles' collection rates), the rows with upgrade levels and every row's
  // growing numbers, in table order.
  std::array<std::vector<int16_t>, 11> idsByElement;
  std::vector<std::pair<int16_t, int16_t>> leveled;  // id, top level
  std::vector<ElementGrowth> growths;
};

const CardTable& cardTable();

// Parses the two tables; exposed for tests of the format itself.
CardTable parseCardTable(std::string_view cards, std::string_view levels);

// `build_catalog` from another table: tests build small fixtures with it.
void build_catalog_from(Game& g, const CardTable& table);

}  // namespace vq
