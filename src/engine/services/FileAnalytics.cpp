/*
 * Builds each event's line by hand, field by field, because a JSON object would sort the names and
 * merge duplicates. An event without fields is written as {}.
 */
#include "engine/services/FileAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {

FileAnalytics::FileAnalytics(std::filesystem::path dataFolder) : _file(std::move(dataFolder) / "analytics.jsonl") {}

void FileAnalytics::Event(const Fields& fields) {
  const auto quoted = [](const std::string& text) {
    // Invalid UTF-8 is replaced rather than thrown on.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  std::string line = "{";
  for (const auto& [name, value] : fields) line += (line.size() > 1 ? ", " : "") + quoted(name) + ": " + quoted(value);
  line += "}\n";
  std::ofstream out(_file, std::ios::app | std::ios::binary);
  out << line;
  out.flush();
  // Logs only the first of a run of failures; a successful write arms the message again.
  if (out) {
    _reported = false;
  } else if (!_reported) {
    _reported = true;
    Logger::Error("cannot write " + _file.string());
  }
}

}  // namespace Engine
