/*
 * Measures the texts of a live Qt window against the room its widgets really have and returns what
 * does not fit as a list of misfits. A walk visits the visible child widgets, rebuilds for each
 * kind the style option it is drawn with, asks the style for the text's rectangle and compares
 * that with the font's measurements. The sizes read are the current ones, so a window has to be
 * laid out before it is checked. An event filter on the application does the same for dialogs as
 * they open and then rejects them, which lets the menu driver trigger one command after another
 * without waiting for a user.
 */
#include "FitCheck.h"

#include "Forms.h"
#include "Translate.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <sstream>

namespace {

// Tries the title, then a message box's first 40 characters, then the class name, so a misfit can
// be traced even to an untitled window.
std::string WindowName(const QWidget* Top) {
  const QString Title = Top->windowTitle();
  if (!Title.isEmpty()) return Title.toStdString();
  // An untitled message box by the start of its text.
  if (const auto* Box = qobject_cast<const QMessageBox*>(Top))
    return "message \"" + Box->text().left(40).toStdString() + "...\"";
  return Top->metaObject()->className();
}

std::string WidgetName(const QWidget* W) {
  const QString Name = W->objectName();
  return Name.isEmpty() ? std::string(W->metaObject()->className()) : Name.toStdString();
}

// What a text needs on one line or several ('\n'), with '&' marking a
// mnemonic when Mnemonic.
QSize TextSize(const QFont& Font, const QString& Text, bool Mnemonic) {
  // With the flag, "&File" measures as "File"; without it the ampersand counts as a drawn
  // character. Line breaks are honoured, so the height covers all lines.
  return QFontMetrics(Font).size(Mnemonic ? Qt::TextShowMnemonic : 0, Text);
}

// One walk over one window. Found is only ever appended to, so a second Run on the same object
// would report each misfit twice.
class TWalk {
 public:
  explicit TWalk(QWidget* Top) : Top(Top), Window(WindowName(Top)) {}
  std::vector<TMisfit> Found;

  void Add(const QWidget* W, const QString& Text, QSize Needed, QSize Room, const char* Why) {
    Found.push_back({Window, WidgetName(W), Text.toStdString(), Needed, Room, Why});
  }

  // Needed against Room; a height of 0 in Room is not judged.
  void Judge(const QWidget* W, const QString& Text, QSize Needed, QSize Room) {
    // Width is judged first and height only if the width fits, so a text gives at most one misfit
    // here: 120x30 in a room of 100x20 is reported as wider only.
    if (Needed.width() > Room.width())
      Add(W, Text, Needed, Room, "wider than its room");
    else if (Room.height() > 0 && Needed.height() > Room.height())
      Add(W, Text, Needed, Room, "taller than its room");
  }

  // A text drawn at Place (the widget's coordinates) lies within every
  // ancestor up to the window, and no sibling shown lies over it.
  void JudgePlace(const QWidget* W, const QString& Text, QRect Place) {
    if (!W->parentWidget() || W->isWindow()) return;
    const QWidget* Parent = W->parentWidget();
    // Moves the rectangle into the parent's coordinates, the ones in which the parent's rect() and
    // the siblings' geometry() are given.
    const QRect InParent = Place.translated(W->pos());
    if (!Parent->rect().contains(InParent)) {
      Add(W, Text, InParent.size(), Parent->size(), "goes beyond its parent's edge");
      return;
    }
    // The siblings stacked above it, those after it among the children.
    const QObjectList& Siblings = Parent->children();
    // Starting one past the widget leaves out the widget itself and those stacked below it. The
    // cast is there because indexOf wants a non-const pointer; nothing is modified.
    for (qsizetype I = Siblings.indexOf(const_cast<QWidget*>(W)) + 1; I < Siblings.size(); I++) {
      const auto* S = qobject_cast<const QWidget*>(Siblings[I]);
      // Children may also be layouts or actions, for which the cast gives null.
      if (!S || S->isWindow() || !S->isVisibleTo(Top)) continue;
      if (S->geometry().intersects(InParent)) {
        Add(W, Text, InParent.size(), W->size(), "runs under a neighbour");
        // Extends the misfit that Add has just pushed, so it must directly follow that call.
        Found.back().Why += " (" + WidgetName(S) + ")";
        return;
      }
    }
  }

