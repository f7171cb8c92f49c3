/*
 * Resolves addresses in rounds, starting from those the definitions name. In each round
 * CheckAddresses hands the addresses to the Resolver, lets the engine step until their loads end
 * and reads the results; what the loaded records name becomes the next round, until a round is
 * empty. Results are kept by kind and address across rounds, so a repeated address is loaded once
 * yet still gives a fault for each field that names it. Start, Finish and Result must be called in
 * that order, because Result finds only what has already been stored.
 */
#include "tools/content_check/address_check.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

#include "content/defs/skill_vfx.h"
#include "content/presentation/powers_vfx_configuration.h"
#include "content/tables/tips_system.h"
#include "engine/assets/asset_sprite.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "fight/cards/card_trails.h"
#include "fight/hud/hud_templates.h"
#include "fight/playback/skill_effect_templates.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/battle_clips.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/vfx_visualizer_controller.h"
#include "menus/hero_scene/hero_details_scene.h"
#include "tools/content_check/content_folder.h"
#include "tools/content_check/named_addresses.h"

namespace tools {

namespace {

// A load completes a frame after it starts; far more than a round needs.
constexpr int kLoadFrames = 50;

// What the client's code makes that the content names: the fight's
// character models, particle objects and dropped-chest objects, and the
// readers of its effect records.
void RegisterClientAssets(engine::Engine& engine) {
  engine::Assets& assets = engine.Facility<engine::Assets>();
  fight::RegisterCharacterViewTemplates(assets, fight::FindCharacterViewServices(engine));
  fight::RegisterSkillEffectTemplates(assets);
  fight::RegisterHudTemplates(engine);
  fight::RegisterVfxVisualizationReaders(engine);
}

// The clips a skill may name: those the battle characters' override table
// plays in place of a base clip (how the animation controller looks a
// skill's clip up).
std::set<std::string> OverrideClips() {
  std::set<std::string> names;
  const std::shared_ptr<const engine::AnimatorOverrideController> overrides = fight::MakeCharacterOverrides();
  for (const engine::AnimatorOverrideController::Entry& entry : overrides->Overrides()) {
    // The name collected is that of the clip played, not of the base clip it replaces; an entry
    // without a replacement adds nothing.
    if (entry.override != nullptr) names.insert(entry.override->Name());
  }
  return names;
}

// The outcome for one address; it resolved when problem is empty. A missing address has its
// problem set too, and the flag is kept apart so that an optional field can tolerate absence
// without also hiding an asset that exists but fails to load.
struct Resolution {
  // No asset at the address at all.
  bool missing = false;
  std::optional<std::string> problem;
  // What the record loaded from it names.
  std::vector<NamedAddress> named;
};

using Key = std::pair<AddressKind, std::string>;

class Resolver {
 public:
  explicit Resolver(ContentFolder& content)
      : content_(content), assets_(content.Harness()->Facility<engine::Assets>()), clips_(OverrideClips()) {}

  // Starts resolving an address unless it is resolved or under way.
  void Start(AddressKind kind, const std::string& address) {
    // The kind is part of the key, so one address named both as a picture and as a sound is
    // resolved twice, once as each class.
    const Key key{kind, address};
    if (results_.contains(key) || pending_.contains(key)) return;
    // Timelines and clips skip the catalogue because they are matched below against names the
    // client's code holds; looking them up here would report them as missing.
    if (assets_.GetCatalogue().Find(address) == nullptr && kind != AddressKind::Timeline && kind != AddressKind::Clip) {
      Resolution missing;
      missing.missing = true;
      missing.problem = "no " + std::string(KindName(kind)) + " at '" + address + "'";
      results_.emplace(key, std::move(missing));
      return;
    }
    switch (kind) {
      case AddressKind::Picture:
        return Load<engine::Sprite>(key);
      case AddressKind::Sound:
        return Load<engine::AudioClip>(key);
      case AddressKind::Effect:
        return Load<SkillVFX>(key, &EffectAddresses);
      case AddressKind::Dialogue:
        return Load<DialogueData>(key, &DialogueAddresses);
      case AddressKind::Object:
        return LoadObject(key);
      case AddressKind::CharacterEffects:
        // Flattens the table into pairs of effect name and prefab address, the form
        // CharacterEffectsAddresses takes.
        return Load<fight::CharacterVFXDictionary>(key, [](const std::string& at, const auto& table) {
          std::vector<std::pair<std::string, std::string>> effects;
          for (const auto& [name, effect] : table) effects.emplace_back(name, effect.m_VFXPrefab);
          return CharacterEffectsAddresses(at, effects);
        });
      case AddressKind::PowerEffects:
        return Load<PowersVFXConfiguration>(key, &PowerEffectsAddresses);
      case AddressKind::CardTrail:
        // This kind and the two below get their result at once through Settle, so they never enter
        // pending_ and need no engine step.
        return Settle(key, fight::CardTrailTemplate(content_.Harness().GetEngine(), address) != nullptr,
                      "'" + address + "' is no card trail record");
      case AddressKind::Timeline:
        return Settle(key, address == menus::kHeroUnlockTimeline || address == menus::kHeroCollectionTimeline,
                      "no timeline '" + address + "' among the hero timelines");
      case AddressKind::Clip:
        return Settle(key, clips_.contains(address),
                      "no animation clip '" + address + "' in the battle characters' clips");
    }
  }

