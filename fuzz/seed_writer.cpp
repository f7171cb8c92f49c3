// Writes seed documents made by the project's own code (the test fixture
// database, and whatever else a target reads that is built in code rather
// than kept as a file) into <folder>/<target>/, so the fuzz targets start
// from documents of the current format. scripts/fuzz.sh runs it before each
// fuzzing run; fuzz/corpus/ keeps a copy of its output.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sim/game_database_json.h"
#include "sim/json/json.h"
#include "sim/testing/fixture_database.h"

namespace {

void WriteSeed(const std::filesystem::path& folder, const std::string& target, const std::string& name,
               const std::string& text) {
  const std::filesystem::path dir = folder / target;
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const Raid::StructGameDatabase fixture = Raid::Testing::MakeFixtureDatabaseRecord();
  WriteSeed(folder, "game_database", "fixture.json", Raid::Json::Serialize(fixture));
  return 0;
}
