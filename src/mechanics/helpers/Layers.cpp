/*
 * Turns the six layer names into numbers, held in one Numbers object that belongs to the current
 * application and is read by the accessors.
 */
#include "mechanics/helpers/Layers.h"

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/physics/LayerTable.h"

namespace Zelmora::Tarnwick::Scripts::Helpers {

namespace {
struct Numbers {
  int button, deactivate, activate, blockRaycast, pickedItem, action;
  // All six lookups run in the constructor, so one missing name throws from whichever accessor is
  // called first, even one for another layer.
  Numbers()
      : button(Lookup(Layers::LayerButton)),
        deactivate(Lookup(Layers::LayerDeactivate)),
        activate(Lookup(Layers::LayerActivate)),
        blockRaycast(Lookup(Layers::LayerBlockRaycast)),
        pickedItem(Lookup(Layers::LayerPickedItem)),
        action(Lookup(Layers::LayerAction)) {}
  static int Lookup(const char* name) {
    int layer = Engine::LayerTable::Current().NameToLayer(name);
    // Zero is a valid layer number; only a negative result means that the name is unknown.
    if (layer < 0) throw std::logic_error(std::string("the layer table has no layer \"") + name + "\"");
    return layer;
  }
};
const Numbers& Get() { return Engine::Application::Current().Static<Numbers>(); }
}  // namespace

int Layers::Button() { return Get().button; }
int Layers::Deactivate() { return Get().deactivate; }
int Layers::Activate() { return Get().activate; }
int Layers::BlockRaycast() { return Get().blockRaycast; }
int Layers::PickedItem() { return Get().pickedItem; }
int Layers::Action() { return Get().action; }

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