  void Label(QLabel* L) {
    const QString Text = L->text();
    if (Text.isEmpty()) return;
    const int M = L->margin();
    const QRect Room = L->contentsRect().adjusted(M, M, -M, -M);
    // Inside a scrolled area the height is the area's to give.
    bool Scrolled = false;
    for (const QWidget* P = L->parentWidget(); P && P != Top; P = P->parentWidget())
      if (qobject_cast<const QAbstractScrollArea*>(P)) Scrolled = true;
    // AutoText leaves the choice to the label, so the same guess Qt offers is made here; measured
    // as plain text, the tags would count as characters.
    const bool Rich = L->textFormat() == Qt::RichText ||
                      (L->textFormat() == Qt::AutoText && Qt::mightBeRichText(Text));
    QSize Needed;
    if (Rich) {
      QTextDocument Doc;
      Doc.setDefaultFont(L->font());
      Doc.setDocumentMargin(0);
      Doc.setHtml(Text);
      // The wrap width must be set before the size is read, since the height depends on where the
      // lines break.
      if (L->wordWrap()) Doc.setTextWidth(Room.width());
      // Rounds fractions up to whole pixels: 120.3 becomes int(121.299), which is 121.
      Needed = QSize(int(Doc.idealWidth() + 0.999), int(Doc.size().height() + 0.999));
    } else if (L->wordWrap()) {
      // The height of 1 << 20 is practically unlimited, so the wrapped lines show their full
      // height. A single word longer than the line still comes out wider than the room.
      Needed = QFontMetrics(L->font())
                   .boundingRect(QRect(0, 0, Room.width(), 1 << 20), Qt::TextWordWrap, Text)
                   .size();
    } else {
      // A label treats '&' as a mnemonic only when it has a buddy.
      Needed = TextSize(L->font(), Text, L->buddy() != nullptr);
    }
    Judge(L, Text, Needed, QSize(Room.width(), Scrolled ? 0 : Room.height()));
    // Only a plain unwrapped text has its place worked out, by aligning its measured size within
    // the room as the label does.
    if (!Rich && !L->wordWrap())
      JudgePlace(L, Text, QStyle::alignedRect(L->layoutDirection(), L->alignment(), Needed, Room));
  }

  void CheckOrRadio(QAbstractButton* B, QStyle::SubElement Contents) {
    if (B->text().isEmpty()) return;
    QStyleOptionButton Opt;
    Opt.initFrom(B);
    Opt.text = B->text();
    Opt.icon = B->icon();
    Opt.iconSize = B->iconSize();
    // The style returns the area beside the indicator, which is why the caller passes the
    // sub-element for a check box or a radio button.
    QRect Room = B->style()->subElementRect(Contents, &Opt, B);
    // The icon and a gap of 4 come before the text: a 16 pixel icon moves the left edge by 20.
    if (!B->icon().isNull()) Room.setLeft(Room.left() + B->iconSize().width() + 4);
    const QSize Needed = TextSize(B->font(), B->text(), true);
    Judge(B, B->text(), Needed, Room.size());
    // Takes the text's width but the room's height, so the place test turns on how far the text
    // reaches sideways.
    JudgePlace(B, B->text(), QRect(Room.topLeft(), QSize(Needed.width(), Room.height())));
  }

  void PushButton(QPushButton* B) {
    if (B->text().isEmpty()) return;
    QStyleOptionButton Opt;
    Opt.initFrom(B);
    Opt.text = B->text();
    // The features are set before the style is asked, because the contents rectangle may depend on
    // them.
    if (B->isDefault()) Opt.features |= QStyleOptionButton::DefaultButton;
    if (B->autoDefault()) Opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (B->menu()) Opt.features |= QStyleOptionButton::HasMenu;
    QRect Room = B->style()->subElementRect(QStyle::SE_PushButtonContents, &Opt, B);
    if (!B->icon().isNull()) Room.setWidth(Room.width() - B->iconSize().width() - 4);
    if (B->menu())
      Room.setWidth(Room.width() -
                    B->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &Opt, B));
    Judge(B, B->text(), TextSize(B->font(), B->text(), true), Room.size());
  }

