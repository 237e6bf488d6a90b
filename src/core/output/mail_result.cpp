#include "output/mail_result.h"

#include <array>

#include "output/mail_client.h"

namespace kavro {

std::string_view MailResultKey(int code) {
  // Index = MAPI result; 7 has no text of its own and reads as unknown.
  static constexpr std::array<std::string_view, 27> kKeys = {
      "IDS_0",  "IDS_23", "IDS_24", "IDS_25", "IDS_26", "IDS_27", "IDS_28", "IDS_47", "IDS_29",
      "IDS_30", "IDS_31", "IDS_32", "IDS_33", "IDS_34", "IDS_35", "IDS_36", "IDS_36", "IDS_37",
      "IDS_38", "IDS_39", "IDS_40", "IDS_41", "IDS_42", "IDS_43", "IDS_44", "IDS_45", "IDS_46"};
  if (code == kMailClientFailed) return kKeys[kMailFailure];
  if (code < 0 || code >= static_cast<int>(kKeys.size())) return "IDS_47";
  return kKeys[static_cast<std::size_t>(code)];
}

}  // namespace kavro
