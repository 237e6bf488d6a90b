/*
 * Entry point: passes the command-line arguments to RunProgram and returns its exit code.
 */
#include "app/program.h"

int main(int argc, char** argv) { return kavro::RunProgram(argc, argv); }
