/*
 * Turns the book being edited into a text file. exportBook asks the player first, then names the
 * file from the local time. It gets the bytes from bookExportBytes and writes them into the data
 * folder. bookExportBytes walks every card id and keeps the cards of the chosen kind that have at
 * least one copy in the book. It pads each name and count to fixed CP932 byte columns, adds a
 * total line, and converts the whole UTF-8 text to CP932. A failed conversion or write ends in an
 * error box and a diagnostic line, while success plays a sound and logs the path.
 */
#include "town/book_export.h"

#include <cstdio>

#include "catalog/catalog.h"
#include "game.h"
#include "platform/fs.h"
#include "shell/assets.h"
#include "shell/diag.h"
#include "shell/log.h"
#include "text/cp932.h"

namespace vq {

namespace {

// Columns of a card line, in CP932 bytes after its leading full-width space: the name is
// padded to the first, name and count together to the second.
constexpr int kNameColumn = 22;
constexpr int kCountColumn = 26;

// Width is measured in CP932 bytes, so a full-width character counts two. ASCII spaces are added
// only up to that width, and a line already at or past it is left unchanged.
void padTo(std::string& line, int bytes) {
  const int have = cp932Length(line);
  if (have < bytes) line.append(size_t(bytes - have), ' ');
}

std::string bookLetter(int32_t book) { return book == kKindDCard ? "D-" : "B-"; }

}  // namespace

std::string bookExportFileName(int32_t book, const LocalDateTime& t) {
  char stamp[32];
  // Each field is taken modulo a power of ten that matches its printed width.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", t.year % 10000, t.month % 100,
                t.day % 100, t.hour % 100, t.minute % 100, t.second % 100);
  return "VQBook" + bookLetter(book) + stamp + ".txt";
}

std::optional<std::string> bookExportBytes(const Game& g, int32_t book) {
  std::string text = "◆ノクタリア ブックデータ\r\n";
  text += book == kKindDCard ? "　--------- ＊Ｄ.ブック --------- \r\n"
                             : "　--------- ＊バトルブック --------- \r\n";
  int64_t sum = 0;
  for (int32_t id = 0; id < kCardCount; ++id) {
    const titem& c = card(g, id);
    const int32_t n = g.my.book_count[size_t(id)];
    // Cards of another kind and cards with no copy in the book are skipped, so the closing total
    // counts only the copies listed.
    if (c.kind != book || n <= 0) continue;
    std::string part = c.name;
    padTo(part, kNameColumn);
    part += std::to_string(n);
    padTo(part, kCountColumn);
    if (c.is_atma > 0) part += "<ｱｰﾄﾏ>";
    if (c.is_treasure > 0) part += "<秘宝>";
    if (c.is_orb > 0) part += "<宝珠>";
    if (c.is_slot > 0) part += "<ｽﾛｯﾄ>";
    text += "　" + part + "\r\n";
    sum += n;
  }
  text += "　　" + std::to_string(sum) + "枚\r\n";
  return utf8ToCp932(text);
}

std::optional<std::string> exportBook(Game& g) {
  const int32_t book = g.list.editedBook;
  if (book != kKindDCard && book != kKindBattle) return std::nullopt;
  const std::string question = "現在の" + bookLetter(book) + "ブック状態を、Txtファイルで出力します\r" +
                               "よろしいですか？\r（場所：データフォルダ " + g.dataDir + "）";
  if (g.platform->messageBox(question, MessageBoxKind::YesNo) == MessageBoxAnswer::No)
    return std::nullopt;

  const std::string path = joinPath(g.dataDir, bookExportFileName(book, g.platform->localTime()));
  std::string error;
  const std::optional<std::string> bytes = bookExportBytes(g, book);
  bool written = false;
  if (!bytes)
    error = "Shift-JIS にできないカード名があります";
  else
    written = writeFileAtomic(path, *bytes, &error);
  // A failed conversion skips the write and leaves written false, so both kinds of failure end in
  // this branch.
  if (!written) {
    diagLog(g, "book export to " + path + " failed: " + error);
    g.platform->messageBox("ブック状態を出力できませんでした。\r" + path + "\r" + error,
                           MessageBoxKind::Info);
    return std::nullopt;
  }
  diagLog(g, "book exported to " + path);
  playSound(g, "gaku.wav");
  addLog(g, "ブック状態を出力しました");
  addLog(g, path);
  return path;
}

}  // namespace vq
