#pragma once

/// Level progression events for the analytics service; each carries the level the player sees (saved level + 1).
class AnalyticsHelper {
 public:
  class Track {
   public:
    static inline bool LogToConsole = true;
    static void LevelStart(int level);
    static void LevelCompleted(int level);
    static void LevelFailed(int level);
  };
};
