#pragma once
// TCaseWindow: a case of either design program as a child window of the launcher's document
// area. The left pane holds the program's sections in the order of its main menu, each input a
// line edit with its unit, each result read-only at its page's decimals; a section that waits
// for another says why. A change of an input recomputes the design at once; the results that
// changed are marked for a moment. The right pane holds the operating window and, on demand,
// the calculation basis of a result. The title bar marks unsaved changes.

#include <QMdiSubWindow>
#include <functional>
#include <vector>

#include "launcher/workbench_case.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QScrollArea;
class QToolButton;
class TOperatingChart;

// The questions a case window asks, behind one seam (tests answer them without blocking).
struct CaseDialogs {
  enum class Unsaved { Save, Discard, Cancel };
  // The case has unsaved changes: save it, discard them, or keep the window open.
  std::function<Unsaved(QWidget* parent, const QString& title)> AskUnsaved;
  // A file to save the case to (its program's extension offered); "" cancels.
  std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>
      ChooseSave;
  std::function<void(QWidget* parent, const QString& text)> ShowError;
};
CaseDialogs StandardCaseDialogs();

class TCaseWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  // A window of the case; library is the program's screen library (the pages' decimals and
  // printed pages), siLibrary its SI one where there is one (the SI pages' decimals and the SI
  // pages printed); both outlive the window, as dialogs do.
  TCaseWindow(WorkbenchCase initial, const ScreenLibrary& library, const ScreenLibrary* siLibrary,
              UnitSystem system, const CaseDialogs& dialogs, QWidget* parent = nullptr);
  ~TCaseWindow() override;

  const WorkbenchCase& Case() const { return Design; }
  // The file the case was opened from or last saved to; "" for a new case.
  const QString& FilePath() const { return Path; }
  void SetFilePath(const QString& path);
  bool Modified() const { return isWindowModified(); }

  // Save: to the case's file, or Save As when it has none. Save As asks for the file. True when
  // the bytes are written.
  bool Save();
  bool SaveAs();
  bool SaveTo(const QString& path);
  // The program's printed pages of the case (in the window's units where the SI pages are
  // there), then the operating window, as a PDF at path; "" on success, otherwise why not.
  QString ExportPdf(const QString& path);

  UnitSystem Units() const { return System; }
  void SetUnits(UnitSystem system);

  // The widgets, for the tests and the screenshots: an item's line edit by the design's name
  // (the first one of the window), the section boxes in order, the message line of refusals,
  // the basis pane and the chart.
  QLineEdit* Field(std::string_view name) const;
  QLineEdit* Field(std::string_view name, int section) const;
  const CaseSection& SectionLayout(int index) const {
    return Layout[static_cast<std::size_t>(index)];
  }
  QGroupBox* Section(int index) const { return Sections[static_cast<std::size_t>(index)].Box; }
  QLabel* SectionWait(int index) const { return Sections[static_cast<std::size_t>(index)].Wait; }
  int SectionCount() const { return static_cast<int>(Sections.size()); }
  // Whether a field is marked as just changed.
  bool Marked(std::string_view name) const;
  QLabel* Message;
  QPlainTextEdit* BasisPane;
  QComboBox* UnitChoice;
  TOperatingChart* Chart;

  // Shows the basis of a result in the basis pane.
  void ShowBasis(std::string_view name);
  // Scrolls the sections to the field of that name.
  void Reveal(std::string_view name);

 signals:
  // The inputs were changed, and the results show the new case.
  void Recomputed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Row {
    CaseItem Item;
    QLineEdit* Edit = nullptr;
    QLabel* Unit = nullptr;
    QString Shown;      // the text last shown
    QString TakenText;  // an input taken that the case cannot show yet (its stage waits)
  };
  struct SectionWidgets {
    QGroupBox* Box = nullptr;
    QLabel* Wait = nullptr;
    std::vector<std::size_t> Rows;
  };
  void Build();
  void Edited(std::size_t row);
  // Shows every value of the case; the ones that changed are marked when mark is set.
  void Refresh(bool mark);
  void UpdateTitle();
  void UpdateChart();
  QString PrintPdf(const QString& path);

  QScrollArea* Scroll = nullptr;
  WorkbenchCase Design;
  const ScreenLibrary& Library;
  const ScreenLibrary* SiLibrary;
  UnitSystem System;
  const CaseDialogs& Dialogs;
  std::vector<CaseSection> Layout;
  std::vector<Row> Rows;
  std::vector<SectionWidgets> Sections;
  QString Path;
  int Untitled = 0;
};
