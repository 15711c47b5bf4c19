// Versions compare by significance, "ё" is Cyrillic, and a repeating zero-delay real-time timer runs once a frame.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "foundation/scene/BehaviourExtensions.h"
#include "foundation/utils/Utils.h"
#include "platform/headless/HeadlessDevice.h"

using Kestrine::Common::Misc::Utils;

TEST(Utils, VersionsCompareInOrderOfSignificance) {
  struct Case {
    Utils::App::Version needed, app;
    bool playable;
  };
  // The first pair is the telling one: 2.0 satisfies 1.5 although its second number is smaller,
  // because a difference in the first number settles the comparison. The last pair is the reverse,
  // where 1.9 fails against 2.0 in spite of its 9.
  for (auto [needed, app, playable] : std::vector<Case>{{{1, 5, 0}, {2, 0, 0}, true},
                                                        {{1, 5, 0}, {1, 5, 0}, true},
                                                        {{1, 5, 0}, {1, 4, 0}, false},
                                                        {{2, 0, 0}, {1, 9, 0}, false}})
    EXPECT_EQ(Utils::App::IsVersionPlayable(needed, app), playable) << app[0] << "." << app[1];
  // Only the first two numbers are taken; the 9 and the trailing text are dropped and the third
  // place becomes 0. A text without a second number throws.
  EXPECT_EQ(Utils::App::ParseVersion("2.5.9 beta"), (Utils::App::Version{2, 5, 0}));
  EXPECT_THROW(Utils::App::ParseVersion("7"), std::out_of_range);
}

TEST(Utils, CyrillicIncludesYo) {
  // In Unicode both cases of this letter lie outside the contiguous block from "А" to "я", so a
  // check of that range alone would miss them.
  EXPECT_TRUE(Utils::String::DoesContainCyrillicSymbols("ёж"));
  EXPECT_TRUE(Utils::String::DoesContainCyrillicSymbols("Ё"));
  EXPECT_TRUE(Utils::String::DoesContainCyrillicSymbols("abc Привет"));
  // The accented letter is outside ASCII but Latin, so a test for any non-ASCII character would
  // wrongly accept it.
  EXPECT_FALSE(Utils::String::DoesContainCyrillicSymbols("Hello, é"));
}