  void ToolButton(QToolButton* B) {
    if (B->text().isEmpty() || B->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
    // With an icon set, only the text-only style is measured; a button without an icon is measured
    // whatever its remaining style.
    if (B->toolButtonStyle() != Qt::ToolButtonTextOnly && !B->icon().isNull()) return;
    // The frame and a margin each side.
    Judge(B, B->text(), TextSize(B->font(), B->text(), true), B->size() - QSize(6, 4));
  }

  void GroupBox(QGroupBox* G) {
    if (G->title().isEmpty()) return;
    QStyleOptionGroupBox Opt;
    Opt.initFrom(G);
    Opt.text = G->title();
    Opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (G->isCheckable()) Opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect Label =
        G->style()->subControlRect(QStyle::CC_GroupBox, &Opt, QStyle::SC_GroupBoxLabel, G);
    // The label's place starts where the style puts it; the title needs
    // its width from there, within the box.
    const QSize Needed = TextSize(G->font(), G->title(), true);
    // With the label at 10 and a title 80 wide, the need is 90, so a box 85 wide is a misfit. The
    // room's height of 0 leaves the height unjudged.
    Judge(G, G->title(), QSize(Label.left() + Needed.width(), Needed.height()),
          QSize(G->width(), 0));
  }

  void ComboBox(QComboBox* C) {
    QStyleOptionComboBox Opt;
    Opt.initFrom(C);
    Opt.editable = C->isEditable();
    Opt.frame = C->hasFrame();
    const QRect Field =
        C->style()->subControlRect(QStyle::CC_ComboBox, &Opt, QStyle::SC_ComboBoxEditField, C);
    // Every item is measured, not just the current one, so a later choice is covered too.
    for (int I = 0; I < C->count(); I++) {
      const QString Text = C->itemText(I);
      int Width = TextSize(C->font(), Text, false).width();
      if (!C->itemIcon(I).isNull()) Width += C->iconSize().width() + 4;
      Judge(C, Text, QSize(Width, 0), QSize(Field.width(), 0));
    }
  }

  void LineEdit(QLineEdit* E) {
    // Only the placeholder is measured; what is typed can scroll within the field.
    if (E->placeholderText().isEmpty()) return;
    QStyleOptionFrame Opt;
    Opt.initFrom(E);
    Opt.lineWidth =
        E->hasFrame() ? E->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Opt, E) : 0;
    const QMargins M = E->textMargins();
    // The field keeps two pixels clear each side of its text.
    const QRect Room = E->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &Opt, E)
                           .adjusted(M.left() + 2, M.top(), -M.right() - 2, -M.bottom());
    Judge(E, E->placeholderText(), TextSize(E->font(), E->placeholderText(), false),
          QSize(Room.width(), 0));
  }

  void TabBar(QTabBar* T) {
    const int Space = T->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, T);
    for (int I = 0; I < T->count(); I++) {
      if (!T->isTabVisible(I)) continue;
      // The style's horizontal tab space is part of the need because tabRect, compared below,
      // includes it.
      int Width = TextSize(T->font(), T->tabText(I), true).width() + Space;
      if (!T->tabIcon(I).isNull()) Width += T->iconSize().width() + 4;
      Judge(T, T->tabText(I), QSize(Width, 0), QSize(T->tabRect(I).width(), 0));
    }
  }

  void Header(QHeaderView* H) {
    if (H->orientation() != Qt::Horizontal || !H->model()) return;
    const int Margin = H->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, H);
    for (int I = 0; I < H->count(); I++) {
      if (H->isSectionHidden(I)) continue;
      const QString Text = H->model()->headerData(I, Qt::Horizontal).toString();
      if (Text.isEmpty()) continue;
      QFont Font = H->font();
      const QVariant Own = H->model()->headerData(I, Qt::Horizontal, Qt::FontRole);
      // A section may have its own font, such as a bold one, which needs more width than the
      // header's.
      if (Own.isValid()) Font = Own.value<QFont>();
      int Width = TextSize(Font, Text, false).width() + 2 * Margin;
      // Only the section that shows the sort arrow needs room for it.
      if (H->isSortIndicatorShown() && H->sortIndicatorSection() == I)
        Width += H->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, H) + Margin;
      Judge(H, Text, QSize(Width, 0), QSize(H->sectionSize(I), 0));
    }
  }

  // Each row of a list shows whole, without scrolling sideways.
  void List(QListWidget* L) {
    // The viewport leaves out the frame and any visible scroll bar, so this is the width rows can
    // really use.
    const int Room = L->viewport()->width() - 2 * L->spacing();
    for (int I = 0; I < L->count(); I++) {
      const QListWidgetItem* Item = L->item(I);
      if (Item->isHidden()) continue;
      QFont Font = L->font();
      if (const QVariant Own = Item->data(Qt::FontRole); Own.isValid()) Font = Own.value<QFont>();
      // A text of 100 with a 16 pixel icon needs 100 + 8 + 16 + 4 = 128.
      int Width = TextSize(Font, Item->text(), false).width() + 8;
      if (!Item->icon().isNull()) Width += L->iconSize().width() + 4;
      Judge(L, Item->text(), QSize(Width, 0), QSize(Room, 0));
    }
  }

  // The first matching cast decides, and subclasses match their base's branch. A kind with no
  // branch is passed over silently, so a new kind of text widget needs one here.
  void Widget(QWidget* W) {
    if (auto* L = qobject_cast<QLabel*>(W))
      Label(L);
    else if (auto* C = qobject_cast<QCheckBox*>(W))
      CheckOrRadio(C, QStyle::SE_CheckBoxContents);
    else if (auto* R = qobject_cast<QRadioButton*>(W))
      CheckOrRadio(R, QStyle::SE_RadioButtonContents);
    else if (auto* P = qobject_cast<QPushButton*>(W))
      PushButton(P);
    else if (auto* T = qobject_cast<QToolButton*>(W))
      ToolButton(T);
    else if (auto* G = qobject_cast<QGroupBox*>(W))
      GroupBox(G);
    else if (auto* C = qobject_cast<QComboBox*>(W))
      ComboBox(C);
    else if (auto* E = qobject_cast<QLineEdit*>(W))
      LineEdit(E);
    else if (auto* B = qobject_cast<QTabBar*>(W))
      TabBar(B);
    else if (auto* H = qobject_cast<QHeaderView*>(W))
      Header(H);
    else if (auto* L = qobject_cast<QListWidget*>(W))
      List(L);
  }

  // Every menu shows whole on the small screen, its submenus too.
  void Menu(QMenu* M) {
    // The size hint serves because the menu is measured without being opened.
    const QSize Hint = M->sizeHint();
    if (Hint.width() > SmallScreen.width() || Hint.height() > SmallScreen.height())
      Add(M, M->title(), Hint, SmallScreen, "menu larger than the screen");
    for (QAction* A : M->actions())
      if (A->menu() && A->isVisible()) Menu(A->menu());
  }

  // The menu bar shows every menu on one row: none is hidden behind the
  // bar's extension button.
  void MenuBar(QMenuBar* Bar) {
    // Right edge of the titles that fitted so far, from which the need of one that does not fit is
    // estimated.
    int Right = 0;
    for (QAction* A : Bar->actions()) {
      if (!A->isVisible()) continue;
      const QRect G = Bar->actionGeometry(A);
      // QRect::right() is the last pixel inside, so in a bar 300 wide a right of 299 fits and 300
      // does not. An empty rectangle means the title was given no place.
      if (G.isEmpty() || G.right() >= Bar->width())
        Add(Bar, A->text(), QSize(Right + TextSize(Bar->font(), A->text(), true).width(), 0),
            QSize(Bar->width(), 0), "menu title off the menu bar");
      else
        Right = std::max(Right, G.right() + 1);
      if (A->menu()) Menu(A->menu());
    }
  }

  void Run() {
    // A main window is exempt from the size limit; other top-level windows are held to it.
    if (Top->isWindow() &&
        (Top->width() > SmallScreen.width() || Top->height() > SmallScreen.height()) &&
        !qobject_cast<QMainWindow*>(Top))
      Add(Top, Top->windowTitle(), Top->size(), SmallScreen, "window larger than the screen");
    // menuWidget() is asked because menuBar() would create a bar where there is none.
    if (auto* Main = qobject_cast<QMainWindow*>(Top))
      if (QMenuBar* Bar = qobject_cast<QMenuBar*>(Main->menuWidget())) MenuBar(Bar);
    for (QWidget* W : Top->findChildren<QWidget*>()) {
      // Visibility is taken relative to Top, so widgets on a hidden page are skipped.
      if (W->isWindow() || !W->isVisibleTo(Top)) continue;
      Widget(W);
    }
  }

 private:
  // Not owned; it must outlive the walk.
  QWidget* Top;
  std::string Window;
};

}  // namespace

