#pragma once
// A long or endless list of data in a carousel scroller, shown by only as many views as fill the view plus a few
// spare rows. When the scroller reaches an edge the carousel moves a row of views from one end of the content to
// the other and gives them the data that now comes into view. Views come from a factory and are found by their
// data, compared with the data's own equality. The scroller keeps the carousel's swap handlers; a carousel dropped
// without Clear leaves them behind, and they do nothing once it is gone.
//
//   Carousel<int> carousel(scroller, factory, nullptr);
//   carousel.Init(std::make_shared<std::vector<int>>(numbers), false, nullptr, 0);
#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZelmoraLog.h"
#include "gui/widgets/CarouselHorizontalScroller.h"
#include "gui/widgets/CarouselScroller.h"
#include "gui/widgets/ICarouselFactory.h"

namespace Zelmora::Gui::Carousel {

// The scrollers' namespace shares this class's name, so the class lives in it.
template <class TData>
class Carousel : public Engine::Trackable {
 public:
  using Item = std::shared_ptr<Gui::ICarouselItem<TData>>;
  using Data = std::vector<TData>;

  Carousel(CarouselScroller& scroller, std::shared_ptr<Gui::ICarouselFactory<TData>> itemFactory,
           std::function<void(Gui::ICarouselItem<TData>&)> environmentInitializer,
           std::optional<Engine::Vector2> overrideSwapSize = std::nullopt, int extraItemsCount = 1)
      : _scroller(&scroller),
        _itemFactory(std::move(itemFactory)),
        _environmentInitializer(std::move(environmentInitializer)),
        _overrideSwapSize(overrideSwapSize),
        _extraItemsCount(extraItemsCount) {
    _isHorizontal = dynamic_cast<CarouselHorizontalScroller*>(&scroller) != nullptr;
    const Engine::Rect view = scroller.ViewRect().LocalRect();
    _containerSize = _isHorizontal ? view.width : view.height;
    auto* layout = scroller.Layout();
    if (auto* line = dynamic_cast<Engine::HorizontalOrVerticalLayoutGroup*>(layout)) {
      _spacing = line->Spacing();
    } else if (auto* grid = dynamic_cast<Engine::GridLayoutGroup*>(layout)) {
      const int along = _isHorizontal ? 0 : 1, across = 1 - along;
      _spacing = grid->Spacing()[along];
      if (grid->Constraint() != Engine::GridConstraint::Flexible) {
        _rowMultiplier = std::max(1, grid->ConstraintCount());
      } else {
        // A flexible grid: one cell, then one more for each further cell and gap while the row is short of the view.
        const float room = across == 0 ? view.width : view.height;
        const float cell = grid->CellSize()[across], gap = grid->Spacing()[across];
        float total = cell;
        int cells = 0;
        do {
          total += cell + gap;
          ++cells;
        } while (total < room && cells < 10000);
        _rowMultiplier = std::max(1, cells);
      }
    } else {
      Utils::ZelmoraLog::LogError("The content of carousel \"" + scroller.Owner().Name() +
                                  "\" needs a line or grid layout group");
    }
  }
  virtual ~Carousel() = default;

  /// Run at every swap; swapEnd also when a forward swap finds the end of a list that does not loop.
  std::function<void()> swapUpdate, swapEnd;

  void Init(std::shared_ptr<Data> data, bool isReversed, std::function<void()> cb, std::optional<int> idx) {
    _reverseItems = isReversed;
    Engine::Ref<Carousel> self(this);
    auto forward = [self]() -> std::optional<Engine::Vector2> {
      if (!self) return std::nullopt;
      return self->SwapForward();
    };
    auto backward = [self]() -> std::optional<Engine::Vector2> {
      if (!self) return std::nullopt;
      return self->SwapBackward();
    };
    if (isReversed)
      _scroller->SetSwapHandlers(backward, forward);
    else
      _scroller->SetSwapHandlers(forward, backward);
    if (!data) {
      Utils::ZelmoraLog::LogError("Null argument: data");
      return;
    }
    _data = std::move(data);
    if (!_data->empty()) InitItems(idx, std::move(cb), false);
  }

  /// Scrolls to the view of `data`, refilling the views around it when none shows it; its rectangle, or nothing.
  Engine::RectTransform* ScrollTo(const TData& data, std::function<void()> cb) {
    if (auto* item = Find(data)) {
      _scroller->ScrollTo(&item->Rect(), std::move(cb));
      return &item->Rect();
    }
    auto index = IndexOf(data);
    if (!index) return nullptr;
    ClearItems();
    InitItems(*index, std::move(cb), false);
    auto* item = Find((*_data)[*index]);
    return item ? &item->Rect() : nullptr;
  }

