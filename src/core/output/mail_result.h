#pragma once

#include <string_view>

namespace kavro {

// The key of a mail result's text in the translation holder's table: 0 "IDS_0" (SUCCESS),
// 1..26 "IDS_23".."IDS_46" (15 and 16 share "IDS_36"), kMailClientFailed "IDS_24" (EMAIL
// FAILURE), anything else "IDS_47" (UNKNOWN).
std::string_view MailResultKey(int code);

}  // namespace kavro