std::vector<std::string> FitLanguages() {
  std::vector<std::string> All = {"en"};
  All.insert(All.end(), Languages().begin(), Languages().end());
  return All;
}

std::vector<TMisfit> CheckWindow(QWidget* Top) {
  TWalk Walk(Top);
  Walk.Run();
  return Walk.Found;
}

std::vector<TMisfit> CheckDrawn(const std::string& Where, const std::string& Text, double Needed,
                                double Room) {
  if (Needed <= Room) return {};
  // The need is rounded up and the room down: 100.5 against 100.2 is reported as 101 against 100.
  return {{"picture", Where, Text, QSize(int(Needed + 0.999), 0), QSize(int(Room), 0),
           "wider than its room"}};
}

std::string Describe(const std::string& Language, const std::vector<TMisfit>& Misfits) {
  std::ostringstream Out;
  for (const TMisfit& M : Misfits) {
    Out << "[" << (Language.empty() ? "en" : Language) << "] " << M.Window << " | " << M.Widget
        << " | \"" << M.Text << "\" | " << M.Why << ": needs " << M.Needed.width();
    // A height of 0 was not judged and is left out, giving "needs 120" rather than "needs 120x0".
    if (M.Needed.height()) Out << "x" << M.Needed.height();
    Out << ", has " << M.Room.width();
    if (M.Room.height()) Out << "x" << M.Room.height();
    Out << "\n";
  }
  return Out.str();
}

