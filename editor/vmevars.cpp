/*
 * Holds the single definition of the globals vmevars.h declares; every pointer among them starts
 * null.
 */
#include "vmevars.h"

#include "Translate.h"

namespace LevEdit {

// Looked up at each call, so no text is fixed during static initialisation.
std::string AppTitle() { return Tr("vmLevEdit", "Velmora Level Editor"); }

TLevelDoc Doc;
std::optional<TLevelDoc> SavedDoc;
TCell Brush;

std::unique_ptr<TBitmap> BackImage;

std::string AppDir;
std::string LevelFileName;
std::string SetFolder;
std::unique_ptr<TOpenDialog> OpenDialog1;
std::unique_ptr<TSaveDialog> SaveDialog1;
std::unique_ptr<TOpenDialog> BackgroundOD;

std::unique_ptr<QUndoStack> History;

TEditorView* View = nullptr;

}  // namespace LevEdit
