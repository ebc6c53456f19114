#include "app/program.hpp"
#include "platform/shell.hpp"

int main(int argc, char** argv) {
  return tv::runShell(argc, argv, tv::ShellSetup{&tv::setupProgram});
}
