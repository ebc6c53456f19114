// The program: its kinds and screens.
#pragma once

namespace tv {
class Runtime;
// Registers every kind and screen of the program.
void setupProgram(Runtime& runtime);
}  // namespace tv
