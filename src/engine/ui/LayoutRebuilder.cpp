/*
 * Queues marked rectangles and canvas elements, then serves them in one pass at the Layout stage.
 * Each mark is raised to the top of its chain of groups, shared roots are merged, and LayOut walks
 * down from each root. Canvas elements get Prelayout before the groups, then Layout, PostLayout
 * and LayoutComplete after them. The queues hold Refs, so an object freed in the meantime is
 * skipped.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

bool HasGroup(const SceneObject& object) {
  auto* group = object.GetComponent<LayoutGroup>();
  return group && group->IsActiveAndEnabled();
}

/// The highest rectangle from `rect` up whose size or place a layout group decides.
RectTransform& LayoutRoot(RectTransform& rect) {
  RectTransform* root = &rect;
  // The climb stops at the first parent without an active group. Marking C under groups A > B
  // gives A; if B has no group, C is its own root, even though A has one.
  for (auto* parent = rect.Owner().Parent(); parent && HasGroup(*parent); parent = parent->Parent())
    if (auto* parentRect = parent->GetComponent<RectTransform>()) root = parentRect;
  return *root;
}

int Depth(const SceneObject& object) {
  int depth = 0;
  for (auto* at = object.Parent(); at; at = at->Parent()) ++depth;
  return depth;
}

/// Lays out the tree's groups, each before the groups below it.
void LayOut(RectTransform& rect) {
  auto& object = rect.Owner();
  if (!object.ActiveInHierarchy()) return;
  for (auto* group : object.GetComponents<LayoutGroup>()) {
    if (!group->IsActiveAndEnabled()) continue;
    try {
      // The horizontal pass finishes first, so the vertical one can measure with the widths just
      // set.
      group->SetLayout(0);
      group->SetLayout(1);
    } catch (...) {
      Logger::CurrentException("layout");
    }
    // Also runs after an exception: the failed group then counts as laid out and is not marked
    // again by its own check until something changes.
    group->RememberState();
  }
  // Children follow their parent's groups, so a nested group divides the size it has just been
  // given.
  for (auto& child : object.Children())
    if (auto* childRect = child->GetComponent<RectTransform>()) LayOut(*childRect);
}

}  // namespace

LayoutRebuilder::LayoutRebuilder() {
  _stage = Application::Current().OnStage(FrameStage::Layout, [this] { Rebuild(); });
}

LayoutRebuilder::~LayoutRebuilder() {
  // The stage can be removed only while the application still exists.
  if (Application::Exists()) Application::Current().RemoveStage(_stage);
}

LayoutRebuilder& LayoutRebuilder::Current() { return Application::Current().Static<LayoutRebuilder>(); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  auto& marked = Current()._marked;
  Ref<RectTransform> ref(&rect);
  // Repeated marks of one rectangle in a frame are stored once.
  if (std::find(marked.begin(), marked.end(), ref) == marked.end()) marked.push_back(ref);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { LayOut(LayoutRoot(rect)); }

void LayoutRebuilder::RegisterCanvasElementForLayoutRebuild(CanvasElement& element) {
  auto* component = dynamic_cast<Component*>(&element);
  if (!component) throw std::logic_error("a canvas element must be a component");
  auto& elements = Current()._elements;
  Ref<Component> ref(component);
  if (std::find(elements.begin(), elements.end(), ref) == elements.end()) elements.push_back(ref);
}

void LayoutRebuilder::UnRegisterCanvasElementForLayoutRebuild(CanvasElement& element) {
  auto* rebuilder = Application::Exists() ? Application::Current().Find<LayoutRebuilder>() : nullptr;
  if (!rebuilder) return;  // nothing was registered, or the application is going
  // Freed components are dropped along the way. The comparison is made as CanvasElement because a
  // component's address can differ from that of its interface part.
  std::erase_if(rebuilder->_elements, [&](const Ref<Component>& ref) {
    return !ref || dynamic_cast<CanvasElement*>(ref.TryGet()) == &element;
  });
}

void LayoutRebuilder::Rebuild() {
  // Works on a list of its own, so an element registered during a callback waits for the next
  // Rebuild and does not disturb this loop.
  auto elements = std::move(_elements);
  _elements.clear();
  const auto call = [&](auto action) {
    for (auto& ref : elements)
      if (auto* element = dynamic_cast<CanvasElement*>(ref.TryGet())) try {
          // Each call is guarded separately, so one failing element does not keep the rest from
          // theirs. The Ref is looked up anew in each phase, in case an earlier phase freed the
          // element.
          action(*element);
        } catch (...) {
          Logger::CurrentException("layout rebuild");
        }
  };
  call([](CanvasElement& element) { element.Rebuild(CanvasUpdate::Prelayout); });

  std::vector<RectTransform*> roots;
  for (auto& ref : std::exchange(_marked, {}))
    if (auto* rect = ref.TryGet(); rect && !rect->Owner().IsDestroyed()) {
      // Two marked siblings under one group share a root, which is then laid out once.
      auto* root = &LayoutRoot(*rect);
      if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
  // Shallower roots go first, since their layout may resize rectangles further down; equal depths
  // keep the order of marking.
  std::stable_sort(roots.begin(), roots.end(), [](auto* a, auto* b) { return Depth(a->Owner()) < Depth(b->Owner()); });
  for (auto* root : roots) LayOut(*root);
  _marked.clear();  // laying out moved children; their groups are laid out already

  // Each phase reaches all the elements before the next begins, so PostLayout can count on every
  // Layout call having been made.
  call([](CanvasElement& element) { element.Rebuild(CanvasUpdate::Layout); });
  call([](CanvasElement& element) { element.Rebuild(CanvasUpdate::PostLayout); });
  call([](CanvasElement& element) { element.LayoutComplete(); });
}

}  // namespace Engine
