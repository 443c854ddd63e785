#include "vmeundo.h"

#include "Dialogs.h"
#include "Translate.h"
#include "vmeshow.h"
#include "vmevars.h"

#include <QUndoCommand>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace LevEdit {

namespace {

struct TSettings {
  std::string Name;
  TBackgroundChoice Background;
  TSpeedChoice Speed;
};

TSettings Recorded;  // the settings as the history last left them
int Burst = 0;       // the typing burst a name or speed change belongs to

// A brick's drawing reaches one column of pixels into its right neighbour
// and one row into the cell below, so what those edges show depends on the
// order the cells were drawn in; repainting every cell cannot bring them
// back. They are taken as seen when every cell is about to be painted
// again, for the step that follows, and dropped once a step has been
// recorded or walked.
std::optional<TPatch> EdgesBeforeRepaint;

enum TStepId { siName = 1, siSpeed = 2 };

TSettings Current() { return {Doc.Name, Doc.Background, Doc.Speed}; }

TBitmap& Grid() { return View->GridPicture(); }

void CopyPicture(const TBitmap& From, TBitmap& To) {
  To.SetSize(From.Width(), From.Height());
  std::copy_n(From.Bits(), std::size_t(From.Width()) * std::size_t(From.Height()), To.Bits());
}

TStrip Capture(TRect R) {
  const TBitmap& G = Grid();
  R.Right = std::min(R.Right, G.Width());
  R.Bottom = std::min(R.Bottom, G.Height());
  TStrip P{R, {}};
  for (int Y = R.Top; Y < R.Bottom; Y++) {
    const std::uint32_t* Row = G.Bits() + std::size_t(Y) * std::size_t(G.Width());
    P.Pixels.insert(P.Pixels.end(), Row + R.Left, Row + R.Right);
  }
  return P;
}

void Restore(const TPatch& Patch) {
  TBitmap& G = Grid();
  for (const TStrip& P : Patch) {
    const TRect& R = P.Area;
    if (R.Right > G.Width() || R.Bottom > G.Height()) continue;
    auto From = P.Pixels.begin();
    for (int Y = R.Top; Y < R.Bottom; Y++, From += R.Right - R.Left)
      std::copy(From, From + (R.Right - R.Left),
                G.Bits() + std::size_t(Y) * std::size_t(G.Width()) + R.Left);
  }
}

// Every column and row of pixels where two cells meet.
TPatch Edges() {
  TPatch E;
  for (int c = 1; c < GridCols; c++)
    E.push_back(Capture(Rect(c * CellWidth, 0, c * CellWidth + 1, GridRows * CellHeight)));
  for (int r = 1; r < GridRows; r++)
    E.push_back(Capture(Rect(0, r * CellHeight, GridCols * CellWidth, r * CellHeight + 1)));
  return E;
}

// Shows Picture (none: white) behind the bricks, every cell painted again,
// and the cells' edges as they were seen.
void ShowPicture(const std::shared_ptr<const TBitmap>& Picture, const TPatch& Seen) {
  if (Picture) {
    CopyPicture(*Picture, *BackImage);
    CopyPicture(*Picture, Grid());
  } else {
    FillWhite(*BackImage);
    FillWhite(Grid());
  }
  DrawAllCells();
  Restore(Seen);
  View->RepaintGrid(Rect(0, 0, GridCols * CellWidth, GridRows * CellHeight));
}

// A change already made when it is recorded: the first redo, which
// QUndoStack::push runs, does nothing. Its caption, marked for translation
// where it is written, names it in the Edit menu in the language installed.
class TStep : public QUndoCommand {
 public:
  explicit TStep(const char* Caption)
      : QUndoCommand(QString::fromStdString(Tr("vmeundo", Caption))) {}
  void redo() override {
    if (Fresh) {
      Fresh = false;
      return;
    }
    Show(true);
  }
  void undo() override { Show(false); }

 protected:
  virtual void Apply(bool After) = 0;

 private:
  void Show(bool After) {
    StartEditBurst();
    Guarded([&] {
      Apply(After);
      EdgesBeforeRepaint.reset();
      View->ShowSettings(Doc);
      UpdateCaption();
    });
  }
  bool Fresh = true;
};

class TCellsStep final : public TStep {
 public:
  TCellsStep(const char* Caption, std::vector<TCellChange> Changes)
      : TStep(Caption), Changes(std::move(Changes)) {
    // The edges as the step left them, once every cell of it was drawn.
    for (const TCellChange& C : this->Changes) SeenAfter.push_back(StampPatch(C.Col, C.Row));
  }

