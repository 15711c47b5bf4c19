/*
 * Runs the producers in key order over a fresh list; equal orders keep their registration order.
 */
#include "engine/graphics/DrawListBuilder.h"

namespace Engine {

int DrawListBuilder::AddProducer(int order, Producer producer) {
  _producers.emplace(order, Entry{_nextId, std::move(producer)});
  return _nextId++;
}

void DrawListBuilder::RemoveProducer(int id) {
  for (auto it = _producers.begin(); it != _producers.end(); ++it)
    if (it->second.id == id) {
      _producers.erase(it);
      return;
    }
}

const DrawList& DrawListBuilder::Build() {
  DrawList list;
  list.windowSize = _windowSize;
  for (auto& [order, entry] : _producers) entry.producer(list);
  // Replaced only after every producer has run, so Last() still gives the previous frame during a
  // build.
  _last = std::move(list);
  return _last;
}

}  // namespace Engine
