// Another copy of the game, as far as the hall of fame goes: the tests run
// it beside themselves to see how the table fares with several at once.
//
//   record_games <data folder> enter <first score> <step> <count> <name>
//     waits for the file "go" in the folder, then enters <count> games of
//     <name>, scoring <first score>, then <step> more each time
//   record_games <data folder> hold-and-die
//     takes the table's lock and ends without letting it go
#include "vmscores.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  QCoreApplication App(argc, argv);
  if (argc < 3) return 2;
  const std::string Folder = argv[1], Mode = argv[2];
  SetHighScoresFolderForTesting(Folder);
  if (Mode == "hold-and-die" && argc == 3) {
    QDir().mkpath(QString::fromStdString(Folder));
    QLockFile Lock(QString::fromStdString(HighScoresFileName() + ".lock"));
    if (!Lock.tryLock(0)) return 1;
    std::_Exit(0);
  }
  if (Mode != "enter" || argc != 7) return 2;
  const int First = std::atoi(argv[3]), Step = std::atoi(argv[4]), Count = std::atoi(argv[5]);
  const std::string Name = argv[6];
  const QString Go = QString::fromStdString(Folder + "/go");
  for (int Waited = 0; !QFileInfo::exists(Go); Waited++) {
    if (Waited > 10000) return 3;
    QThread::msleep(1);
  }
  try {
    for (int i = 0; i < Count; i++) EnterHighScore({First + i * Step, 1, Name, "2024-05-17"});
  } catch (const Exception& E) {
    std::fprintf(stderr, "%s\n", E.what());
    return 1;
  }
  return 0;
}
