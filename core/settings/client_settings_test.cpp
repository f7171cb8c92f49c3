/*
 * Checks how client settings are resolved from a JSON file and an environment, and that faults and
 * secrets are handled as promised. Most tests build ClientSettings from an explicit file and a
 * fake environment, so variables set on the machine cannot change the outcome. The last test
 * starts an engine harness instead and takes the settings from CurrentClientSettings.
 */
#include "core/settings/client_settings.h"

#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "core/testing/shipped_files.h"
#include "engine/core/harness.h"
#include "platform/testing/journal_checks.h"
#include "platform/testing/temp_dir.h"

namespace {

// The map is moved into the closure, so the returned function owns its variables and stays valid
// after the argument is gone.
core::ClientSettings::Environment FakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  };
}

std::string Value(const core::ClientSettings& settings, std::string_view key) {
  const auto value = settings.Get(key);
  return value ? std::string(value->Reveal()) : std::string("<none>");
}

TEST(ClientSettingsTest, ShippedFileCarriesTheDefaults) {
  const core::ClientSettings settings(core_testing::ShippedSettingsFile(), FakeEnvironment({}));
  EXPECT_TRUE(settings.Problems().empty());
  // Only lengths are compared, so a failing check prints a number and not the secret.
  EXPECT_EQ(Value(settings, core::ClientSettings::kStringCipherKey).size(), 32u);
  EXPECT_EQ(Value(settings, core::ClientSettings::kStringCipherIv).size(), 16u);
  EXPECT_EQ(Value(settings, core::ClientSettings::kBackendSecret).size(), 20u);
}

TEST(ClientSettingsTest, EnvironmentVariableOverridesTheFile) {
  const core::ClientSettings settings(core_testing::ShippedSettingsFile(),
                                      FakeEnvironment({{"SKARNHOLD_BACKEND_SECRET", "from-the-environment"}}));
  EXPECT_EQ(Value(settings, core::ClientSettings::kBackendSecret), "from-the-environment");
  EXPECT_EQ(core::ClientSettings::VariableName("stringCipherIv"), "SKARNHOLD_STRING_CIPHER_IV");
}

TEST(ClientSettingsTest, FaultsNameTheFileAndKeyButNoValue) {
  platform::test_support::TempDir folder;
  const auto file = folder.Path() / "client.json";
  // 12 is a JSON number, not text: that key becomes the single problem and reads as absent, while
  // the valid key beside it stays readable.
  std::ofstream(file) << R"({"backendSecret": "s3cr3t-value", "stringCipherKey": 12})";
  const core::ClientSettings settings(file, FakeEnvironment({}));
  ASSERT_EQ(settings.Problems().size(), 1u);
  EXPECT_NE(settings.Problems()[0].find("stringCipherKey"), std::string::npos);
  EXPECT_EQ(Value(settings, core::ClientSettings::kStringCipherKey), "<none>");
  EXPECT_EQ(Value(settings, core::ClientSettings::kBackendSecret), "s3cr3t-value");

  const core::ClientSettings missing(folder.Path() / "absent.json", FakeEnvironment({}));
  ASSERT_EQ(missing.Problems().size(), 1u);
  EXPECT_EQ(Value(missing, core::ClientSettings::kBackendSecret), "<none>");

  // Opening the stream truncates the earlier content, and the temporary closes at the end of the
  // statement, so the text is on disk before the next line reads it.
  std::ofstream(file) << "{ broken";
  EXPECT_EQ(core::ClientSettings(file, FakeEnvironment({})).Problems().size(), 1u);
}

TEST(ClientSettingsTest, AnEnginesSettingsNeverReachItsJournal) {
  engine::Harness harness(core_testing::WithShippedFiles());
  core::ClientSettings* settings = core::CurrentClientSettings();
  ASSERT_NE(settings, nullptr);
  const std::string secret = Value(*settings, core::ClientSettings::kBackendSecret);
  ASSERT_EQ(secret.size(), 20u);
  EXPECT_TRUE(platform::test_support::JournalHides(harness.GetJournal(), secret));
}

}  // namespace
