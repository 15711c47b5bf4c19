#pragma once
// The registry of infos: one list per info type key, in registration order. A list, once made, lives for the run.
#include <list>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/reactive/Subject.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/TypeName.h"

namespace Kestrine::Common::InfoSystems {
class BaseInfoCore;
template <class T>
using InfoList = std::list<T*>;
using InfoPair = std::pair<std::type_index, BaseInfoCore*>;
}  // namespace Kestrine::Common::InfoSystems

namespace Kestrine::Common::InfoSystems::SystemImplementation {

class Infos final : public Engine::Behaviour {
 public:
  /// The registry, or nullptr while shutting down.
  static Infos* Instance() { return Foundation::SingletonInstance<Infos>(Foundation::SingletonNaming::FullNameMarked); }
  void WhenApplicationQuits() override { Foundation::MarkSingletonShuttingDown<Infos>(); }
  void WhenDestroyed() override { Foundation::MarkSingletonShuttingDown<Infos>(); }

  Engine::ReactiveCommand<InfoPair> NewInfoAdded;
  Engine::ReactiveCommand<InfoPair> InfoRemoved;
  bool LogDebug = false;

  /// Appends the info and hands its node back before anyone hears of it, so that an info disabled or destroyed by a
  /// listener of NewInfoAdded removes itself with that node.
  template <class T>
  void AddInfo(T* newInfo, std::optional<typename InfoList<T>::iterator>& node) {
    auto& list = GetInfosOfType<T>();
    node = list.insert(list.end(), newInfo);
    NewInfoAdded.Execute({typeid(T), newInfo});
    if (LogDebug) Engine::Logger::Info("[Infos]:\tAdded info of type #" + Foundation::FullTypeName<T>() + "#");
  }
  template <class T>
  void RemoveInfo(T* info, typename InfoList<T>::iterator node) {
    auto found = _infos.find(typeid(T));
    if (found == _infos.end()) return;
    static_cast<InfoList<T>*>(found->second.get())->erase(node);
    InfoRemoved.Execute({typeid(T), info});
    if (LogDebug) Engine::Logger::Info("[Infos]:\tRemoved info of type #" + Foundation::FullTypeName<T>() + "#");
  }
  /// The live list of the key, made empty on first use.
  template <class T>
  InfoList<T>& GetInfosOfType() {
    auto& slot = _infos[typeid(T)];
    if (!slot) slot = std::make_shared<InfoList<T>>();
    return *static_cast<InfoList<T>*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> _infos;
};

}  // namespace Kestrine::Common::InfoSystems::SystemImplementation
