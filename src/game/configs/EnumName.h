#pragma once
#include <string>
#include <string_view>

namespace Zelmora::Tarnwick::Configs {

/// The name of an enumeration value from its table of names, or its number when the table lacks it.
template <class Names, class E>
std::string EnumName(const Names& names, E value) {
  for (auto& [name, named] : names)
    if (named == value) return std::string(name);
  return std::to_string(static_cast<int>(value));
}

}  // namespace Zelmora::Tarnwick::Configs
