// skarnhold-backend: the local backend on this machine, until SIGINT
// or SIGTERM (see backend/backend_command.h).

#include <signal.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/bundled_settings.h"
#include "backend/backend_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // The identity keys come from the client settings.
  app::NameBundledSettingsUnlessGiven(SKARNHOLD_CLIENT_SETTINGS_FILE);
  // Blocked before any listener thread starts, so that every thread
  // inherits the mask and the signal reaches only the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  return local_backend::RunBackendCommand(arguments, std::cout, std::cerr, [&](local_backend::LoopbackBackend&) {
    int received = 0;
    sigwait(&stopSignals, &received);
    std::cout << "stopping" << std::endl;
  });
}
