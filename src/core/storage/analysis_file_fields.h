#pragma once

#include <array>

namespace kavro {

// The customer fields in the order of the file's customer block.
inline constexpr std::array<const char*, 10> kCustomerInfoFields{
    "PREPFOR", "Titlefor",   "Companyfor", "AddressFor", "AddressFor2",
    "ZipFor",  "CountryFor", "Telfor",     "Faxfor",     "EmailFor"};

// The names of the user's "other" cost items, in the order the file's cost block holds them.
inline constexpr std::array<const char*, 10> kCostItemFields{
    "OTHER1_INI_C", "OTHER2_INI_C", "OTHER1_INI_D", "OTHER2_INI_D", "OTHER1_ANU_C",
    "OTHER2_ANU_C", "OTHER3_ANU_C", "OTHER1_ANU_D", "OTHER2_ANU_D", "OTHER3_ANU_D"};

inline constexpr const char* kLineEnd = "\r\n";

}  // namespace kavro
