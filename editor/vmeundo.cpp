#include "vmeundo.h"

#include "Dialogs.h"
#include "vmEdit1.h"
#include "vmeprocs.h"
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

// The background panel and what the grid shows behind the bricks.
struct TBackgroundState {
  bool Custom = false;
  std::string File;                        // BackgroundFile
  std::string Name;                        // edBackgroundName's text
  std::shared_ptr<const TBitmap> Picture;  // BackImage's pixels; none while white
  friend bool operator==(const TBackgroundState&, const TBackgroundState&) = default;
};

// The speed panel; the field's text as typed, which a save writes.
struct TSpeedState {
  bool Custom = false;
  std::string Text;
  friend bool operator==(const TSpeedState&, const TSpeedState&) = default;
};

struct TSettings {
  std::string Name;
  TBackgroundState Background;
  TSpeedState Speed;
};

TSettings Recorded;  // the settings as the history last left them
int Burst = 0;       // the typing burst a name or speed change belongs to
// What BackImage shows (none while white), and the picture loaded last,
// which every step showing it shares.
std::shared_ptr<const TBitmap> Shown;
std::shared_ptr<const TBitmap> LastPicture;

// A brick's drawing reaches one column of pixels into its right neighbour
// and one row into the cell below, so what those edges show depends on the
// order the cells were drawn in; repainting every cell cannot bring them
// back. They are taken as seen when every cell is about to be painted
// again, for the step that follows, and dropped once a step has been
// recorded or walked.
std::optional<TPatch> EdgesBeforeRepaint;

enum TStepId { siName = 1, siSpeed = 2 };

TSettings Current() {
  const TForm1& F = *Form1;
  return {F.edLevName->Text(),
          {F.rbCustBack->Checked(), BackgroundFile, F.edBackgroundName->Text(), Shown},
          {F.rbCustGameSpeed->Checked(), F.seGameSpeed->Text()}};
}

// Clears an event handler while a step sets its control, so that setting
// it does nothing more.
class THushed {
 public:
  explicit THushed(std::function<void()>& Of) : Handler(Of), Saved(std::move(Of)) { Of = nullptr; }
  ~THushed() { Handler = std::move(Saved); }
  THushed(const THushed&) = delete;
  THushed& operator=(const THushed&) = delete;

 private:
  std::function<void()>& Handler;
  std::function<void()> Saved;
};

void SelectQuietly(TRadioButton* Default, TRadioButton* Custom, bool UseCustom) {
  THushed A(Default->OnClick), B(Custom->OnClick);
  (UseCustom ? Custom : Default)->SetChecked(true);
}

bool SamePixels(const TBitmap& A, const TBitmap& B) {
  return A.Width() == B.Width() && A.Height() == B.Height() &&
         std::equal(A.Bits(), A.Bits() + std::size_t(A.Width()) * std::size_t(A.Height()),
                    B.Bits());
}

void CopyPicture(const TBitmap& From, TBitmap& To) {
  To.SetSize(From.Width(), From.Height());
  std::copy_n(From.Bits(), std::size_t(From.Width()) * std::size_t(From.Height()), To.Bits());
}

TStrip Capture(TRect R) {
  R.Right = std::min(R.Right, GridImage->Width());
  R.Bottom = std::min(R.Bottom, GridImage->Height());
  TStrip P{R, {}};
  for (int Y = R.Top; Y < R.Bottom; Y++) {
    const std::uint32_t* Row = GridImage->Bits() + std::size_t(Y) * std::size_t(GridImage->Width());
    P.Pixels.insert(P.Pixels.end(), Row + R.Left, Row + R.Right);
  }
  return P;
}

void Restore(const TPatch& Patch) {
  for (const TStrip& P : Patch) {
    const TRect& R = P.Area;
    if (R.Right > GridImage->Width() || R.Bottom > GridImage->Height()) continue;
    auto From = P.Pixels.begin();
    for (int Y = R.Top; Y < R.Bottom; Y++, From += R.Right - R.Left)
      std::copy(From, From + (R.Right - R.Left),
                GridImage->Bits() + std::size_t(Y) * std::size_t(GridImage->Width()) + R.Left);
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

void FillWhite(TBitmap& Picture) {
  TCanvas& C = Picture.Canvas();
  C.Pen.Color = clWhite;
  C.Brush.Color = clWhite;
  C.Rectangle(0, 0, Picture.Width(), Picture.Height());
}

// Shows Picture (none: white) behind the bricks, every cell painted again,
// and the cells' edges as they were seen.
void ShowPicture(const std::shared_ptr<const TBitmap>& Picture, const TPatch& Seen) {
  if (Picture) {
    CopyPicture(*Picture, *BackImage);
    CopyPicture(*Picture, *GridImage);
  } else {
    FillWhite(*BackImage);
    FillWhite(*GridImage);
  }
  Shown = Picture;
  for (int r = 0; r < GridRows; r++)
    for (int c = 0; c < GridCols; c++) DrawCell(c, r);
  Restore(Seen);
  Form1->LevelGrid->Refresh();
}

// A change already made when it is recorded: the first redo, which
// QUndoStack::push runs, does nothing.
class TStep : public QUndoCommand {
 public:
  explicit TStep(const char* Caption) : QUndoCommand(QString::fromLatin1(Caption)) {}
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
      UpdateCaption();
    });
  }
  bool Fresh = true;
};

