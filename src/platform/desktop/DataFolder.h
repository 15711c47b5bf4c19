#pragma once
// The folder of saved games, held for as long as this object lives: a second game on the same folder is refused.
#include <filesystem>

namespace Engine {

class DataFolder {
 public:
  /// Makes the folder if needed and locks it. Throws std::runtime_error with a one-line reason when it cannot be
  /// made, is not a writable folder, or another game holds it.
  explicit DataFolder(std::filesystem::path path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  /// $XDG_DATA_HOME/tarnwick, else ~/.local/share/tarnwick.
  static std::filesystem::path Default();

 private:
  std::filesystem::path _path;
  int _lock = -1;
};

}  // namespace Engine
