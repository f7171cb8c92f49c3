// `HeroTimelines`: the hero cutscenes' timeline assets by address, for one
// engine. The hero scenes' builders make them in code and add them; a
// load looks the address up a frame later, as an asset load would finish.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/timeline.h"

namespace engine {
class Engine;
}

namespace menus {

class HeroTimelines {
 public:
  explicit HeroTimelines(engine::Engine& /*engine*/) {}

  void Add(const std::string& address, std::shared_ptr<const engine::TimelineAsset> asset);
  // Null for an address nothing added.
  std::shared_ptr<const engine::TimelineAsset> Find(const std::string& address) const;
  // The loads of an address that are held (added by Hold, given back by
  // Release).
  int Held(const std::string& address) const;
  void Hold(const std::string& address) { ++held_[address]; }
  void Release(const std::string& address);

 private:
  std::map<std::string, std::shared_ptr<const engine::TimelineAsset>> assets_;
  std::map<std::string, int> held_;
};

}  // namespace menus
