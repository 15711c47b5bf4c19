// What a carousel does with its data: scrolling to an entry, the end of a list, replacing and refreshing entries,
// missing data, and a chat's new line while its newest lines are in view.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "WidgetFixture.h"
#include "engine/ui/RectTransform.h"
#include "gui/widgets/Carousel.h"
#include "gui/widgets/ChatCarousel.h"

using namespace Engine;
using namespace Zelmora::Gui::Carousel;

namespace {

/// A view that writes down each Init and Clear it gets.
class Recorded final : public Zelmora::Gui::ICarouselItem<int> {
 public:
  Recorded(RectTransform& parent, Vector2 size, std::vector<std::string>& calls) : _calls(calls) {
    auto& object = parent.Owner().CreateChild("view");
    _rect = &object.AddComponent<RectTransform>();
    _rect->SetSizeDelta(size);
  }
  const int& Data() const override { return _data; }
  void SetData(const int& data) override { _data = data; }
  RectTransform& Rect() override { return *_rect; }
  void Init(const int& data) override {
    _data = data;
    _calls.push_back("init " + std::to_string(data));
  }
  void Clear() override { _calls.push_back("clear " + std::to_string(_data)); }
  void Dispose() override {}

 private:
  std::vector<std::string>& _calls;
  RectTransform* _rect;
  int _data = -1;
};

struct Recorder final : Zelmora::Gui::ICarouselFactory<int> {
  Vector2 size;
  int made = 0;
  std::vector<std::string> calls;
  explicit Recorder(Vector2 s) : size(s) {}
  std::shared_ptr<Zelmora::Gui::ICarouselItem<int>> Create(RectTransform& parent) override {
    ++made;
    return std::make_shared<Recorded>(parent, size, calls);
  }
};

template <class Base>
struct Open : Base {
  using Base::Base;
  using Base::SwapBackward;
  using Base::SwapForward;
};

std::shared_ptr<std::vector<int>> Numbers(int from, int to) {
  auto numbers = std::make_shared<std::vector<int>>();
  for (int i = from; i < to; ++i) numbers->push_back(i);
  return numbers;
}

/// A view 400 by 400: four views of 100 fill a horizontal one, two of 300 a chat.
struct CarouselData : ::testing::Test, WidgetFixture {
  int made = 0;
  CarouselScroller* Make(const char* scroller, const char* group) {
    const std::string path = "gui/List" + std::to_string(made++);
    Write(path + ".json", std::string(R"({"name": "Canvas", "components": [{"type": "RectTransform"},
        {"type": "Canvas"}], "children": [{"name": "View", "components": [
          {"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": ")") +
                              scroller + R"(", "_content": "View/Content"}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
            {"type": ")" + group +
                              R"(", "childForceExpandWidth": false, "childForceExpandHeight": false}]}]}]})");
    return Spawn(path).Find("View")->GetComponent<CarouselScroller>();
  }
  CarouselScroller* Line() { return Make("CarouselHorizontalScroller", "HorizontalLayoutGroup"); }
  static std::vector<int> Shown(const Carousel<int>& carousel) {
    std::vector<int> shown;
    for (auto& item : carousel.Items()) shown.push_back(item->Data());
    return shown;
  }
  static bool Shows(const Carousel<int>& carousel, int data) {
    auto shown = Shown(carousel);
    return std::find(shown.begin(), shown.end(), data) != shown.end();
  }
};

TEST_F(CarouselData, ScrollingToAnEntryOutOfViewFillsTheViewsAroundItAndCallsBack) {
  auto* scroller = Line();
  auto views = std::make_shared<Recorder>(Vector2(100, 400));
  Carousel<int> carousel(*scroller, views, nullptr);
  carousel.Init(Numbers(0, 20), false, nullptr, std::nullopt);
  const auto before = Shown(carousel);
  int done = 0;
  auto* near = carousel.ScrollTo(2, [&] { ++done; });
  ASSERT_NE(near, nullptr);
  EXPECT_EQ(near->Owner().Name(), "view");
  EXPECT_EQ(Shown(carousel), before) << "a shown entry needs no refill";
  device->Frame();
  EXPECT_EQ(done, 1);

  const int madeBefore = views->made;
  auto* far = carousel.ScrollTo(15, [&] { ++done; });
  ASSERT_NE(far, nullptr);
  EXPECT_TRUE(Shows(carousel, 15));
  EXPECT_FALSE(Shows(carousel, 0));
  EXPECT_GT(views->made, madeBefore) << "the old views went with the content";
  EXPECT_EQ(scroller->Content()->Owner().ChildCount(),
            static_cast<int>(Shown(carousel).size() + carousel.SpareCount()));
  device->Frame();
  EXPECT_EQ(done, 2);

  EXPECT_EQ(carousel.ScrollTo(99, [&] { ++done; }), nullptr);
  device->Frame();
  EXPECT_EQ(done, 2) << "an entry not in the list calls nothing";
  EXPECT_TRUE(Shows(carousel, 15));
}

