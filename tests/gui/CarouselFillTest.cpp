// How a carousel fills its views, and the chat carousel's new lines, on small lists.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "WidgetFixture.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "gui/widgets/Carousel.h"
#include "gui/widgets/ChatCarousel.h"

using namespace Engine;
using namespace Zelmora::Gui::Carousel;

namespace {

/// A line whose layout element asks for 100 units and one more for each step of its number, as a chat line asks for
/// room by its text.
class Line final : public Zelmora::Gui::ICarouselItem<int> {
 public:
  // The line is a new child object under the given parent. Its size is fixed here, while the room
  // it asks for is the layout element's minimum height, 100 until Init gives it a number.
  Line(RectTransform& parent, Vector2 size) {
    auto& object = parent.Owner().CreateChild("line");
    _rect = &object.AddComponent<RectTransform>();
    _rect->SetSizeDelta(size);
    _element = &object.AddComponent<LayoutElement>();
    _element->SetMinHeight(100);
  }
  const int& Data() const override { return _data; }
  void SetData(const int& data) override { _data = data; }
  RectTransform& Rect() override { return *_rect; }
  // A line for entry 5 asks for 105 units, so the room a view asks for changes when a swap gives
  // it another entry.
  void Init(const int& data) override {
    _data = data;
    _element->SetMinHeight(100 + static_cast<float>(data));
  }
  void Clear() override {}
  void Dispose() override {}

 private:
  RectTransform* _rect;
  LayoutElement* _element;
  int _data = -1;
};

struct Lines final : Zelmora::Gui::ICarouselFactory<int> {
  Vector2 size;
  explicit Lines(Vector2 s) : size(s) {}
  std::shared_ptr<Zelmora::Gui::ICarouselItem<int>> Create(RectTransform& parent) override {
    return std::make_shared<Line>(parent, size);
  }
};

// Brings the two swap methods into public reach, so that a test can make exactly one swap and read
// its result without dragging the scroller.
template <class Base>
struct Open : Base {
  using Base::Base;
  using Base::SwapBackward;
  using Base::SwapForward;
};

struct CarouselFill : ::testing::Test, WidgetFixture {
  // Writes a template with a 400 by 400 view, spawns it and returns the view's scroller. A
  // scroller whose name contains "Horizontal" lays its views out in a row, the others in a column,
  // the chat scroller among them.
  CarouselScroller* Make(const char* scroller, bool looped) {
    const std::string group =
        std::string(scroller).find("Horizontal") != std::string::npos ? "HorizontalLayoutGroup" : "VerticalLayoutGroup";
    // The content path counts from the template's root, not from the view. Neither layout group
    // stretches its children, so the views keep the size the factory gave them.
    Write("gui/List.json", std::string(R"({"name": "Canvas", "components": [{"type": "RectTransform"},
        {"type": "Canvas"}], "children": [{"name": "View", "components": [
          {"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": ")") +
                               scroller + R"(", "_content": "View/Content", "_looped": )" +
                               (looped ? "true" : "false") + R"(}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
            {"type": ")" + group +
                               R"(", "childForceExpandWidth": false, "childForceExpandHeight": false}]}]}]})");
    return Spawn("gui/List").Find("View")->GetComponent<CarouselScroller>();
  }
  static std::vector<int> Shown(const Carousel<int>& carousel) {
    std::vector<int> shown;
    for (auto& item : carousel.Items()) shown.push_back(item->Data());
    return shown;
  }
};

TEST_F(CarouselFill, AListStartedNearItsEndFillsBackwardsFromTheStartIndex) {
  auto* scroller = Make("CarouselHorizontalScroller", false);
  Carousel<int> carousel(*scroller, std::make_shared<Lines>(Vector2(100, 400)), nullptr);
  // Only entry 9 follows the start index 8, and the two fill 200 of the 400 units. Entries 7 and 6
  // fill the rest and 5 is the one view beyond it, which makes five.
  carousel.Init(std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), false, nullptr, 8);
  EXPECT_EQ(Shown(carousel), (std::vector<int>{5, 6, 7, 8, 9}));
  EXPECT_EQ(carousel.SpareCount(), 0u);
}

TEST_F(CarouselFill, ALoopedListFillsOutwardFromItsStart) {
  auto* scroller = Make("CarouselHorizontalScroller", true);
  Carousel<int> zero(*scroller, std::make_shared<Lines>(Vector2(100, 400)), nullptr);
  zero.Init(std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), false, nullptr, std::nullopt);
  // Views are added at the two ends in turn until six stand: 0, then 1, 7, 2, 6 and 3. Before 0
  // comes 7, because the list is a ring.
  EXPECT_EQ(Shown(zero), (std::vector<int>{6, 7, 0, 1, 2, 3})) << "0 front, 1 end, 7 front, 2 end, ...";
  // Both carousels use one scroller, so the first has to give up its views before the second fills
  // it.
  zero.Clear();
  Carousel<int> three(*scroller, std::make_shared<Lines>(Vector2(100, 400)), nullptr);
  three.Init(std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), false, nullptr, 3);
  auto shown = Shown(three);
  EXPECT_NE(std::find(shown.begin(), shown.end(), 3), shown.end()) << "a view shows the start entry";
  // The start entry has two views before it: 1 and 2 before 3, as 6 and 7 stood before 0.
  EXPECT_EQ(shown.front(), 1);
}

