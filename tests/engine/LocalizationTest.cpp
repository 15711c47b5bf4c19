/*
 * Loads small JSON tables and checks which text a key gives as the language changes, and how
 * missing keys and wrong value types are reported.
 */
#include <gtest/gtest.h>

#include "LogRecording.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/services/Localization.h"

using namespace Engine;

TEST(Localization, TextsFollowTheLanguageAndAMissingKeyReadsAsItselfWithOneWarning) {
  Localization table;
  table.LoadText(R"({"Play": {"English": "Play", "Russian": "Играть"}, "Only": {"English": "Only English"}})",
                 "assets/Localization.json");
  std::vector<std::string> seen;
  // Subscribing calls back at once with the current language, which is why "English" comes first
  // in `seen`.
  auto subscription = table.Language.Subscribe([&](const std::string& language) { seen.push_back(language); });
  EXPECT_EQ(table.Get("Play"), "Play");
  table.Language = "Russian";
  EXPECT_EQ(table.Get("Play"), "Играть");
  // Has no Russian text, so the English one is used.
  EXPECT_EQ(table.Get("Only"), "Only English");
  EXPECT_EQ(seen, (std::vector<std::string>{"English", "Russian"}));

  {
    Tests::LogRecording log;
    EXPECT_EQ(table.Get("Missing"), "Missing");
    EXPECT_EQ(table.Get("Missing"), "Missing");
    EXPECT_EQ(log.Lines(LogType::Warning).size(), 1u);
  }
  subscription.Dispose();
}

TEST(Localization, ABrokenTableNamesThePlace) {
  Localization table;
  try {
    table.LoadText(R"({"Play": {"English": 3}})", "assets/Localization.json");
    // Reached only if LoadText accepts the number, which must fail the test.
    FAIL();
  } catch (const AssetError& error) {
    EXPECT_STREQ(error.what(), "assets/Localization.json: /Play/English: expected a string, got 3");
  }
}
