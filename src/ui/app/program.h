#pragma once

namespace kavro {

// Runs the program for the given command line and returns its exit code.
int RunProgram(int argc, char** argv);

}  // namespace kavro
