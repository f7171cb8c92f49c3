/*
 * Tests an output path by really opening a file there for writing, so the system itself answers
 * whether the run may write. The folder check passes a probe file inside the folder to the file
 * check.
 */
#include "tools/client/output_paths.h"

#include <fstream>
#include <system_error>

namespace tools {

std::optional<std::string> WritableFolderProblem(const std::filesystem::path& folder) {
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed || !std::filesystem::is_directory(folder)) return folder.string() + " is not a folder we can write to";
  if (WritableFileProblem(folder / ".skarnhold-write-probe"))
    return folder.string() + " is not a folder we can write to";
  return std::nullopt;
}

std::optional<std::string> WritableFileProblem(const std::filesystem::path& file) {
  std::error_code failed;
  if (std::filesystem::is_directory(file, failed)) return file.string() + " is a folder, not a file";
  // Asked before the open below, which creates the file: asked later, it would leave the probe
  // behind.
  const bool existed = std::filesystem::exists(file, failed);
  {
    // Appending changes nothing of a file that is there.
    std::ofstream probe(file, std::ios::binary | std::ios::app);
    if (!probe) return file.string() + " cannot be written";
  }
  if (!existed) std::filesystem::remove(file, failed);
  return std::nullopt;
}

}  // namespace tools
