/*
 * Gives the shell the program's setup and a services factory; its result becomes the exit status.
 */
#include "app/program.hpp"
#include "platform/desktop_services.hpp"
#include "platform/shell.hpp"

int main(int argc, char** argv) {
  tv::ShellSetup setup;
  setup.setup = &tv::setupProgram;
  setup.services = [] { return std::make_unique<tv::DesktopServices>(); };
  return tv::runShell(argc, argv, setup);
}
