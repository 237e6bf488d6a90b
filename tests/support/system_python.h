#pragma once

// Reading exports back with independent readers: the Debian Python modules (xlrd, openpyxl)
// import only with the system's interpreter, never a python3 found earlier on PATH.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kavro::test {

inline const QString kSystemPython = QStringLiteral("/usr/bin/python3");

inline bool RunsToTheEnd(QProcess& process) {
  return process.waitForStarted() && process.waitForFinished(60000) &&
         process.exitStatus() == QProcess::NormalExit;
}

// True when the system's interpreter can import `module`.
inline bool SystemPythonHas(const QString& module) {
  QProcess process;
  process.start(kSystemPython, {QStringLiteral("-c"), QStringLiteral("import ") + module});
  return RunsToTheEnd(process) && process.exitCode() == 0;
}

// Runs `script` with `arguments` and parses what it prints as a JSON object; on failure the
// object is empty and `failure` says why.
inline QJsonObject RunSystemPython(const QString& script, const QStringList& arguments,
                                   QString& failure) {
  QProcess process;
  process.start(kSystemPython, QStringList{QStringLiteral("-c"), script} + arguments);
  if (!RunsToTheEnd(process) || process.exitCode() != 0) {
    failure = QString::fromUtf8(process.readAllStandardError());
    return {};
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(process.readAllStandardOutput(), &error);
  if (error.error != QJsonParseError::NoError) failure = error.errorString();
  return document.object();
}

}  // namespace kavro::test
