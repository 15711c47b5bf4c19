// The whole game on the headless device, from the loading screen on, played through its touches.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Player.h"
#include "engine/graphics/Screen.h"
#include "engine/services/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/data/Params.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/LocalizedText.h"
#include "screens/RateUsScreen.h"
#include "screens/TopPanel.h"
#include "screens/WinScreen.h"

namespace Play {
namespace {

using namespace Zelmora::Tarnwick::Gui;

/// Every label on the open controllers fits its rectangle; a label from the table shows a text of the table.
void ExpectLabelsFit(Player& player) {
  // Looks at the controllers open at the moment of the call, so a test calls it again after each
  // change of screen, menu or popup that it wants covered.
  for (auto* controller : player.Gui()->GetStack())
    for (auto* text : controller->Owner().GetComponentsInChildren<Engine::Text>()) {
      // An empty label has nothing to overflow and no translation to compare.
      if (text->GetText().empty()) continue;
      EXPECT_TRUE(text->Layout().fits) << '"' << text->GetText() << "\" overflows " << text->Owner().Name();
      if (auto* label = text->GetComponent<LocalizedText>()) {
        EXPECT_TRUE(Engine::Localization::Current().HasKey(label->Key())) << label->Key();
        // A label that shows its own key has not been translated, even if the key is in the table.
        EXPECT_NE(text->GetText(), label->Key());
      }
    }
}

// Follows one win from the lobby and back, checking at each stop the labels, the data and the
// controls, and then repeats the checks after a new start. Level is counted from 0 in the data and
// from 1 on the label.
TEST(Play, WinsTheFirstLevelAndANewStartKeepsLevelAndCoins) {
  Player player;
  player.Start();
  EXPECT_EQ(player.TextOf("Level"), "LEVEL 1");
  EXPECT_EQ(player.TextOf("Coins"), "0");
  EXPECT_TRUE(player.Visible("Settings"));
  EXPECT_FALSE(player.Visible("Restart"));
  EXPECT_TRUE(player.Find("CallButton")) << "the level waits behind the lobby";
  EXPECT_EQ(player.device->Shaders().warmUps, 1) << "the game scene builds its shaders once, before the first round";
  ExpectLabelsFit(player);

  player.Press("Play").WaitFor<GameScreen>();
  EXPECT_FALSE(player.Visible("Settings"));
  EXPECT_TRUE(player.Visible("Restart"));
  EXPECT_TRUE(player.Visible("Tray"));
  player.Tap("CallButton").WaitFor<WinScreen>();
  EXPECT_EQ(player.TextOf("Reward"), "+25");
  EXPECT_EQ(player.Data().Money.Value(), 25) << "the reward is paid as the win screen opens";
  // Pay and progress happen at different moments: the coins are already 25 here, while the level
  // changes after Continue.
  EXPECT_EQ(player.Data().Level.Value(), 0) << "the level advances on the way to the lobby";
  EXPECT_FALSE(player.Visible("Restart"));
  ExpectLabelsFit(player);

  player.Press("Continue").WaitFor<LobbyScreen>();
  EXPECT_EQ(player.Data().Level.Value(), 1);
  EXPECT_EQ(player.TextOf("Level"), "LEVEL 2");
  EXPECT_EQ(player.TextOf("Coins"), "25");
  // The store holds the index, 1 for "LEVEL 2". The fallback of -1 makes a missing entry fail
  // instead of passing for a real level.
  EXPECT_EQ(player.store->GetInt("Level").value_or(-1), 1);
  // The message is evaluated just when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();
  std::stringstream analytics;
  analytics << std::ifstream(player.device->DataFolder() / "analytics.jsonl").rdbuf();
  // The whole file is compared, so an extra, repeated or misplaced event fails as well as a
  // missing one.
  EXPECT_EQ(analytics.str(),
            "{\"status\": \"start\", \"level\": \"1\"}\n{\"status\": \"complete\", \"level\": \"1\"}\n")
      << "the events carry the level's shown number";

  // From here the values have to come from what was saved, as the labels and data are read again
  // after a new start.
  player.Restart();
  EXPECT_EQ(player.TextOf("Level"), "LEVEL 2");
  EXPECT_EQ(player.TextOf("Coins"), "25");
  EXPECT_EQ(player.Data().Level.Value(), 1);
}

// Leaves the first level by each way that is not a win, the Restart button and the fail screen.
// Neither may advance the level, and the loss may pay nothing.
TEST(Play, RestartAndLossGoBackToTheSameLevel) {
  Player player;
  player.Start().Press("Play").WaitFor<GameScreen>().Press("Restart").WaitFor<LobbyScreen>();
  EXPECT_EQ(player.Data().Level.Value(), 0);
  EXPECT_FALSE(player.Visible("Restart"));
  EXPECT_TRUE(player.Visible("Settings"));

  player.Press("Play").WaitFor<GameScreen>();
  // Raises the loss directly, so the test needs no touches that would lose the level.
  player.Game().LoseConditionReached.Execute();
  player.WaitFor<FailScreen>();
  EXPECT_FALSE(player.Visible("Restart"));
  // An assertion that stops the test, since back() on an empty list is undefined.
  ASSERT_FALSE(player.device->Sounds().Voices().empty());
  EXPECT_NE(player.device->Sounds().Voices().back().clip.find("fail"), std::string::npos);
  ExpectLabelsFit(player);
  player.Press("Continue").WaitFor<LobbyScreen>();
  EXPECT_EQ(player.Data().Level.Value(), 0);
  EXPECT_EQ(player.Data().Money.Value(), 0);
  EXPECT_EQ(player.TextOf("Level"), "LEVEL 1");
}

// Takes the hint through its whole life: offered, closed without watching, unlocked by the video,
// kept over a loss and locked again by a win.
TEST(Play, TheHintWaitsBehindTheVideoUntilALevelIsWon) {
  Player player;
  player.Start().Press("Play").WaitFor<GameScreen>().Press("HintButton");
  EXPECT_TRUE(player.Visible("HintOffer"));
  ExpectLabelsFit(player);
  player.Press("Close");
  EXPECT_FALSE(player.Visible("HintOffer"));

  player.Press("HintButton").Press("Watch");
  // Ends the video with true, after which the offer must give way to the hint; the short wait lets
  // that happen.
  player.device->Ads().Close(true);
  player.Wait(0.2);
  EXPECT_FALSE(player.Visible("HintOffer"));
  ASSERT_TRUE(player.Visible("Hint"));
  // Finds the text by its path below the hint popup, as a search for "Text" alone could meet
  // another object of that name.
  auto* hint = player.Find("Hint")->Find("Safe/Card/Text")->GetComponent<Engine::Text>();
  // The text is compared with the table rather than a literal, so rewording the hint does not
  // break the test.
  EXPECT_EQ(hint->GetText(), Engine::Localization::Current().Get("hint_1"));
  ExpectLabelsFit(player);
  player.Press("Close");
  EXPECT_FALSE(player.Visible("Hint"));

  // Lost: the hint stays unlocked for the retry, without a video.
  player.Game().LoseConditionReached.Execute();
  player.WaitFor<FailScreen>().Press("Continue").WaitFor<LobbyScreen>().Press("Play").WaitFor<GameScreen>();
  player.Press("HintButton");
  EXPECT_FALSE(player.Visible("HintOffer"));
  EXPECT_TRUE(player.Visible("Hint"));
  player.Press("Close");

  // Won: locked again.
  player.Tap("CallButton").WaitFor<WinScreen>().Press("Continue").WaitFor<LobbyScreen>();
  // Asked of Params rather than of a popup, so no further press is needed to see that the hint is
  // locked.
  EXPECT_FALSE(Params::isHintActive());
}

// Restarts twice, first with the offer open and then with the hint open, since either popup could
// stay behind. Closing the popup and locking the hint are separate: the restart does the first and
// must not do the second.
TEST(Play, ARestartLeavesTheHintPopupsBehindWithItsRound) {
  Player player;
  player.Start().Press("Play").WaitFor<GameScreen>().Press("HintButton");
  ASSERT_TRUE(player.Visible("HintOffer"));
  player.Press("Restart").WaitFor<LobbyScreen>().Press("Play").WaitFor<GameScreen>();
  EXPECT_FALSE(player.Visible("HintOffer")) << "the fresh round opens under the old offer";

  player.Press("HintButton").Press("Watch");
  player.device->Ads().Close(true);
  player.Wait(0.2);
  ASSERT_TRUE(player.Visible("Hint"));
  player.Press("Restart").WaitFor<LobbyScreen>().Press("Play").WaitFor<GameScreen>();
  EXPECT_FALSE(player.Visible("Hint")) << "the fresh round opens under the old hint";
  // The hint has to open straight away here, without the offer and without a second video.
  player.Press("HintButton");
  EXPECT_TRUE(player.Visible("Hint")) << "the hint itself stays unlocked until a win";
}

// The screen changes size after the game has started, so the layout has to follow at run time. The
// dim must cover the whole screen while the card stays in the safe area.
TEST(Play, OnANotchedScreenTheHintPopupsDimTheWholeScreenAsTheWinScreenDoes) {
  Player player;
  player.Start();
  // The rectangle is x, y, width and height with y measured from the bottom: 60 + 2170 = 2230, and
  // 2340 - 2230 leaves the 110 at the top.
  const Engine::Rect safe{0, 60, 1080, 2170};  // a notch 110 pixels deep, a home bar 60 high
  Engine::Screen::Set({1080, 2340}, 420, safe);
  player.Wait(0.1);
  // Compares the object's rectangle on the screen with all 1080 by 2340 pixels, allowing half a
  // pixel for rounding in the layout. A dim held to the safe area would start at y = 60 and fail.
  auto expectWholeScreen = [&](const char* name) {
    auto* dim = player.Find(name);
    ASSERT_NE(dim, nullptr) << name;
    const Engine::Rect covered = player.ScreenRect(*dim);
    EXPECT_NEAR(covered.x, 0, 0.5f) << name;
    EXPECT_NEAR(covered.y, 0, 0.5f) << name;
    EXPECT_NEAR(covered.width, 1080, 0.5f) << name;
    EXPECT_NEAR(covered.height, 2340, 0.5f) << name;
  };
  player.Press("Play").WaitFor<GameScreen>().Press("HintButton");
  expectWholeScreen("HintOffer");
  EXPECT_TRUE(safe.Contains(player.ScreenCentre(*player.Find("Watch")))) << "the card keeps to the safe area";
  player.Press("Watch");
  player.device->Ads().Close(true);
  player.Wait(0.2);
  expectWholeScreen("Hint");
  player.Press("Close");
  player.Tap("CallButton").WaitFor<WinScreen>();
  expectWholeScreen("WinScreen");
}

TEST(Play, ATenDigitBalanceStaysOnOneLineInTheCoinPill) {
  Player player;
  player.Start();
  // The largest value of a signed 32-bit integer, and so the widest positive amount such a balance
  // can show.
  player.Data().Money.SetValue(2147483647);
  player.Wait(0.1);
  auto* amount = player.Find("Amount")->GetComponent<Engine::Text>();
  ASSERT_EQ(amount->GetText(), "2147483647");
  const auto layout = amount->Layout();
  // Checked apart from `fits`, because text broken over two lines might still fit its rectangle.
  EXPECT_EQ(layout.lineWidths.size(), 1u);
  EXPECT_TRUE(layout.fits) << "shrunk to " << layout.fontSize;
}

// Switches each setting through the menu and checks it in the data, in the store and by its
// effect, then opens the rating dialog and starts anew. Sound is switched off and on again,
// vibration is left off, so the new start has a changed choice to show.
TEST(Play, SettingsSwitchSoundAndVibrationAndAskForARating) {
  Player player;
  player.Start();
  EXPECT_FALSE(player.Visible("Menu"));
  player.Press("Button");
  ASSERT_TRUE(player.Visible("Menu"));
  ExpectLabelsFit(player);
  // Counted after the menu has opened, so that the comparisons below see just what the presses on
  // the switch add.
  const auto voices = player.device->Sounds().Voices().size();
  player.Press("Sound");
  EXPECT_FALSE(player.Data().SoundEnabled.Value());
  EXPECT_EQ(player.store->GetInt("SoundEnabled").value_or(-1), 0);
  EXPECT_EQ(player.device->Sounds().Voices().size(), voices) << "the click is silent once sound is off";
  EXPECT_TRUE(player.Visible("IconOff"));
  player.Press("Sound");
  EXPECT_TRUE(player.Data().SoundEnabled.Value());
  // The press that turns sound on is itself heard, so the setting must change before the click is
  // played.
  EXPECT_GT(player.device->Sounds().Voices().size(), voices);

  const auto buzzes = player.device->Vibrations().calls.size();
  player.Press("Vibration");
  EXPECT_FALSE(player.Data().VibrationEnabled.Value());
  EXPECT_EQ(player.store->GetInt("VibrationEnabled").value_or(-1), 0);
  // The press that turns vibration off must not buzz, just as the one that turns sound off is
  // silent.
  EXPECT_EQ(player.device->Vibrations().calls.size(), buzzes);

  // The same button closes the menu it opened, so it is pressed again before RateUs can be
  // reached.
  player.Press("Button");
  EXPECT_FALSE(player.Visible("Menu"));
  player.Press("Button").Press("RateUs");
  EXPECT_FALSE(player.Visible("Menu"));
  ASSERT_TRUE(player.IsOpen("RateUsScreen"));
  EXPECT_TRUE(player.Visible("Settings")) << "a dialog over the lobby leaves the settings";
  ExpectLabelsFit(player);
  player.Press("Rate");
  // Stops the test if nothing was opened, before the first entry is read below.
  ASSERT_EQ(player.device->Urls().opened.size(), 1u);
  EXPECT_EQ(player.device->Urls().opened[0], "https://play.google.com/store/apps/details?id=com.tarnwick.game");
  EXPECT_FALSE(player.IsOpen("RateUsScreen"));

  // The choice survives a new start; the switches show it.
  player.Restart().Press("Button");
  EXPECT_TRUE(player.Visible("IconOn"));
  // This is the setting that was left off above; a start that fell back to its earlier value would
  // fail here.
  EXPECT_FALSE(player.Data().VibrationEnabled.Value());
}

// Covers both sides of the rule: a win that brings the level to 5 opens the dialog, and the next
// one, which brings it to 6, does not.
TEST(Play, TheRateUsDialogOpensEveryFifthLevelAndTheBackKeyClosesIt) {
  Player player;
  // Stored before Start, so the game begins on index 4, the fifth level, and one win is enough to
  // reach 5.
  player.store->SetInt("Level", 4);
  player.Start().Press("Play").WaitFor<GameScreen>();
  player.Game().WinConditionReached.Execute();  // what the fifth level's mechanism raises when it is solved
  player.WaitFor<WinScreen>().Press("Continue").WaitFor<LobbyScreen>();
  EXPECT_EQ(player.Data().Level.Value(), 5);
  ASSERT_TRUE(player.IsOpen("RateUsScreen"));
  EXPECT_TRUE(player.Visible("Settings"));
  player.BackKey();
  EXPECT_FALSE(player.IsOpen("RateUsScreen"));
  // With the dialog gone the lobby is on top, and a second press must leave it there.
  player.BackKey();
  EXPECT_TRUE(player.ScreenIs("LobbyScreen")) << "the back key closes no screen";

  // A win that leaves the player on a level between the fifths asks nothing.
  player.Press("Play").WaitFor<GameScreen>();
  player.Game().WinConditionReached.Execute();
  player.WaitFor<WinScreen>().Press("Continue").WaitFor<LobbyScreen>();
  EXPECT_FALSE(player.IsOpen("RateUsScreen"));
}

// Taps twice at the same spot, on the close button, on the backdrop and on Rate. The second tap
// comes while the dialog is closing and must neither act again nor reach what lies below.
TEST(Play, TapsOnAClosingDialogDoNothing) {
  Player player;
  player.Start().Press("Button").Press("RateUs");
  auto* close = player.Find("RateUsScreen")->Find("Card/Close");
  ASSERT_NE(close, nullptr);
  // The pixel is worked out once, before the first tap, so the second tap does not depend on the
  // button still being there.
  const auto at = player.ScreenCentre(*close);
  player.device->Tap(at);
  player.device->Tap(at);  // during the closing fade
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen("RateUsScreen"));