TEST(Utils, RemapClampsAndFormatFloatFollowsThePairs) {
  EXPECT_FLOAT_EQ(Utils::Math::Remap(5, 0, 10, 0, 1), 0.5f);
  // 20 would map to 2 and -3 to -0.3; both are held to the ends of the target range.
  EXPECT_FLOAT_EQ(Utils::Math::Remap(20, 0, 10, 0, 1), 1);
  EXPECT_FLOAT_EQ(Utils::Math::Remap(-3, 0, 10, 0, 1), 0);
  EXPECT_FLOAT_EQ(Utils::StringToFloat("2,5"), 2.5f);
  EXPECT_EQ(Utils::FormatFloat(12.34), "12.3");
  // 2500 is 2.5 thousands, printed without decimals and with the half rounded up to 3, while a
  // value below a thousand keeps one decimal.
  EXPECT_EQ(Utils::FormatFloat(2500), "3k");
  EXPECT_EQ(Utils::FormatFloat(2.5e9), "3b");
  // A number too large for the suffixes gives an empty text, not an exception.
  EXPECT_EQ(Utils::FormatFloat(1e40), "");
  // Ticks last 100 nanoseconds, so 10,000,000 of them past the epoch are one second, and the
  // result is in milliseconds.
  EXPECT_EQ(Utils::Time::ConvertDateTimeToUnixTimestamp(621'355'968'000'000'000 + 10'000'000), 1000);
}

TEST(Utils, NumbersAreReadWholeInTheCultureIndependentForm) {
  struct Read {
    const char* text;
    float value;
  };
  // Either a point or a comma may separate the decimals, and a trailing minus or surrounding
  // parentheses make the number negative.
  for (auto [text, value] : std::vector<Read>{
           {" 1.5 ", 1.5f}, {"-2,25", -2.25f}, {"+3", 3}, {"4-", -4}, {"(5)", -5}, {"1e3", 1000}, {".5", 0.5f}})
    EXPECT_FLOAT_EQ(Utils::StringToFloat(text), value) << text;
  // The whole text has to be a number: a valid start such as "1.5" in "1.5abc" is not enough, and
  // a comma together with a point is refused although each is accepted alone.
  for (const char* text : {"", " ", "0x1A", "1.5abc", "1,000.5", "inf", "nan", "1 2", "--1", "abc"})
    EXPECT_THROW(Utils::StringToFloat(text), std::invalid_argument) << text;

  constexpr std::int64_t epoch = 621'355'968'000'000'000;
  EXPECT_EQ(Utils::Time::UnixTimestampToDateTime("1000"), epoch + 10'000'000);
  // One millisecond is 10,000 ticks, so 1.5 becomes 15,000 and the fraction is not lost.
  EXPECT_EQ(Utils::Time::UnixTimestampToDateTime(" 1.5 "), epoch + 15'000);
  EXPECT_THROW(Utils::Time::UnixTimestampToDateTime("123abc"), std::invalid_argument);
  EXPECT_THROW(Utils::Time::UnixTimestampToDateTime("0x10"), std::invalid_argument);
  EXPECT_EQ(Utils::Time::UnixTimestampToDateTime("-62135596800000"), 0) << "the first moment of year 1";
  EXPECT_NO_THROW(Utils::Time::UnixTimestampToDateTime("253402300799999")) << "the last millisecond of year 9999";
  // These are well-formed numbers outside the representable dates, hence a different exception
  // type from the malformed ones. The last two lie one millisecond beyond the limits accepted
  // above.
  for (const char* text : {"900000000000000", "1e20", "-1e20", "253402300800000", "-62135596800001"})
    EXPECT_THROW(Utils::Time::UnixTimestampToDateTime(text), std::out_of_range) << text;
}

TEST(Utils, UIScreenSizeFitsTheDesign) {
  // Scaling the width 1080 to 750 turns the height 2340 into 1625, which is enough.
  EXPECT_EQ(Utils::UI::UIScreenSize(1080, 2340), glm::vec2(750, 1625));
  // Here a width of 750 would leave a height of only 975, so the height is brought to 1334 instead
  // and the width becomes 1000 * 1334 / 1300, or 1026 as a whole number.
  EXPECT_EQ(Utils::UI::UIScreenSize(1000, 1300), glm::vec2(1026, 1334));
  EXPECT_EQ(Utils::UI::UIScreenSize(2340, 1080), glm::vec2(1625, 750));
}

TEST(BehaviourTimer, ARepeatingZeroDelayRealTimeTimerRunsOnceAFrame) {
  Engine::HeadlessDevice device;
  auto& behaviour = device.App().CreateObject("Timer").AddComponent<Engine::Behaviour>();
  int runs = 0;
  // The second flag selects real time. With no delay, the cycle must yield to the next frame after
  // each run, or it would never return.
  auto timer = BehaviourExtensions::StartBehaviourTimer(&behaviour, 0, true, true, [&] { ++runs; });
  EXPECT_EQ(runs, 1) << "the step that starts the cycle runs it";
  device.Frames(5);
  // One run at the start plus one for each of five frames makes six.
  EXPECT_EQ(runs, 6);
  BehaviourExtensions::StopBehaviourTimer(&behaviour, timer);
  device.Frames(2);
  EXPECT_EQ(runs, 6);
  EXPECT_FALSE(timer.Valid());
}

TEST(BehaviourTimer, ARealTimeTimerKeepsItsPeriodWhileGameTimeStands) {
  Engine::HeadlessDevice device;
  // A scale of 0 stops game time, while the real-time timer below must go on counting.
  device.App().GetTime().SetTimeScale(0);
  auto& behaviour = device.App().CreateObject("Timer").AddComponent<Engine::Behaviour>();
  int real = 0, game = 0;
  BehaviourExtensions::StartBehaviourTimer(&behaviour, 1, true, true, [&] { ++real; });
  // This overload has no real-time flag, so the timer follows game time and never becomes due.
  BehaviourExtensions::StartBehaviourTimer(&behaviour, 1, true, [&] { ++game; });
  // The extra 0.05 seconds keep the third run, due at 3, clear of the end of the step.
  device.Play(3.05);
  EXPECT_EQ(real, 3);
  EXPECT_EQ(game, 0);
}
