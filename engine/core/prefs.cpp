/*
 * Keeps typed key-value preferences in a map and moves them to and from one JSON file with a
 * section for each kind. The constructor calls Load, which fills the map from a file that passes
 * every check, or leaves it empty. Getters and setters then touch memory alone, and nothing
 * reaches the disk until Save. Changes and saves first ask the guard, where one is set; reads do
 * not. An empty folder switches the file off for both Load and Save.
 */
#include "engine/core/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/journal.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.json";

// Floats JSON cannot hold as numbers are kept as these texts.
nlohmann::json FloatToJson(float value) {
  // JSON has no literal for NaN or the infinities, so these go out as text, which FloatFromJson
  // maps back. Other values widen to double without loss, so narrowing on load gives the same
  // float.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return static_cast<double>(value);
}

// Takes whole numbers too, so a hand-written 1 reads as 1.0. Text other than the three special
// spellings is refused, which makes Load reject the whole file.
bool FloatFromJson(const nlohmann::json& j, float& out) {
  if (j.is_number()) {
    out = static_cast<float>(j.get<double>());
    return true;
  }
  if (!j.is_string()) return false;
  const auto& s = j.get_ref<const std::string&>();
  if (s == "nan")
    out = std::numeric_limits<float>::quiet_NaN();
  else if (s == "inf")
    out = std::numeric_limits<float>::infinity();
  else if (s == "-inf")
    out = -std::numeric_limits<float>::infinity();
  else
    return false;
  return true;
}

// write may take fewer bytes than asked: with 100 bytes to go and 60 taken, data moves on by 60
// and left becomes 40. An interrupted call (EINTR) is tried again. On failure errno still holds
// the cause for the caller to report.
bool WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A rename is a change to the folder, so the folder itself must be flushed for the new name to
// survive a power loss. This is best effort: a failure here does not turn the save into a failed
// one.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Prefs::Prefs(Journal& journal, std::string folder, std::function<bool(const char*)> guard)
    : journal_(journal), folder_(std::move(folder)), guard_(std::move(guard)) {
  Load();
}

std::string Prefs::DefaultFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset, here and for HOME. With neither, the path is
  // relative to the working directory.
  if (xdg != nullptr && *xdg != '\0') return (fs::path(xdg) / "skarnhold").string();
  const char* home = std::getenv("HOME");
  const std::string base = home != nullptr && *home != '\0' ? home : ".";
  return (fs::path(base) / ".local" / "share" / "skarnhold").string();
}

std::string Prefs::FilePath() const {
  return folder_.empty() ? std::string() : (fs::path(folder_) / kFileName).string();
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // get_if gives null when the key holds another kind, so no conversion takes place: a stored
  // float 3.0 read as an int gives the default.
  const int* v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

// The setters below share this body. The map compares keys as string views, so overwriting an
// existing key builds no key string; a new key does.
template <class T>
void Prefs::Set(std::string_view key, T value) {
  // An empty guard function tests false, so without a guard every change is let through. A refused
  // change is dropped and the caller gets no result to tell it so.
  if (guard_ && !guard_("Prefs::Set")) return;
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), Value(std::move(value)));
  } else {
    // A key holds one kind: writing another kind replaces it.
    it->second = Value(std::move(value));
  }
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::DeleteAll() {
  if (guard_ && !guard_("Prefs::DeleteAll")) return;
  values_.clear();
}

