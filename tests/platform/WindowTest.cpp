#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "RendererFixture.h"
#include "platform/desktop/Window.h"

namespace Engine {
namespace {

// In a fresh process, so that no window of another test keeps SDL's video open.
TEST(WindowDeathTest, WithoutADisplayOpeningFailsWithOneClearLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        try {
          Window window("no display", {90, 160});
        } catch (const std::runtime_error& error) {
          std::cerr << "[" << error.what() << "]" << std::endl;
          std::exit(3);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(3), "\\[no display: [^\n]+\\]");
}

TEST(Window, MapsWindowPointsToPhonePixels) {
  if (!Testing::HasDisplay()) GTEST_SKIP() << "no display";
  Window window("mapping", {90, 160});
  ASSERT_EQ(window.PhoneArea().area, glm::ivec4(0, 0, 90, 160));
  // Window points count from the top left, phone pixels from the bottom left.
  EXPECT_EQ(window.WindowToPhone({0, 0}), Vector2(0, 160));
  EXPECT_EQ(window.WindowToPhone({90, 160}), Vector2(90, 0));
  EXPECT_EQ(window.PhoneToWindow({30, 40}), Vector2(30, 120));
}

}  // namespace
}  // namespace Engine
