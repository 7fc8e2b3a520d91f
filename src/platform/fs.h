#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// Writes a file so that a crash, a power cut or a full disk never leaves it half-written:
// a temporary file in the same folder, fsync, rename over the target, fsync the folder.
// Returns false with a reason on failure; the old file is then untouched. The one
// half-success is a folder that cannot be flushed: the new file is in place (true) but
// `error` holds a warning, since a power cut could still undo the rename.
bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes,
                     std::string* error = nullptr);
bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// A regular file's whole contents in one read into a buffer of its size (a save is read at
// every start); nothing for a folder or a file that cannot be read.
std::optional<std::string> readFileText(const std::string& path, std::string* error = nullptr);
std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path,
                                                  std::string* error = nullptr);
bool fileExists(const std::string& path);
bool makeDirs(const std::string& path, std::string* error = nullptr);
bool isWritableDir(const std::string& path);

// Where the save goes when no --data is given: beside the executable in a portable copy (cg/
// sits beside it and the folder is writable), else $XDG_DATA_HOME/velquor. An installed copy
// never writes into its own share folder, even where that is writable.
std::string chooseSaveDir(const std::string& exeDir);

// Joins two path parts with one '/'.
std::string joinPath(std::string_view a, std::string_view b);

// The folder of the running executable (from /proc/self/exe).
std::string executableDir();

// $XDG_CONFIG_HOME/velquor, $XDG_DATA_HOME/velquor, $XDG_STATE_HOME/velquor, with the usual
// defaults under $HOME.
std::string configDir();
std::string dataHomeDir();
std::string stateDir();

}  // namespace vq
