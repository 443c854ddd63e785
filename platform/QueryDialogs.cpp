#include "QueryDialogs.h"

#include "QtText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// Counts characters, not UTF-16 units: a name of 20 characters outside the
// basic plane must fit as well as one of 20 letters.
class TCharLimit : public QValidator {
 public:
  TCharLimit(int MaxChars, QObject* Parent) : QValidator(Parent), MaxChars(MaxChars) {}
  State validate(QString& Input, int&) const override {
    return Input.toUcs4().size() <= MaxChars ? Acceptable : Invalid;
  }

 private:
  int MaxChars;
};

}  // namespace

// --- TInputQueryDialog ---

TInputQueryDialog::TInputQueryDialog(const TShownInput& Query, QWidget* Parent)
    : QDialog(Parent), Edit(new QLineEdit(this)) {
  setWindowTitle(ProgramTextToQt(Query.Caption));
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(new QLabel(ProgramTextToQt(Query.Prompt), this));
  if (Query.MaxChars > 0) Edit->setValidator(new TCharLimit(Query.MaxChars, Edit));
  Edit->setText(ProgramTextToQt(Query.Offered));
  Edit->selectAll();
  Edit->setMinimumWidth(Edit->fontMetrics().averageCharWidth() * 32);
  Layout->addWidget(Edit);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Layout->addWidget(Buttons);
  Layout->setSizeConstraint(QLayout::SetFixedSize);
  Edit->setFocus();
}

std::string TInputQueryDialog::Value() const { return Edit->text().toStdString(); }

// --- TTableDialog ---

TTableDialog::TTableDialog(const TShownTable& Table, QWidget* Parent)
    : QDialog(Parent),
      Grid(new QTableWidget(int(Table.Rows.size()), int(Table.Columns.size()), this)),
      EmptyLabel(new QLabel(ProgramTextToQt(Table.EmptyText), this)) {
  setWindowTitle(ProgramTextToQt(Table.Caption));
  QStringList Titles;
  for (const std::string& C : Table.Columns) Titles << ProgramTextToQt(C);
  Grid->setHorizontalHeaderLabels(Titles);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setSelectionMode(QAbstractItemView::NoSelection);
  Grid->setFocusPolicy(Qt::NoFocus);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->horizontalHeader()->setHighlightSections(false);
  if (Table.Highlight >= 0 && Table.Highlight < int(Table.Rows.size()))
    Highlighted = Table.Highlight;

  const QPalette Colours = palette();
  for (int r = 0; r < int(Table.Rows.size()); r++) {
    const auto& Row = Table.Rows[std::size_t(r)];
    for (int c = 0; c < int(Table.Columns.size()); c++) {
      const std::string Text = c < int(Row.size()) ? Row[std::size_t(c)] : std::string();
      auto* Cell = new QTableWidgetItem(ProgramTextToQt(Text));
      const bool Right = std::find(Table.RightAligned.begin(), Table.RightAligned.end(), c) !=
                         Table.RightAligned.end();
      Cell->setTextAlignment(Qt::AlignVCenter | (Right ? Qt::AlignRight : Qt::AlignLeft));
      if (r == Highlighted) {
        Cell->setBackground(Colours.brush(QPalette::Highlight));
        Cell->setForeground(Colours.brush(QPalette::HighlightedText));
        QFont Bold = Grid->font();
        Bold.setBold(true);
        Cell->setFont(Bold);
      }
      Grid->setItem(r, c, Cell);
    }
  }

  // The whole table is shown at once: at most a few rows are ever kept.
  Grid->resizeColumnsToContents();
  for (int c = 0; c < Grid->columnCount(); c++)
    Grid->setColumnWidth(c, Grid->columnWidth(c) + Grid->fontMetrics().averageCharWidth() * 2);
  int W = Grid->verticalHeader()->sizeHint().width() + 2 * Grid->frameWidth();
  for (int c = 0; c < Grid->columnCount(); c++) W += Grid->columnWidth(c);
  int H = Grid->horizontalHeader()->sizeHint().height() + 2 * Grid->frameWidth();
  for (int r = 0; r < Grid->rowCount(); r++) H += Grid->rowHeight(r);
  Grid->setFixedSize(W, H);

  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(Grid);
  EmptyLabel->setVisible(Table.Rows.empty());
  EmptyLabel->setAlignment(Qt::AlignCenter);
  Layout->addWidget(EmptyLabel);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Layout->addWidget(Buttons);
  Layout->setSizeConstraint(QLayout::SetFixedSize);
}
