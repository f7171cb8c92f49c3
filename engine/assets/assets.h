// `Assets`: assets by address and label over the catalogue (asset_catalogue.h)
// of the assets folder, templates registered by builders and the registered
// scenes. Every operation completes in a later frame, never inside the call:
// one frame by default, or as a test scripts an address (n frames, failure,
// never). Each load and each instance holds one count on its address until
// released; a released handle reads invalid and its pending completion is
// dropped; a resident asset with no count is freed by SweepUnused. Bad input
// (an unknown address, a record of the wrong type, a malformed file) is a
// journal error on channel "assets" and a failed operation, never a crash.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/async_result.h"
#include "engine/core/tracked.h"

namespace engine {

class Engine;
class Localization;
class Object;

// Any catalogue record as it is written: what Load<JsonAsset> gives.
struct JsonAsset {
  std::string address;
  std::string type;
  std::vector<std::string> labels;
  std::shared_ptr<const nlohmann::json> data;
};

enum class LabelMerge { Union, Intersection };

struct AssetScript {
  int frames = 1;
  bool fail = false;
  bool never = false;
};

class Assets {
 public:
  explicit Assets(Engine& engine);
  ~Assets();

  // The folder Initialize reads ("assets" under the working folder unless
  // set).
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& Root() const { return root_; }
  // Reads the catalogue now (its problems go to the journal) and completes
  // in a later frame; fails when there is no assets folder. Loads made before
  // it read the catalogue first.
  Handle<Unit> Initialize();
  void ScriptInitialize(AssetScript script) { initScript_ = script; }
  const Catalogue& GetCatalogue() const { return catalogue_; }

  // A builder-made template under an address (instantiated by
  // InstantiateAsync, loaded as Object).
  void RegisterTemplate(std::string address, std::vector<std::string> labels, std::function<void(Object&)> builder);
  // How records of a type become T (the entry's data is the record). The
  // reader returns null and sets the error for a record it cannot read.
  template <class T>
  void RegisterReader(std::string type,
                      std::function<std::shared_ptr<const T>(const CatalogueEntry&, std::string&)> reader) {
    readers_[{std::move(type), std::type_index(typeid(T))}] = [reader = std::move(reader)](const CatalogueEntry& entry,
                                                                                           std::string& error) {
      return std::shared_ptr<const void>(reader(entry, error));
    };
  }

  // An address of the catalogue, a registered template or a scene.
  bool IsValidKey(std::string_view address);

  template <class T>
  Handle<T> Load(std::string_view address) {
    return Handle<T>(StartLoad(address, std::type_index(typeid(T))));
  }
  // Every entry with the labels (any of them, or all) that reads as T:
  // `perAsset` runs for each in catalogue order, then the completion, also
  // when nothing matched. The result lists the assets in the same order.
  template <class T>
  Handle<std::vector<std::shared_ptr<const T>>> LoadByLabels(
      const std::vector<std::string>& labels, LabelMerge merge,
      std::function<void(const std::shared_ptr<const T>&)> perAsset = {}) {
    std::function<void(const std::shared_ptr<const void>&)> each;
    if (perAsset)
      each = [perAsset](const std::shared_ptr<const void>& a) { perAsset(std::static_pointer_cast<const T>(a)); };
    return Handle<std::vector<std::shared_ptr<const T>>>(
        StartLabels(labels, merge, std::type_index(typeid(T)), std::move(each),
                    [](const std::vector<std::shared_ptr<const void>>& assets) {
                      auto list = std::make_shared<std::vector<std::shared_ptr<const T>>>();
                      for (const auto& a : assets) list->push_back(std::static_pointer_cast<const T>(a));
                      return std::shared_ptr<const void>(list);
                    }));
  }
  // A copy of the template under `parent` in the parent's space. When the
  // parent is destroyed before the copy is made (a scene change or the quit
  // overtook it), it fails with an info line only.
  Handle<Object> InstantiateAsync(std::string_view address, Object* parent = nullptr);

  // Gives back a handle's counts; an instantiation's instance is destroyed.
  template <class T>
  void Release(const Handle<T>& handle) {
    ReleaseOp(handle.Op());
  }
  // Destroys an instance made here and gives back its count; an object this
  // does not track (made elsewhere, or released already) is ignored.
  void ReleaseInstance(Object& instance);
  // Frees resident assets that nothing counts; returns how many.
  int SweepUnused();

  // How loads and instantiations of this address behave from now on.
  void Script(std::string_view address, AssetScript script);

  // Live counts: loads and instances holding the address; instances alone;
  // whether its asset is resident.
  int Count(std::string_view address) const;
  int InstanceCount(std::string_view address) const;
  bool IsResident(std::string_view address) const;
  int TotalCount() const;

  // Loads every "Localization" record into the table, in catalogue order;
  // its problems go to the journal with their file. Returns how many tables
  // were taken.
  int LoadLocalization(Localization& table);

 private:
  using Reader = std::function<std::shared_ptr<const void>(const CatalogueEntry&, std::string&)>;
  using Pack = std::function<std::shared_ptr<const void>(const std::vector<std::shared_ptr<const void>>&)>;
  struct Slot {
    int count = 0;
    int instances = 0;
    std::shared_ptr<const void> asset;
    std::type_index type{typeid(void)};
  };
  struct Instance {
    Ref<Object> object;
    std::string address;
  };

  void EnsureCatalogue();
  std::shared_ptr<detail::AssetOp> NewOp(detail::AssetOp::Kind kind, std::string address);
  AssetScript ScriptFor(std::string_view address) const;
  void Schedule(const std::shared_ptr<detail::AssetOp>& op, int frames, std::function<void()> complete);
  std::shared_ptr<detail::AssetOp> StartLoad(std::string_view address, std::type_index type);
  std::shared_ptr<detail::AssetOp> StartLabels(const std::vector<std::string>& labels, LabelMerge merge,
                                               std::type_index type,
                                               std::function<void(const std::shared_ptr<const void>&)> each, Pack pack);
  // Reads (or reuses) the asset of an entry as `type`; null and an error
  // when it cannot.
  std::shared_ptr<const void> Materialise(const CatalogueEntry& entry, std::type_index type, std::string& error);
  bool CanRead(const CatalogueEntry& entry, std::type_index type) const;
  void Fail(detail::AssetOp& op, std::string error);
  void ReleaseOp(const std::shared_ptr<detail::AssetOp>& op);
  void Drop(const std::string& address, bool instance);

  Engine& engine_;
  std::filesystem::path root_ = "assets";
  Catalogue catalogue_;
  bool catalogueRead_ = false;
  AssetScript initScript_;
  std::map<std::pair<std::string, std::type_index>, Reader> readers_;
  std::map<std::string, Slot, std::less<>> slots_;
  std::vector<std::pair<std::string, AssetScript>> scripts_;
  std::vector<Instance> instances_;
  // Every operation started, so that one still pending when the engine goes
  // lets go of its callbacks: each holds its own handle, a cycle that only
  // the operation's end would otherwise break.
  std::vector<std::weak_ptr<detail::AssetOp>> started_;
};

}  // namespace engine
