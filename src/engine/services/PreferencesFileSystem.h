#pragma once
// The few file operations the preferences store makes, behind an interface so that a test can make any one of them
// fail or stop halfway.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class PreferencesFileSystem {
 public:
  virtual ~PreferencesFileSystem() = default;
  /// The whole file, or nullopt when there is none; throws std::runtime_error when it cannot be read.
  virtual std::optional<std::string> Read(const std::filesystem::path& file) = 0;
  /// Creates or truncates the file, writes `data` and syncs it to the disk; throws on failure.
  virtual void WriteSynced(const std::filesystem::path& file, std::string_view data) = 0;
  /// Replaces `to` by `from` at once; throws on failure.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  /// Removes the file if it is there; throws on failure.
  virtual void Remove(const std::filesystem::path& file) = 0;
  /// Makes the folder's entries (renames, removals) durable; throws on failure.
  virtual void SyncFolder(const std::filesystem::path& folder) = 0;

  static std::shared_ptr<PreferencesFileSystem> Disk();
};

}  // namespace Engine
