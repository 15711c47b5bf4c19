/*
 * Carries out the store's file steps with direct system calls, because a durable save needs fsync
 * on both the file and its folder. Failures become exceptions that carry the path and the system's
 * message. The object has no state of its own, and each call opens and closes its own descriptor.
 */
#include "engine/services/PreferencesFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file) {
  throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

class DiskFileSystem final : public PreferencesFileSystem {
 public:
  std::optional<std::string> Read(const std::filesystem::path& file) override {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      // Only a missing file counts as none; other errors, such as denied access, throw, so they
      // aren't taken for a first start.
      if (errno == ENOENT) return std::nullopt;
      Fail("cannot open", file);
    }
    std::string data;
    char buffer[4096];
    for (;;) {
      auto got = ::read(fd, buffer, sizeof buffer);
      // A signal may interrupt the call before any data arrives, so it is simply repeated.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        ::close(fd);
        Fail("cannot read", file);
      }
      // Zero bytes mean the end of the file; a shorter read than the buffer doesn't.
      if (got == 0) break;
      data.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return data;
  }

  void WriteSynced(const std::filesystem::path& file, std::string_view data) override {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", file);
    while (!data.empty()) {
      auto written = ::write(fd, data.data(), data.size());
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) {
        ::close(fd);
        Fail("cannot write", file);
      }
      // write may take only part of the data: if 3000 of 5000 bytes go out, the next round sends
      // the other 2000.
      data.remove_prefix(static_cast<std::size_t>(written));
    }
    // Must succeed before the caller renames the file, or the new name could point to data that
    // never reached the disk.
    if (::fsync(fd) != 0) {
      ::close(fd);
      Fail("cannot sync", file);
    }
    if (::close(fd) != 0) Fail("cannot close", file);
  }

  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename", from);
  }

  void Remove(const std::filesystem::path& file) override {
    // A file that is already gone is the wanted result.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) Fail("cannot remove", file);
  }

  void SyncFolder(const std::filesystem::path& folder) override {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open", folder);
    int result = ::fsync(fd);
    ::close(fd);
    if (result != 0) Fail("cannot sync", folder);
  }
};

}  // namespace

std::shared_ptr<PreferencesFileSystem> PreferencesFileSystem::Disk() { return std::make_shared<DiskFileSystem>(); }

}  // namespace Engine