TEST_F(CarouselFill, ASwapWhoseEndViewLostItsDataGoesOnFromTheFirstEntryOrReportsTheStart) {
  auto* scroller = Make("CarouselHorizontalScroller", false);
  // The carousel shares this list, so the writes below change what it looks its views' entries up
  // in.
  auto data = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  Open<Carousel<int>> carousel(*scroller, std::make_shared<Lines>(Vector2(100, 400)), nullptr);
  int updates = 0, ends = 0;
  carousel.swapUpdate = [&] { ++updates; };
  carousel.swapEnd = [&] { ++ends; };
  carousel.Init(data, false, nullptr, std::nullopt);
  ASSERT_EQ(Shown(carousel), (std::vector<int>{0, 1, 2, 3, 4}));
  (*data)[4] = 40;  // the last view's entry leaves the list
  // The last view still shows 4, which the list no longer holds, so there is no place to step on
  // from.
  auto moved = carousel.SwapForward();
  ASSERT_TRUE(moved);
  // One view's width, as the layout group has no spacing.
  EXPECT_EQ(moved->x, 100);
  EXPECT_EQ(Shown(carousel), (std::vector<int>{1, 2, 3, 4, 0})) << "the moved view starts again from the first entry";
  EXPECT_EQ(updates, 1);
  (*data)[1] = 10;  // now the first view's
  // The first view shows 1, now gone from the list: nothing moves, and the result is empty.
  EXPECT_FALSE(carousel.SwapBackward());
  EXPECT_EQ(updates, 2) << "reported like the start of the list";
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Shown(carousel), (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST_F(CarouselFill, ACarouselDroppedWithoutClearLeavesItsScrollerToTheNextOne) {
  Tests::LogRecording log;
  auto* scroller = Make("CarouselHorizontalScroller", false);
  auto data = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  auto dropped = std::make_unique<Carousel<int>>(*scroller, std::make_shared<Lines>(Vector2(100, 400)), nullptr);
  dropped->Init(data, false, nullptr, std::nullopt);
  device->Frames(3);
  // No Clear comes first, so the views stay under the content and only the carousel itself goes
  // away.
  dropped.reset();
  // Pulled past either edge, the scroller asks for a swap: the dropped carousel's handlers are not called.
  for (float x : {-150.0f, 150.0f}) {
    scroller->Content()->SetAnchoredPosition({x, 0});
    device->Frames(3);
  }
  EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "no swap reached the dropped carousel";
  scroller->Clear();  // the views it left
  Carousel<int> next(*scroller, std::make_shared<Lines>(Vector2(100, 400)), nullptr);
  int swaps = 0;
  next.swapUpdate = [&] { ++swaps; };
  next.Init(data, false, nullptr, std::nullopt);
  device->Frames(3);
  scroller->Content()->SetAnchoredPosition({-150, 0});
  device->Frames(3);
  EXPECT_GT(swaps, 0) << "the next carousel's handlers are the scroller's";
}

TEST_F(CarouselFill, AChatsBackwardSwapKeepsTheContentByTheLinesMinimumHeights) {
  auto* scroller = Make("CarouselChatScroller", false);
  Open<ChatCarousel<int>> chat(*scroller, std::make_shared<Lines>(Vector2(400, 100)), nullptr);
  chat.Init(std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), false, nullptr, 5);
  // Read before the swap, because the swap gives this same view another entry.
  const int last = chat.Items().back()->Data();
  // If the last line is 9, it asked for 109 units and asks for 104 after the swap, so the content
  // position must rise by 5.
  const Vector2 before = scroller->ContentPosition();
  auto moved = chat.SwapBackward();
  ASSERT_TRUE(moved);
  EXPECT_EQ(chat.GetFirstVisibleElement(), 4);
  // The last line asked for 100 + its number, the line it now shows for 104: the content moves by the difference.
  EXPECT_FLOAT_EQ(scroller->ContentPosition().y - before.y, static_cast<float>(last - 4));
}

TEST_F(CarouselFill, AChatWithoutViewsSwapsNothingAndNewLinesAreNeverShownTwice) {
  auto* scroller = Make("CarouselChatScroller", false);
  Open<ChatCarousel<int>> empty(*scroller, std::make_shared<Lines>(Vector2(400, 100)), nullptr);
  empty.Init(std::make_shared<std::vector<int>>(), false, nullptr, std::nullopt);
  EXPECT_FALSE(empty.SwapBackward());
  EXPECT_FALSE(empty.SwapForward());
  auto history = std::make_shared<std::vector<int>>(std::vector<int>{10, 11});
  Open<ChatCarousel<int>> chat(*scroller, std::make_shared<Lines>(Vector2(400, 100)), nullptr);
  chat.Init(history, false, nullptr, std::nullopt);
  EXPECT_EQ(Shown(chat), (std::vector<int>{10, 11}));
  // New lines go in at the front, before the older ones: after 9 and then 8 the order is 8, 9, 10,
  // 11.
  chat.InsertNewMessage(9);
  chat.InsertNewMessage(8);
  EXPECT_EQ(Shown(chat), (std::vector<int>{8, 9, 10, 11}));
  EXPECT_EQ(chat.GetFirstVisibleElement(), 8);
  chat.InsertNewMessage(8);  // the same text again: a line of its own, and every older line still once
  EXPECT_EQ(Shown(chat), (std::vector<int>{8, 8, 9, 10, 11}));
}

}  // namespace
