/*
 * Turns command-line arguments into the list of analysis files for batch work. A folder argument
 * is walked recursively for files with the .svx or .dad extension. Each folder's files are sorted
 * and appended in argument order; any other argument passes through unchanged. All filesystem
 * calls take an error_code, so a failure gives a shorter list rather than an exception.
 */
#include "storage/batch_inputs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kavro {

namespace {

namespace fs = std::filesystem;

bool IsAnalysisFile(const fs::path& path) {
  // The extension is compared lowercased, so ".SVX" and ".Dad" both match.
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svx" || extension == ".dad";
}

bool IsFolder(const std::string& argument) {
  std::error_code error;
  // On an error, such as a path that does not exist, this gives false, so the argument is kept as
  // a file.
  return fs::is_directory(argument, error);
}

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  // An unreadable subfolder is left out rather than ending the whole run.
  for (fs::recursive_directory_iterator
           it(folder, fs::directory_options::skip_permission_denied, error),
       end;
       !error && it != end; it.increment(error)) {
    // An entry whose type cannot be read counts as not a regular file and is skipped. An error
    // from increment ends the walk and keeps what was found.
    std::error_code typeError;
    if (it->is_regular_file(typeError) && IsAnalysisFile(it->path())) {
      files.push_back(it->path().string());
    }
  }
  // Sorting is per folder only, and the same file named twice stays twice.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<std::string> BatchAnalysisFiles(const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  for (const std::string& argument : arguments) {
    if (IsFolder(argument)) {
      const std::vector<std::string> below = FilesBelow(argument);
      files.insert(files.end(), below.begin(), below.end());
    } else {
      files.push_back(argument);
    }
  }
  return files;
}

bool IsSingleAnalysis(const std::vector<std::string>& arguments) {
  // A single folder argument still counts as a list, even if it holds one file.
  return arguments.size() == 1 && !IsFolder(arguments.front());
}

}  // namespace kavro