class TStampStep final : public TStep {
 public:
  TStampStep(int Col, int Row, const TCell& Before, TPatch Seen)
      : TStep("Stamp"),
        Col(Col),
        Row(Row),
        Before(Before),
        After(Cells[Col][Row]),
        SeenBefore(std::move(Seen)),
        SeenAfter(StampPatch(Col, Row)) {}

 private:
  void Apply(bool ToAfter) override {
    Cells[Col][Row] = ToAfter ? After : Before;
    DrawCell(Col, Row);
    Restore(ToAfter ? SeenAfter : SeenBefore);
    Form1->LevelGrid->Repaint();
  }
  int Col, Row;
  TCell Before, After;
  TPatch SeenBefore, SeenAfter;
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
      : TTypedStep("Name", siName, std::move(Before), std::move(After)) {}

 private:
  void Apply(bool ToAfter) override {
    const std::string& Name = ToAfter ? After : Before;
    THushed H(Form1->edLevName->OnChange);
    Form1->edLevName->SetText(Name);
    Recorded.Name = Name;
  }
};

class TSpeedStep final : public TTypedStep<TSpeedState> {
 public:
  TSpeedStep(TSpeedState Before, TSpeedState After)
      : TTypedStep("Speed", siSpeed, std::move(Before), std::move(After)) {}

 private:
  bool Typed() const override { return Before.Custom == After.Custom; }
  void Apply(bool ToAfter) override {
    const TSpeedState& S = ToAfter ? After : Before;
    TForm1& F = *Form1;
    SelectQuietly(F.rbDefGameSpeed, F.rbCustGameSpeed, S.Custom);
    F.seGameSpeed->SetEnabled(S.Custom);
    THushed H(F.seGameSpeed->OnChange);
    F.seGameSpeed->SetText(S.Text);
    Recorded.Speed = S;
  }
};

class TBackgroundStep final : public TStep {
 public:
  TBackgroundStep(TBackgroundState Before, TBackgroundState After)
      : TStep("Background"),
        Before(std::move(Before)),
        After(std::move(After)),
        EdgesBefore(EdgesBeforeRepaint ? std::move(*EdgesBeforeRepaint) : Edges()),
        EdgesAfter(Edges()) {}

 private:
  void Apply(bool ToAfter) override {
    const TBackgroundState& S = ToAfter ? After : Before;
    TForm1& F = *Form1;
    SelectQuietly(F.rbDefBack, F.rbCustBack, S.Custom);
    F.butBackSelect->SetEnabled(S.Custom);
    F.edBackgroundName->SetText(S.Name);
    BackgroundFile = S.File;
    ShowPicture(S.Picture, ToAfter ? EdgesAfter : EdgesBefore);
    Recorded.Background = S;
  }
  TBackgroundState Before, After;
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

void RecordStamp(int Col, int Row, const TCell& Before, TPatch Seen) {
  if (!History || CellChar(Before) == CellChar(Cells[Col][Row])) return;
  History->push(new TStampStep(Col, Row, Before, std::move(Seen)));
  EdgesBeforeRepaint.reset();
}

void RecordSettings() {
  if (!History || !Form1) return;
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
  if (!History || !Form1) return;
  History->clear();
  Recorded = Current();
  EdgesBeforeRepaint.reset();
  StartEditBurst();
}

void GridToBeRepainted() {
  if (GridImage && !EdgesBeforeRepaint) EdgesBeforeRepaint = Edges();
}

void BackImageChanged(bool White) {
  if (White) {
    Shown = nullptr;
    return;
  }
  if (!LastPicture || !SamePixels(*LastPicture, *BackImage)) {
    auto Picture = std::make_shared<TBitmap>();
    CopyPicture(*BackImage, *Picture);
    LastPicture = std::move(Picture);
  }
  Shown = LastPicture;
}

}  // namespace LevEdit
