#pragma once
// Running the command line in the test's process or as the program itself,
// for the worksheet and the net commands' tests.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <span>
#include <sstream>
#include <string>

#include "app/kommandozeile.h"

namespace fm::test {

struct TLauf {
  int code = -1;
  std::string aus, fehler;
};

inline TLauf Lauf(const QStringList& args) {
  std::ostringstream aus, fehler;
  TLauf l;
  l.code = Kommandozeile(args, aus, fehler);
  l.aus = aus.str();
  l.fehler = fehler.str();
  return l;
}

inline QByteArray Lesen(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Words split at blanks; "…" keep theirs ("10 l").
inline QStringList Woerter(const char* s) {
  QStringList w;
  QString wort;
  bool zitat = false;
  for (const QChar c : QString::fromUtf8(s)) {
    if (c == u'"') {
      zitat = !zitat;
    } else if (c == u' ' && !zitat) {
      if (!wort.isEmpty()) w << wort;
      wort.clear();
    } else {
      wort += c;
    }
  }
  if (!wort.isEmpty()) w << wort;
  return w;
}

// A call refused: the words after the command (a name ending in .json is a
// file in the test's folder) and what the message must contain.
struct TAbgelehnt {
  const char* args;
  const char* meldung;
};

// Each refused with exit code 2, its reason on stderr after "fundamira: "
// and nothing written.
inline void AlleAbgelehnt(const char* befehl, std::span<const TAbgelehnt> faelle) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const TAbgelehnt& f : faelle) {
    SCOPED_TRACE(f.args);
    QStringList args = Woerter(f.args);
    for (QString& a : args)
      if (a.endsWith(QLatin1String(".json"))) a = dir.filePath(a);
    args.prepend(QString::fromLatin1(befehl));
    const TLauf l = Lauf(args);
    EXPECT_EQ(l.code, kFalscherAufruf);
    EXPECT_EQ(l.fehler.rfind("fundamira: ", 0), 0u) << l.fehler;
    EXPECT_GT(l.fehler.size(), std::string("fundamira: \n").size()) << l.fehler;
    EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    EXPECT_EQ(l.aus, "");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
  }
}

// The program beside the tests, set up to run in `ordner` where there is no
// display at all; empty where it is not built.
inline QString ProgrammOhneBildschirm(QProcess& p, const QString& ordner) {
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/fundamira");
  if (!QFileInfo(program).isExecutable()) return {};
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(name));
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(ordner);
  return program;
}

}  // namespace fm::test