  // Steps the folder's engine until every load started has completed.
  void Finish() {
    (void)content_.Harness().StepUntil(
        [this] {
          for (const auto& [key, load] : pending_) {
            if (!load.done()) return false;
          }
          return true;
        },
        kLoadFrames);
    // A load still not done after the frame limit gets a problem of its own instead of being
    // dropped. Every pending key thus ends up in results_, which is what lets Result look it up
    // without a test.
    for (auto& [key, load] : pending_) {
      Resolution result;
      if (load.done()) {
        result = load.finish();
      } else {
        result.problem = "the " + std::string(KindName(key.first)) + " '" + key.second + "' never finished loading";
      }
      results_.emplace(key, std::move(result));
    }
    pending_.clear();
  }

  // Throws std::out_of_range for an address that was not started, or whose load Finish has not yet
  // collected. The reference stays valid while later rounds add results, since std::map does not
  // move its elements.
  const Resolution& Result(AddressKind kind, const std::string& address) const {
    return results_.at(Key{kind, address});
  }

 private:
  // Hides the asset's class behind two functions, so that loads of different classes can wait in
  // one map. finish may be called only once done returns true.
  struct Pending {
    std::function<bool()> done;
    std::function<Resolution()> finish;
  };

  static std::string LoadProblem(const Key& key, const std::string& error) {
    return "the " + std::string(KindName(key.first)) + " '" + key.second + "' does not load: " + error;
  }

  // Follow takes the address and the loaded record and returns the addresses that record names.
  // The nullptr default marks a kind with nothing to follow, and the if constexpr keeps the call
  // from being compiled for it.
  template <class T, class Follow = std::nullptr_t>
  void Load(const Key& key, Follow follow = nullptr) {
    engine::Handle<T> handle = assets_.Load<T>(key.second);
    // The handle and key are captured by value: the key passed in is a local of Start, gone by the
    // time Finish runs these functions.
    pending_[key] = {[handle] { return handle.IsDone(); },
                     [handle, key, follow] {
                       Resolution result;
                       if (!handle.Succeeded() || handle.Result() == nullptr) {
                         result.problem = LoadProblem(key, handle.Error());
                       } else if constexpr (!std::is_same_v<Follow, std::nullptr_t>) {
                         result.named = follow(key.second, *handle.Result());
                       } else {
                         static_cast<void>(follow);  // a kind whose assets name no further address
                       }
                       return result;
                     }};
  }

  // An object is made from its template as InstantiateAsync makes it.
  void LoadObject(const Key& key) {
    engine::Handle<engine::Object> handle = assets_.Load<engine::Object>(key.second);
    pending_[key] = {[handle] { return handle.IsDone(); },
                     [handle, key] {
                       Resolution result;
                       if (!handle.Succeeded() || handle.Result() == nullptr) {
                         result.problem = LoadProblem(key, handle.Error());
                       }
                       return result;
                     }};
  }

  // Stores a verdict that needs no load; the problem text is passed in either case and dropped
  // when the address resolves.
  void Settle(const Key& key, bool resolves, std::string problem) {
    Resolution result;
    if (!resolves) result.problem = std::move(problem);
    results_.emplace(key, std::move(result));
  }

  ContentFolder& content_;
  engine::Assets& assets_;
  const std::set<std::string> clips_;
  // Loads under way in the current round. A key is moved from here to results_ by Finish, and
  // Start checks both maps before it begins anything.
  std::map<Key, Pending> pending_;
  std::map<Key, Resolution> results_;
};

}  // namespace

AddressCheck CheckAddresses(ContentFolder& content) {
  // Has to precede the first load, since objects are resolved through the templates registered
  // here.
  RegisterClientAssets(content.Harness().GetEngine());
  Resolver resolver(content);
  AddressCheck check;
  // Holds the addresses already counted and expanded, in this round or an earlier one. Without it,
  // two records naming each other would keep the rounds going for ever.
  std::set<Key> followed;
  std::vector<NamedAddress> round = DefinitionAddresses(content.Definitions());
  while (!round.empty()) {
    // The whole round is started before the engine steps, so its loads share one wait of at most
    // kLoadFrames.
    for (const NamedAddress& named : round) resolver.Start(named.kind, named.address);
    resolver.Finish();
    std::vector<NamedAddress> next;
    for (const NamedAddress& named : round) {
      const Resolution& result = resolver.Result(named.kind, named.address);
      // An absent optional address is neither a fault nor counted. If a required field names the
      // same address, that field still reports and counts it, because this skip leaves followed
      // untouched.
      if (result.missing && named.optional) continue;
      if (result.problem) check.faults.push_back(named.owner + ", " + named.field + ": " + *result.problem);
      // Faults are added above for each naming field, but counting and following happen once per
      // address. Three fields naming one broken picture give three faults and add 1 to the picture
      // count.
      if (followed.insert(Key{named.kind, named.address}).second) {
        ++check.looked[named.kind];
        next.insert(next.end(), result.named.begin(), result.named.end());
      }
    }
    round = std::move(next);
  }
  return check;
}

std::string SummariseAddresses(const AddressCheck& check) {
  std::size_t total = 0;
  std::string kinds;
  // The kinds come out in the order of AddressKind's values, as the map sorts them. With nothing
  // looked up the result is "addresses: 0", without brackets.
  for (const auto& [kind, count] : check.looked) {
    total += count;
    kinds += std::string(kinds.empty() ? "" : ", ") + std::string(KindName(kind)) + " " + std::to_string(count);
  }
  return "addresses: " + std::to_string(total) + (kinds.empty() ? "" : " (" + kinds + ")");
}

}  // namespace tools
