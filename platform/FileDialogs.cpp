/*
 * Runs the dialogs that pick a file or a folder. The newest recorder answers if one is installed,
 * otherwise a QFileDialog does when a QApplication exists, and with neither the call counts as
 * cancelled. Whatever the source, the choice then goes through the same last steps: no answer or
 * an empty one returns false and leaves the caller's value alone, and a file name may gain the
 * default extension. Paths are converted with Qt's file name encoding, visible texts with
 * ProgramTextToQt.
 */
#include "FileDialogs.h"
#include "QtText.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

#include <algorithm>
#include <filesystem>

namespace {

// Installed recorders, the newest last; the newest one answers.
std::vector<TDialogRecorder*>& Recorders() {
  static std::vector<TDialogRecorder*> R;
  return R;
}

// Records the dialog with the newest recorder and takes its next answer.
std::optional<std::string> RecordedAnswer(const TShownDialog& Dialog) {
  // The caller must have found the list non-empty, since back() has no element to give otherwise.
  TDialogRecorder& R = *Recorders().back();
  R.Shown.push_back(Dialog);
  if (R.Answers.empty()) return std::nullopt;
  // With InitialDir "/levels", the answer "one.dat" becomes "/levels/one.dat"; an absolute or
  // empty answer is kept as it is.
  std::optional<std::string> Answer = R.Answers.front();
  R.Answers.pop_front();
  // A name typed into a dialog is taken in the folder it shows.
  if (Answer && !Answer->empty() && !Dialog.InitialDir.empty() &&
      std::filesystem::path(*Answer).is_relative())
    Answer = (std::filesystem::path(Dialog.InitialDir) / *Answer).string();
  return Answer;
}

// Uses the encoding Qt itself applies to file names, and PathFromQt reverses it, so a path comes
// back in the form the file system calls expect.
QString PathToQt(const std::string& Path) {
  return QFile::decodeName(QByteArray::fromStdString(Path));
}

std::string PathFromQt(const QString& Path) { return QFile::encodeName(Path).toStdString(); }

// "Level Files (*.dat)" and "*.dat" become Qt's "Level Files (*.dat)": Qt
// reads the patterns from the brackets, so a description's own bracketed
// part is replaced by the real patterns.
QStringList QtNameFilters(const std::string& Filter) {
  QStringList Result;
  for (const auto& [Description, Patterns] : ParseFilter(Filter)) {
    QString Label = ProgramTextToQt(Description).trimmed();
    // Only a bracketed part at the very end is cut: "Pictures (all)" with "*.bmp;*.jpg" becomes
    // "Pictures (*.bmp *.jpg)".
    if (Label.endsWith(u')') && Label.contains(u'('))
      Label = Label.left(Label.lastIndexOf(u'(')).trimmed();
    QString Masks = ProgramTextToQt(Patterns).replace(u';', u' ').simplified();
    Result << (Label.isEmpty() ? Masks : Label + QStringLiteral(" (") + Masks + u')');
  }
  return Result;
}

// The cast gives null both when there is no application object and when it is one without widgets,
// such as a console program's.
bool HaveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

std::string AddDefaultExt(const std::string& Name, const std::string& DefaultExt) {
  if (DefaultExt.empty()) return Name;
  const size_t Slash = Name.find_last_of('/');
  const size_t NameStart = Slash == std::string::npos ? 0 : Slash + 1;
  // Only a dot after the last slash counts as an extension: with "dat", "my.dir/level" becomes
  // "my.dir/level.dat", while "level.old" stays as it is.
  if (Name.find('.', NameStart) != std::string::npos) return Name;
  return Name + "." + DefaultExt;
}

std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& Filter) {
  std::vector<std::string> Parts;
  size_t Start = 0;
  for (;;) {
    const size_t Bar = Filter.find('|', Start);
    // For the last part Bar is npos, and substr cuts the oversized count down to the end of the
    // text.
    Parts.push_back(Filter.substr(Start, Bar - Start));
    if (Bar == std::string::npos) break;
    Start = Bar + 1;
  }
  std::vector<std::pair<std::string, std::string>> Pairs;
  // Steps through description and pattern pairs; a trailing part without a partner is dropped, so
  // "A|*.a|B" gives only A with "*.a". An empty filter gives no pairs.
  for (size_t I = 0; I + 1 < Parts.size(); I += 2)
    if (!Parts[I + 1].empty()) Pairs.emplace_back(Parts[I], Parts[I + 1]);
  return Pairs;
}

bool TOpenDialog::Execute() {
  std::optional<std::string> Chosen;
  if (!Recorders().empty()) {
    Chosen = RecordedAnswer({Kind(), Title, Filter, DefaultExt, InitialDir, FileName});
  } else if (HaveWidgets()) {
    QFileDialog Dialog(QApplication::activeWindow(), ProgramTextToQt(Title));
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    // AnyFile also accepts a name that does not exist, when opening as well as when saving, so
    // true does not mean the file is there.
    Dialog.setFileMode(QFileDialog::AnyFile);
    if (Kind() == TDialogKind::dkSave) {
      Dialog.setAcceptMode(QFileDialog::AcceptSave);
      // The name may still gain its extension below, so a caller that wants to ask about
      // overwriting has to do so with the final FileName.
      Dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    const QStringList Filters = QtNameFilters(Filter);
    if (!Filters.isEmpty()) Dialog.setNameFilters(Filters);
    if (!InitialDir.empty()) Dialog.setDirectory(PathToQt(InitialDir));
    if (!FileName.empty()) Dialog.selectFile(PathToQt(FileName));
    if (Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty())
      Chosen = PathFromQt(Dialog.selectedFiles().first());
  }
  if (!Chosen || Chosen->empty()) return false;
  FileName = AddDefaultExt(*Chosen, DefaultExt);
  return true;
}

bool SelectDirectory(const std::string& Caption, std::string& Dir) {
  std::optional<std::string> Chosen;
  if (!Recorders().empty()) {
    // Dir goes in as the initial folder, so a relative recorded answer is taken inside it.
    Chosen = RecordedAnswer({TDialogKind::dkFolder, Caption, "", "", Dir, ""});
  } else if (HaveWidgets()) {
    QFileDialog Dialog(QApplication::activeWindow(), ProgramTextToQt(Caption), PathToQt(Dir));
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setFileMode(QFileDialog::Directory);
    Dialog.setOption(QFileDialog::ShowDirsOnly);
    if (Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty())
      Chosen = PathFromQt(Dialog.selectedFiles().first());
  }
  if (!Chosen || Chosen->empty()) return false;
  Dir = *Chosen;
  return true;
}

TDialogRecorder::TDialogRecorder() { Recorders().push_back(this); }

TDialogRecorder::~TDialogRecorder() {
  auto& R = Recorders();
  R.erase(std::remove(R.begin(), R.end(), this), R.end());
}
