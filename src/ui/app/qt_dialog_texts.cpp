/*
 * Puts this program's language on Qt's message-box buttons and on Qt's own dialogs.
 * TranslateButtons walks a fixed list that pairs each standard button with its stDlgsCaptions key,
 * and overwrites only the buttons the box has when the table gives a text. UseQtDialogLanguage
 * installs or removes a single German catalogue, created on first use and shared between calls
 * through a function-local static.
 */
#include "app/qt_dialog_texts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

#include "i18n/translation_table.h"

namespace kavro {

namespace {

constexpr std::pair<QMessageBox::StandardButton, const char*> kButtonKeys[] = {
    {QMessageBox::Ok, "OK"},
    {QMessageBox::Cancel, "Cancel"},
    {QMessageBox::Yes, "Yes"},
    {QMessageBox::No, "No"},
    {QMessageBox::Abort, "Abort"},
    {QMessageBox::Retry, "Retry"},
    {QMessageBox::Ignore, "Ignore"},
    {QMessageBox::YesToAll, "Yes To All"},
    {QMessageBox::NoToAll, "No To All"},
    {QMessageBox::Help, "Help"}};

// Qt's German catalogue, loaded once and owned by the application.
QTranslator* GermanCatalogue() {
  // The translator is parented to the application, so if the application deletes it this pointer
  // turns null and the next call builds a new one.
  static QPointer<QTranslator> catalogue;
  if (catalogue.isNull()) {
    catalogue = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // A failed load leaves the catalogue empty; UseQtDialogLanguage sees isEmpty and removes it
    // instead of installing it.
    if (!catalogue->load(QStringLiteral("qtbase_de"), folder)) {
      qWarning("Qt's German catalogue qtbase_de is missing in %s: Qt's dialogs stay English.",
               qUtf8Printable(folder));
    }
  }
  return catalogue.data();
}

}  // namespace

void TranslateButtons(QMessageBox& box, const TranslationTable& table) {
  for (const auto& [standard, key] : kButtonKeys) {
    // box.button returns nullptr for a standard button the box does not show, so only its own
    // buttons change.
    QAbstractButton* button = box.button(standard);
    const std::string text = table.Text("stDlgsCaptions", key);
    if (button != nullptr && !text.empty()) button->setText(QString::fromStdString(text));
  }
}

bool UseQtDialogLanguage(int languageIndex) {
  // Without an application there is no parent for the translator and nothing to install it into.
  if (QCoreApplication::instance() == nullptr) return false;
  QTranslator* catalogue = GermanCatalogue();
  if (languageIndex != 1 || catalogue->isEmpty()) {
    QCoreApplication::removeTranslator(catalogue);
    return false;
  }
  QCoreApplication::installTranslator(catalogue);
  return true;
}

}  // namespace kavro
