// Test support: a launch of the client up to the log-in scene with the
// program's registrations (those of main(), the menus layer's last), on a device a test
// chooses (a phone unless told otherwise), so the settings manager's
// set-up runs as at a real launch.
#pragma once

#include <string>
#include <vector>

#include "account/register_managers.h"
#include "engine/testing/the.h"
#include "fight/register_managers.h"
#include "menus/register_managers.h"
#include "menus/settings/settings_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "ui/register_managers.h"

namespace menus_testing {

// A phone of 4 GB with 8 cores and 1 GB of graphics memory: tier 1 and
// low-spec, so it starts at quality 0.
inline engine::DeviceProfile Phone() { return engine::DeviceProfile{}; }

inline engine::DeviceProfile Desktop() {
  engine::DeviceProfile device;
  device.platform = "WindowsPlayer";
  device.operatingSystem = "Windows 11";
  device.touch = false;
  device.memoryMb = 16384;
  device.graphicsMemoryMb = 8192;
  device.processors = 12;
  device.processorType = "x86-64";
  return device;
}

inline engine::DeviceProfile Device(engine::DeviceProfile device, int memoryMb, int processors, int graphicsMb) {
  device.memoryMb = memoryMb;
  device.processors = processors;
  device.graphicsMemoryMb = graphicsMb;
  return device;
}

class SettingsLaunch : public shell_testing::StartupTest {
 protected:
  // Launches on `device`; the preferences hold what the test stored before.
  menus::SettingsManager& Launch(const engine::DeviceProfile& device = Phone()) {
    harness_.SetDevice(device);
    WriteServerConfig();
    Start([](shell::PersistentManagers& root) {
      ui::RegisterManagers(root);
      account::RegisterManagers(root);
      fight::RegisterManagers(root);
      menus::RegisterManagers(root);
    });
    EXPECT_TRUE(StepUntil([this] {
      for (const std::string& line : StepLines()) {
        if (line.rfind("step=15", 0) == 0) return true;
      }
      return false;
    }));
    return engine::testing::The(menus::FindSettingsManager(harness_.GetEngine()), "the settings manager");
  }

  // Journal entries since `from` on `channel`, as "text key=value".
  std::vector<std::string> Lines(const std::string& channel, std::size_t from = 0) {
    std::vector<std::string> lines;
    const auto entries = harness_.GetJournal().Find(channel);
    for (std::size_t i = from; i < entries.size(); ++i) {
      std::string line = entries[i].text;
      for (const auto& field : entries[i].fields) line += " " + field.key + "=" + field.value;
      lines.push_back(line);
    }
    return lines;
  }
  std::size_t Count(const std::string& channel) { return harness_.GetJournal().Find(channel).size(); }
  // The change events since `from`, "QUALITY=2".
  std::vector<std::string> Changes(std::size_t from = 0) {
    std::vector<std::string> changes;
    for (const std::string& line : Lines(menus::SettingsManager::kChannel, from)) {
      if (line.rfind("changed ", 0) == 0) changes.push_back(line.substr(8));
    }
    return changes;
  }
  engine::Prefs& Prefs() { return harness_->GetPrefs(); }
};

}  // namespace menus_testing