  void ReplaceData(const TData& oldData, const TData& newData) {
    if (!_data) return;
    auto found = std::find(_data->begin(), _data->end(), oldData);
    if (found != _data->end()) *found = newData;
    if (auto* item = Find(oldData)) item->Init(newData);
  }

  void UpdateItem(const TData& itemData) {
    if (auto* item = Find(itemData)) {
      item->Clear();
      item->Init(itemData);
    }
  }

  void UpdateCurrentItems() {
    for (auto& item : _items) {
      const TData data = item->Data();
      item->Clear();
      item->Init(data);
    }
  }

  void Clear() {
    _scroller->SetSwapHandlers(nullptr, nullptr);
    ClearItems();
  }

  void ResetScroller() {
    _scroller->StopMovement();
    if (auto* content = _scroller->Content()) content->SetAnchoredPosition({0, 0});
  }

  std::optional<int> GetFirstIndex() const {
    if (_items.empty()) return std::nullopt;
    return IndexOf(_items.front()->Data());
  }

  /// The views in content order, and the spare ones.
  const std::list<Item>& Items() const { return _items; }
  std::size_t SpareCount() const { return _extraItems.size(); }
  int RowMultiplier() const { return _rowMultiplier; }

 protected:
  void InitItems(std::optional<int> initialIndx, std::function<void()> cb, bool specialInit) {
    const int count = static_cast<int>(_data->size());
    const int r = _rowMultiplier;
    const bool looped = _scroller->Looped();
    const int start = initialIndx.value_or(0);
    // A special fill (a chat's new first line) stops where the views that were already there begin.
    std::optional<int> shownFrom = _shownFrom;
    if (specialInit && !shownFrom && !_items.empty()) shownFrom = IndexOf(_items.front()->Data());
    _shownFrom.reset();
    int j = start, extras = 0, spread = 0;
    bool wrapped = false, front = true;
    while (true) {
      if (ScrollVolumeFilled() ? (!front || extras > 0 || !looped) : extras > 0) {
        if (extras >= r * _extraItemsCount) break;
        ++extras;
      }
      bool spare = false;
      if (!looped && (j >= count || (wrapped && j < 0) || (shownFrom && j >= *shownFrom))) {
        if (extras == 0 && !wrapped && !shownFrom && ViewCount() < j) {
          wrapped = true;  // the end of the list: fill backwards from the start index
          j = start - 1;
          if (j < 0) {
            if (extras == 0) break;
            spare = true;
          }
        } else if (extras == 0) {
          break;
        } else {
          spare = true;
        }
      }
      auto item = _itemFactory->Create(*_scroller->Content());
      if (_environmentInitializer) _environmentInitializer(*item);
      if (spare) {
        item->Rect().Owner().SetActive(false);
        _extraItems.push_back(item);
        continue;
      }
      // A looped list fills outward from the start index: the front takes the entries before it, the end those after.
      const int index = looped ? (front ? start - spread : start + spread) : j;
      item->Init((*_data)[GetIndex(index)]);
      if ((front && looped) || wrapped || specialInit) {
        PlaceFirst(*item);
        _items.push_front(item);
      } else {
        PlaceLast(*item);
        _items.push_back(item);
      }
      if (ViewCount() >= count) break;
      if (looped) {
        if (front) ++spread;
      } else {
        j += wrapped ? -1 : 1;
      }
      front = !front;
    }
    if (initialIndx && !specialInit)
      if (auto* item = Find((*_data)[GetIndex(*initialIndx)])) _scroller->ScrollTo(&item->Rect(), std::move(cb));
  }

  std::optional<Engine::Vector2> SwapForward() {
    if (_items.empty() || !_data) return std::nullopt;
    const int count = static_cast<int>(_data->size());
    const bool looped = _scroller->Looped();
    // A last view whose data left the list counts as before the first entry: the swap starts again from it.
    int i = IndexOf(_items.back()->Data()).value_or(-1);
    if (!looped && i >= count - 1) {
      if (swapUpdate) swapUpdate();
      if (swapEnd) swapEnd();
      return std::nullopt;
    }
    std::vector<Item> queue;
    Engine::Vector2 size(0, 0);
    for (int k = 0; k < _rowMultiplier && !_items.empty(); ++k) {
      auto item = _items.front();
      if (k == 0) size = SizeOf(*item);
      _items.pop_front();
      item->Clear();
      queue.push_back(item);
    }
    for (auto& item : queue) {
      PlaceLast(*item);
      if (looped || i < count - 1) {
        _items.push_back(item);
        ++i;
        item->Init((*_data)[GetIndex(i)]);
      } else {
        item->Rect().Owner().SetActive(false);
        _extraItems.push_back(item);
        ++i;
      }
    }
    if (swapUpdate) swapUpdate();
    return size + Engine::Vector2(1, 1) * _spacing;
  }

