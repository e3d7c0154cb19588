// The case windows of the launcher, offscreen: a mixer design made from nothing and saved, each
// section of both programs typed and held to the pages the programs print for the same case,
// the programs' refusals, files saved and opened byte for byte, damaged files refused, the
// questions before unsaved changes are lost, the unit switch, the operating window, the basis
// and the PDF.

#include "launcher/workbench.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <cstring>

#include "casetool/case_report.h"
#include "casetool/report_fields.h"
#include "explore/example_cases.h"
#include "forms/page_records.h"
#include "forms/screen_library.h"
#include "gasmixer/gas_data.h"
#include "gasmixer/gas_state.h"
#include "launcher/mainf.h"
#include "launcher/test_support.h"
#include "launcher/workbench_chart.h"
#include "mixer/design_steps.h"

namespace {

using Entries = std::vector<std::pair<const char*, QString>>;

// The vessel of the worked example: 1000 gal at H/D 1, 2:1 heads, 150 psi, S 17,500 psi, E 0.85,
// CA 0.125 in, 0.283 lb/in3 (D 61 in, H 59 in, shell 0.4344 in, head 0.4329 in).
const Entries kWorkedVessel = {{"CaseTitle", "First design"},     {"TotalVolume", "1000"},
                               {"StraightSideOverDiameter", "1"}, {"HeadTypeCode", "3"},
                               {"DesignPressure", "150"},         {"AllowableStress", "17500"},
                               {"JointEfficiency", "0.85"},       {"CorrosionAllowance", "0.125"},
                               {"PlateDensity", "0.283"}};

// The entries of the exploration guide's reactor and aerator (explore/example_cases.cpp), as a
// user types them into the window, section by section.
const Entries kReactor = {{"CaseTitle", "Reactor"},
                          {"TotalVolume", "1500"},
                          {"StraightSideOverDiameter", "1.2"},
                          {"HeadTypeCode", "3"},
                          {"DesignPressure", "100"},
                          {"AllowableStress", "17500"},
                          {"JointEfficiency", "0.85"},
                          {"CorrosionAllowance", "0.125"},
                          {"PlateDensity", "0.283"},
                          {"BulkVolume", "1200"},
                          {"BulkDensity", "1.05"},
                          {"BulkViscosity", "40"},
                          {"BulkHeatCapacity", "0.6"},
                          {"BulkConductivity", "0.08"},
                          {"ImpellerType", "4"},
                          {"ImpellerSpeed", "90"}};
const Entries kAerator = {
    {"CaseTitle", "Aerator"},
    {"TotalVolume", "3000"},
    {"StraightSideOverDiameter", "1.5"},
    {"HeadTypeCode", "3"},
    {"DesignPressure", "50"},
    {"FirstLiquid.Volume", "2500"},
    {"FirstLiquid.Density", "1.0"},
    {"FirstLiquid.Viscosity", "1.0"},
    {"GasTemperature", "68"},
    {"TopPressure", "14.7"},
    {"HenryConstantOver10000", "0.5"},
    {"InletMolePercent", "21"},
    {"OutletMolePercent", "19"},
    {"CompressibilityFactor", "1.0"},
    {"InletMolarFlow", "25"},
    {"OutletMolarFlow", "24.4"},
    {"GasDiffusivityTimes100000", "2.1"},
    {"InletMolWeight", "28.97"},
    {"OutletMolWeight", "28.9"},
    {"PowerPerVolume", "3.0"},
};

QByteArray Bytes(const std::vector<std::uint8_t>& v) {
  return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types text into the window's field of that name and ends the entry with Enter.
void Type(TCaseWindow& window, const char* name, const QString& text) {
  QLineEdit* edit = window.Field(name);
  QVERIFY2(edit, name);
  QVERIFY2(!edit->isReadOnly(), name);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

void TypeAll(TCaseWindow& window, const Entries& entries) {
  for (const auto& [name, text] : entries) {
    Type(window, name, text);
    QVERIFY2(window.Message->text().isEmpty(), qPrintable(window.Message->text()));
  }
}

// Every number the pages show in their fields, held to the window: each value of a page that
// the window shows in a section of that page must read the same as the page prints it.
void ComparePages(const TCaseWindow& window, const ScreenLibrary& library,
                  const std::vector<ReportedPage>& pages) {
  const bool mixer = window.Case().Program() == CaseProgram::Mixer;
  int compared = 0;
  for (const ReportedPage& page : pages) {
    const QStringList lines = QString::fromStdString(page.Text).split('\n');
    const FieldTable& table = library.PageFields[static_cast<std::size_t>(page.Page)];
    for (const ReportField& f : mixer ? MixerReportFields(page.Page) : GasReportFields(page.Page)) {
      const FieldDescriptor& d = table.Fields[f.Field - 1];
      if (d.Kind != kRealField && d.Kind != kIntegerField) continue;
      if (f.Shape == FieldShape::Level) continue;  // "Full", "Empty" or the level
      // The window's field of the name in a section of this page.
      const QLineEdit* edit = nullptr;
      for (int s = 0; s < window.SectionCount() && edit == nullptr; ++s)
        if (window.SectionLayout(s).Page == page.Page) edit = window.Field(f.Name, s);
      if (edit == nullptr || d.Row > lines.size()) continue;
      const QString printed = lines[d.Row - 1].mid(d.Column - 1, d.Width).trimmed();
      if (printed.isEmpty() || printed.contains('*')) continue;  // a field too narrow for it
      // A value the design does not have yet: the window says why instead.
      if (edit->text().isEmpty() && !window.Case().Get(f.Name).HasValue()) continue;
      QCOMPARE(edit->text() + " " + f.Name, printed + " " + f.Name);
      ++compared;
    }
  }
  QVERIFY2(compared > 20, qPrintable(QString::number(compared)));
}

// The pages the program prints for the case the window saves (casetool report).
void CompareWithPrintedPages(const TCaseWindow& window, const ScreenLibrary& library) {
  ComparePages(window, library, window.Case().Report(library).Pages);
}

// The gas page as option 3 shows it on the window's case: filled from its blocks by the menu's
// own fill function.
void CompareWithShownGasPage(const TCaseWindow& window, const ScreenLibrary& library) {
  PageRecords forms(kGasRecordSize);
  forms.Library = library;
  const GasCaseBlocks& blocks = window.Case().Gas()->Blocks();
  FillGasPage(forms, blocks.Gas, blocks.Vessel);
  ComparePages(window, library,
               {CapturePage(forms, kGasPage, "Gas", GasReportFields(kGasPage), {})});
}

// The reactor's entries on the design of N)ew, section by section as the menus take them, and
// D)esign's shaft.
MixerDesign NewReactor() {
  MixerDesign d = MixerDesign::NewCase();
  d.SetText("CaseTitle", "Reactor");
  for (std::size_t i = 1; i < kReactor.size(); ++i) {
    d.Set(kReactor[i].first, kReactor[i].second.toDouble());
    if (i == 8 || i == 13 || i == 15) d.Recompute();
  }
  d.Shaft();
  return d;
}

}  // namespace

class WorkbenchTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void NewUserMakesAMixerDesignAndSavesIt();
  void TypedSectionsGiveThePagesAndTheFilesOfThePrograms();
  void RefusalsAreTheProgramsAndKeepTheCase();
  void SavedFilesOpenAndSaveBackByteForByte();
  void DamagedOrForeignFilesAreRefusedWithTheReason();
  void UnsavedChangesAreAskedAboutBeforeClosing();
  void UnitsSwitchPerWindowAndDefaultInTheSettings();
  void OperatingWindowFollowsTheDesignAndItsLimits();
  void ChartLimitsInTheWindowsUnits();
  void BasisAndChangedResultsAndPdf();

 private:
  TCaseWindow* NewWindow(CaseProgram program);
  bool WaitForChart(TCaseWindow& window);

  QTemporaryDir* Dir = nullptr;
  ScopedHome* Home = nullptr;
  std::unique_ptr<TMainFrm> MainFrm;
  TWorkbench* Workbench = nullptr;
  DialogLog Log;
  QStringList Errors;
  QStringList Asked;
  CaseDialogs::Unsaved Answer = CaseDialogs::Unsaved::Cancel;
  QString SaveAnswer;
  ScreenLibrary MixerLibrary, GasLibrary, MixerSiLibrary, GasSiLibrary;
};

void WorkbenchTest::init() {
  Dir = new QTemporaryDir;
  Home = new ScopedHome(Dir->filePath("home"));
  QCoreApplication::setOrganizationName("tessaly-test");
  QCoreApplication::setApplicationName("quillon");
  qunsetenv("TESSALY_UNITS");
  Log = DialogLog();
  Errors.clear();
  Asked.clear();
  SaveAnswer.clear();
  MainFrm = StartLauncher();
  AnswerDialogs(*MainFrm, Log);
  Workbench = new TWorkbench(*MainFrm);
  Workbench->Dialogs.ShowError = [this](QWidget*, const QString& text) { Errors << text; };
  Workbench->Dialogs.AskUnsaved = [this](QWidget*, const QString& title) {
    Asked << title;
    return Answer;
  };
  Workbench->Dialogs.ChooseSave = [this](QWidget*, const QString&, const QString&) {
    return SaveAnswer;
  };
  QCOMPARE(ReadCaseLibrary(CaseProgram::Mixer, MixerLibrary), std::string());
  QCOMPARE(ReadCaseLibrary(CaseProgram::Gas, GasLibrary), std::string());
  QCOMPARE(ReadCaseLibrary(CaseProgram::Mixer, MixerSiLibrary, UnitSystem::Si), std::string());
  QCOMPARE(ReadCaseLibrary(CaseProgram::Gas, GasSiLibrary, UnitSystem::Si), std::string());
}

void WorkbenchTest::cleanup() {
  for (TCaseWindow* window : Workbench->CaseWindows()) window->setWindowModified(false);
  MainFrm.reset();
  delete Home;
  delete Dir;
}

TCaseWindow* WorkbenchTest::NewWindow(CaseProgram program) {
  (program == CaseProgram::Mixer ? Workbench->NewMixer : Workbench->NewGas)->trigger();
  return Workbench->ActiveCase();
}

bool WorkbenchTest::WaitForChart(TCaseWindow& window) {
  return QTest::qWaitFor([&] { return !window.Chart->Busy(); }, 20000);
}

// New, the inputs in the order of the window, Save: the first design of a new user.
void WorkbenchTest::NewUserMakesAMixerDesignAndSavesIt() {
  // The Case menu beside the launcher's own, after Instructions; its commands.
  QStringList top, items;
  for (const QAction* action : MainFrm->menuBar()->actions()) top << action->text();
  QCOMPARE(top, (QStringList{"&Mixer Demos", "&Pipe Sizing", "&Instructions", "&Case", "&Window",
                             "&About"}));
  for (const QAction* action : Workbench->CaseMenu->actions())
    items << (action->isSeparator() ? "-" : action->text());
  QCOMPARE(items, (QStringList{"New mixer case", "New gas-liquid case", "Open case", "-", "Save",
                               "Save As", "Export PDF", "Close", "-", "New windows in SI units"}));
  QVERIFY(!Workbench->Save->isEnabled());  // no case window yet
  TCaseWindow* window = NewWindow(CaseProgram::Mixer);
  QVERIFY(Workbench->Save->isEnabled());
  QVERIFY(window);
  QStringList titles;
  for (int s = 0; s < window->SectionCount(); ++s) titles << window->Section(s)->title();
  QCOMPARE(titles, (QStringList{"Vessel", "Batch", "Agitator and heat transfer", "Shaft"}));
  // The agitator waits for the vessel and the batch, the shaft for the agitator.
  QCOMPARE(window->SectionWait(2)->text(), QString("waits for the vessel and the fluid"));
  QCOMPARE(window->SectionWait(3)->text(), QString("waits for the agitator"));
  QVERIFY(window->Field("AgitatorPower")->text().isEmpty());
  QVERIFY(!window->Modified());
  // A speed typed before the agitator can run is taken and kept as typed, its stage waiting.
  Type(*window, "ImpellerSpeed", "125");
  QCOMPARE(window->Field("ImpellerSpeed")->text(), QString("125"));
  QCOMPARE(window->Field("ImpellerSpeed")->toolTip(),
           QString("waits for the vessel and the fluid"));

  TypeAll(*window, kWorkedVessel);
  const WorkbenchCase& c = window->Case();
  QCOMPARE(Real(c.Get("VesselDiameter").Value), Real(61));
  QCOMPARE(Real(c.Get("StraightSide").Value), Real(59));
  QVERIFY(std::fabs(Real(c.Get("ShellThickness").Value) - 0.4344) < 0.00005);
  QVERIFY(std::fabs(Real(c.Get("HeadThickness").Value) - 0.4329) < 0.00005);
  QVERIFY(window->SectionWait(0)->isHidden());
  QVERIFY(window->Modified());

  TypeAll(*window, {{"BulkVolume", "900"},
                    {"BulkDensity", "1"},
                    {"BulkViscosity", "1"},
                    {"BulkHeatCapacity", "1"},
                    {"BulkConductivity", "0.35"},
                    {"ImpellerType", "1"}});
  // T)ype asks for the speed again, 50 rpm offered: the speed typed.
  QCOMPARE(window->Field("ImpellerSpeed")->text(), QString("50.0"));
  TypeAll(*window, {{"ImpellerSpeed", "125"}});
  QVERIFY2(window->SectionWait(2)->isHidden(), qPrintable(window->SectionWait(2)->text()));
  QVERIFY2(window->SectionWait(3)->isHidden(), qPrintable(window->SectionWait(3)->text()));
  QVERIFY(!window->Field("AgitatorPower")->text().isEmpty());
  QVERIFY(!window->Field("TopSupportedDiameter")->text().isEmpty());
  CompareWithPrintedPages(*window, MixerLibrary);

  SaveAnswer = Dir->filePath("FIRST");  // the extension is added
  Workbench->Save->trigger();
  const QString saved = Dir->filePath("FIRST.MIX");
  QCOMPARE(ReadAll(saved), Bytes(window->Case().Record()));
  QVERIFY(!window->Modified());
  QCOMPARE(window->windowTitle(), QString("FIRST.MIX - First design[*]"));
  QVERIFY(Errors.isEmpty());
}

// The entries of the guide's examples typed section by section: the record each program saves
// after the same entries on its design (explore/example_cases.cpp), and every number as the
// printed pages show it.
void WorkbenchTest::TypedSectionsGiveThePagesAndTheFilesOfThePrograms() {
  TCaseWindow* mixer = NewWindow(CaseProgram::Mixer);
  TypeAll(*mixer, kReactor);
  QCOMPARE(Bytes(mixer->Case().Record()), Bytes(NewReactor().Record()));
  CompareWithPrintedPages(*mixer, MixerLibrary);

  TCaseWindow* gas = NewWindow(CaseProgram::Gas);
  QStringList titles;
  for (int s = 0; s < gas->SectionCount(); ++s) titles << gas->Section(s)->title();
  QCOMPARE(titles, (QStringList{"Vessel", "Liquid", "Gas", "Dispersion and mass transfer",
                                "Gassed agitator", "Upper agitators"}));
  QCOMPARE(gas->SectionWait(4)->text(), QString("option 4 needs the gas data first"));
  TypeAll(*gas, kAerator);
  QCOMPARE(Bytes(gas->Case().Record()), Bytes(AeratorExample().Record()));
  CompareWithPrintedPages(*gas, GasLibrary);
  // The upper agitators of another type.
  TypeAll(*gas, {{"UpperType", "2"}});
  QVERIFY2(gas->SectionWait(5)->isHidden(), qPrintable(gas->SectionWait(5)->text()));
  CompareWithPrintedPages(*gas, GasLibrary);
  // The dispersion's bubble size and holdup method (B)ubble size, S)ystem), held to the gas
  // page option 3 shows (the report of the saved case recalculates every stage of the load,
  // which takes the air-water curve again), and the refusal of a method that is neither.
  TypeAll(*gas, {{"BubbleDiameter", "0.2"}, {"HoldupMethod", "1"}});
  CompareWithShownGasPage(*gas, GasLibrary);
  Type(*gas, "HoldupMethod", "2");
  QCOMPARE(gas->Message->text(),
           QString("HoldupMethod: The holdup method is 0 (air-water) or 1 (system)"));
  QCOMPARE(gas->Field("HoldupMethod")->text(), QString("1"));
}

void WorkbenchTest::RefusalsAreTheProgramsAndKeepTheCase() {
  TCaseWindow* window = NewWindow(CaseProgram::Mixer);
  TypeAll(*window, kReactor);
  window->setWindowModified(false);
  struct Case {
    const char* name;
    const char* typed;
    std::string refusal;
  } const cases[] = {
      {"ImpellerCount", "7", std::string(kCountRefused)},
      {"HeadTypeCode", "5", "the head type is a code of 1 to 4"},
      {"TotalVolume", "0", "TotalVolume must be above zero"},
      {"ImpellerType", "9", "the impeller type is a code of 0 to 7"},
      {"BladeCount", "2.5", "the blade count is a whole number"},
      {"BulkViscosity", "4x", "\"4x\" is not a number"},
  };
  const std::vector<std::uint8_t> record = window->Case().Record();
  for (const Case& c : cases) {
    const QString before = window->Field(c.name)->text();
    Type(*window, c.name, c.typed);
    QCOMPARE(window->Message->text(),
             QString(c.name) + ": " + QString::fromStdString(c.refusal).trimmed());
    QCOMPARE(window->Field(c.name)->text(), before);
    QVERIFY(window->Case().Record() == record);
    QVERIFY(!window->Modified());
  }
  // A value taken clears the message.
  Type(*window, "ImpellerSpeed", "100");
  QVERIFY(window->Message->text().isEmpty());
  QVERIFY(window->Modified());
}

void WorkbenchTest::SavedFilesOpenAndSaveBackByteForByte() {
  const QString mixerFile = Dir->filePath("REACTOR.MIX");
  const QString gasFile = Dir->filePath("AERATOR.GAS");
  QVERIFY(WriteFile(mixerFile, Bytes(ReactorExample().Record())));
  QVERIFY(WriteFile(gasFile, Bytes(AeratorExample().Record())));
  Workbench->OpenFiles({mixerFile, gasFile});  // as quillon REACTOR.MIX AERATOR.GAS
  QCOMPARE(Workbench->CaseWindows().size(), 2);
  QVERIFY(Errors.isEmpty());
  for (TCaseWindow* window : Workbench->CaseWindows()) {
    QVERIFY(!window->Modified());
    const QString copy = Dir->filePath("copy-" + QFileInfo(window->FilePath()).fileName());
    SaveAnswer = copy;
    MainFrm->MdiArea->setActiveSubWindow(window);
    Workbench->SaveAs->trigger();
    // What the program saves after loading the file: for the mixer the file itself, for the
    // gas program the blocks its load recalculates.
    const QByteArray original =
        ReadAll(window == Workbench->CaseWindows()[0] ? mixerFile : gasFile);
    const std::vector<std::uint8_t> bytes(original.begin(), original.end());
    const QByteArray programSaves = window->Case().Program() == CaseProgram::Mixer
                                        ? original
                                        : Bytes(GasDesign::FromRecord(bytes).Record());
    QCOMPARE(ReadAll(copy), programSaves);
    QCOMPARE(window->FilePath(), copy);
    CompareWithPrintedPages(
        *window, window->Case().Program() == CaseProgram::Mixer ? MixerLibrary : GasLibrary);
  }
  QCOMPARE(Workbench->CaseWindows()[0]->windowTitle(), QString("copy-REACTOR.MIX - Reactor[*]"));
  // A file saved here opens and saves back byte for byte.
  const QString copy = Dir->filePath("copy-AERATOR.GAS");
  TCaseWindow* again = Workbench->OpenCase(copy);
  QVERIFY(again);
  SaveAnswer = Dir->filePath("again.GAS");
  Workbench->SaveAs->trigger();
  QCOMPARE(ReadAll(SaveAnswer), ReadAll(copy));
}

void WorkbenchTest::DamagedOrForeignFilesAreRefusedWithTheReason() {
  std::vector<std::uint8_t> flag = ReactorExample().Record();
  std::vector<std::uint8_t> shortRecord(flag.begin(), flag.begin() + 100);
  // A code no program writes: the impeller type, the record's first byte.
  flag[0] = 7;
  struct Case {
    const char* file;
    QByteArray bytes;
    QString reason;
  } const cases[] = {
      {"SHORT.MIX", Bytes(shortRecord), "a vortane case file holds 586 bytes; this one has 100"},
      {"FLAG.MIX", Bytes(flag), "CaseRecord.ImpellerType at offset 0: code byte 0x07"},
      {"NOTES.TXT", "some text", "neither a mixer case (.MIX) nor a gas-liquid case (.GAS)"},
  };
  for (const Case& c : cases) {
    Errors.clear();
    QVERIFY(WriteFile(Dir->filePath(c.file), c.bytes));
    QVERIFY(Workbench->OpenCase(Dir->filePath(c.file)) == nullptr);
    QCOMPARE(Errors.size(), 1);
    QVERIFY2(Errors[0].startsWith(Dir->filePath(c.file) + " is not opened: "),
             qPrintable(Errors[0]));
    QVERIFY2(Errors[0].contains(c.reason), qPrintable(Errors[0]));
  }
  Errors.clear();
  QVERIFY(Workbench->OpenCase(Dir->filePath("NONE.MIX")) == nullptr);
  QVERIFY(Errors.value(0).endsWith("there is no such file"));
  QVERIFY(Workbench->CaseWindows().isEmpty());
}

void WorkbenchTest::UnsavedChangesAreAskedAboutBeforeClosing() {
  TCaseWindow* window = NewWindow(CaseProgram::Mixer);
  Type(*window, "TotalVolume", "500");
  QVERIFY(window->Modified());
  QVERIFY(window->windowTitle().endsWith("[*]"));

  Answer = CaseDialogs::Unsaved::Cancel;
  Workbench->Close->trigger();
  QCOMPARE(Asked, QStringList{"New mixer case"});
  QCOMPARE(Workbench->CaseWindows().size(), 1);

  // The launcher's close asks too, and Cancel keeps it open.
  MainFrm->close();
  QCOMPARE(Asked.size(), 2);
  QVERIFY(MainFrm->isVisible());

  // Save: a name chosen, the file written, the window closed.
  Answer = CaseDialogs::Unsaved::Save;
  SaveAnswer = Dir->filePath("KEPT.MIX");
  Workbench->Close->trigger();
  QTRY_VERIFY(Workbench->CaseWindows().isEmpty());
  QCOMPARE(ReadAll(SaveAnswer).size(), 586);

  // Discard closes without a file; an unchanged window closes without a question.
  window = NewWindow(CaseProgram::Gas);
  Type(*window, "TotalVolume", "500");
  Answer = CaseDialogs::Unsaved::Discard;
  Workbench->Close->trigger();
  QTRY_VERIFY(Workbench->CaseWindows().isEmpty());
  Asked.clear();
  NewWindow(CaseProgram::Gas);
  Workbench->Close->trigger();
  QTRY_VERIFY(Workbench->CaseWindows().isEmpty());
  QVERIFY(Asked.isEmpty());
}

void WorkbenchTest::UnitsSwitchPerWindowAndDefaultInTheSettings() {
  TCaseWindow* window = NewWindow(CaseProgram::Mixer);
  TypeAll(*window, kReactor);
  QCOMPARE(window->Units(), UnitSystem::Us);
  const Real diameter = window->Case().Get("VesselDiameter").Value;
  // The vessel page shows D to two decimals: 66 in.
  QCOMPARE(Real(diameter), Real(66));
  QCOMPARE(window->Field("VesselDiameter")->text(), QString("66.00"));
  window->UnitChoice->setCurrentIndex(1);
  QCOMPARE(window->Units(), UnitSystem::Si);
  // 25.4 mm to the inch, one decimal less: 1676.4 mm.
  QCOMPARE(window->Field("VesselDiameter")->text(), QString("1676.4"));
  // Every number as the SI pages print the case (vortane --units si).
  ComparePages(*window, MixerSiLibrary,
               window->Case().Report(MixerSiLibrary, UnitSystem::Si).Pages);
  // Typed in mm, taken in inches.
  Type(*window, "VesselDiameter", "1651");
  QCOMPARE(Real(window->Case().Get("VesselDiameter").Value), Real(Real48(1651 / 25.4L)));
  QCOMPARE(window->Field("VesselDiameter")->text(), QString("1651.0"));

  // The default of new windows, kept in the settings.
  QCOMPARE(NewWindow(CaseProgram::Gas)->Units(), UnitSystem::Us);
  Workbench->SiDefault->setChecked(true);
  QCOMPARE(Workbench->DefaultUnits(), UnitSystem::Si);
  TCaseWindow* si = NewWindow(CaseProgram::Gas);
  QCOMPARE(si->Units(), UnitSystem::Si);
  TypeAll(*si, {{"TotalVolume", "11.356"},  // m³: 3000 gal
                {"StraightSideOverDiameter", "1.5"},
                {"HeadTypeCode", "3"},
                {"DesignPressure", "3.4474"}});  // bar: 50 psi
  ComparePages(*si, GasSiLibrary, si->Case().Report(GasSiLibrary, UnitSystem::Si).Pages);
  QCOMPARE(si->UnitChoice->currentText(), QString("SI"));
  TWorkbench other(*MainFrm);
  QVERIFY(other.SiDefault->isChecked());
}

void WorkbenchTest::OperatingWindowFollowsTheDesignAndItsLimits() {
  TCaseWindow* window = NewWindow(CaseProgram::Mixer);
  QVERIFY(WaitForChart(*window));
  QVERIFY(!window->Chart->Plot().Points);
  TypeAll(*window, kReactor);
  QVERIFY(WaitForChart(*window));
  const TChartPlot& plot = window->Chart->Plot();
  QVERIFY(plot.Points);
  QCOMPARE(plot.Points->PointCount(), std::size_t(100 * 100));
  QCOMPARE(plot.DesignSpeed, Real(90));
  QCOMPARE(plot.DesignDiameter, Real(window->Case().Get("ImpellerDiameter").Value));
  const std::size_t limits = plot.Limits.Limits.size();
  QVERIFY(limits > 0);
  auto feasible = [&] {
    std::size_t n = 0;
    for (std::size_t p = 0; p < plot.Points->PointCount(); ++p) n += plot.Limits.Feasible(p);
    return n;
  };
  const std::size_t before = feasible();

  QSignalSpy ready(window->Chart, &TOperatingChart::Ready);
  QLineEdit* power = window->Chart->LimitEdit("--max-power");
  QVERIFY(power);
  power->setText("2");
  emit power->editingFinished();
  QCOMPARE(ready.count(), 1);
  QCOMPARE(plot.Limits.Limits.size(), limits + 1);
  QVERIFY(feasible() < before);
  QVERIFY(window->Chart->Message->text().isEmpty());

  // A new speed redraws the window about the new design.
  Type(*window, "ImpellerSpeed", "60");
  QVERIFY(WaitForChart(*window));
  QCOMPARE(plot.DesignSpeed, Real(60));
  QCOMPARE(plot.Limits.Limits.size(), limits + 1);

  // A limit the gas program has no quantity for is refused in the pane.
  TCaseWindow* gas = NewWindow(CaseProgram::Gas);
  TypeAll(*gas, kAerator);
  QVERIFY(WaitForChart(*gas));
  QLineEdit* blend = gas->Chart->LimitEdit("--max-blend-time");
  blend->setText("60");
  emit blend->editingFinished();
  QVERIFY(!gas->Chart->Message->text().isEmpty());
  QVERIFY(gas->Chart->Message->text().contains("--max-blend-time"));
}

// The limits of the chart pane are typed in the window's units: in SI the power in kW, the tip
// speed in m/s; switching the units converts what is typed, and the window stays the same.
void WorkbenchTest::ChartLimitsInTheWindowsUnits() {
  TCaseWindow* window = NewWindow(CaseProgram::Mixer);
  window->SetUnits(UnitSystem::Us);  // whatever the settings' default
  TypeAll(*window, kReactor);
  QVERIFY(WaitForChart(*window));
  const TChartPlot& plot = window->Chart->Plot();
  QVERIFY(plot.Points);
  auto feasible = [&] {
    std::size_t n = 0;
    for (std::size_t p = 0; p < plot.Points->PointCount(); ++p) n += plot.Limits.Feasible(p);
    return n;
  };
  auto names = [&] {
    QStringList n;
    for (const WindowLimit& l : plot.Limits.Limits) n << QString::fromStdString(l.Name);
    return n;
  };
  QLineEdit* power = window->Chart->LimitEdit("--max-power");
  QLineEdit* tip = window->Chart->LimitEdit("--max-tip-speed");
  QVERIFY(power && tip);
  QVERIFY(power->toolTip().contains("HP"));
  power->setText("5");
  tip->setText("900");
  emit tip->editingFinished();
  const std::size_t us = feasible();
  QVERIFY(us > 0 && us < plot.Points->PointCount());
  QVERIFY2(names().contains("power ≤ 5 HP"), qPrintable(names().join("; ")));

  // 5 HP = 3.7285 kW (0.745699872 kW per HP), 900 ft/min = 4.572 m/s (0.00508 m/s per ft/min).
  window->SetUnits(UnitSystem::Si);
  QVERIFY(WaitForChart(*window));
  QCOMPARE(power->text(), QString("3.7285"));
  QCOMPARE(tip->text(), QString("4.572"));
  QVERIFY2(power->toolTip().contains("kW"), qPrintable(power->toolTip()));
  QVERIFY(tip->toolTip().contains("m/s"));
  QVERIFY2(names().contains("power ≤ 3.7285 kW"), qPrintable(names().join("; ")));
  QVERIFY(names().contains("tip speed ≤ 4.572 m/s"));
  QCOMPARE(feasible(), us);
  // A limit typed in SI is the same limit as its US value.
  power->setText("2.2371");  // 3 HP
  emit power->editingFinished();
  const std::size_t si = feasible();
  QVERIFY(si < us);
  window->SetUnits(UnitSystem::Us);
  QVERIFY(WaitForChart(*window));
  QCOMPARE(power->text(), QString("3"));
  QCOMPARE(feasible(), si);
  QVERIFY(names().contains("power ≤ 3 HP"));
}

void WorkbenchTest::BasisAndChangedResultsAndPdf() {
  TCaseWindow* window = NewWindow(CaseProgram::Mixer);
  TypeAll(*window, kReactor);
  auto* basis = window->findChild<QToolButton*>("basis:ReynoldsNumber");
  QVERIFY(basis);
  basis->click();
  const QString text = window->BasisPane->toPlainText();
  QVERIFY2(text.contains("Agitator (page 6)"), qPrintable(text));
  QVERIFY2(text.contains("ReynoldsNumber"), qPrintable(text));

  // A new speed marks the results it changed, and not the ones it left.
  Type(*window, "ImpellerSpeed", "120");
  QVERIFY(window->Marked("AgitatorPower"));
  QVERIFY(window->Marked("TipSpeed"));
  QVERIFY2(!window->Marked("VesselWeight"),
           qPrintable(window->Field("VesselWeight")->text() + " " +
                      QString::number(double(window->Case().Get("VesselWeight").Value)) +
                      QString::fromStdString(window->Case().Get("VesselWeight").Reason)));
  QTRY_VERIFY_WITH_TIMEOUT(!window->Marked("AgitatorPower"), 5000);

  QVERIFY(WaitForChart(*window));
  const QString pdf = Dir->filePath("reactor.pdf");
  QCOMPARE(window->ExportPdf(pdf), QString());
  const QByteArray bytes = ReadAll(pdf);
  QVERIFY(bytes.startsWith("%PDF"));
  // The vessel, fluid, agitator and shaft pages, then the chart.
  QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 5);
  QCOMPARE(window->ExportPdf(Dir->filePath("no/such/folder/x.pdf")).isEmpty(), false);
}

QTEST_MAIN(WorkbenchTest)
#include "workbench_test.moc"
