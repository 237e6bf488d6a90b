/*
 * Derives and checks file names for exports: a default name taken from the analysis file, a test
 * of whether a chosen path has a different extension, and a replacement of that extension. All
 * three use ExtensionDot, which counts only a dot in the last path component as an extension.
 */
#include "output/export_file_name.h"

namespace kavro {
namespace {

// Position of the extension's dot in the file-name part, or npos.
std::size_t ExtensionDot(std::string_view path) {
  // Both separators are searched, so Windows and Unix paths work alike; a dot inside a folder
  // name, as in "v1.2/plant", is not an extension.
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || dot < nameStart) return std::string_view::npos;
  return dot;
}

}  // namespace

std::string DefaultExportName(std::string_view currentFileName) {
  // Example: "C:\data\Plant.SVX" gives "Plant", and an empty name gives "KavroProject".
  std::string_view name = currentFileName.empty() ? "KavroProject.SVX" : currentFileName;
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  const std::size_t dot = ExtensionDot(name);
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

bool ExportExtensionMismatch(std::string_view path, std::string_view lower,
                             std::string_view upper) {
  const std::size_t dot = ExtensionDot(path);
  // A path without an extension does not count as a mismatch.
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = path.substr(dot);
  return extension != lower && extension != upper;
}

std::string WithExportExtension(std::string_view path, std::string_view lower) {
  const std::size_t dot = ExtensionDot(path);
  // With ".pdf", the path "out.txt" becomes "out.pdf", and "out" also becomes "out.pdf".
  return std::string(dot == std::string_view::npos ? path : path.substr(0, dot)) +
         std::string(lower);
}

}  // namespace kavro
