#pragma once
// Files: where the game's resources and its own data live, and small whole-file reads.
//
// Resources ("res/plist/UI/GameUI1.plist", "res/fonts/edo.ttf", "SplashImage.png") are named
// relative to one resource root folder; `fullPathForFilename` puts the root in front. The root is
// chosen once at start-up by `chooseResourceRoot` (first match wins):
//   1. the `--resources DIR` option of the program,
//   2. the environment variable GT_RESOURCES,
//   3. the installed tree: <folder of the executable>/../share/gravetally/resources,
//   4. the build tree the program was built in (the host passes its compile-time default).
//
// The writable path is the game's data directory (its store, the result screen capture, cached
// friend pictures). It always ends with a separator, so "writable path + file name" is a path.
// By default it is $XDG_DATA_HOME/gravetally/ (else ~/.local/share/gravetally/); the program's
// `--data-dir` replaces it. `setWritablePath` creates the folder when missing.
//
// Paths are plain UTF-8 strings with '/' separators (the desktop build runs on Linux). Reads of a
// missing or unreadable file answer empty, never throw.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
  static FileUtils* getInstance();
  static void destroyInstance();

  FileUtils(const FileUtils&) = delete;
  FileUtils& operator=(const FileUtils&) = delete;

  // --- resources --------------------------------------------------------------------------------
  // Sets the folder relative resource names resolve against (a separator is appended if missing).
  void setResourceRoot(const std::string& folder);
  const std::string& getResourceRoot() const { return resourceRoot_; }
  // An absolute name comes back unchanged; a relative one is put under the resource root. The
  // answer does not depend on whether the file exists (use isFileExist for that).
  std::string fullPathForFilename(const std::string& filename) const;

  // --- data directory ---------------------------------------------------------------------------
  // Sets and creates (with parents, mode 0700) the data directory. False when it cannot be made;
  // the path is kept either way so that later writes report their own failures.
  bool setWritablePath(const std::string& folder);
  // The data directory, ending with '/'. Before any set it is the default data directory.
  const std::string& getWritablePath() const { return writablePath_; }

  // --- file tests and reads ---------------------------------------------------------------------
  bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }
  // True for an existing regular file; relative names are looked up under the resource root.
  bool isFileExist(const std::string& filename) const;
  bool isDirectoryExist(const std::string& path) const;
  // Deletes a file (absolute path, or relative to the current directory). False if it was not there.
  bool removeFile(const std::string& path) const;
  // Creates a directory and its parents; true when it exists afterwards.
  bool createDirectory(const std::string& path) const;
  // Whole contents; empty when the file is missing or unreadable. Relative names are resources.
  std::string getStringFromFile(const std::string& filename) const;
  std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;

private:
  FileUtils();
  ~FileUtils() = default;

  std::string resourceRoot_;
  std::string writablePath_;
};

// Where the resources are, in the order described above. `explicitFolder` is the --resources
// value (empty when not given), `executableFolder` the folder of the running program (empty when
// unknown), `buildTreeFolder` the compile-time default. Candidates 3 and 4 are taken only if the
// folder exists; 1 and 2 are taken as given. Empty when nothing fits.
std::string chooseResourceRoot(const std::string& explicitFolder,
                               const std::optional<std::string>& environmentValue,
                               const std::string& executableFolder,
                               const std::string& buildTreeFolder);

// $XDG_DATA_HOME/gravetally/ when XDG_DATA_HOME is set and absolute, else $HOME/.local/share/
// gravetally/ (the XDG rule: a relative XDG_DATA_HOME is ignored), else the same under the home
// folder that the password database gives the user (HOME unset, as under some service managers).
// Ends with '/'. Empty when there is no home to be found: the data then has no sound place, and
// the caller refuses rather than scatter it under the working folder.
std::string defaultDataDirectory(const std::optional<std::string>& xdgDataHome, const std::optional<std::string>& home,
                                 const std::optional<std::string>& passwordDatabaseHome);
// The same, read from the process environment and the password database.
std::string defaultDataDirectory();

// Adds a trailing '/' unless there is one (the empty string stays empty).
std::string withTrailingSeparator(std::string folder);

}  // namespace engine
