/*
 * Keeps the values in the in-memory base and copies them to disk behind a dirty flag. The
 * constructor takes the folder's lock before it loads, so no other store can be writing meanwhile.
 * A change marks the store dirty, and the input stage, a pause, quitting or the destructor leads
 * to Flush. _lastGood holds the text of the last good file, from which Flush makes the backup.
 */
#include "engine/services/FilePreferencesStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

/// The values of a flat object, or nullopt when the text is not one.
std::optional<std::map<std::string, MemoryPreferencesStore::Value>> ParseFlat(const std::string& text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  std::map<std::string, MemoryPreferencesStore::Value> values;
  for (auto& [key, value] : json.items()) {
    // Tested before the signed case, which would wrap: 9223372036854775808 is stored as
    // 9223372036854775807.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
      values[key] = std::numeric_limits<std::int64_t>::max();  // a whole number past the store's integers: its limit
    else if (value.is_number_integer())
      values[key] = value.get<std::int64_t>();
    else if (value.is_number_float())
      values[key] = value.get<double>();
    else if (value.is_string())
      values[key] = value.get<std::string>();
    else
      return std::nullopt;
  }
  return values;
}

std::string Serialize(const std::map<std::string, MemoryPreferencesStore::Value>& values) {
  auto json = nlohmann::json::object();
  // The map's key order makes equal values give equal text, which Flush relies on when it compares
  // with _lastGood.
  for (auto& [key, value] : values) std::visit([&](auto& v) { json[key] = v; }, value);
  return json.dump(2) + "\n";
}

}  // namespace

FilePreferencesStore::FilePreferencesStore(std::filesystem::path folder, std::shared_ptr<PreferencesFileSystem> files)
    : _folder(std::move(folder)), _files(std::move(files)) {
  std::filesystem::create_directories(_folder);
  auto lockFile = _folder / "preferences.lock";
  _lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_lock < 0) throw std::runtime_error("cannot open " + lockFile.string() + ": " + std::strerror(errno));
  // Fails at once instead of waiting. The lock belongs to this open descriptor, so a second store
  // in the same process is refused too, and closing the descriptor releases it.
  if (::flock(_lock, LOCK_EX | LOCK_NB) != 0) {
    ::close(_lock);
    _lock = -1;
    throw std::runtime_error("another game is already using the data folder " + _folder.string());
  }
  // The destructor doesn't run when a constructor throws, so the lock must be released here.
  try {
    Load();
  } catch (...) {
    ::close(_lock);
    throw;
  }
}

FilePreferencesStore::~FilePreferencesStore() {
  if (_dirty) Flush();
  Detach();
  if (_lock >= 0) ::close(_lock);
}

void FilePreferencesStore::Load() {
  // Temporary files left by an interrupted save may be incomplete and are never read.
  _files->Remove(Beside(".tmp"));
  _files->Remove(Beside(".bak.tmp"));
  auto text = _files->Read(File());
  if (!text) return;  // a first start, or everything was deleted
  if (auto values = ParseFlat(*text)) {
    // Goes around WhenChanged, so loading alone leaves nothing to save.
    ReplaceValues(std::move(*values));
    _lastGood = std::move(text);
    return;
  }
  // Moved away before anything new is written, so the damaged text is kept for inspection.
  _files->Rename(File(), Beside(".damaged"));
  auto backup = _files->Read(Beside(".bak"));
  auto values = backup ? ParseFlat(*backup) : std::nullopt;
  Logger::Error(File().string() + " is damaged; it was moved to preferences.json.damaged and " +
                (values ? "the last good copy is used" : "there is no good copy to use"));
  if (values) {
    ReplaceValues(std::move(*values));
    _lastGood = std::move(backup);
  }
  _dirty = true;  // write a good file again soon
}

void FilePreferencesStore::WhenChanged() {
  // Only the first change sets the time, so steady changes can't put the save off: changes at 10.0
  // and 10.6 are both saved by the first tick from 11.0 on.
  if (!_dirty && _application) _dueAt = _application->GetClock().Now() + SaveDelay;
  _dirty = true;
}

void FilePreferencesStore::DeleteAll() {
  // The base call marks the store dirty through WhenChanged; without that the Flush below would
  // return early.
  MemoryPreferencesStore::DeleteAll();
  _lastGood.reset();  // the deleted values must not come back as the backup
  try {
    _files->Remove(Beside(".bak"));
  } catch (const std::exception& error) {
    Logger::Error(std::string("the preferences backup could not be deleted: ") + error.what());
  }
  Flush();
}

bool FilePreferencesStore::Flush() {
  if (!_dirty) return true;
  auto content = Serialize(Values());
  try {
    _files->WriteSynced(Beside(".tmp"), content);
    // The backup is written before the main file is replaced, and through its own temporary file,
    // so a stop at any step leaves a whole copy to read. Equal content is skipped, which keeps an
    // older, different backup.
    if (_lastGood && *_lastGood != content) {
      _files->WriteSynced(Beside(".bak.tmp"), *_lastGood);
      _files->Rename(Beside(".bak.tmp"), Beside(".bak"));
    }
    _files->Rename(Beside(".tmp"), File());
    _files->SyncFolder(_folder);
  } catch (const std::exception& error) {
    Logger::Error(std::string("the preferences could not be saved, trying again: ") + error.what());
    if (_application) _dueAt = _application->GetClock().Now() + SaveDelay;
    return false;
  }
  // Reached only when every step succeeded; after a failure the store stays dirty and _lastGood
  // unchanged, so the next try repeats the whole save.
  _lastGood = std::move(content);
  _dirty = false;
  return true;
}

void FilePreferencesStore::Tick() {
  // A failed Flush moves _dueAt on, so the retry waits for the delay instead of running each
  // frame.
  if (_dirty && _application->GetClock().Now() >= _dueAt) Flush();
}

void FilePreferencesStore::AttachTo(Application& application) {
  Detach();
  _application = &application;
  // Gives changes made before attaching, or a recovery in Load, a due time as well.
  _dueAt = application.GetClock().Now() + SaveDelay;
  _stageId = application.OnStage(FrameStage::Input, [this] { Tick(); });
  _pauseId = application.OnPause([this](bool paused) {
    if (paused) Flush();
  });
  // The application keeps quit listeners for its whole life; this one must do nothing once the store is gone.
  application.OnQuitting([this, alive = std::weak_ptr<bool>(_alive)] {
    if (!alive.expired()) Flush();
  });
}

// Compares addresses first, so the stored pointer is followed only when it is the current
// application.
void FilePreferencesStore::Detach() {
  // The application may be gone already when the store outlives it.
  if (!_application || !Application::Exists() || &Application::Current() != _application) {
    _application = nullptr;
    return;
  }
  _application->RemoveStage(_stageId);
  _application->RemovePauseListener(_pauseId);
  _application = nullptr;
}

FilePreferencesStore& FilePreferencesStore::Install(Application& application) {
  auto store = std::make_shared<FilePreferencesStore>(application.Settings().dataFolder);
  store->AttachTo(application);
  application.Provide<PreferencesStore>(store);
  // The local pointer ends here, so the reference is good only while the application holds the
  // store.
  return *store;
}

}  // namespace Engine
