#include "save/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game.h"
#include "platform/fs.h"
#include "save/migrate.h"
#include "save/save_format.h"
#include "shell/diag.h"
#include "shell/new_game.h"
#include "text/cp932.h"

namespace vq {

namespace {

constexpr std::string_view kSaveDirName = "dat2";
constexpr std::string_view kSaveFileName = "my.dat";
constexpr std::string_view kRecordLogName = "記録.txt";
// The game's title as the record log shows it, and the version: the four characters after
// the title in the window caption were the version.
constexpr std::string_view kRecordLogTitle = "ノクタリア";
constexpr std::string_view kVersionText = VQ_VERSION;

bool writeFile(Game& g, const std::string& path, std::string_view bytes, std::string* error) {
  if (g.save.writeFile) return g.save.writeFile(path, bytes, error);
  return writeFileAtomic(path, bytes, error);
}

std::string two(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

std::string stamp(const LocalDateTime& t) {
  return std::to_string(t.year) + two(t.month) + two(t.day) + "-" + two(t.hour) + two(t.minute) +
         two(t.second);
}

std::string fileTimeText(const std::string& path) {
  std::error_code ec;
  auto ft = std::filesystem::last_write_time(path, ec);
  if (ec) return std::string();
  auto sys = std::chrono::file_clock::to_sys(ft);
  std::time_t tt = std::chrono::system_clock::to_time_t(sys);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return std::to_string(tm.tm_year + 1900) + "/" + two(tm.tm_mon + 1) + "/" + two(tm.tm_mday) +
         " " + two(tm.tm_hour) + ":" + two(tm.tm_min);
}

// A crash between creating a temporary file and renaming it leaves the temporary file
// (⟨name⟩.tmp-⟨pid⟩) behind; the save it belonged to is either complete under its name or not
// written at all. One whose process still runs belongs to another copy of the game saving
// right now.
void removeStaleTemporaries(Game& g, const std::string& folder, std::string_view prefix) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    size_t mark = name.rfind(".tmp-");
    if (name.rfind(prefix, 0) != 0 || mark == std::string::npos) continue;
    long pid = std::strtol(name.c_str() + mark + 5, nullptr, 10);
    if (pid > 0 && pid != long(::getpid()) && (::kill(pid_t(pid), 0) == 0 || errno == EPERM)) continue;
    std::error_code rm;
    if (std::filesystem::remove(it->path(), rm)) diagLog(g, "removed the leftover " + it->path().string());
  }
}

struct GoodBackup {
  int32_t n = 0;
  std::string path;
  std::filesystem::file_time_type time;
};

// The most recently written backup that reads without a problem.
std::optional<GoodBackup> newestGoodBackup(Game& g) {
  std::optional<GoodBackup> best;
  auto probe = std::make_unique<tmy>();
  for (int32_t n = 1; n <= kBackupCount; ++n) {
    std::string path = saveFilePath(g, n);
    if (!fileExists(path)) continue;
    auto bytes = readFileText(path);
    if (!bytes) continue;
    if (!decodeSave(*bytes, *probe).ok()) {
      diagLog(g, "backup " + path + " does not read either");
      continue;
    }
    std::error_code ec;
    auto time = std::filesystem::last_write_time(path, ec);
    if (ec) continue;
    if (!best || time > best->time) best = GoodBackup{n, path, time};
  }
  return best;
}

// Reads one file into the player's record over a fresh new game; false when it does not read.
bool loadFrom(Game& g, const std::string& text, SaveReadResult* result) {
  newGameReset(g);
  *result = decodeSave(text, g.my);
  if (result->ok()) migrateSave(g);
  // Also when the player goes on with half a file: zeros past its end must still play.
  repairLoadedRecord(g);
  return result->ok();
}

std::string brokenCopyPath(Game& g, const std::string& path) {
  std::string base = path + ".broken-" + stamp(g.platform->localTime());
  std::string candidate = base;
  for (int i = 2; fileExists(candidate); ++i) candidate = base + "-" + std::to_string(i);
  return candidate;
}

// my.dat is there but does not read. What was read stays in the player's record (the fields
// after the bad line keep their new-game values); the file itself is kept aside before
// anything can be written over it, and the player chooses between that and the newest backup
// that reads.
void handleUnreadable(Game& g, const std::string& path, const std::optional<std::string>& bytes,
                      const std::string& problem) {
  diagLog(g, "my.dat does not read: " + path + ": " + problem);
  std::string msg = "【!】セーブデータ my.dat を正しく読み込めませんでした。\n" + problem + "\n\n";
  bool kept = false;
  if (bytes) {
    std::string copy = brokenCopyPath(g, path);
    std::string err;
    if (writeFile(g, copy, *bytes, &err)) {
      kept = true;
      g.save.brokenCopy = copy;
      diagLog(g, "kept the unreadable my.dat as " + copy);
      msg += "元のファイルは次の名前で残してあります:\n" + copy + "\n";
    } else {
      diagLog(g, "could not keep the unreadable my.dat: " + err);
    }
  }
  if (!kept) {
    g.save.protectMyDat = true;
    msg += "元のファイルを別の名前で残せなかったため、このまま終了しても my.dat には上書きしません。\n";
  }

  std::optional<GoodBackup> backup = newestGoodBackup(g);
  if (!backup) {
    msg += "\n読み込めるバックアップはありません。読めたところまでのデータで続けます。";
    g.platform->messageBox(msg, MessageBoxKind::Info);
    return;
  }
  msg += "\n一番新しいバックアップ my.dat_bak" + std::to_string(backup->n) + " (" +
         fileTimeText(backup->path) + ") を読み込みますか？\n" +
         "「いいえ」なら、読めたところまでのデータで続けます。";
  if (g.platform->messageBox(msg, MessageBoxKind::YesNo) != MessageBoxAnswer::Yes) return;

  auto backupBytes = readFileText(backup->path);
  SaveReadResult r;
  if (backupBytes && loadFrom(g, *backupBytes, &r)) {
    diagLog(g, "loaded " + backup->path + " in place of the unreadable my.dat");
    return;
  }
  // It read a moment ago; if it no longer does, say so rather than go on with half of it.
  newGameReset(g);
  g.platform->messageBox("バックアップも読み込めませんでした。新しいゲームとして始めます。",
                         MessageBoxKind::Info);
}

void tellWriteFailure(Game& g, int32_t n, const std::string& path, const std::string& err) {
  diagLog(g, "save failed: " + err);
  if (n == 0) {
    g.platform->messageBox("セーブできませんでした。ゲームの記録は以前のままです。\n" + path +
                               "\n" + err,
                           MessageBoxKind::Info);
  } else {
    // A backup failing is worth knowing but not worth stopping the game for.
    addLog(g, "バックアップ my.dat_bak" + std::to_string(n) + " を書き込めませんでした", "red");
  }
}

}  // namespace

