/*
 * Shows one design case in an MDI child window: its inputs and results by section, a chart, the
 * calculation basis of a result, and saving, PDF export and closing. The constructor lays out the
 * sections, builds one row of widgets per item, then fills them from Design, which holds the case
 * itself. An accepted edit goes into Design in US units, after which the fields, title and chart
 * are brought up to date and Recomputed is emitted. Section and row indexes tie Layout, Sections
 * and Rows together, so these must keep their order once built.
 */
#include "launcher/workbench_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/case_file.h"
#include "forms/field_units.h"
#include "launcher/text_print.h"
#include "launcher/workbench_chart.h"

namespace {

// How long a changed result stays marked, ms.
constexpr int kMarkTime = 1500;
// Marked() takes a non-empty style sheet as the mark, so a result field must not be given a style
// sheet for another purpose.
const char* const kMarkedStyle = "QLineEdit { background: #fff3a0; }";

// The length is passed along because a string_view need not end in a null character.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A design name as a caption: "StraightSideOverDiameter" is "Straight side over diameter",
// "FirstLiquid.Volume" "First liquid volume", "ImpellerElevation[2]" "Impeller elevation 2".
QString Caption(std::string_view name) {
  // One pass over the name, looking only one character back. In "FirstLiquid.Volume" the L brings
  // a blank and becomes lower case, the point turns into a blank, and the V adds no second one
  // because the caption already ends in a blank.
  QString caption;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool upper = c >= 'A' && c <= 'Z';
    const bool digit = (c >= '0' && c <= '9');
    const char before = i > 0 ? name[i - 1] : ' ';
    const bool beforeDigit = before >= '0' && before <= '9';
    // A point after a digit is kept, and the digit that follows it gets no blank, so "Ratio2.5"
    // becomes "Ratio 2.5".
    if (c == '.' && !beforeDigit) {
      caption += ' ';
      continue;
    }
    if (c == '[' || c == ']') {
      if (c == '[') caption += ' ';
      continue;
    }
    if (i > 0 && caption.back() != ' ' && (upper || (digit && !beforeDigit && before != '.')))
      caption += ' ';
    caption += (upper && i > 0) ? QChar(c).toLower() : QChar(c);
  }
  return caption;
}

QString FilterOf(CaseProgram program) {
  return program == CaseProgram::Mixer ? QObject::tr("Mixer cases (*.MIX *.mix)")
                                       : QObject::tr("Gas-liquid cases (*.GAS *.gas)");
}

}  // namespace

// The window asks its questions only through these three functions, so a caller can supply others
// and run it without message boxes.
CaseDialogs StandardCaseDialogs() {
  CaseDialogs dialogs;
  dialogs.AskUnsaved = [](QWidget* parent, const QString& title) {
    const auto answer = QMessageBox::question(
        parent, QObject::tr("Tessaly Demo Programs"),
        QObject::tr("%1 has changes that are not saved. Save them?").arg(title),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Whatever is neither Save nor Discard counts as Cancel, so an unclear answer keeps the window
    // open and the changes with it.
    return answer == QMessageBox::Save      ? CaseDialogs::Unsaved::Save
           : answer == QMessageBox::Discard ? CaseDialogs::Unsaved::Discard
                                            : CaseDialogs::Unsaved::Cancel;
  };
  dialogs.ChooseSave = [](QWidget* parent, const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, QObject::tr("Save As"), suggested, filter);
  };
  dialogs.ShowError = [](QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QObject::tr("Tessaly Demo Programs"), text);
  };
  return dialogs;
}

TCaseWindow::TCaseWindow(WorkbenchCase initial, const ScreenLibrary& library,
                         const ScreenLibrary* siLibrary, UnitSystem system,
                         const CaseDialogs& dialogs, QWidget* parent)
    : QMdiSubWindow(parent),
      Design(std::move(initial)),
      Library(library),
      SiLibrary(siLibrary),
      System(system),
      Dialogs(dialogs) {
  // An accepted close deletes the window, so pointers to it are dead after that.
  setAttribute(Qt::WA_DeleteOnClose);
  // Build() makes its rows from Layout, and the three calls after it need the widgets that Build()
  // creates.
  Layout = CaseSections(Design.Program(), Library, SiLibrary);
  Build();
  // Unmarked, since on the first fill every result would differ from the empty Shown text and
  // light up.
  Refresh(false);
  UpdateTitle();
  UpdateChart();
}