  virtual std::optional<Engine::Vector2> SwapBackward() {
    if (_items.empty() || !_data) return std::nullopt;
    const bool looped = _scroller->Looped();
    // A first view whose data left the list counts as before the first entry: there is nothing earlier to show.
    int i = IndexOf(_items.front()->Data()).value_or(-1);
    if (!(i > 0 || looped)) {
      if (swapUpdate) swapUpdate();
      return std::nullopt;
    }
    auto queue = TakeForBackwardSwap();
    Engine::Vector2 size = queue.empty() ? Engine::Vector2(0, 0) : SizeOf(*queue.front());
    bool firstPlaced = true;
    for (auto& item : queue) {
      PlaceFirst(*item);
      if (i > 0 || looped) {
        item->Rect().Owner().SetActive(true);
        _items.push_front(item);
        --i;
        item->Init((*_data)[GetIndex(i)]);
        if (firstPlaced) size = SizeOf(*item);
        firstPlaced = false;
      } else {
        // The row ran out of earlier data: the views it did not need wait as spares.
        item->Rect().Owner().SetActive(false);
        _extraItems.push_back(item);
      }
    }
    if (swapUpdate) swapUpdate();
    return size + Engine::Vector2(1, 1) * _spacing;
  }

  /// A backward swap's views: spares first, then the last views of the list, each cleared.
  std::vector<Item> TakeForBackwardSwap() {
    std::vector<Item> queue;
    for (int k = 0; k < _rowMultiplier; ++k) {
      if (!_extraItems.empty()) {
        queue.push_back(_extraItems.back());
        _extraItems.pop_back();
      } else if (!_items.empty()) {
        auto item = _items.back();
        _items.pop_back();
        item->Clear();
        queue.push_back(item);
      }
    }
    return queue;
  }

  int GetIndex(int idx) const {
    const int count = static_cast<int>(_data->size());
    if (idx == 0 || count == 0) return 0;
    return ((idx % count) + count) % count;
  }

  float CalcSize() const {
    float size = 0;
    int position = 0, rows = 0;
    for (auto& item : _items) {
      if (position % _rowMultiplier == 0) {
        size += GetSize(item->Rect(), _isHorizontal);
        ++rows;
      }
      ++position;
    }
    if (rows >= 2) size += _spacing * (rows - 1);
    return size;
  }

  std::optional<int> IndexOf(const TData& data) const {
    if (!_data) return std::nullopt;
    auto found = std::find(_data->begin(), _data->end(), data);
    if (found == _data->end()) return std::nullopt;
    return static_cast<int>(found - _data->begin());
  }
  Gui::ICarouselItem<TData>* Find(const TData& data) const {
    for (auto& item : _items)
      if (item->Data() == data) return item.get();
    return nullptr;
  }
  int ViewCount() const { return static_cast<int>(_items.size()); }
  Engine::Vector2 SizeOf(Gui::ICarouselItem<TData>& item) const {
    if (_overrideSwapSize) return *_overrideSwapSize;
    const Engine::Rect area = item.Rect().LocalRect();
    return {area.width, area.height};
  }
  void PlaceFirst(Gui::ICarouselItem<TData>& item) {
    auto& object = item.Rect().Owner();
    if (_reverseItems)
      object.SetAsLastSibling();
    else
      object.SetAsFirstSibling();
  }
  void PlaceLast(Gui::ICarouselItem<TData>& item) {
    auto& object = item.Rect().Owner();
    if (_reverseItems)
      object.SetAsFirstSibling();
    else
      object.SetAsLastSibling();
  }

  Engine::Ref<CarouselScroller> _scroller;
  std::shared_ptr<Gui::ICarouselFactory<TData>> _itemFactory;
  std::function<void(Gui::ICarouselItem<TData>&)> _environmentInitializer;
  std::shared_ptr<Data> _data;
  std::list<Item> _items;
  std::vector<Item> _extraItems;
  float _containerSize = 0;
  float _spacing = 0;
  int _rowMultiplier = 1;
  bool _isHorizontal = false;
  bool _reverseItems = false;
  std::optional<Engine::Vector2> _overrideSwapSize;
  int _extraItemsCount = 1;
  /// Where the views of a special fill begin, when the caller knows it better than the data's equality does.
  std::optional<int> _shownFrom;

 private:
  bool ScrollVolumeFilled() const {
    return CalcSize() >= _containerSize && (_rowMultiplier < 2 || ViewCount() % _rowMultiplier == 0);
  }
  void ClearItems() {
    _scroller->Clear();
    for (auto& item : _items) item->Dispose();
    for (auto& item : _extraItems) item->Dispose();
    _items.clear();
    _extraItems.clear();
  }
  static float GetSize(Engine::RectTransform& rect, bool horizontal) {
    const Engine::Rect area = rect.LocalRect();
    return horizontal ? area.width : area.height;
  }
};

}  // namespace Zelmora::Gui::Carousel
