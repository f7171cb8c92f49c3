#include "fight/testing/sample_content.h"

#include <filesystem>

#include "content/catalogue/content_readers.h"
#include "engine/assets/assets.h"

namespace fight_testing {

// The asset root and the content readers are in place before the load starts. A fatal gtest
// assertion can't be used in a constructor, so the outcome is kept for SetUp() to check.
SampleContent::SampleContent() {
  engine::Assets& assets = h->Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  RegisterContentReaders(assets);
  manager_ = &h->CreateObject("PersistentManagers").Add<AddressableManager>();
  engine::StartTask(*manager_, manager_->Setup());
  loaded_ = h.StepUntil([this] { return manager_->m_IsLoaded; }, 2000);
}

}  // namespace fight_testing
