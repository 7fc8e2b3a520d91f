#pragma once
// Records and files the save tests share.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "character/player.h"
#include "save/save_format.h"

namespace vq::test {

// A record with every saved field set to a random value a real game could hold: numbers of
// every size and sign, card ids in range, texts in ASCII, Japanese and half-width katakana.
std::unique_ptr<tmy> randomRecord(uint32_t seed);

// Makes a random record one that loads back as it is: the current version, every number in
// its range, and god medals and worn pieces the catalog agrees with (loading empties frames
// and slots that hold anything else).
void makeLoadable(tmy& my);

// The lines of a save as UTF-8 strings (for looking at one line) and back.
std::vector<std::string> saveLines(std::string_view bytes);
std::string joinLines(const std::vector<std::string>& lines);

// The 1-based line of the first field of each kind, found by writing a record whose only
// non-zero value is that field.
int32_t lineOfField(void (*set)(tmy&));

std::string readText(const std::string& path);
void writeText(const std::string& path, std::string_view bytes);

}  // namespace vq::test
