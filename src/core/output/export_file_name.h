#pragma once

#include <string>
#include <string_view>

namespace kavro {

// The file name proposed for an export: the analysis file's name without its folder and
// extension, or "KavroProject" while the analysis has no file.
std::string DefaultExportName(std::string_view currentFileName);

// Whether a chosen path names an extension that is neither spelling the format accepts
// (".pdf" or ".PDF"); the comparison is case-sensitive, so ".Pdf" does not match.
bool ExportExtensionMismatch(std::string_view path, std::string_view lower, std::string_view upper);

// The chosen path with its extension, whatever it is, replaced by the format's lower-case one.
std::string WithExportExtension(std::string_view path, std::string_view lower);

}  // namespace kavro