 private:
  void Apply(bool ToAfter) override {
    TRect Area = Rect(GridCols * CellWidth, GridRows * CellHeight, 0, 0);
    for (const TCellChange& C : Changes) {
      Doc.Cells[C.Col][C.Row] = ToAfter ? C.After : C.Before;
      DrawCell(C.Col, C.Row);
      const TRect R = CellRect(C.Col, C.Row);
      Area = Rect(std::min(Area.Left, R.Left), std::min(Area.Top, R.Top),
                  std::max(Area.Right, R.Right + 1), std::max(Area.Bottom, R.Bottom + 1));
    }
    // Taken before, a cell's edges may hold what an earlier cell of the step
    // drew: the earliest are laid last.
    if (ToAfter)
      for (const TPatch& P : SeenAfter) Restore(P);
    else
      for (auto C = Changes.rbegin(); C != Changes.rend(); ++C) Restore(C->SeenBefore);
    View->RepaintGrid(Area);
  }
  std::vector<TCellChange> Changes;
  std::vector<TPatch> SeenAfter;
};

// Name and speed steps of one typing burst become one step; one that
// comes back to where the burst began is no step at all.
template <class TState>
class TTypedStep : public TStep {
 public:
  TTypedStep(const char* Caption, int Id, TState Before, TState After)
      : TStep(Caption),
        Id(Id),
        InBurst(Burst),
        Before(std::move(Before)),
        After(std::move(After)) {}
  int id() const override { return Id; }
  bool mergeWith(const QUndoCommand* Other) override {
    const auto* Next = static_cast<const TTypedStep*>(Other);
    if (Next->InBurst != InBurst || !Typed() || !Next->Typed()) return false;
    After = Next->After;
    setObsolete(After == Before);
    return true;
  }

 protected:
  // Whether the step only changes a field's text.
  virtual bool Typed() const { return true; }
  int Id, InBurst;
  TState Before, After;
};

class TNameStep final : public TTypedStep<std::string> {
 public:
  TNameStep(std::string Before, std::string After)
      : TTypedStep(QT_TRANSLATE_NOOP("vmeundo", "Name"), siName, std::move(Before),
                   std::move(After)) {}

 private:
  void Apply(bool ToAfter) override {
    Doc.Name = ToAfter ? After : Before;
    Recorded.Name = Doc.Name;
  }
};

class TSpeedStep final : public TTypedStep<TSpeedChoice> {
 public:
  TSpeedStep(TSpeedChoice Before, TSpeedChoice After)
      : TTypedStep(QT_TRANSLATE_NOOP("vmeundo", "Speed"), siSpeed, std::move(Before),
                   std::move(After)) {}

 private:
  bool Typed() const override { return Before.Custom == After.Custom; }
  void Apply(bool ToAfter) override {
    Doc.Speed = ToAfter ? After : Before;
    Recorded.Speed = Doc.Speed;
  }
};

class TBackgroundStep final : public TStep {
 public:
  TBackgroundStep(TBackgroundChoice Before, TBackgroundChoice After)
      : TStep(QT_TRANSLATE_NOOP("vmeundo", "Background")),
        Before(std::move(Before)),
        After(std::move(After)),
        EdgesBefore(EdgesBeforeRepaint ? std::move(*EdgesBeforeRepaint) : Edges()),
        EdgesAfter(Edges()) {}

 private:
  void Apply(bool ToAfter) override {
    Doc.Background = ToAfter ? After : Before;
    // What the grid shows behind the bricks: the picture while custom.
    ShowPicture(Doc.Background.Custom ? Doc.Background.Picture : nullptr,
                ToAfter ? EdgesAfter : EdgesBefore);
    Recorded.Background = Doc.Background;
  }
  TBackgroundChoice Before, After;
  TPatch EdgesBefore, EdgesAfter;
};

}  // namespace

TPatch StampPatch(int Col, int Row) {
  const TRect R = CellRect(Col, Row);
  return {Capture(Rect(R.Left, R.Top, R.Right + 1, R.Top + 1)),
          Capture(Rect(R.Left, R.Bottom, R.Right + 1, R.Bottom + 1)),
          Capture(Rect(R.Left, R.Top + 1, R.Left + 1, R.Bottom)),
          Capture(Rect(R.Right, R.Top + 1, R.Right + 1, R.Bottom))};
}

void RecordCells(const char* Caption, std::vector<TCellChange> Changes) {
  if (!History) return;
  if (std::none_of(Changes.begin(), Changes.end(),
                   [](const TCellChange& C) { return CellChar(C.Before) != CellChar(C.After); }))
    return;
  History->push(new TCellsStep(Caption, std::move(Changes)));
  EdgesBeforeRepaint.reset();
}

void RecordSettings() {
  if (!History) return;
  const TSettings Now = Current();
  if (Now.Name != Recorded.Name) History->push(new TNameStep(Recorded.Name, Now.Name));
  if (!(Now.Background == Recorded.Background))
    History->push(new TBackgroundStep(Recorded.Background, Now.Background));
  if (!(Now.Speed == Recorded.Speed)) History->push(new TSpeedStep(Recorded.Speed, Now.Speed));
  Recorded = Now;
  EdgesBeforeRepaint.reset();
}

void StartEditBurst() { Burst++; }

void StartHistory() {
  if (!History) return;
  History->clear();
  Recorded = Current();
  EdgesBeforeRepaint.reset();
  StartEditBurst();
}

void GridToBeRepainted() {
  if (View && !EdgesBeforeRepaint) EdgesBeforeRepaint = Edges();
}

}  // namespace LevEdit