TEST_F(CarouselData, AtTheEndsOfAListThatDoesNotLoopASwapOnlyReports) {
  auto* scroller = Line();
  Open<Carousel<int>> carousel(*scroller, std::make_shared<Recorder>(Vector2(100, 400)), nullptr);
  int updates = 0, ends = 0;
  carousel.swapUpdate = [&] { ++updates; };
  carousel.swapEnd = [&] { ++ends; };
  carousel.Init(Numbers(0, 10), false, nullptr, 8);
  ASSERT_EQ(Shown(carousel).back(), 9);
  const auto atEnd = Shown(carousel);
  EXPECT_FALSE(carousel.SwapForward());
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Shown(carousel), atEnd);
  carousel.Clear();
  carousel.Init(Numbers(0, 10), false, nullptr, std::nullopt);
  ASSERT_EQ(Shown(carousel).front(), 0);
  EXPECT_FALSE(carousel.SwapBackward());
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(ends, 1) << "the start of the list is no end";
}

TEST_F(CarouselData, ReplacingAndRefreshingReachOnlyTheViewsOfThoseEntries) {
  auto* scroller = Line();
  auto views = std::make_shared<Recorder>(Vector2(100, 400));
  auto data = Numbers(0, 10);
  Carousel<int> carousel(*scroller, views, nullptr);
  carousel.Init(data, false, nullptr, std::nullopt);
  ASSERT_EQ(Shown(carousel), (std::vector<int>{0, 1, 2, 3, 4}));
  auto& calls = views->calls;
  calls.clear();
  carousel.ReplaceData(2, 20);
  EXPECT_EQ((*data)[2], 20);
  EXPECT_EQ(calls, std::vector<std::string>{"init 20"}) << "replaced without a clear";
  calls.clear();
  carousel.ReplaceData(99, 5);
  carousel.UpdateItem(42);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(*data, (std::vector<int>{0, 1, 20, 3, 4, 5, 6, 7, 8, 9}));
  carousel.UpdateItem(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"clear 3", "init 3"}));
  calls.clear();
  carousel.UpdateCurrentItems();
  EXPECT_EQ(calls, (std::vector<std::string>{"clear 0", "init 0", "clear 1", "init 1", "clear 20", "init 20", "clear 3",
                                             "init 3", "clear 4", "init 4"}));

  auto* chatScroller = Make("CarouselChatScroller", "VerticalLayoutGroup");
  auto lines = std::make_shared<Recorder>(Vector2(400, 100));
  auto history = Numbers(0, 10);
  ChatCarousel<int> chat(*chatScroller, lines, nullptr);
  chat.Init(history, false, nullptr, std::nullopt);
  lines->calls.clear();
  chat.UpdateData(1, 10);
  EXPECT_EQ((*history)[1], 10);
  EXPECT_EQ(lines->calls, std::vector<std::string>{"init 10"});
  chat.UpdateData(77, 1);
  EXPECT_EQ(lines->calls.size(), 1u);
  EXPECT_EQ((*history)[1], 10);
}

TEST_F(CarouselData, MissingDataIsAnErrorAndMakesNoViews) {
  auto* scroller = Line();
  auto views = std::make_shared<Recorder>(Vector2(100, 400));
  Carousel<int> carousel(*scroller, views, nullptr);
  Tests::LogRecording log;
  carousel.Init(nullptr, false, nullptr, 0);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Null argument: data"});
  EXPECT_EQ(views->made, 0);
  EXPECT_FALSE(carousel.GetFirstIndex());
}

TEST_F(CarouselData, AChatLongerThanItsViewShiftsANewLineInOnlyWhileItsNewestLinesAreShown) {
  struct Case {
    std::optional<int> start;
    std::vector<int> after;
  };
  for (const Case& c : {Case{std::nullopt, {9, 10, 11}}, Case{5, {15, 16, 17}}}) {
    auto* scroller = Make("CarouselChatScroller", "VerticalLayoutGroup");
    auto lines = std::make_shared<Recorder>(Vector2(400, 300));
    auto history = Numbers(10, 20);
    ChatCarousel<int> chat(*scroller, lines, nullptr);
    chat.Init(history, false, nullptr, c.start);
    ASSERT_EQ(Shown(chat).size(), 3u) << "two lines fill the view, one spare row: longer than the view by 500";
    const int made = lines->made;
    chat.InsertNewMessage(9);
    EXPECT_EQ(history->front(), 9);
    EXPECT_EQ(Shown(chat), c.after) << (c.start ? "scrolled away: the views stay" : "each view one line older");
    EXPECT_EQ(lines->made, made) << "no view is added";
  }
}

}  // namespace
