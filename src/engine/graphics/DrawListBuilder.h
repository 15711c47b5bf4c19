#pragma once
// Turns the scene into the frame's DrawList. Modules that draw (the world's cameras, the UI's canvases) register a
// producer with an order; each adds its passes. The device asks for the list in the Draw stage and draws it only
// when it differs from the last one, or when the window needs a repaint.
#include <functional>
#include <map>

#include "engine/graphics/DrawList.h"

namespace Engine {

class DrawListBuilder {
 public:
  using Producer = std::function<void(DrawList&)>;
  /// Lower orders add their passes first. The result removes the producer.
  int AddProducer(int order, Producer producer);
  void RemoveProducer(int id);
  void SetWindowSize(glm::ivec2 size) { _windowSize = size; }
  glm::ivec2 WindowSize() const { return _windowSize; }
  /// Builds the frame's list and keeps it as the last one.
  const DrawList& Build();
  const DrawList& Last() const { return _last; }

 private:
  struct Entry {
    int id;
    Producer producer;
  };
  std::multimap<int, Entry> _producers;
  int _nextId = 1;
  glm::ivec2 _windowSize{1080, 1920};
  DrawList _last;
};

}  // namespace Engine