TCaseWindow::~TCaseWindow() = default;

void TCaseWindow::Build() {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("Units:")));
  UnitChoice = new QComboBox;
  UnitChoice->setObjectName("Units");
  UnitChoice->addItem(tr("US"));
  UnitChoice->addItem(tr("SI"));
  // Set before the signal is connected: otherwise an SI start would call SetUnits() while Chart
  // does not exist yet.
  UnitChoice->setCurrentIndex(System == UnitSystem::Si ? 1 : 0);
  connect(UnitChoice, &QComboBox::currentIndexChanged, this,
          [this](int index) { SetUnits(index == 1 ? UnitSystem::Si : UnitSystem::Us); });
  top->addWidget(UnitChoice);
  Message = new QLabel;
  Message->setObjectName("Message");
  Message->setStyleSheet("QLabel { color: #a00000; }");
  Message->setWordWrap(true);
  top->addWidget(Message, 1);
  outer->addLayout(top);

  auto* splitter = new QSplitter(Qt::Horizontal);
  auto* scroll = Scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  auto* sectionsWidget = new QWidget;
  auto* sectionsLayout = new QVBoxLayout(sectionsWidget);
  for (const CaseSection& section : Layout) {
    SectionWidgets widgets;
    widgets.Box = new QGroupBox(Utf8(section.Title));
    auto* grid = new QGridLayout(widgets.Box);
    widgets.Wait = new QLabel;
    widgets.Wait->setWordWrap(true);
    widgets.Wait->setStyleSheet("QLabel { color: #705000; font-style: italic; }");
    grid->addWidget(widgets.Wait, 0, 0, 1, 4);
    int line = 1;
    for (const CaseItem& item : section.Items) {
      Row row;
      row.Item = item;
      row.Edit = new QLineEdit;
      row.Edit->setObjectName(Utf8(item.Name));
      row.Edit->setReadOnly(!item.Input);
      row.Edit->setAlignment(item.Text ? Qt::AlignLeft : Qt::AlignRight);
      if (!item.Input) row.Edit->setFrame(false);
      row.Unit = new QLabel;
      auto* caption = new QLabel(Caption(item.Name));
      caption->setToolTip(Utf8(item.Name));  // the design's name, as casetool reports it
      grid->addWidget(caption, line, 0);
      grid->addWidget(row.Edit, line, 1);
      grid->addWidget(row.Unit, line, 2);
      // The handlers keep the index, not a pointer or reference to the row, because Rows may move
      // its elements as it grows.
      const std::size_t index = Rows.size();
      if (item.Input) {
        connect(row.Edit, &QLineEdit::editingFinished, this, [this, index] { Edited(index); });
      } else if (!item.Text) {
        auto* basis = new QToolButton;
        basis->setText("?");
        basis->setToolTip(tr("The calculation basis of %1").arg(Utf8(item.Name)));
        basis->setObjectName("basis:" + Utf8(item.Name));
        connect(basis, &QToolButton::clicked, this,
                [this, index] { ShowBasis(Rows[index].Item.Name); });
        grid->addWidget(basis, line, 3);
      }
      widgets.Rows.push_back(index);
      Rows.push_back(std::move(row));
      ++line;
    }
    sectionsLayout->addWidget(widgets.Box);
    Sections.push_back(widgets);
  }
  sectionsLayout->addStretch(1);
  scroll->setWidget(sectionsWidget);
  splitter->addWidget(scroll);

  auto* right = new QSplitter(Qt::Vertical);
  Chart = new TOperatingChart;
  Chart->SetUnits(System);
  right->addWidget(Chart);
  BasisPane = new QPlainTextEdit;
  BasisPane->setObjectName("Basis");
  BasisPane->setReadOnly(true);
  BasisPane->setPlaceholderText(tr("Press ? beside a result for its calculation basis."));
  BasisPane->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  right->addWidget(BasisPane);
  splitter->addWidget(right);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  outer->addWidget(splitter, 1);
  setWidget(body);
  resize(1100, 720);
}

