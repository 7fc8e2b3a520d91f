#pragma once
// The save file dat2/my.dat, its numbered backups my.dat_bak1 … my.dat_bak5 and the record
// log 記録.txt, all under g.dataDir.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vq {

struct Game;

// Backup numbers and the moments they are written at.
constexpr int32_t kBackupAtDeath = 1;
constexpr int32_t kBackupAtDungeonEntry = 2;  // one time in ten
constexpr int32_t kBackupAtClear = 3;
constexpr int32_t kBackupAtClose = 4;  // one time in ten, after the normal save
constexpr int32_t kBackupAfterRanking = 5;
constexpr int32_t kBackupCount = 5;
constexpr int32_t kBackupOdds = 10;

// Writes one whole file so that it is either the old or the new one (vq::writeFileAtomic);
// false with a reason when it could not.
using SaveWriter = std::function<bool(const std::string& path, std::string_view bytes, std::string* error)>;

struct SaveState {
  // Every file of this folder is written through this; empty means writeFileAtomic. Tests put
  // a failing writer here to play a full disk.
  SaveWriter writeFile;
  // my.dat could not be read and could not be kept under another name either: it is never
  // written over in this run, so nothing of it is lost.
  bool protectMyDat = false;
  // Where an unreadable my.dat was kept ("my.dat.broken-⟨date⟩"), for the messages.
  std::string brokenCopy;
};

std::string saveFolder(const Game& g);  // ⟨data⟩/dat2
// my.dat for n = 0, else my.dat_bak⟨n⟩.
std::string saveFilePath(const Game& g, int32_t n);
std::string recordLogPath(const Game& g);  // ⟨data⟩/記録.txt

// Writes the player's record to my.dat (n = 0) or to backup n, then the record log. Does
// nothing while the start-up has failed, and nothing but report success on a machine that
// keeps no saves. On failure the player is told, the old file stays as it was and the game
// state is unchanged.
bool save_game(Game& g, int32_t n);
// A backup with a chance of one in ten (the dungeon entry and the window close).
bool saveBackupByChance(Game& g, int32_t n);
// The window closes: the normal save and, one time in ten, backup 4 (only after a save that
// succeeded).
void saveOnClose(Game& g);

// Reads my.dat into the player's record and brings it up to the current version. Without a
// file a new game is made and saved at once. A file that cannot be read is kept under another
// name and never written over before the player has chosen what to do (load the newest good
// backup or go on with what could be read).
void load_game(Game& g);
// The start-up's call.
void loadSaveFile(Game& g);

// The four lines of 記録.txt, in UTF-8, CRLF.
std::string recordLogText(const Game& g);

}  // namespace vq
