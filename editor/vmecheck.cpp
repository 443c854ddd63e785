/*
 * Runs the level checker over the level being edited and words the result for the designer.
 * WalledInSentences does the check and WalledInList shortens its answer to fit a message;
 * CheckLevel and GoOnDespiteWalledIn are built on these two. No result is kept between calls, so a
 * change to the level shows in the next one.
 */
#include "vmecheck.h"

#include "Dialogs.h"
#include "LevelCheck.h"
#include "LevelFile.h"
#include "SysUtils.h"
#include "Translate.h"
#include "vmeprocs.h"

#include <QtGlobal>

#include <algorithm>

namespace LevEdit {

std::vector<std::string> WalledInSentences() {
  LevelFile::TLevelLines Level;
  // The checker reads level-file lines, so the level is turned into its file text first.
  Level.SetText(LevelFile::LevelText(LevelLines()));
  std::vector<std::string> Sentences;
  for (const LevelFile::TCellPlace& Cell : LevelFile::WalledInBricks(Level))
    Sentences.push_back(LevelFile::WalledInText(Cell));
  return Sentences;
}

std::string WalledInList(const std::vector<std::string>& Sentences) {
  std::string Text;
  const std::size_t Listed = std::min(Sentences.size(), std::size_t(MaxListedBricks));
  for (std::size_t i = 0; i < Listed; i++) Text += (i ? "\n" : "") + Sentences[i];
  // With 13 sentences, 10 are listed and the last line counts 3; with 10 or fewer there is no such
  // line.
  if (Sentences.size() > Listed)
    Text += "\n" + TrN("vmecheck", "... and %n more.",
                       QT_TRANSLATE_N_NOOP("vmecheck", "... and %n more."),
                       int(Sentences.size() - Listed));
  return Text;
}

void CheckLevel() {
  const std::vector<std::string> Sentences = WalledInSentences();
  ShowMessage(Sentences.empty()
                  ? Tr("vmecheck", "No brick is walled in: every brick can be reached.")
                  : WalledInList(Sentences));
}

bool GoOnDespiteWalledIn(bool Saving) {
  const std::vector<std::string> Sentences = WalledInSentences();
  if (Sentences.empty()) return true;
  const std::string Question =
      Saving ? Tr("vmecheck", "Save the level anyway?") : Tr("vmecheck", "Play the level anyway?");
  // Any answer but Yes stops the save or the play.
  return MessageDlg(WalledInList(Sentences) + "\n\n" + Question,
                    {TModalResult::mrYes, TModalResult::mrNo}) == TModalResult::mrYes;
}

}  // namespace LevEdit