  player.Press("Button").Press("RateUs");
  // This spot lies over Play, so a tap that fell through the dialog would start a round, which the
  // check for the lobby below would show.
  const Engine::Vector2 backdrop{540, 1640};  // beside the card, over the lobby's Play
  player.device->Tap(backdrop);
  player.device->Tap(backdrop);
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen("RateUsScreen"));
  EXPECT_TRUE(player.ScreenIs("LobbyScreen"));

  player.Press("Button").Press("RateUs");
  const auto rate = player.ScreenCentre(*player.Find("RateUsScreen")->Find("Card/Rate"));
  player.device->Tap(rate);
  player.device->Tap(rate);
  player.Wait(1);
  EXPECT_EQ(player.device->Urls().opened.size(), 1u) << "the store opens once";
  EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();
}

// Destroys the bar's object directly instead of closing it through the Gui, then plays a whole
// round to see that nothing still relies on it.
TEST(Play, ATopBarDestroyedInPlaceLeavesTheStackAndTheRoundsGoOn) {
  Player player;
  player.Start();
  auto* bar = player.Gui()->TryGet<Zelmora::Tarnwick::TopPanel>();
  ASSERT_NE(bar, nullptr);
  bar->Owner().Destroy();
  // Gives the game some frames to take the bar off the stack before it is asked about.
  player.Wait(0.1);
  EXPECT_FALSE(player.IsOpen("TopPanel"));
  EXPECT_FALSE(player.Visible("Coins"));
  player.Press("Play").WaitFor<GameScreen>().Tap("CallButton").WaitFor<WinScreen>();
  player.Press("Continue").WaitFor<LobbyScreen>();
  EXPECT_EQ(player.Data().Level.Value(), 1);
  EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();
}

