/*
 * Resolves resource names to full paths, picks the resource and data folders, and reads whole
 * files into memory. The functions that choose a folder take their candidates as arguments, and
 * the overload without arguments collects them from the environment and the password database.
 * Folders are kept with a trailing '/', so joining a name to one is plain concatenation. Relative
 * names resolve properly only after setResourceRoot has run.
 */
#include "engine/files/file_utils.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <system_error>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

FileUtils* g_instance = nullptr;

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  // Copied because a later change to the environment may invalidate getenv's pointer. A variable
  // set to nothing gives an empty string, not nullopt.
  return std::string(value);
}

// The home folder of the user running the game, from the password database.
std::optional<std::string> passwordDatabaseHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when the system states no size; 16384 bytes are used then.
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives return code 0 with `found` null, so both are tested.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
    return std::nullopt;
  }
  // pw_dir points into `buffer`, which dies with this call, so the answer must be a copy.
  return std::string(found->pw_dir);
}

bool isDirectory(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

}  // namespace

std::string withTrailingSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

std::string chooseResourceRoot(const std::string& explicitFolder,
                               const std::optional<std::string>& environmentValue,
                               const std::string& executableFolder,
                               const std::string& buildTreeFolder) {
  if (!explicitFolder.empty()) return withTrailingSeparator(explicitFolder);
  if (environmentValue && !environmentValue->empty()) return withTrailingSeparator(*environmentValue);
  if (!executableFolder.empty()) {
    std::string installed = withTrailingSeparator(executableFolder) + "../share/gravetally/resources";
    if (isDirectory(installed)) {
      std::error_code error;
      // Folds the ".." away: an executable in /opt/x/bin gives a root under /opt/x/share/. If that
      // fails, the unfolded path still names the same folder.
      fs::path canonical = fs::weakly_canonical(installed, error);
      return withTrailingSeparator(error ? installed : canonical.string());
    }
  }
  if (isDirectory(buildTreeFolder)) return withTrailingSeparator(buildTreeFolder);
  return {};
}

std::string defaultDataDirectory(const std::optional<std::string>& xdgDataHome, const std::optional<std::string>& home,
                                 const std::optional<std::string>& passwordDatabaseHome) {
  auto isAbsolute = [](const std::optional<std::string>& folder) { return folder && !folder->empty() && (*folder)[0] == '/'; };
  if (isAbsolute(xdgDataHome)) return withTrailingSeparator(*xdgDataHome) + "gravetally/";
  if (home && !home->empty()) return withTrailingSeparator(*home) + ".local/share/gravetally/";
  if (isAbsolute(passwordDatabaseHome)) return withTrailingSeparator(*passwordDatabaseHome) + ".local/share/gravetally/";
  return {};
}

std::string defaultDataDirectory() {
  return defaultDataDirectory(environment("XDG_DATA_HOME"), environment("HOME"), passwordDatabaseHome());
}

FileUtils* FileUtils::getInstance() {
  if (!g_instance) g_instance = new FileUtils();
  return g_instance;
}

// Pointers handed out earlier dangle after this. The next getInstance builds a fresh object, so
// setResourceRoot and setWritablePath must be called again.
void FileUtils::destroyInstance() {
  delete g_instance;
  g_instance = nullptr;
}

// Only names the data directory; nothing is created on disk until setWritablePath or
// createDirectory runs.
FileUtils::FileUtils() : writablePath_(defaultDataDirectory()) {}

void FileUtils::setResourceRoot(const std::string& folder) {
  resourceRoot_ = withTrailingSeparator(folder);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty() || isAbsolutePath(filename)) return filename;
  return resourceRoot_ + filename;
}

bool FileUtils::setWritablePath(const std::string& folder) {
  writablePath_ = withTrailingSeparator(folder);
  return createDirectory(writablePath_);
}

bool FileUtils::isFileExist(const std::string& filename) const {
  std::error_code error;
  return !filename.empty() && fs::is_regular_file(fullPathForFilename(filename), error);
}

bool FileUtils::isDirectoryExist(const std::string& path) const { return isDirectory(path); }

bool FileUtils::removeFile(const std::string& path) const {
  std::error_code error;
  return !path.empty() && fs::remove(path, error);
}

bool FileUtils::createDirectory(const std::string& path) const {
  if (path.empty()) return false;
  std::error_code error;
  if (fs::is_directory(path, error)) return true;
  fs::create_directories(path, error);
  // Success is judged by looking again, not by what create_directories reports, so a folder that
  // another process made in the meantime counts too.
  if (!fs::is_directory(path, error)) return false;
  // The data directory holds the player's progress: keep it private.
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, error);
  return true;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  if (filename.empty()) return {};
  std::FILE* file = std::fopen(fullPathForFilename(filename).c_str(), "rb");
  if (!file) return {};
  std::string bytes;
  char buffer[65536];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  // A read that fails midway drops the bytes already gathered, so a caller does not mistake a
  // partial file for a whole one.
  return failed ? std::string() : bytes;
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
  std::string bytes = getStringFromFile(filename);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace engine
