#pragma once
// Seeded damage to the text of a JSON file, of the kinds that a disk, an editor or a careless hand leave behind:
// flipped bits, a cut end, a deleted or duplicated key, a value of another type, a huge number, deep nesting, bad
// UTF-8, odd strings and shuffled arrays. A text that is not JSON gets byte damage only.
#include <random>
#include <string>

namespace Play::Damage {

struct Mutation {
  std::string text;
  /// What was done, for the failure message: "deleted /children/0/name".
  std::string what;
};

Mutation Mutate(const std::string& text, std::mt19937_64& random);

}  // namespace Play::Damage
