/*
 * Sends one analytics event per level milestone and, while the console switch is on, logs the same
 * status and level; without an analytics service only the log line remains.
 */
#include "game/ads/AnalyticsHelper.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

namespace {
void Progression(const char* status, int level) {
  // Widened before the addition, so even the largest int cannot overflow; level 0 is reported as
  // "1".
  auto shown = std::to_string(static_cast<long long>(level) + 1);
  if (auto* analytics = Engine::Application::Current().Find<Engine::Analytics>())
    analytics->Event({{"status", status}, {"level", shown}});
  if (AnalyticsHelper::Track::LogToConsole) Engine::Logger::Info(std::string("[Analytics] ") + status + " " + shown);
}
}  // namespace

void AnalyticsHelper::Track::LevelStart(int level) { Progression("start", level); }
void AnalyticsHelper::Track::LevelCompleted(int level) { Progression("complete", level); }
void AnalyticsHelper::Track::LevelFailed(int level) { Progression("fail", level); }
