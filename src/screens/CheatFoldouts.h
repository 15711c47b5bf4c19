#pragma once
#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "foundation/scene/AssetSingleton.h"

/// Which nodes of the cheat tree a tree view shows unfolded. The game itself never reads it.
class CheatFoldouts final : public AssetSingleton<CheatFoldouts> {
 public:
  std::vector<std::string> unfolded;

  static void Describe(Engine::TypeBuilder<CheatFoldouts>& type) { type.Field("unfolded", &CheatFoldouts::unfolded); }

 protected:
  void OnCreate() override { unfolded = {"root"}; }
};