// Counts the calls the device has recorded so far, not the ads on the screen; each comparison adds
// 0 or 1.
int Interstitials(Player& player) {
  int count = 0;
  for (auto& call : player.device->Ads().calls) count += call == "ShowInterstitial";
  return count;
}

// Two separate games: one that may show interstitials, played on both sides of the 40 seconds, and
// one with `noads` stored. The inner block ends the first player before the second is made.
TEST(Play, InterstitialsWaitFortySecondsAndNoadsStopsThem) {
  {
    Player player;
    player.Start().Press("Play").WaitFor<GameScreen>().Tap("CallButton").WaitFor<WinScreen>().Press("Continue");
    player.WaitFor<LobbyScreen>();
    EXPECT_EQ(Interstitials(player), 0) << "none in the first 40 seconds";
    // One second past the limit, so the next Continue is the first that may show an ad.
    player.Wait(41);
    player.Press("Play").WaitFor<GameScreen>();
    player.Game().WinConditionReached.Execute();
    player.WaitFor<WinScreen>().Press("Continue");
    EXPECT_EQ(Interstitials(player), 1);
    // The ad is closed before the lobby is awaited, since the game goes on to it from there.
    player.device->Ads().Close();
    player.WaitFor<LobbyScreen>();
  }

  Player quiet;
  // Stored before Start, so the setting is already in place when the game comes up.
  quiet.store->SetInt("noads", 1);
  // Waits the same 41 seconds as above, so that the lack of an ad comes from `noads` and not from
  // the time limit.
  quiet.Start().Wait(41).Press("Play").WaitFor<GameScreen>().Tap("CallButton").WaitFor<WinScreen>();
  quiet.Press("Continue").WaitFor<LobbyScreen>();
  EXPECT_EQ(Interstitials(quiet), 0);
  EXPECT_FALSE(quiet.device->Ads().IsBannerShown());
}

