#pragma once

#include <string>

namespace kavro {

// "EXCEPTION ERROR : " + the error's message + " Program Aborted !"
std::string LastResortMessage(const std::string& error);

// For errors that nothing else handles: shows LastResortMessage in an error box and ends the
// program at once, without saving or further questions.
void InstallLastResortHandler();

}  // namespace kavro