// Searches in layout order, so a name that stands on several rows gives the first of them; null if
// there is none.
QLineEdit* TCaseWindow::Field(std::string_view name) const {
  for (const Row& row : Rows)
    if (row.Item.Name == name) return row.Edit;
  return nullptr;
}

// Looks in one section only, for names that more than one section shows. The section must be a
// valid index into Sections, as it is not checked here.
QLineEdit* TCaseWindow::Field(std::string_view name, int section) const {
  for (std::size_t index : Sections[static_cast<std::size_t>(section)].Rows)
    if (Rows[index].Item.Name == name) return Rows[index].Edit;
  return nullptr;
}

bool TCaseWindow::Marked(std::string_view name) const {
  for (const Row& row : Rows)
    if (row.Item.Name == name) return !row.Edit->styleSheet().isEmpty();
  return false;
}

// Brings each row in line with Design. With mark true, results whose text changed are highlighted
// and older marks are dropped; with mark false the marks are left alone, so a change of units does
// not light up every result.
void TCaseWindow::Refresh(bool mark) {
  std::vector<QLineEdit*> marked;
  for (std::size_t s = 0; s < Sections.size(); ++s) {
    const QString wait = Utf8(Design.Wait(Layout[s]));
    Sections[s].Wait->setText(wait);
    Sections[s].Wait->setVisible(!wait.isEmpty());
    for (std::size_t index : Sections[s].Rows) {
      Row& row = Rows[index];
      QString text;
      QString tip;
      // Texts are shown in any state and inputs are always looked up, but a calculated number
      // stays blank while its section has a waiting message.
      if (row.Item.Text) {
        text = Utf8(Design.Text(row.Item.Name));
      } else if (row.Item.Input || wait.isEmpty()) {
        const DesignValue value = Design.Get(row.Item.Name);
        if (value.HasValue()) {
          text = Utf8(ShownNumber(System, row.Item, value.Value));
          // Once Design has a value for the input, its formatted form takes over and the typed
          // text is no longer needed.
          row.TakenText.clear();
        } else {
          // An input the stage holds until it can run shows as it was typed.
          if (row.Item.Input) text = row.TakenText;
          tip = Utf8(value.Reason);
        }
      }
      row.Unit->setText(Utf8(ShownUnit(System, row.Item)));
      row.Edit->setToolTip(tip);
      // The marks show what the last change changed.
      if (mark && !row.Item.Input && text != row.Shown && !text.isEmpty())
        marked.push_back(row.Edit);
      else if (mark)
        row.Edit->setStyleSheet(QString());
      // Shown is updated only after the comparison above, which needs the previous text. It is
      // also what Edited() compares with and puts back after a refusal.
      row.Shown = text;
      // Setting the same text again would still reset the field's selection and undo history, so
      // equal text is skipped.
      if (row.Edit->text() != text) row.Edit->setText(text);
      row.Edit->setCursorPosition(0);
    }
  }
  for (QLineEdit* edit : marked) {
    edit->setStyleSheet(kMarkedStyle);
    // The field is the timer's context object, so the timer does not fire if the window and its
    // fields are deleted first.
    QTimer::singleShot(kMarkTime, edit, [edit] { edit->setStyleSheet(QString()); });
  }
}

