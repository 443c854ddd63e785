#include "vmevars.h"

namespace LevEdit {

TCell Cells[GridCols][GridRows];
TCell Brush;
std::vector<std::string> ExtraRows;

std::unique_ptr<TBitmap> GridImage;
std::unique_ptr<TBitmap> BackImage;

std::string AppDir;
std::string BackgroundFile;
std::string LevelFileName;
std::string SetFolder;
std::string SavedText;

std::unique_ptr<QUndoStack> History;

TForm1* Form1 = nullptr;

}  // namespace LevEdit
