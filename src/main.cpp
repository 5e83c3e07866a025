#include <iostream>

#include "cli/Ayuda.h"
#include "cli/PrefsCli.h"
#include "platform/app/App.h"
#include "shell/AppStartup.h"

int main(int argc, char** argv) {
  if (cli::AyudaOVersion(argc, argv, std::cout)) return 0;
  if (IsCliCommand(argc, argv)) return RunCliCommand(argc, argv);
  shell::InstallAppHooks();
  return tav::RunApp(argc, argv);
}