// Runs when a field reports the end of editing. A refused entry changes neither Design nor the
// modified flag; an accepted one may change any other row, hence the full refresh.
void TCaseWindow::Edited(std::size_t index) {
  Row& row = Rows[index];
  const QString typed = row.Edit->text().trimmed();
  // Leaving a field also ends editing, so without this test merely tabbing through the inputs
  // would mark the case as modified.
  if (typed == row.Shown) return;
  std::string refusal;
  if (row.Item.Text) {
    refusal = Design.SetText(row.Item.Name, typed.toStdString());
  } else {
    Real us = 0;
    // The typed number is read in the window's units and arrives in us as a US value, the only
    // form handed to Design.Set().
    refusal = ReadTyped(System, row.Item, typed.toStdString(), us);
    if (refusal.empty()) refusal = Design.Set(row.Item.Name, us);
  }
  if (!refusal.empty()) {
    // The message line's text without the blank that places it on the program's row 24.
    refusal.erase(0, refusal.find_first_not_of(' '));
    refusal = MessageInUnits(refusal, System);  // its numbers in the window's units
    Message->setText(Utf8(row.Item.Name) + ": " + Utf8(refusal));
    row.Edit->setText(row.Shown);  // the value the case keeps
    return;
  }
  Message->clear();
  // Must come before Refresh(), which falls back on this text when Design accepts the input but
  // has no value to show for it yet.
  if (!row.Item.Text) row.TakenText = typed;
  setWindowModified(true);
  Refresh(true);
  UpdateTitle();
  UpdateChart();
  emit Recomputed();
}

// Changes only how values are shown; the case stays unmodified.
void TCaseWindow::SetUnits(UnitSystem system) {
  System = system;
  // When called from code, moving the combo box calls this method again through its signal. The
  // index then matches already, so the nesting stops at one level.
  if (UnitChoice->currentIndex() != (system == UnitSystem::Si ? 1 : 0))
    UnitChoice->setCurrentIndex(system == UnitSystem::Si ? 1 : 0);
  Chart->SetUnits(system);
  Refresh(false);
}

void TCaseWindow::ShowBasis(std::string_view name) {
  BasisPane->setPlainText(Utf8(Design.Basis(name, Library)));
}

void TCaseWindow::Reveal(std::string_view name) {
  if (QLineEdit* field = Field(name)) Scroll->ensureWidgetVisible(field, 0, 200);
}

// Refresh() does not redraw the chart, so this has to follow each change to Design. A null Mixer()
// means the case is a gas-liquid one.
void TCaseWindow::UpdateChart() {
  if (const MixerDesign* mixer = Design.Mixer())
    Chart->Update(mixer);
  else
    Chart->Update(Design.Gas());
}

void TCaseWindow::SetFilePath(const QString& path) {
  Path = path;
  UpdateTitle();
}

void TCaseWindow::UpdateTitle() {
  QString name = Path.isEmpty()
                     ? (Design.Program() == CaseProgram::Mixer ? tr("New mixer case")
                                                               : tr("New gas-liquid case"))
                     : QFileInfo(Path).fileName();
  const QString title = Utf8(Design.Text("CaseTitle"));
  if (!title.isEmpty()) name += " - " + title;
  // Qt replaces "[*]" with the modified sign while the window is marked as modified. A saved case
  // titled Pilot gives "TANK.MIX - Pilot[*]".
  setWindowTitle(name + "[*]");
}

// Path and the modified flag change only after a successful write, so a failed save leaves the
// case tied to its former file and still unsaved.
bool TCaseWindow::SaveTo(const QString& path) {
  const IoOutcome outcome = WriteCaseFile(path.toStdString(), Design.Record());
  if (!outcome.Ok()) {
    Dialogs.ShowError(
        this, Utf8(outcome.Reason.empty() ? "The case could not be saved." : outcome.Reason));
    return false;
  }
  Path = path;
  setWindowModified(false);
  UpdateTitle();
  return true;
}

bool TCaseWindow::Save() { return Path.isEmpty() ? SaveAs() : SaveTo(Path); }

bool TCaseWindow::SaveAs() {
  const QString extension = Utf8(ProgramExtension(Design.Program()));
  QString suggested = Path.isEmpty() ? "CASE." + extension : Path;
  QString path = Dialogs.ChooseSave(this, suggested, FilterOf(Design.Program()));
  // An empty path means the dialog was cancelled. The false result reaches closeEvent() through
  // Save() and keeps the window open.
  if (path.isEmpty()) return false;
  // Only a name with no suffix at all gets the extension: "TANK" is extended, while "TANK.V2"
  // stays as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += "." + extension;
  return SaveTo(path);
}

