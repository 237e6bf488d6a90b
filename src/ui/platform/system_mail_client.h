#pragma once

#include <memory>

#include "output/mail_client.h"

namespace kavro {

// The platform's mail interface: Simple MAPI on Windows, xdg-email elsewhere.
std::unique_ptr<MailClient> CreateSystemMailClient();

}  // namespace kavro
