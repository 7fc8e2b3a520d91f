#pragma once
// "Txt出力" of the preset panel: the edited book as a text file in code page 932 with CR LF
// line ends, written into the data folder (the one that holds dat2/). The game's own folder
// is no place for it: an installed copy cannot write there.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace vq {

struct Game;

// "VQBookD-20240131235959.txt" for the D.Book (book 1), "VQBookB-…" for the Battle Book (2).
std::string bookExportFileName(int32_t book, const LocalDateTime& t);
// The file's bytes for a book (1 or 2): CP932, CR LF, columns counted in CP932 bytes.
// Nothing when a card name has no CP932 form (the catalog test keeps that from happening).
std::optional<std::string> bookExportBytes(const Game& g, int32_t book);
// Asks, then writes the file of the edited book; a failed write is told in an error box and
// leaves no log line and no sound. Returns the path written, or nothing.
std::optional<std::string> exportBook(Game& g);

}  // namespace vq
