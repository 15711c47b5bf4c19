#pragma once
// What a designer's tool would clamp or require, done when an asset loads: a clamp is a warning naming the file, a
// missing requirement refuses the file.
#include <string>

#include "engine/assets/JsonView.h"

namespace Zelmora::Tarnwick::Configs {

/// Clamps `value` into [min, max]; warns, naming the file and the field, when it had to.
int ClampField(int value, int min, int max, const Engine::JsonView& file, const std::string& field);

}  // namespace Zelmora::Tarnwick::Configs