bool Prefs::Save() {
  if (guard_ && !guard_("Prefs::Save")) return false;
  if (folder_.empty()) {
    journal_.Warning("prefs", "Preferences are kept in memory only; nothing was saved");
    return false;
  }
  // All three sections are written even when empty. The ordered document keeps them in this order
  // and the map yields its keys sorted, so equal values give equal text.
  nlohmann::ordered_json doc = {{"int", nlohmann::ordered_json::object()},
                                {"float", nlohmann::ordered_json::object()},
                                {"string", nlohmann::ordered_json::object()}};
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value))
      doc["int"][key] = *i;
    else if (const float* f = std::get_if<float>(&value))
      doc["float"][key] = FloatToJson(*f);
    else
      doc["string"][key] = std::get<std::string>(value);
  }
  const std::string text = doc.dump(2) + "\n";

  std::error_code ec;
  // The error code is not looked at: if the folder could not be made, the open below fails and
  // reports the reason.
  fs::create_directories(folder_, ec);
  const std::string finalPath = FilePath();
  const std::string tempPath = finalPath + ".tmp";
  // Must be called while errno still describes the failed step, as the message is built from it.
  // Removing the temporary file leaves the previous preferences file as it was.
  auto fail = [&](const char* what) {
    journal_.Error("prefs", std::string("Saving preferences failed (") + what + "): " + std::strerror(errno),
                   {{"path", finalPath}});
    ::unlink(tempPath.c_str());
    return false;
  };
  // The temporary file sits in the same folder, since rename cannot cross file systems. O_TRUNC
  // clears any remains of an interrupted save, and mode 0600 gives access to the owner alone.
  const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail("open");
  // The data is flushed before the rename; otherwise a crash could leave the final name on a file
  // whose contents never reached the disk.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // close may overwrite errno, so the cause of a failed write or flush is held across it.
  const int savedErrno = errno;
  ::close(fd);
  errno = savedErrno;
  if (!written) return fail("write");
  // The rename is atomic: the old file stays whole until the new one is.
  if (::rename(tempPath.c_str(), finalPath.c_str()) != 0) return fail("rename");
  SyncFolder(folder_);
  return true;
}

void Prefs::Load() {
  values_.clear();
  if (folder_.empty()) return;
  const std::string path = FilePath();
  std::error_code ec;
  // No file is the normal first run, not an error: the map stays empty and nothing is logged.
  if (!fs::exists(path, ec)) return;

  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string problem;
  // Values gather here and move into values_ after the whole file has passed, so one bad entry
  // discards the good ones too rather than leaving a half-loaded state.
  std::map<std::string, Value, std::less<>> loaded;
  // With exceptions turned off, a syntax error yields a discarded value. An empty file ends up
  // there too.
  const nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problem = "not a JSON object";
  } else {
    // Once a problem is set the remaining sections are skipped, so the first one found is the one
    // reported. A missing section is accepted. If a key stands in several sections, the last read
    // wins, in the order int, float, string.
    auto section = [&](const char* name, auto read) {
      if (!problem.empty() || !doc.contains(name)) return;
      const auto& part = doc.at(name);
      if (!part.is_object()) {
        problem = std::string("\"") + name + "\" is not an object";
        return;
      }
      for (const auto& [key, value] : part.items()) {
        if (!read(key, value)) {
          problem = std::string("bad value for \"") + key + "\"";
          return;
        }
      }
    };
    section("int", [&](const std::string& key, const nlohmann::json& v) {
      if (!v.is_number_integer()) return false;
      const auto n = v.get<std::int64_t>();
      // The range is checked in 64 bits before narrowing: 4294967296 is refused here, where a bare
      // cast would have turned it into 0.
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
      loaded[key] = static_cast<int>(n);
      return true;
    });
    section("float", [&](const std::string& key, const nlohmann::json& v) {
      float f = 0.0f;
      if (!FloatFromJson(v, f)) return false;
      loaded[key] = f;
      return true;
    });
    section("string", [&](const std::string& key, const nlohmann::json& v) {
      if (!v.is_string()) return false;
      loaded[key] = v.get<std::string>();
      return true;
    });
  }
  if (problem.empty()) {
    values_ = std::move(loaded);
    return;
  }
  const std::string badPath = path + ".bad";
  // Moving the file away is what stops the next start from finding and reporting it again. An
  // earlier file of that name is replaced.
  fs::rename(path, badPath, ec);
  journal_.Error("prefs",
                 "Preferences file is corrupt (" + problem + "); kept aside as prefs.json.bad, starting with defaults",
                 {{"path", path}});
}

}  // namespace engine
