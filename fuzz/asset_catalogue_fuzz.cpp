// A catalogue file of the assets folder: read as a document alone, then as
// the only file of an assets folder, with every entry it holds loaded as a
// record and as a sprite, by address and by its labels, and every
// localisation record taken into a table. Bad files and entries are
// journal errors and failed loads; every load completes within the frames
// it is scripted for. Then the definition database's set-up runs over the
// same folder with every content reader registered: it always ends, with
// nothing left loading, whatever the file holds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/assets/asset_sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"
#include "engine/text/localization.h"
#include "fuzz/fuzz_check.h"

namespace {

// The assets folder of this process, removed when it exits.
struct AssetsFolder {
  AssetsFolder()
      : path(std::filesystem::temp_directory_path() / ("skarnhold-fuzz-assets-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~AssetsFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

const std::filesystem::path& Folder() {
  static const AssetsFolder folder;
  return folder.path;
}

void CheckCatalogue(const engine::Catalogue& catalogue, const std::string& source) {
  std::set<std::string> addresses;
  std::size_t lastIndex = 0;
  for (const engine::CatalogueEntry& entry : catalogue.Entries()) {
    FUZZ_CHECK(!entry.address.empty());
    FUZZ_CHECK(addresses.insert(entry.address).second);
    FUZZ_CHECK(entry.source == source);
    FUZZ_CHECK(entry.data != nullptr);
    FUZZ_CHECK(addresses.size() == 1 || entry.index > lastIndex);
    lastIndex = entry.index;
    FUZZ_CHECK(catalogue.Find(entry.address) == &entry);
  }
  for (const engine::CatalogueProblem& problem : catalogue.Problems()) FUZZ_CHECK(problem.source == source);
}

void CheckDefinitionSetup() {
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  assets.SetRoot(Folder());
  RegisterContentReaders(assets);
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
  engine::StartTask(manager, manager.Setup());
  FUZZ_CHECK(h.StepUntil([&] { return manager.m_IsLoaded; }, 200));
  FUZZ_CHECK(manager.m_PendingLoads == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Catalogue catalogue;
  catalogue.ReadText(text, "fuzz.json");
  CheckCatalogue(catalogue, "fuzz.json");

  std::ofstream(Folder() / "fuzz.json", std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(size));
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  assets.SetRoot(Folder());
  const engine::Handle<engine::Unit> init = assets.Initialize();
  h.Step();
  FUZZ_CHECK(init.Succeeded());
  FUZZ_CHECK(assets.GetCatalogue().Entries().size() == catalogue.Entries().size());

  std::vector<engine::Handle<engine::JsonAsset>> records;
  std::vector<engine::Handle<engine::Sprite>> sprites;
  std::vector<engine::Handle<std::vector<std::shared_ptr<const engine::JsonAsset>>>> labelled;
  for (const engine::CatalogueEntry& entry : assets.GetCatalogue().Entries()) {
    records.push_back(assets.Load<engine::JsonAsset>(entry.address));
    sprites.push_back(assets.Load<engine::Sprite>(entry.address));
    if (!entry.labels.empty()) {
      labelled.push_back(assets.LoadByLabels<engine::JsonAsset>(entry.labels, engine::LabelMerge::Union));
      labelled.push_back(assets.LoadByLabels<engine::JsonAsset>(entry.labels, engine::LabelMerge::Intersection));
    }
  }
  h.Step(2);
  for (const auto& record : records) FUZZ_CHECK(record.Succeeded());
  for (const auto& sprite : sprites) {
    FUZZ_CHECK(sprite.IsDone());
    if (sprite.Succeeded()) FUZZ_CHECK(sprite.Result() != nullptr);
  }
  for (const auto& list : labelled) FUZZ_CHECK(list.Succeeded() && !list.Result()->empty());

  engine::Localization table;
  (void)assets.LoadLocalization(table);

  for (const auto& record : records) assets.Release(record);
  for (const auto& sprite : sprites) assets.Release(sprite);
  for (const auto& list : labelled) assets.Release(list);
  FUZZ_CHECK(assets.TotalCount() == 0);
  (void)assets.SweepUnused();

  CheckDefinitionSetup();
  return 0;
}
