// A content folder loaded headless as the client's start-up loads it: an
// engine of its own, the content readers on the folder, the definition
// database's set-up run to its end. It stays loaded for as long as the
// object lives, so that tools can look the definitions up and convert them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/harness.h"

class AddressableManager;

namespace engine {
class Journal;
}

namespace tools {

class ContentFolder {
 public:
  explicit ContentFolder(const std::filesystem::path& folder);
  ~ContentFolder();
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  // Whether the set-up ran to its end.
  bool Finished() const { return finished_; }
  const std::filesystem::path& Folder() const { return folder_; }
  AddressableManager& Definitions() { return *manager_; }
  const AddressableManager& Definitions() const { return *manager_; }
  engine::Harness& Harness() { return harness_; }
  engine::Journal& Journal() { return harness_.GetJournal(); }

  // How many error lines the journal holds so far.
  std::size_t ErrorCount();
  // The error lines of the journal from error `from` on, in order: the
  // second line of an error with a stack trace is not a fault of its own,
  // nor is the engine's line about a load it refused by address (the
  // database names that load itself).
  std::vector<std::string> Faults(std::size_t from = 0);

 private:
  std::filesystem::path folder_;
  engine::Harness harness_;
  AddressableManager* manager_ = nullptr;
  bool finished_ = false;
};

}  // namespace tools
