// `Mixer`: the audio mixer asset: exposed decibel parameters by name
// ("MASTER_VOLUME", "MUSIC_VOLUME", ...) and output groups by path ("SFX",
// "Master/SFX"). Nothing is heard; settings are kept and journalled.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Journal;

class MixerGroup {
 public:
  MixerGroup(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}
  const std::string& Name() const { return name_; }
  // Names from the root group down, joined by '/'.
  const std::string& Path() const { return path_; }

 private:
  std::string name_;
  std::string path_;
};

class Mixer {
 public:
  explicit Mixer(std::string name, Journal* journal = nullptr);

  const std::string& Name() const { return name_; }

  void ExposeParameter(std::string name, float decibels = 0.0f);
  // False (and a journal warning) for a name not exposed.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;

  // Under the group at `parentPath` (empty: under the root).
  std::shared_ptr<MixerGroup> AddGroup(std::string name, std::string_view parentPath = {});
  // Groups whose path contains `subPath`, in the order added.
  std::vector<std::shared_ptr<MixerGroup>> FindMatchingGroups(std::string_view subPath) const;

 private:
  struct Parameter {
    std::string name;
    float decibels;
  };

  std::string name_;
  Journal* journal_;
  std::vector<Parameter> parameters_;
  std::vector<std::shared_ptr<MixerGroup>> groups_;
};

}  // namespace engine