// Walks through the lobby, the menu, the hint offer and both end screens, as longer words in
// another language can overflow a label that fits in English. Two buttons are also compared with
// their Russian words.
TEST(Play, EveryScreenSpeaksRussianOnARussianDevice) {
  Player player("Russian");
  player.Start();
  EXPECT_EQ(player.store->GetString("SaveLanguage").value_or(""), "Russian");
  EXPECT_EQ(player.TextOf("Play"), "ИГРАТЬ");
  ExpectLabelsFit(player);
  player.Press("Button");
  ExpectLabelsFit(player);
  // The first press closes the menu, which was opened for the check above, before the round is
  // started.
  player.Press("Button").Press("Play").WaitFor<GameScreen>().Press("HintButton");
  ExpectLabelsFit(player);
  player.Press("Close");
  // The round is lost first and won on the second try, which shows both end screens in one run.
  player.Game().LoseConditionReached.Execute();
  player.WaitFor<FailScreen>();
  ExpectLabelsFit(player);
  player.Press("Continue").WaitFor<LobbyScreen>().Press("Play").WaitFor<GameScreen>();
  player.Tap("CallButton").WaitFor<WinScreen>();
  EXPECT_EQ(player.TextOf("Continue"), "ДАЛЕЕ");
  ExpectLabelsFit(player);
  EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();
}

