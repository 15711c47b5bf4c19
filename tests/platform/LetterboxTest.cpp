/*
 * Checks how a phone's screen is fitted and centred in a window, and how points and rectangles
 * convert between the two pixel grids.
 */
#include <gtest/gtest.h>

#include "platform/desktop/Letterbox.h"

namespace Engine {
namespace {

TEST(Letterbox, CentresThePhoneAsLargeAsFits) {
  struct Case {
    glm::ivec2 phone, window;
    glm::ivec4 area;
  };
  // Spare space is split evenly: (1080 - 540) / 2 = 270 at the left, (1200 - 960) / 2 = 120 below.
  // A window of zero width gives an empty area.
  for (const Case& c : {Case{{540, 960}, {540, 960}, {0, 0, 540, 960}},
                        Case{{540, 960}, {1080, 960}, {270, 0, 540, 960}},  // bars left and right
                        Case{{540, 960}, {540, 1200}, {0, 120, 540, 960}},  // bars above and below
                        Case{{1080, 1920}, {540, 960}, {0, 0, 540, 960}}, Case{{100, 100}, {0, 50}, {0, 0, 0, 0}}}) {
    EXPECT_EQ(Letterbox::Fit(c.phone, c.window).area, c.area) << c.window.x << "x" << c.window.y;
  }
}

TEST(Letterbox, ConvertsBetweenWindowAndPhonePixels) {
  const Letterbox box = Letterbox::Fit({540, 960}, {1080, 960});
  EXPECT_EQ(box.ToPhone({270, 0}), Vector2(0, 0));
  EXPECT_EQ(box.ToPhone({810, 960}), Vector2(540, 960));
  EXPECT_EQ(box.ToWindow(Vector2{100, 200}), Vector2(370, 200));
  EXPECT_LT(box.ToPhone({10, 10}).x, 0);  // a bar lies outside the phone
  const Letterbox half = Letterbox::Fit({1080, 1920}, {540, 960});
  // The right edge, 151, halves to 75.5 and grows to 76, so the width is 76 - 50 = 26.
  EXPECT_EQ(half.ToWindow(Rect{100, 100, 51, 50}), glm::ivec4(50, 50, 26, 25));  // grown to whole pixels
}

}  // namespace
}  // namespace Engine
