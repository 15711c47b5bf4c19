#pragma once
// Marks for a reader which members of a contract are its inputs, its outputs and its internals; nothing reads them
// while the game runs. A mark stands beside its member:
//
//   static constexpr InputAttribute DoFadeInMark{"Fades the overlay to opaque over the given seconds"};
//   Engine::ReactiveCommand<double> DoFadeIn;
#include <string_view>

namespace Kestrine::Common {

struct DescriptionAttribute {
  std::string_view Description;
};
struct InputAttribute : DescriptionAttribute {};
struct OutputAttribute : DescriptionAttribute {};
struct InternalAttribute : DescriptionAttribute {};

}  // namespace Kestrine::Common