// On a notched phone the picture keeps to the safe area: the bands above and below it take no touches on a phone.
TEST(Play, APictureDraggedToAnEdgeOrUnderAControlCanStillBePressed) {
  // The plain phone passes an empty safe area. The notched one has 60 pixels barred at the bottom
  // and 110 at the top, so its picture has to stop further from the edge.
  for (auto phone : {Player::Phone{{1080, 1920}, {}}, Player::Phone{{1080, 2340}, {0, 60, 1080, 2170}}}) {
    SCOPED_TRACE(phone.size.y == 2340 ? "a notched phone" : "a plain phone");
    Player player;
    player.phone = phone;
    player.Start();
    // Index 11 is level 12, the level with the picture; the restart then loads it from the saved
    // data.
    player.Data().Level = 11;
    player.Restart().Press("Play").WaitFor<GameScreen>();
    auto* picture = player.Find("Picture");
    ASSERT_NE(picture, nullptr);
    // Worked out afresh on each call, because the picture moves between the calls.
    auto middle = [&] {
      auto at = Engine::Camera::Main()->WorldToScreenPoint(picture->GetTransform().Position());
      return Engine::Vector2(at.x, at.y);
    };
    const float width = Engine::Screen::Width(), height = Engine::Screen::Height();
    const Engine::Rect safe = Engine::Screen::SafeArea();
    // On a screen 1920 high this is 96 pixels. A finger that ends 2 pixels below the top would
    // carry the middle 94 pixels past it, unless the game holds the picture back.
    const float low = height / 20;  // a grip near the picture's bottom edge, so that the middle leads the finger
    struct Case {
      const char* where;
      Engine::Vector2 to;
    };
    // The list is built before the first drag, so the drag to the top panel goes straight up from
    // where the picture starts. The later drags begin wherever the one before left it.
    for (auto [where, to] : {Case{"the top panel", {middle().x, height - 2}}, Case{"the left edge", {2, height / 2}},
                             Case{"the top right corner", {width - 2, height - 2}}, Case{"the tray", {width / 2, 2}}}) {
      player.device->Drag(middle() - Engine::Vector2(0, low), to, 40);
      player.Wait(0.2);
      const auto at = middle();
      EXPECT_TRUE(at.x > safe.x && at.x < safe.x + safe.width && at.y > safe.y && at.y < safe.y + safe.height)
          << where << ": (" << at.x << ", " << at.y << ") is outside the safe area";
      // Being on the screen is not enough: a control found at this point would take the touch
      // before the picture could.
      EXPECT_EQ(Engine::EventSystem::Current().Raycast(at), nullptr) << "a control covers the picture at " << where;
      // Points from the picture to the middle of the screen. The drag covers a fifth of that way,
      // so from 500 pixels off the finger moves 100.
      const Engine::Vector2 inward = Engine::Vector2(width / 2, height / 2) - at;
      player.device->Drag(at, at + inward * 0.2f, 20);
      // Ten pixels tell a real drag from a small correction of the place after the finger lifts.
      EXPECT_GT(glm::length(middle() - at), 10) << "the picture did not move again from " << where;
    }
    EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();
  }
}

}  // namespace
}  // namespace Play
