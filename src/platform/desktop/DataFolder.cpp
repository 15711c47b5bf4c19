/*
 * Picks, creates and locks the folder for saved games. The constructor checks the folder before
 * taking a non-blocking lock on a file inside it, and the open descriptor in _lock holds that lock
 * until destruction.
 */
#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace Engine {

std::filesystem::path DataFolder::Default() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, and HOME is used instead.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "tarnwick";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
  return std::filesystem::path(home) / ".local/share/tarnwick";
}

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
  const std::string name = _path.string();
  std::error_code error;
  // The error is kept only for the message; whether a folder exists afterwards decides.
  std::filesystem::create_directories(_path, error);
  if (!std::filesystem::is_directory(_path))
    throw std::runtime_error("the data folder " + name + " is not a folder" +
                             (error ? " and cannot be made: " + error.message() : ""));
  if (::access(_path.c_str(), W_OK | X_OK) != 0)
    throw std::runtime_error("the data folder " + name + " is not writable: " + std::strerror(errno));
  // O_CLOEXEC keeps programs started from the game from inheriting the descriptor and holding the
  // lock after the game ends.
  _lock = ::open((_path / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_lock < 0) throw std::runtime_error("the data folder " + name + " is not writable: " + std::strerror(errno));
  if (::flock(_lock, LOCK_EX | LOCK_NB) != 0) {
    ::close(_lock);
    // A throwing constructor runs no destructor, so the descriptor is closed here by hand.
    _lock = -1;
    throw std::runtime_error("the data folder " + name + " is in use by another game");
  }
}

DataFolder::~DataFolder() {
  if (_lock >= 0) ::close(_lock);  // closing releases the lock
}

}  // namespace Engine
