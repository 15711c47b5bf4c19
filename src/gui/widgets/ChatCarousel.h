#pragma once
// A carousel for a chat: new messages come in at the start, the history can be replaced, and a backward swap keeps
// the line under the finger in place when a line's height changes with its text.
#include "engine/core/SceneObject.h"
#include "gui/widgets/Carousel.h"
#include "gui/widgets/ChatLineHeight.h"

namespace Zelmora::Gui::Carousel {

template <class TData>
class ChatCarousel : public Carousel<TData> {
  using Base = Carousel<TData>;

 public:
  using Base::Base;

  void InsertNewMessage(const TData& itemData) {
    if (!this->_data) return;
    const float size = this->CalcSize();
    // Found before the insert: an equal new line would otherwise be taken for the first one shown.
    std::optional<int> shownFirst;
    if (!this->_items.empty()) shownFirst = this->IndexOf(this->_items.front()->Data());
    this->_data->insert(this->_data->begin(), itemData);
    if (this->_containerSize > size - _extraItemWidth) {
      if (shownFirst) this->_shownFrom = *shownFirst + 1;
      this->InitItems(0, nullptr, true);
      return;
    }
    if (this->_items.empty()) return;
    auto last = this->IndexOf(this->_items.back()->Data());
    if (!last || *last > static_cast<int>(this->_items.size())) return;  // scrolled away from the newest lines
    auto first = this->IndexOf(this->_items.front()->Data());
    if (!first || *first < 1) return;  // nothing comes before the first entry
    int index = *first - 1;
    for (auto& item : this->_items) item->Init((*this->_data)[index++]);
  }

  void UpdateData(const TData& oldData, const TData& newData) {
    if (!this->_data) return;
    auto found = std::find(this->_data->begin(), this->_data->end(), oldData);
    if (found == this->_data->end()) return;
    *found = newData;
    if (auto* item = this->Find(oldData)) item->Init(newData);
  }

  /// Replaces the data list only; the views keep what they show.
  void UpdateDataHistory(std::shared_ptr<typename Base::Data> newData) { this->_data = std::move(newData); }

  std::optional<TData> GetFirstVisibleElement() const {
    if (this->_items.empty()) return std::nullopt;
    return this->_items.front()->Data();
  }

  void SkipItem() { (void)this->SwapForward(); }

 protected:
  std::optional<Engine::Vector2> SwapBackward() override {
    // With no views there is nothing to move.
    if (this->_items.empty() || !this->_data) return std::nullopt;
    const bool looped = this->_scroller->Looped();
    int i = this->IndexOf(this->_items.front()->Data()).value_or(-1);
    if (!(i > 0 || looped)) {
      if (this->swapUpdate) this->swapUpdate();
      return std::nullopt;
    }
    auto queue = this->TakeForBackwardSwap();
    Engine::Vector2 size = queue.empty() ? Engine::Vector2(0, 0) : this->SizeOf(*queue.front());
    float taken = 0, placed = 0;
    for (auto& item : queue) taken = ChatLineHeight(item->Rect().Owner());
    for (auto& item : queue) {
      this->PlaceFirst(*item);
      if (i > 0 || looped) {
        item->Rect().Owner().SetActive(true);
        this->_items.push_front(item);
        --i;
        item->Init((*this->_data)[this->GetIndex(i)]);
        placed = ChatLineHeight(item->Rect().Owner());
      } else {
        item->Rect().Owner().SetActive(false);
        this->_extraItems.push_back(item);
      }
    }
    if (this->swapUpdate) this->swapUpdate();
    if (auto* content = this->_scroller->Content())
      content->SetAnchoredPosition(content->AnchoredPosition() + Engine::Vector2(0, taken - placed));
    return size + Engine::Vector2(1, 1) * this->_spacing;
  }

 private:
  int _extraItemWidth = 400;
};

}  // namespace Zelmora::Gui::Carousel
