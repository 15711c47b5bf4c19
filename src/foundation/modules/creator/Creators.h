#pragma once
// Editor helpers that create and remove the scaffolding of apps, managers, infos, systems and windows. They do
// nothing at run time.
#include <string>

#include "engine/core/Behaviour.h"

namespace Kestrine::Common::Creator {

class CreatorShared : public Engine::Behaviour {};
class AppCreator final : public CreatorShared {};
class AppManagersCreator final : public CreatorShared {};
class ModuleManagersCreator final : public CreatorShared {};
class InfosCreator final : public CreatorShared {};
class SystemsCreator final : public CreatorShared {};

class UIWindowsCreator final : public CreatorShared {
 public:
  struct NewUI {
    std::string Name;
  };
  NewUI Window;
  int DoIt = 0;
};

class InfoCleaner final : public Engine::Behaviour {};
class ManagerCleaner final : public Engine::Behaviour {};
class SystemCleaner final : public Engine::Behaviour {};
class UIWindowCleaner final : public Engine::Behaviour {};

}  // namespace Kestrine::Common::Creator
