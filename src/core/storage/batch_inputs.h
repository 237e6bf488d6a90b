#pragma once

#include <string>
#include <vector>

namespace kavro {

// The analysis files the batch commands work through: each argument that names a folder stands
// for every .SVX and .DAD file below it (the extension in any case), sorted by path; any other
// argument is a file as given, also when it does not exist, so that it fails in its place.
std::vector<std::string> BatchAnalysisFiles(const std::vector<std::string>& arguments);

// Whether the output is one analysis (a single object) rather than a list.
bool IsSingleAnalysis(const std::vector<std::string>& arguments);

}  // namespace kavro
