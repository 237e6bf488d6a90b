/*
 * Reads a window class's table from the resource ":/i18n/<class>.lng" and parses it; a resource
 * that cannot be opened gives an empty table.
 */
#include "platform/message_tables.h"

#include <QFile>

namespace kavro {

TranslationTable LoadTranslationTable(const QString& windowClass) {
  QFile file(QStringLiteral(":/i18n/%1.lng").arg(windowClass));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray stored = file.readAll();
  return TranslationTable::Parse(std::string_view(stored.constData(), stored.size()));
}

}  // namespace kavro
