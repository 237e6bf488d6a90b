/*
 * Picks the mail client at compile time: the Simple MAPI one on Windows builds and the xdg-email
 * one on all others.
 */
#include "platform/system_mail_client.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "platform/mapi_mail_client.h"
#else
#include "platform/xdg_mail_client.h"
#endif

namespace kavro {

std::unique_ptr<MailClient> CreateSystemMailClient() {
#ifdef Q_OS_WIN
  return std::make_unique<MapiMailClient>();
#else
  return std::make_unique<XdgMailClient>();
#endif
}

}  // namespace kavro
