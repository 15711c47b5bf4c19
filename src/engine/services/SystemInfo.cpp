/*
 * Turns a locale string into an English language name through a fixed table, and gives access to
 * the record held by the current application.
 */
#include "engine/services/SystemInfo.h"

#include <map>

#include "engine/core/Application.h"

namespace Engine {

SystemInfo& SystemInfo::Current() { return Application::Current().Static<SystemInfo>(); }

std::string SystemInfo::LanguageOfLocale(const std::string& locale) {
  static const std::map<std::string, std::string> names{
      {"en", "English"},  {"ru", "Russian"},    {"de", "German"},    {"fr", "French"}, {"es", "Spanish"},
      {"it", "Italian"},  {"pt", "Portuguese"}, {"uk", "Ukrainian"}, {"pl", "Polish"}, {"tr", "Turkish"},
      {"ja", "Japanese"}, {"ko", "Korean"},     {"zh", "Chinese"},   {"nl", "Dutch"},  {"be", "Belarusian"}};
  // The code ends at the first separator, so "pt_BR.UTF-8" gives "pt"; without one, find_first_of
  // returns npos and the whole string is kept.
  const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code.empty() || code == "C" || code == "POSIX") return "English";
  auto found = names.find(code);
  return found == names.end() ? "Unknown" : found->second;
}

}  // namespace Engine