std::string saveFolder(const Game& g) { return joinPath(g.dataDir, kSaveDirName); }

std::string saveFilePath(const Game& g, int32_t n) {
  std::string name(kSaveFileName);
  if (n != 0) name += "_bak" + std::to_string(n);
  return joinPath(saveFolder(g), name);
}

std::string recordLogPath(const Game& g) { return joinPath(g.dataDir, kRecordLogName); }

std::string recordLogText(const Game& g) {
  int32_t kinds = 0;
  for (int32_t s : g.my.seen)
    if (s >= 1) ++kinds;
  std::string out;
  out += "----『" + std::string(kRecordLogTitle) + "』" + std::string(kVersionText.substr(0, 4)) +
         " " + g.my.name + "の足跡 ----\r\n";
  out += " Lv " + std::to_string(g.my.level) + "\r\n";
  out += " 死亡 " + std::to_string(g.my.deaths) + "回\r\n";
  out += " 取得カード " + std::to_string(kinds) + "種\r\n";
  return out;
}

bool save_game(Game& g, int32_t n) {
  if (g.shell.startupFailed) return false;
  const std::string path = saveFilePath(g, n);
  if (n == 0 && g.save.protectMyDat) {
    tellWriteFailure(g, n, path, "読み込めなかった my.dat を守るため、上書きしていません。");
    return false;
  }
  // Some hundred kilobytes of text would be thrown away unread.
  if (g.platform && !g.platform->keepsSaves()) return true;
  std::string err;
  if (!makeDirs(saveFolder(g), &err)) {
    tellWriteFailure(g, n, path, err);
    return false;
  }
  std::vector<SaveTextProblem> problems;
  std::string bytes = encodeSave(g.my, &problems);
  for (const SaveTextProblem& p : problems)
    diagLog(g, "save line " + std::to_string(p.line) + ": no code page 932 for \"" + p.missing +
                   "\", written as ?");
  if (!writeFile(g, path, bytes, &err)) {
    tellWriteFailure(g, n, path, err);
    return false;
  }
  if (!err.empty()) {
    // Saved, but the disk did not confirm the folder: a power cut now could bring back the
    // previous save. Worth a line, not a question.
    diagLog(g, "save written, not confirmed: " + err);
    addLog(g, "セーブしましたが、ディスクへの書き込みを確認できませんでした", "red");
    err.clear();
  }

  // The record log changes far less often than the save; rewriting the same four lines
  // would only cost a second flush to disk.
  const std::string logPath = recordLogPath(g);
  std::string log = utf8ToCp932Lossy(recordLogText(g)).bytes;
  auto old = readFileText(logPath);
  if ((!old || *old != log) && !writeFile(g, logPath, log, &err))
    diagLog(g, "record log not written: " + err);
  return true;
}

bool saveBackupByChance(Game& g, int32_t n) {
  if (Random(g, kBackupOdds) != 0) return false;
  return save_game(g, n);
}

void saveOnClose(Game& g) {
  // A backup is a copy of a good save: after a failed one it could only replace an older good
  // backup with what was not saved.
  if (save_game(g, 0)) saveBackupByChance(g, kBackupAtClose);
}

void load_game(Game& g) {
  const std::string folder = saveFolder(g);
  std::string err;
  if (!makeDirs(folder, &err)) diagLog(g, err);
  removeStaleTemporaries(g, folder, kSaveFileName);
  removeStaleTemporaries(g, g.dataDir.empty() ? "." : g.dataDir, kRecordLogName);

  const std::string path = saveFilePath(g, 0);
  std::error_code missing;
  if (!std::filesystem::exists(path, missing) && !missing) {
    newGameReset(g);
    save_game(g, 0);
    return;
  }
  auto bytes = readFileText(path, &err);
  if (!bytes) {
    newGameReset(g);
    handleUnreadable(g, path, std::nullopt, err);
    return;
  }
  SaveReadResult r;
  if (loadFrom(g, *bytes, &r)) return;
  handleUnreadable(g, path, *bytes, describeReadProblem(r));
}

void loadSaveFile(Game& g) { load_game(g); }

}  // namespace vq
