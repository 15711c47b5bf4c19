#pragma once
// The player's preferences in <data folder>/preferences.json, one flat JSON object. A save writes the whole object to
// a temporary file, syncs it and renames it over the file, so the file is always either the old or the new one. The
// previous good copy is kept as preferences.json.bak and read when the file is damaged; the damaged file is moved to
// preferences.json.damaged. Changes are saved within a second (wall time), on pause and on quit; a failed save is
// logged and tried again a second later. One game at a time: a second store on the same folder is refused.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/MemoryPreferencesStore.h"
#include "engine/services/PreferencesFileSystem.h"

namespace Engine {

class Application;

class FilePreferencesStore final : public MemoryPreferencesStore {
 public:
  static constexpr double SaveDelay = 1.0;  // seconds of wall time from a change to its save

  /// Reads the folder's preferences; throws std::runtime_error when another store holds the folder.
  explicit FilePreferencesStore(std::filesystem::path folder,
                                std::shared_ptr<PreferencesFileSystem> files = PreferencesFileSystem::Disk());
  ~FilePreferencesStore() override;
  FilePreferencesStore(const FilePreferencesStore&) = delete;
  FilePreferencesStore& operator=(const FilePreferencesStore&) = delete;

  /// Makes a store on the application's data folder, saves on its clock, pause and quit, and provides it as the
  /// application's PreferencesStore.
  static FilePreferencesStore& Install(Application& application);
  /// Saves on this application's wall clock, pause and quit.
  void AttachTo(Application& application);

  void DeleteAll() override;
  bool Flush() override;
  bool HasUnsavedChanges() const { return _dirty; }

  std::filesystem::path File() const { return _folder / "preferences.json"; }

 private:
  void WhenChanged() override;
  void Load();
  void Tick();
  void Detach();
  std::filesystem::path Beside(const char* suffix) const {
    return _folder / (std::string("preferences.json") + suffix);
  }

  std::filesystem::path _folder;
  std::shared_ptr<PreferencesFileSystem> _files;
  int _lock = -1;
  std::optional<std::string> _lastGood;  // what the file holds, when it is good
  bool _dirty = false;
  double _dueAt = 0;
  Application* _application = nullptr;
  int _stageId = 0, _pauseId = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Engine
