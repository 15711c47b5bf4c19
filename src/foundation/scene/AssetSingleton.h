#pragma once
// A configuration asset of which the game needs one: loaded once from the asset named after the class, or made with
// default values when there is none. The instance belongs to the running application.
//
//   struct CheatFoldouts final : AssetSingleton<CheatFoldouts> { std::vector<std::string> unfolded; … };
//   CheatFoldouts::Instance().unfolded.push_back("root");
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Application.h"
#include "foundation/core/TypeName.h"
#include "foundation/logging/ZelmoraLog.h"

template <class T>
class AssetSingleton {
 public:
  virtual ~AssetSingleton() = default;

  static std::string FileName() { return Foundation::ShortTypeName<T>(); }
  static std::string ResourcePath() { return FileName(); }

  /// The loaded asset, or a default one with a warning when there is none, or the file is broken or holds another
  /// type; T must be a registered plain type to be loaded.
  static T& Instance() {
    auto& cached = Engine::Application::Current().Static<Cache>().cachedInstance;
    if (!cached) {
      auto& assets = Engine::AssetDatabase::Current();
      if (std::filesystem::is_regular_file(assets.Folder() / (ResourcePath() + ".json"))) {
        try {
          cached = std::make_shared<T>(*assets.LoadConfig<T>(ResourcePath()));
        } catch (const Engine::AssetError&) {
          // A file that cannot be read as a T counts as none.
        }
      }
    }
    if (!cached) {
      Zelmora::Utils::ZelmoraLog::LogWarning("No instance of " + FileName() + " found, using default values");
      cached = std::make_shared<T>();
      static_cast<AssetSingleton&>(*cached).OnCreate();
    }
    return *cached;
  }

 protected:
  /// Runs on a default instance, after it is made.
  virtual void OnCreate() {}

 private:
  struct Cache {
    std::shared_ptr<T> cachedInstance;
  };
};
