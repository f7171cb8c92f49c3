/*
 * Stores named decibel values and a flat list of output groups whose hierarchy exists only in
 * their path strings. A parameter must be exposed before it can be set or read, and lookups are
 * linear searches by exact name. Successful sets and failed ones are journalled when a journal was
 * given.
 */
#include "engine/audio/mixer.h"

#include "engine/core/journal.h"

namespace engine {

Mixer::Mixer(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {
  // The root always exists, so a group added without a parent path has one to sit under.
  groups_.push_back(std::make_shared<MixerGroup>("Master", "Master"));
}

void Mixer::ExposeParameter(std::string name, float decibels) {
  // Exposing a name again overwrites its value, which keeps names unique.
  for (Parameter& p : parameters_) {
    if (p.name == name) {
      p.decibels = decibels;
      return;
    }
  }
  parameters_.push_back(Parameter{std::move(name), decibels});
}

bool Mixer::SetFloat(std::string_view name, float decibels) {
  for (Parameter& p : parameters_) {
    if (p.name == name) {
      p.decibels = decibels;
      if (journal_ != nullptr) {
        journal_->Info("audio", "Mixer parameter set",
                       {{"mixer", name_}, {"parameter", p.name}, {"decibels", std::to_string(decibels)}});
      }
      return true;
    }
  }
  if (journal_ != nullptr) {
    journal_->Warning("audio", "Mixer parameter '" + std::string(name) + "' is not exposed", {{"mixer", name_}});
  }
  return false;
}

bool Mixer::GetFloat(std::string_view name, float& decibels) const {
  for (const Parameter& p : parameters_) {
    if (p.name == name) {
      decibels = p.decibels;
      return true;
    }
  }
  // The caller's decibels variable is left untouched for an unknown name.
  return false;
}

std::shared_ptr<MixerGroup> Mixer::AddGroup(std::string name, std::string_view parentPath) {
  const std::string parent = parentPath.empty() ? std::string("Master") : std::string(parentPath);
  // The parent path is joined as text without a lookup, so it should be the full path:
  // "Master/SFX" and "Steps" give "Master/SFX/Steps".
  auto group = std::make_shared<MixerGroup>(name, parent + "/" + name);
  groups_.push_back(group);
  return group;
}

std::vector<std::shared_ptr<MixerGroup>> Mixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<std::shared_ptr<MixerGroup>> found;
  for (const auto& g : groups_) {
    // A plain substring test: "SFX" also finds groups below "Master/SFX", and an empty text
    // matches every group.
    if (g->Path().find(subPath) != std::string::npos) found.push_back(g);
  }
  return found;
}

}  // namespace engine
