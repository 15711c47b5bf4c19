#pragma once
// What the saving game (child/SavingGame.cpp) tells the test that kills it: one line per event on file descriptor 3,
// each written whole by one write, so a kill leaves no half line behind.
//
//   loaded {"Level":3,...}                    the values the store read from the data folder at start
//   lobby {"Level":3,"Money":40,"Unlocked":[0,4]}   what the game holds once its first lobby is open
//   saving {"Level":3,...}                    a save of these values has begun
//   saved                                     that save is the file now
//   problem <text>                            a warning or error the game logged, or a step that went wrong
#include <string>

namespace Play::Damage {

constexpr int SaveReportDescriptor = 3;

struct SaveReportLine {
  std::string kind;
  std::string payload;
};

inline SaveReportLine ParseReportLine(const std::string& line) {
  const auto space = line.find(' ');
  if (space == std::string::npos) return {line, ""};
  return {line.substr(0, space), line.substr(space + 1)};
}

}  // namespace Play::Damage
