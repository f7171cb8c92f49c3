/*
 * Checks the preferences through their public calls: kinds and defaults, what survives a restart,
 * and how bad files and folders are handled. Most tests run on a Harness, write through it or
 * straight into the file, call Restart and look at what was loaded. The tests for memory-only use
 * and for an unusable folder build Prefs directly with their own Journal, so the counts cover that
 * object alone. The last test changes environment variables through a helper that puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/core/harness.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PrefsTest, AKeyHoldsOneKindAndReadingAnotherGivesTheDefault) {
  Harness h;
  Prefs& p = h->GetPrefs();
  p.SetInt("Volume", 3);
  p.SetFloat("Ratio", 0.5f);
  p.SetString("Name", "Ana");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
  };
  // The defaults -1, -1.0f and "none" differ from every stored value, so a default can't be
  // mistaken for a hit. "Missing" must behave just like a key of another kind.
  for (const Case c : {Case{"Volume", 3, -1.0f, "none"}, Case{"Ratio", -1, 0.5f, "none"},
                       Case{"Name", -1, -1.0f, "Ana"}, Case{"Missing", -1, -1.0f, "none"}}) {
    EXPECT_EQ(p.GetInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(p.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
    EXPECT_EQ(p.GetString(c.key, "none"), c.asString) << c.key;
  }
  p.SetString("Volume", "loud");
  EXPECT_EQ(p.GetInt("Volume", -1), -1) << "a write of another kind replaces the value";
  EXPECT_TRUE(p.HasKey("Volume"));
  p.DeleteAll();
  EXPECT_FALSE(p.HasKey("Name"));
}

TEST(PrefsTest, AfterARestartOnlySavedValuesRemain) {
  Harness h;
  h->GetPrefs().SetInt("FirstLogin", 1);
  h->GetPrefs().SetFloat("Music", 0.25f);
  // Infinity has no JSON number, so this goes through the text form "inf".
  h->GetPrefs().SetFloat("Odd", std::numeric_limits<float>::infinity());
  h->GetPrefs().SetString("Lang", "Español \"quoted\"");
  ASSERT_TRUE(h->GetPrefs().Save());
  h->GetPrefs().SetInt("Unsaved", 9);
  h.Restart();
  // Taken again after Restart, so the checks read what was loaded from the file.
  Prefs& p = h->GetPrefs();
  EXPECT_EQ(p.GetInt("FirstLogin"), 1);
  EXPECT_EQ(p.GetFloat("Music"), 0.25f);
  EXPECT_TRUE(std::isinf(p.GetFloat("Odd")));
  EXPECT_EQ(p.GetString("Lang"), "Español \"quoted\"");
  EXPECT_FALSE(p.HasKey("Unsaved"));
  EXPECT_FALSE(fs::exists(p.FilePath() + ".tmp")) << "the temporary file is renamed away";
}

TEST(PrefsTest, FloatsKeepEveryBitThroughASave) {
  Harness h;
  // These are hard to keep in decimal: fractions with no exact binary form, a literal beyond 2^24
  // that rounds to 16777216, negative zero and the smallest denormal.
  const float values[] = {0.1f, 1.0f / 3.0f, 16777217.0f, -0.0f, std::numeric_limits<float>::denorm_min()};
  for (std::size_t i = 0; i < std::size(values); ++i)
    h->GetPrefs().SetFloat(std::string("f").append(std::to_string(i)), values[i]);
  ASSERT_TRUE(h->GetPrefs().Save());
  h.Restart();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // The default 99 is not among the values, so a lost key fails the comparison.
    EXPECT_EQ(h->GetPrefs().GetFloat(std::string("f").append(std::to_string(i)), 99.0f), values[i]) << i;
  }
}

TEST(PrefsTest, ACorruptFileIsReportedOnceKeptAsideAndDefaultsAreUsed) {
  // One text for each way to be refused: broken syntax, a root that is not an object, a value of
  // the wrong type, an int of 2^32, and a section that is not an object.
  const char* contents[] = {"{not json", "[1, 2]", R"({"int": {"a": "text"}})", R"({"int": {"a": 4294967296}})",
                            R"({"float": []})"};
  for (const char* text : contents) {
    Harness h;
    const std::string path = h->GetPrefs().FilePath();
    {
      // The inner scope closes the stream, so the text is in the file before Restart reads it.
      std::ofstream out(path);
      out << text;
    }
    h.Restart();
    EXPECT_FALSE(h->GetPrefs().HasKey("a")) << text;
    EXPECT_EQ(h.GetJournal().Count("prefs", "Preferences file is corrupt"), 1u) << text;
    EXPECT_TRUE(fs::exists(path + ".bad")) << text;
    EXPECT_FALSE(fs::exists(path)) << text;
    // The file was moved aside by the first restart, so this one finds none and has nothing to
    // report.
    h.Restart();
    EXPECT_EQ(h.GetJournal().Count("prefs", "corrupt"), 0u) << "reported once: " << text;
  }
}

TEST(PrefsTest, UnknownMembersAreIgnored) {
  Harness h;
  {
    std::ofstream out(h->GetPrefs().FilePath());
    out << R"({"int": {"a": 5}, "version": 2})";
  }
  h.Restart();
  EXPECT_EQ(h->GetPrefs().GetInt("a"), 5);
  EXPECT_EQ(h.GetJournal().CountAtLeast(Level::Error), 0u);
}

TEST(PrefsTest, MemoryOnlyPreferencesSaySoOnSave) {
  Journal journal;
  Prefs p(journal, "");
  p.SetInt("a", 1);
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(journal.Count("prefs", "in memory only"), 1u);
}

TEST(PrefsTest, AnUnwritableFolderIsAnErrorNotACrash) {
  Harness h;
  // A plain file stands where a parent folder would be needed, so creating "sub" fails whatever
  // the user's permissions, even for root.
  const std::string blocker = h.PrefsFolder() + "/file";
  std::ofstream(blocker) << "x";
  Journal journal;
  Prefs p(journal, blocker + "/sub");
  p.SetInt("a", 1);
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(journal.Count("prefs", "Saving preferences failed"), 1u);
}

// Sets an environment variable for one scope, or unsets it when given null, and restores the
// earlier state on exit. A variable that was not set before is removed again rather than left
// empty. The name pointer is kept without a copy, so it must outlive the object; the tests pass
// literals.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // Copied into a string because setenv below may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvOverride() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PrefsTest, TheDefaultFolderFollowsXdgDataHomeElseHome) {
  {
    EnvOverride xdg("XDG_DATA_HOME", "/data/here");
    EXPECT_EQ(Prefs::DefaultFolder(), "/data/here/skarnhold");
  }
  // Empty rather than unset, which must still fall through to HOME.
  EnvOverride xdg("XDG_DATA_HOME", "");
  EnvOverride home("HOME", "/home/player");
  EXPECT_EQ(Prefs::DefaultFolder(), "/home/player/.local/share/skarnhold");
}

}  // namespace
}  // namespace engine
