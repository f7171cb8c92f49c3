// Player preferences: keys holding one value of one kind (int, float or
// string); reading another kind gives the default; booleans are ints. Kept
// in memory; Save writes them as one JSON file ("prefs.json") in the
// preferences folder, through a temporary file that is flushed and renamed,
// so a crash during a save never loses the previous values. A corrupt file
// is reported once, kept aside as "prefs.json.bad", and defaults are used.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Journal;

class Prefs {
 public:
  // An empty folder keeps the preferences in memory only (Save does nothing
  // and says so). `guard` refuses changes off the main thread.
  Prefs(Journal& journal, std::string folder, std::function<bool(const char*)> guard = {});

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  bool HasKey(std::string_view key) const;
  void DeleteAll();
  // True when the file was written.
  bool Save();

  const std::string& Folder() const { return folder_; }
  std::string FilePath() const;

  // "$XDG_DATA_HOME/skarnhold", else "$HOME/.local/share/skarnhold".
  static std::string DefaultFolder();

 private:
  using Value = std::variant<int, float, std::string>;

  void Load();
  template <class T>
  void Set(std::string_view key, T value);

  Journal& journal_;
  std::string folder_;
  std::function<bool(const char*)> guard_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
