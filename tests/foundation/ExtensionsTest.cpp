// Weighted and uniform random choice, containment, and the integer vector.
#include <gtest/gtest.h>

#include "foundation/extensions/EnumExtension.h"
#include "foundation/extensions/IEnumerableExtension.h"
#include "foundation/extensions/IListExtension.h"
#include "foundation/extensions/LinkedListExtension.h"
#include "foundation/extensions/RandomExtensions.h"
#include "foundation/extensions/WeightExtension.h"
#include "foundation/utils/GeometryExtensions.h"
#include "foundation/utils/Int2.h"
#include "foundation/utils/SerializableVectors.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Kestrine::Common;
using namespace Kestrine::Common::Extensions;

namespace Tests {

// The weight is fixed at construction and handed out through IWeighted, so a test decides each
// item's share of a draw.
struct Item final : IWeighted {
  int weight;
  explicit Item(int w) : weight(w) {}
  int Weight() const override { return weight; }
};

TEST(WeightExtension, ADrawSelectsByCumulativeWeightAndBadWeightsThrow) {
  Engine::HeadlessDevice device;
  // These are raw pointers owned by the test; the loop at the end deletes them. The zero weight
  // comes first, so a comparison that let a sum of 0 match would show at once.
  std::vector<const Item*> items{new Item(0), new Item(3), new Item(1)};
  // The running sums of the weights 0, 3 and 1 are 0, 3 and 4. Rolls 0, 1 and 2 lie below 3 and
  // give the second item, while roll 3 lies below 4 and gives the third.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(WeightExtension::Pick(items, r), items[1]);
  EXPECT_EQ(WeightExtension::Pick(items, 3), items[2]);
  // The draw is random, so it is repeated to give a wrongly chosen zero-weight item many chances
  // to appear.
  for (int i = 0; i < 50; ++i) EXPECT_NE(WeightExtension::GetRandomWeight(items), items[0]);
  // This shares the pointer with items, so it must not be deleted a second time through this
  // vector.
  std::vector<const Item*> zero{items[0]};
  EXPECT_THROW(WeightExtension::GetRandomWeight(zero), std::invalid_argument);
  for (auto* item : items) delete item;
}

TEST(Extensions, EmptyCollectionsAndContainment) {
  Engine::HeadlessDevice device;
  std::vector<int> none, some{1, 2, 3};
  // Every member of an empty set is contained, but there is no member that could be found, hence
  // the opposite answers.
  EXPECT_TRUE(IEnumerableExtension::ContainsAllItems(some, none));
  EXPECT_FALSE(IEnumerableExtension::ContainsAnyItems(some, none));
  EXPECT_THROW(IEnumerableExtension::GetRandomElement(none), std::out_of_range);
  // Removing from an empty list yields the element type's default, unlike GetRandomElement above,
  // which throws.
  EXPECT_EQ(IListExtension::GetRandomAndRemove(none), 0);
  EXPECT_EQ(IntExtension::RandomInRange(0), 0);
  EXPECT_TRUE(BoolExtension::RandomBool(2));
  std::vector<int> one{7};
  IListExtension::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(Extensions, LinkedListsEnumsAndGrids) {
  Engine::HeadlessDevice device;
  std::list<int> list{4};
  // With one element the random draw has a single outcome. It also empties the list, which the
  // next check relies on.
  EXPECT_EQ(ILinkedListExtension::GetRandomAndRemove(list), 4);
  EXPECT_EQ(ILinkedListExtension::RandomElement(list), 0) << "empty: a warning and the default";
  enum class Kind { A, B };
  EXPECT_EQ(EnumExtension::RandomFromWithExclude({Kind::A, Kind::B}, Kind::A), Kind::B);
  EXPECT_THROW(EnumExtension::RandomFromWithExclude({Kind::A}, Kind::A), std::out_of_range);
  int grid[2][3] = {{1, 2, 3}, {4, 5, 6}};
  // The row comes first in the index: {1, 2} is the second row and third column.
  EXPECT_EQ(TwoDimensionalArrayExtension::Get(grid, {1, 2}), 6);
  EXPECT_EQ(TwoDimensionalArrayExtension::GetSize(grid), Int2(2, 3));
  // Rows run from 0 to 1, so row 2 is one past the end.
  EXPECT_FALSE(TwoDimensionalArrayExtension::CheckIfInBounds({2, 0}, grid));
}

TEST(Int2, BoundsAndArithmetic) {
  EXPECT_FALSE(Int2(2, 5).CheckIfInBounds({3, 4}));
  EXPECT_TRUE(Int2(2, 3).CheckIfInBounds({3, 4}));
  EXPECT_EQ(Int2(2, 3) * glm::vec2(0.5f, 2), glm::vec2(1, 6));
  // Division truncates toward zero in each component: -7 / 2 gives -3, not -4.
  EXPECT_EQ(Int2(-7, 7) / Int2(2, 2), Int2(-3, 3));
  EXPECT_THROW(Int2(1, 1) / Int2(0, 1), std::domain_error);
  EXPECT_EQ(Int2(1, 2).ToStringRaw(), "(1:2)");
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the commas
  // inside the braces.
  EXPECT_EQ((SerializableVector3{1, 2, 3}.ToVector3()), glm::vec3(1, 2, 3));
  EXPECT_EQ((SerializableVector2{4, 5}.ToVector2()), glm::vec2(4, 5));
}

}  // namespace Tests
