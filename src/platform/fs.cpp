#include "platform/fs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace vq {

namespace {

std::string errnoText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= size_t(w);
  }
  return true;
}

std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string homeDefault(const char* var, const char* fallback) {
  const char* v = std::getenv(var);
  if (v && *v == '/') return v;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/" + fallback;
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  std::string dir = parentOf(path);
  std::string tmp = path + ".tmp-" + std::to_string(::getpid());
  // The temporary file must be a new file of our own: O_EXCL refuses one that is already there
  // and O_NOFOLLOW a symbolic link planted under its name, so the save can never be written
  // through a link to somewhere else. A leftover with our process number can only come from
  // an earlier run that died mid-save; it is removed (the link itself, never its target) and
  // the open tried once more.
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(tmp.c_str(), flags, 0644);
  if (fd < 0 && errno == EEXIST && ::unlink(tmp.c_str()) == 0) fd = ::open(tmp.c_str(), flags, 0644);
  if (fd < 0) {
    if (error) *error = errnoText("cannot create", tmp);
    return false;
  }
  bool ok = writeAll(fd, bytes.data(), bytes.size());
  if (!ok && error) *error = errnoText("cannot write", tmp);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    if (error) *error = errnoText("cannot flush", tmp);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    if (error) *error = errnoText("cannot close", tmp);
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    if (error) *error = errnoText("cannot rename over", path);
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Until the folder is flushed the rename itself may not survive a power cut: the caller must
  // hear about it, even though the new file is already in place.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0 || ::fsync(dfd) != 0) {
    if (error) *error = errnoText("written, but cannot flush the folder", dir);
    if (dfd >= 0) ::close(dfd);
    return true;
  }
  ::close(dfd);
  return true;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
  return writeFileAtomic(
      path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
      error);
}

std::optional<std::string> readFileText(const std::string& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = path + ": " + std::strerror(fd < 0 ? errno : EISDIR);
    if (fd >= 0) ::close(fd);
    return std::nullopt;
  }
  std::string out(size_t(st.st_size), '\0');
  size_t got = 0;
  while (got < out.size()) {
    ssize_t r = ::read(fd, out.data() + got, out.size() - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      if (error) *error = path + ": " + std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (r == 0) break;  // the file shrank meanwhile: what is there is the file
    got += size_t(r);
  }
  out.resize(got);
  ::close(fd);
  return out;
}

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = errnoText("cannot open", path);
    return std::nullopt;
  }
  std::vector<uint8_t> out;
  uint8_t buf[65536];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      if (error) *error = errnoText("cannot read", path);
      ::close(fd);
      return std::nullopt;
    }
    if (r == 0) break;
    out.insert(out.end(), buf, buf + r);
  }
  ::close(fd);
  return out;
}

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool makeDirs(const std::string& path, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec && !std::filesystem::is_directory(path)) {
    if (error) *error = "cannot create folder " + path + ": " + ec.message();
    return false;
  }
  return true;
}

std::string chooseSaveDir(const std::string& exeDir) {
  if (isWritableDir(exeDir) && std::filesystem::is_directory(joinPath(exeDir, "cg"))) return exeDir;
  return dataHomeDir();
}

bool isWritableDir(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string joinPath(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  std::string out(a);
  if (out.back() != '/') out += '/';
  while (!b.empty() && b.front() == '/') b.remove_prefix(1);
  out += b;
  return out;
}

std::string executableDir() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return p.parent_path().string();
}

std::string configDir() { return homeDefault("XDG_CONFIG_HOME", ".config") + "/velquor"; }
std::string dataHomeDir() { return homeDefault("XDG_DATA_HOME", ".local/share") + "/velquor"; }
std::string stateDir() { return homeDefault("XDG_STATE_HOME", ".local/state") + "/velquor"; }

}  // namespace vq
