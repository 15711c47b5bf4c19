/*
 * Gives other managers read access to the configuration assets. Describe binds the references when
 * the asset data is read, and ManagerInitialization decides whether the manager may register with
 * them.
 */
#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"
#include "foundation/managers/Manager.h"
#include "game/configs/CollectionConfig.h"
#include "game/configs/CoreConfig.h"
#include "game/configs/DevConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/UpgradesConfig.h"

namespace Zelmora::Tarnwick::AppManagers {

/// The designers' configuration assets; registers only when every one of them is set.
class MConfig final : public Kestrine::Common::ManagersCore::Manager<MConfig> {
 public:
  template <class C>
  using Asset = Engine::AssetReference<C>;

  // Dereferences without a test, as do the next three accessors; they rely on registration having
  // been aborted if a reference is unset.
  const Configs::DevConfig& Dev() const { return *_devConfig; }
  const Configs::CoreConfig& Core() const { return *_coreConfig; }
  const Configs::LevelsConfig& Levels() const { return *_levelsConfig; }
  const Configs::UpgradesConfig& Upgrades() const { return *_upgradesConfig; }
  /// One per collection page, in page order.
  const std::vector<Asset<Configs::CollectionConfig>>& CollectionPages() const { return _collectionPages; }

  static void Describe(Engine::TypeBuilder<MConfig>& type);

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  Asset<Configs::DevConfig> _devConfig;
  Asset<Configs::CoreConfig> _coreConfig;
  Asset<Configs::LevelsConfig> _levelsConfig;
  Asset<Configs::UpgradesConfig> _upgradesConfig;
  // Reordering pages renumbers the skins, so unlock states stored by skin Id would then belong to
  // other skins. MData also needs at least one skin over all pages: its defaultSkins.at(0) throws
  // on none.
  std::vector<Asset<Configs::CollectionConfig>> _collectionPages;
};

}  // namespace Zelmora::Tarnwick::AppManagers
