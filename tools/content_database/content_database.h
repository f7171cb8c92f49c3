// The game database of a content set: the set's definitions loaded headless
// (tools/content_check/content_folder.h) and converted into the simulator's
// database record, as the client does once its definitions are in. A set
// that does not load or convert cleanly is refused whole, naming each
// definition at fault, so that no match is played on half a database.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Raid {
class GameDatabase;
struct StructGameDatabase;
}  // namespace Raid

namespace tools {

class ContentFolder;

// The database record of a loaded folder. Throws ToolError naming every
// fault of the set-up and of the conversion.
Raid::StructGameDatabase ConvertContent(ContentFolder& content);

// Loads the folder and converts it into a database ready for matches.
// Throws ToolError as ConvertContent does, and when the simulator refuses
// the record.
std::unique_ptr<Raid::GameDatabase> LoadContentDatabase(const std::filesystem::path& folder);

// The game database document of the folder, as the simulator's writer
// writes it (the text LoadDatabase reads back).
std::string ExportContentDatabase(const std::filesystem::path& folder);

}  // namespace tools
