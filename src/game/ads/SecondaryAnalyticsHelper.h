#pragma once

/// The adapter of a second analytics service, which this game does not use: its calls do nothing.
class SecondaryAnalyticsHelper {
 public:
  class Track {
   public:
    static inline bool LogToConsole = false;
    static void PlayerLevel(int) {}
    static void LevelFail(int) {}
    static void LevelStart(int) {}
  };
  class EventNames {
   public:
    static constexpr const char* Level_start = "Level_start";
    static constexpr const char* Level_fail = "Level_fail";
  };
};