// --- Dialogs as they open ---

TDialogCatcher::TDialogCatcher() { qApp->installEventFilter(this); }

TDialogCatcher::~TDialogCatcher() { qApp->removeEventFilter(this); }

// Installed on the application, the filter sees the events of all its objects, so it narrows them
// to top-level dialogs being shown. It returns false throughout, so each event still reaches its
// receiver.
bool TDialogCatcher::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() != QEvent::Show) return false;
  auto* Box = qobject_cast<QDialog*>(Watched);
  if (!Box || !Box->isWindow()) return false;
  // The dialog may be destroyed before the timer fires, which turns the guard null. Passing this
  // as the timer's context drops the call if the catcher goes first.
  QPointer<QDialog> Guard(Box);
  // Measured once the box's own loop runs: it is laid out and shown.
  QTimer::singleShot(0, this, [this, Guard] {
    // Also covers a dialog shown twice before the timer fires: the first call rejects it and the
    // second finds it hidden.
    if (!Guard || !Guard->isVisible()) return;
    if (!qobject_cast<QFileDialog*>(Guard.data())) {
      Seen.push_back(WindowName(Guard));
      const std::vector<TMisfit> Found = CheckWindow(Guard);
      Misfits.insert(Misfits.end(), Found.begin(), Found.end());
    }
    // Rejecting ends a modal dialog's loop, so the command that opened it can return; this comes
    // last because the measuring needs the dialog still shown.
    Guard->reject();
  });
  return false;
}

// Needs a live TDialogCatcher if a command opens a modal dialog, since trigger() would otherwise
// wait for someone to close it. Does nothing when Top is not a main window or has no menu.
void ChooseEveryCommand(QWidget* Top, const std::vector<QAction*>& Skip) {
  auto* Main = qobject_cast<QMainWindow*>(Top);
  if (!Main || !Main->menuWidget()) return;
  std::vector<QAction*> Commands;
  // A std::function, because the lambda must be able to call itself for submenus.
  std::function<void(QMenu*)> Collect = [&](QMenu* M) {
    for (QAction* A : M->actions()) {
      if (A->menu())
        Collect(A->menu());
      else if (!A->isSeparator() && !A->isCheckable() &&
               std::find(Skip.begin(), Skip.end(), A) == Skip.end())
        Commands.push_back(A);
    }
  };
  for (QAction* A : Main->menuWidget()->actions())
    if (A->menu() && A->isVisible()) Collect(A->menu());
  // Commands run only after collecting is done, so no menu is being iterated while a command
  // changes it. The collected actions must stay alive until their turn.
  for (QAction* A : Commands) {
    // Asked at each command's turn, since an earlier command may have enabled or disabled it.
    if (!A->isEnabled()) continue;
    if (auto* Item = dynamic_cast<TMenuItem*>(A))
      Item->Click();
    else
      A->trigger();
  }
}