// Returns an empty string on success, otherwise the reason as text to show. The scratch folder and
// its contents go away when the method returns.
QString TCaseWindow::ExportPdf(const QString& path) {
  // Printed to a scratch file, then written to path as a case file is: a failed export leaves
  // the file that was there.
  QTemporaryDir scratch;
  if (!scratch.isValid()) return tr("No scratch folder for the PDF: %1").arg(scratch.errorString());
  const QString printed = scratch.filePath("case.pdf");
  QString problem = PrintPdf(printed);
  if (!problem.isEmpty()) return problem;
  QFile file(printed);
  if (!file.open(QIODevice::ReadOnly)) return tr("%1 cannot be read back.").arg(printed);
  const QByteArray bytes = file.readAll();
  const IoOutcome outcome =
      WriteCaseFile(path.toStdString(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  return outcome.Ok() ? QString() : Utf8(outcome.Reason);
}

QString TCaseWindow::PrintPdf(const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  // The SI report needs its own library; without one the report is made from Library even if the
  // window shows SI.
  const bool si = System == UnitSystem::Si && SiLibrary != nullptr;
  const CaseReport report = si ? Design.Report(*SiLibrary, UnitSystem::Si) : Design.Report(Library);
  const QStringList pages = Utf8(ReportText(report)).split('\f');
  // Declared after the printer so that it is destroyed first on the early returns; a painter must
  // not outlive the device it paints on.
  QPainter painter;
  if (!painter.begin(&printer)) return tr("%1 cannot be written.").arg(path);
  // The printed pages: 80 columns across the page.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  const QRect area = painter.viewport();
  // Sized from the page width, so the resolution does not matter. A fixed-pitch character is about
  // 0.6 of its pixel size wide, so 80 columns take about 80 * 0.6 / 50 = 0.96 of the width.
  font.setPixelSize(std::max(8, area.width() / 50));
  painter.setFont(font);
  const int lineHeight = painter.fontMetrics().lineSpacing();
  bool first = true;
  for (const QString& page : pages) {
    // Blank pages, such as one after a closing form feed, are dropped before a sheet is started
    // for them.
    if (page.trimmed().isEmpty()) continue;
    if (!first && !printer.newPage())
      return tr("%1: the printer could not start a page.").arg(path);
    first = false;
    // drawText() takes the baseline, so starting at 0 would put the first line above the page
    // edge.
    int y = lineHeight;
    for (const QString& line : TextLines(page)) {
      painter.drawText(0, y, line);
      y += lineHeight;
    }
  }
  // The chart gets its own sheet, unless no text was printed and the first sheet is still empty.
  if (!first && !printer.newPage()) return tr("%1: the printer could not start a page.").arg(path);
  QFont chartFont = painter.font();
  chartFont.setPixelSize(std::max(8, area.width() / 70));
  painter.setFont(chartFont);
  Chart->Plot().Draw(painter, QRect(0, 0, area.width(), area.width() * 4 / 5));
  // Ended here and not by the destructor, because finishing the PDF can fail and ExportPdf() reads
  // the file as soon as this returns.
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    return tr("%1 cannot be written.").arg(path);
  return QString();
}

// Only a modified case asks. Cancel, or a save that failed or was itself cancelled, ignores the
// event and the window stays; Discard and a completed save go on to the base class.
void TCaseWindow::closeEvent(QCloseEvent* event) {
  if (isWindowModified()) {
    // The title's "[*]" is a placeholder only window titles understand, so it is removed before
    // the title goes into the question.
    switch (Dialogs.AskUnsaved(this, windowTitle().remove("[*]"))) {
      case CaseDialogs::Unsaved::Save:
        if (!Save()) {
          event->ignore();
          return;
        }
        break;
      case CaseDialogs::Unsaved::Discard:
        break;
      case CaseDialogs::Unsaved::Cancel:
        event->ignore();
        return;
    }
  }
  QMdiSubWindow::closeEvent(event);
}
