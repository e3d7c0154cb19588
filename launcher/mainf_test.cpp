// The launcher's main window: start-up, the menu tree, the status panel after each command,
// starting programs through the terminal, document readers and the About box.

#include "launcher/mainf.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "launcher/about.h"
#include "launcher/editun.h"
#include "launcher/startun.h"
#include "launcher/test_support.h"

namespace {

// The status panel is compared with this text exactly, so any change of wording in the main window
// has to be made here too.
const QString kMixerDemosHint =
    "Mixer and GasMixer can be run. There is no Shaft Sizing program to run.";
const QString kPipeSizingHint = "Single phase pipe sizing {NOT a DEMO} and Network Demo.";
const QString kInstructionsHint = "Reads Mixer and Pipe sizing documentation files.";

// The items of a menu as "caption", "caption (disabled)" or "-".
QStringList MenuItems(const QMenu* menu) {
  // Separators are told apart before the text is read, and the disabled mark is part of the
  // string, so one list comparison covers captions, order, separators and enabled state together.
  QStringList items;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator())
      items << "-";
    else
      items << action->text() + (action->isEnabled() ? "" : " (disabled)");
  }
  return items;
}

// The captions keep their "&", so a comparison checks the access keys as well. A merged reader
// menu shows up as one more entry at the end, "&File".
QStringList TopItems(QMainWindow& window) {
  QStringList items;
  for (const QAction* action : window.menuBar()->actions()) items << action->text();
  return items;
}

// The caption must match exactly, ampersand included: "E&xit" finds the item, "Exit" gives
// nullptr. The tests trigger the result without checking it, so a caption changed in the main
// window has to be changed in these calls too.
QAction* Item(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions())
    if (action->text() == caption) return action;
  return nullptr;
}

// The welcome window is a subwindow of the same area, so the cast is what leaves it out.
// subWindowList gives creation order by default, which makes element 0 the reader opened first.
QList<TEditForm*> Readers(TMainFrm& mainFrm) {
  QList<TEditForm*> readers;
  for (QMdiSubWindow* window : mainFrm.MdiArea->subWindowList())
    if (auto* reader = qobject_cast<TEditForm*>(window)) readers << reader;
  return readers;
}

}  // namespace

// QtTest calls init before each test slot and cleanup after it, so every test gets a launcher,
// folders and a log of its own although all of them share this one object.
class MainFrmTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void StartsMaximisedWithWelcomeCentredAndAboutBoxHidden();
  void MenuTreeHasCaptionsAccessKeysSeparatorsAndDisabledItems();
  void StatusPanelAfterEachCommand();
  void DisabledItemsDoNothing();
  void EachProgramItemStartsItsProgramInTheTerminal();
  void MissingProgramIsNamedInAMessageBoxAndNothingElseChanges();
  void OpeningSameFileTwiceGivesTwoIndependentWindows();
  void OrderingReadsSalesTxtOfCurrentDirectoryAtTheTime();
  void DocumentsAreFoundInTheDataFolderFromAnyFolder();
  void ReaderMenuMergesWhileReaderIsActive();
  void ExitClosesMainWindow();
  void AboutBoxIsModalAndClosesWithOk();
  void WelcomeOkClosesAndFreesIt();
  void TileAndCascadeArrangeTheReaders();

 private:
  // These three are held by pointer so that init can make them anew for each test and cleanup can
  // end them in a fixed order.
  ScopedPathAndDirectory* Restore = nullptr;
  QTemporaryDir* Dir = nullptr;
  ScopedHome* Home = nullptr;
  std::unique_ptr<TMainFrm> MainFrm;
  // Both the record of the dialogs and their answers: a test sets DocumentToChoose before it
  // triggers a command, and an empty one counts as a cancelled open dialog.
  DialogLog Log;
  // The file the fake terminal writes. That it exists is the tests' sign that some program was
  // started.
  QString TerminalRecord;
  QString WriteDocument(const QString& name, const QByteArray& text);
};

// The order matters: the old PATH and directory are kept first, then the folders, home and PATH
// are prepared, and only then does the launcher start, so that it sees nothing but the test's
// surroundings.
void MainFrmTest::init() {
  // Has to come before PATH and the current directory are changed below, since it is what puts
  // them back.
  Restore = new ScopedPathAndDirectory;
  Dir = new QTemporaryDir;
  QVERIFY(QDir(Dir->path()).mkdir("bin"));
  QVERIFY(QDir(Dir->path()).mkdir("work"));
  QVERIFY(QDir(Dir->path()).mkdir("data"));
  // Comes before StartLauncher because the About box is created there, and its text already names
  // the case folder under this home before the box is first shown.
  Home = new ScopedHome(Dir->filePath("home"), Dir->filePath("home/Documents"));
  // PATH holds only a fake terminal that records what it was asked to run.
  TerminalRecord = Dir->filePath("terminal.args");
  QVERIFY(WriteFakeTerminal(Dir->filePath("bin/x-terminal-emulator"), TerminalRecord));
  qputenv("PATH", Dir->filePath("bin").toUtf8());
  // The work folder starts empty: without a program in it the items report "not installed", and
  // without sales.txt the search goes on to DocumentFolders.
  QVERIFY(QDir::setCurrent(Dir->filePath("work")));
  // The test object outlives each test, so errors and answers left by the one before have to be
  // dropped here.
  Log = DialogLog();
  MainFrm = StartLauncher();
  MainFrm->DocumentFolders = QStringList{Dir->filePath("data")};  // not the machine's own
  // From here on the dialogs answer from Log. A real one would wait for a user and stop the run.
  AnswerDialogs(*MainFrm, Log);
  // Access keys and the activation of subwindows depend on an active main window, so no test
  // begins before it is.
  QVERIFY(QTest::qWaitForWindowActive(MainFrm.get()));
}

// Takes down in the reverse order of init: the main window goes while its home and folders still
// exist, and PATH and the current directory are put back last.
void MainFrmTest::cleanup() {
  MainFrm.reset();
  delete Home;
  delete Dir;
  delete Restore;
}

QString MainFrmTest::WriteDocument(const QString& name, const QByteArray& text) {
  const QString path = Dir->filePath(name);
  return WriteFile(path, text) ? path : QString();
}

void MainFrmTest::StartsMaximisedWithWelcomeCentredAndAboutBoxHidden() {
  QCOMPARE(MainFrm->windowTitle(), QString("Tessaly Demo Programs"));
  QVERIFY(MainFrm->isMaximized());
  QVERIFY(MainFrm->AboutBox != nullptr);
  QVERIFY(!MainFrm->AboutBox->isVisible());
  QCOMPARE(MainFrm->Panel1->text(), QString());

  const QList<QMdiSubWindow*> windows = MainFrm->MdiArea->subWindowList();
  QCOMPARE(windows.size(), 1);
  auto* start = qobject_cast<TStart*>(windows[0]);
  QVERIFY(start && start->isVisible());
  QCOMPARE(start->windowTitle(), QString("Tessaly Demo Program"));
  QCOMPARE(start->minimumSize(), start->maximumSize());  // a dialog border
  // Both centres are in global coordinates, and the distance is the sum of the x and y offsets: 2
  // and 2 pass with 4, 3 and 2 fail with 5. The slack covers pixels lost when odd sizes are
  // halved.
  const QPoint center = start->mapToGlobal(start->rect().center());
  const QPoint screenCenter = MainFrm->screen()->geometry().center();
  QVERIFY2((center - screenCenter).manhattanLength() <= 4,
           qPrintable(QString("%1,%2").arg(center.x()).arg(center.y())));

  // The number picks the child by object name, 5 giving "Label5". Double and trailing spaces are
  // part of the expected texts.
  const std::pair<int, const char*> fixedTexts[] = {
      {1, "Mixer  Design  and Pipe  Sizing"},
      {2, "Instructions / Open  Reads  the program documentation"},
      {5, "The Network Demo will solve complex liquid and or gas pipe networks."},
      {7, "Load Example Problems as first step. "},
      {8, "User input is accepted in the Network"},
      {11, "demo program for small cases.  "},
  };
  for (const auto& [number, text] : fixedTexts) {
    const auto* label = start->findChild<QLabel*>(QString("Label%1").arg(number));
    QVERIFY(label);
    QCOMPARE(label->text(), QString(text));
  }
  QVERIFY(start->Labels[0]->font().bold());
  for (QLabel* label : start->Labels) QVERIFY(!label->text().trimmed().isEmpty());
}

void MainFrmTest::MenuTreeHasCaptionsAccessKeysSeparatorsAndDisabledItems() {
  MainFrm->MdiArea->closeAllSubWindows();
  // The parentheses around the lists are needed: the preprocessor would take the commas between
  // the braces for further arguments of QCOMPARE.
  QCOMPARE(TopItems(*MainFrm),
           (QStringList{"&Mixer Demos", "&Pipe Sizing", "&Instructions", "&Window", "&About"}));
  QCOMPARE(MenuItems(MainFrm->MixerDemos),
           (QStringList{"Mixer", "GasMixer", "Shaft Sizing (disabled)", "-",
                        "Mixer Metric (disabled)", "GasMixer Metric (disabled)"}));
  QCOMPARE(MenuItems(MainFrm->PipeSizing), (QStringList{"Single Phase", "Two Phase (disabled)",
                                                        "Adiabatic Flow (disabled)", "Network"}));
  QCOMPARE(MenuItems(MainFrm->Instructions), (QStringList{"Ordering", "-", "&Open", "-", "E&xit"}));
  QCOMPARE(MenuItems(MainFrm->Window), (QStringList{"Tile", "Cascade"}));
  QVERIFY(MainFrm->About->menu() == nullptr);  // a command of its own, no sub-items

  // The access keys open their menus.
  QTest::keyClick(MainFrm.get(), Qt::Key_P, Qt::AltModifier);
  // Alt+P comes from the "&P" of "&Pipe Sizing". The menu is hidden again afterwards because an
  // open popup keeps hold of the input.
  QTRY_VERIFY(MainFrm->PipeSizing->isVisible());
  MainFrm->PipeSizing->hide();
}

void MainFrmTest::StatusPanelAfterEachCommand() {
  const QString document = WriteDocument("GUIDE.TXT", "guide\n");
  // popup returns at once, where exec would wait for a choice. The menu is closed again before the
  // panel is read, so the hint has to be set on opening and outlast the menu.
  const auto openMenu = [](QMenu* menu) {
    menu->popup(QPoint(0, 0));
    menu->hide();
  };
  struct Case {
    const char* command;
    std::function<void()> run;
    QString panel;  // after the command, with "earlier hint" in the panel before it
  };
  // The lambdas capture by reference and run later, in the loop below, in this order. Only the
  // cancelled open keeps the earlier hint; every other command replaces or clears it.
  const Case cases[] = {
      {"click &Mixer Demos", [&] { openMenu(MainFrm->MixerDemos); }, kMixerDemosHint},
      {"click &Pipe Sizing", [&] { openMenu(MainFrm->PipeSizing); }, kPipeSizingHint},
      {"click &Instructions", [&] { openMenu(MainFrm->Instructions); }, kInstructionsHint},
      {"click &Window", [&] { openMenu(MainFrm->Window); }, ""},
      {"&About", [&] { MainFrm->About->trigger(); }, ""},
      {"Mixer (not installed)", [&] { Item(MainFrm->MixerDemos, "Mixer")->trigger(); }, ""},
      {"Network (not installed)", [&] { Item(MainFrm->PipeSizing, "Network")->trigger(); }, ""},
      {"&Open, confirmed",
       [&] {
         Log.DocumentToChoose = document;
         Item(MainFrm->Instructions, "&Open")->trigger();
       },
       ""},
      {"&Open, cancelled",
       [&] {
         Log.DocumentToChoose.clear();
         Item(MainFrm->Instructions, "&Open")->trigger();
       },
       "earlier hint"},
      {"Ordering (no sales.txt)", [&] { Item(MainFrm->Instructions, "Ordering")->trigger(); }, ""},
  };
  for (const Case& c : cases) {
    // Starting from a text of its own tells a command that clears the panel from one that never
    // touches it.
    MainFrm->SetHint("earlier hint");
    c.run();
    QVERIFY2(MainFrm->Panel1->text() == c.panel,
             qPrintable(QString("%1: \"%2\"").arg(c.command, MainFrm->Panel1->text())));
  }
  // One entry, from the single "&About" case: the messages about programs not installed and the
  // absent sales.txt are recorded in Log.Errors instead.
  QCOMPARE(Log.ModalShown, QList<QDialog*>{MainFrm->AboutBox});
}

void MainFrmTest::DisabledItemsDoNothing() {
  // With vortane in place, a disabled mixer item that did act would find a program to start and
  // leave a terminal record.
  QVERIFY(WriteExecutable(Dir->filePath("work/vortane"), "#!/bin/sh\n"));
  const qsizetype windows = MainFrm->MdiArea->subWindowList().size();
  int disabled = 0;
  for (QMenu* menu :
       {MainFrm->MixerDemos, MainFrm->PipeSizing, MainFrm->Instructions, MainFrm->Window}) {
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || action->isEnabled()) continue;
      ++disabled;
      MainFrm->SetHint("earlier hint");
      action->trigger();
      QCOMPARE(MainFrm->Panel1->text(), QString("earlier hint"));
    }
  }
  // Three under Mixer Demos (Shaft Sizing, Mixer Metric, GasMixer Metric) and two under Pipe
  // Sizing (Two Phase, Adiabatic Flow). Without the count the loop would also pass if no item were
  // disabled.
  QCOMPARE(disabled, 5);
  // A terminal runs as a separate process, so one started by mistake needs a moment to write its
  // record before its absence means anything.
  QTest::qWait(200);
  QVERIFY(!QFile::exists(TerminalRecord));
  QCOMPARE(MainFrm->MdiArea->subWindowList().size(), windows);
  QVERIFY(Log.Errors.isEmpty() && Log.ModalShown.isEmpty());
}

void MainFrmTest::EachProgramItemStartsItsProgramInTheTerminal() {
  // The pipe-sizing programs are found whatever the case of their names.
  for (const char* name : {"vortane", "sparvane", "Conduvo", "NODALIS"})
    QVERIFY(WriteExecutable(Dir->filePath(QString("work/") + name), "#!/bin/sh\n"));
  // Compared below by canonical path, as the temporary folder may be reached through symbolic
  // links. canonicalPath gives "" for a folder that does not exist, so it is taken only after the
  // program has started.
  const QString caseFolder = Dir->filePath("home/Documents/Tessaly");
  struct Case {
    QMenu* menu;
    const char* item;
    const char* program;
  };
  const Case cases[] = {
      {MainFrm->MixerDemos, "Mixer", "vortane"},
      {MainFrm->MixerDemos, "GasMixer", "sparvane"},
      {MainFrm->PipeSizing, "Single Phase", "Conduvo"},
      {MainFrm->PipeSizing, "Network", "NODALIS"},
  };
  for (const Case& c : cases) {
    // Removes the record of the round before, so that the wait below can only be ended by this
    // item's terminal.
    QFile::remove(TerminalRecord);
    Item(c.menu, c.item)->trigger();
    QTRY_VERIFY2(QFile::exists(TerminalRecord), c.item);
    // An x-terminal-emulator of its own kind gets "-e" alone; it runs in the case folder.
    QCOMPARE(ReadLines(TerminalRecord), (QStringList{QDir(caseFolder).canonicalPath(), "-e",
                                                     QDir::current().filePath(c.program)}));
  }
  QCOMPARE(MainFrm->MdiArea->subWindowList().size(), 1);  // the welcome window alone
  QVERIFY(Log.Errors.isEmpty());
}

void MainFrmTest::MissingProgramIsNamedInAMessageBoxAndNothingElseChanges() {
  // Another program is there, so the test also shows that it is not started in place of the one
  // asked for.
  QVERIFY(WriteExecutable(Dir->filePath("work/sparvane"), "#!/bin/sh\n"));
  const QList<QMdiSubWindow*> windows = MainFrm->MdiArea->subWindowList();
  const QStringList topItems = TopItems(*MainFrm);
  Item(MainFrm->MixerDemos, "Mixer")->trigger();  // vortane is nowhere
  Item(MainFrm->PipeSizing, "Single Phase")->trigger();
  QTest::qWait(200);
  QVERIFY(!QFile::exists(TerminalRecord));
  QCOMPARE(MainFrm->MdiArea->subWindowList(), windows);
  QCOMPARE(TopItems(*MainFrm), topItems);
  // One message for each item, in the order they were triggered, each naming its own program.
  QCOMPARE(Log.Errors.size(), 2);
  QVERIFY2(Log.Errors[0].contains("Vortane") && Log.Errors[0].contains("not installed"),
           qPrintable(Log.Errors[0]));
  QVERIFY2(Log.Errors[1].contains("Conduvo") && Log.Errors[1].contains("not installed"),
           qPrintable(Log.Errors[1]));
  QVERIFY(Log.ModalShown.isEmpty());
  QCOMPARE(MainFrm->Panel1->text(), QString());
  QVERIFY(MainFrm->isVisible());
}

void MainFrmTest::OpeningSameFileTwiceGivesTwoIndependentWindows() {
  Log.DocumentToChoose = WriteDocument("VORTANE.TXT", "The vessel menu\n");
  QAction* open = Item(MainFrm->Instructions, "&Open");
  open->trigger();
  open->trigger();
  QList<TEditForm*> readers = Readers(*MainFrm);
  QCOMPARE(readers.size(), 2);
  for (TEditForm* reader : readers) {
    QVERIFY(reader->isVisible());
    QCOMPARE(reader->windowTitle(), QString("VORTANE.TXT"));
  }
  // An edit in one reader must not reach the other, though both were loaded from the same file.
  readers[0]->Memo1->appendPlainText("edited");
  QCOMPARE(readers[1]->Memo1->toPlainText(), QString("The vessel menu\n"));
  // The reader's own Open gives a window of its own too.
  readers[1]->Open1->trigger();
  // Asks for the list again, since the earlier one is a copy from before the third window was
  // opened.
  QCOMPARE(Readers(*MainFrm).size(), 3);
}

void MainFrmTest::OrderingReadsSalesTxtOfCurrentDirectoryAtTheTime() {
  QVERIFY(QDir(Dir->path()).mkdir("shop"));
  QVERIFY(WriteFile(Dir->filePath("shop/sales.txt"), "How to order\n"));
  // Fetched while the current directory is still work. The folder has to be looked up when the
  // command runs, not when the window is made, for the checks below to hold.
  QAction* ordering = Item(MainFrm->Instructions, "Ordering");

  QVERIFY(QDir::setCurrent(Dir->filePath("shop")));
  ordering->trigger();
  QCOMPARE(Readers(*MainFrm).size(), 1);
  QCOMPARE(Readers(*MainFrm)[0]->windowTitle(), QString("sales.txt"));
  QCOMPARE(Readers(*MainFrm)[0]->Memo1->toPlainText(), QString("How to order\n"));
  QVERIFY(Log.Errors.isEmpty());

  // Elsewhere: the message box names the file and the reason; the empty reader closes.
  QVERIFY(QDir::setCurrent(Dir->filePath("work")));
  // Neither work nor data holds sales.txt now, so DocumentFolder falls back to the current
  // directory and the message names the path in work.
  ordering->trigger();
  QCOMPARE(Log.Errors.size(), 1);
  QVERIFY2(Log.Errors[0].contains(QDir::current().filePath("sales.txt")) &&
               Log.Errors[0].contains("No such file"),
           qPrintable(Log.Errors[0]));
  // The one left is the reader opened in shop. The failed one may go only once events are
  // processed, hence the wait.
  QTRY_COMPARE(Readers(*MainFrm).size(), 1);
}

void MainFrmTest::DocumentsAreFoundInTheDataFolderFromAnyFolder() {
  QVERIFY(WriteFile(Dir->filePath("data/sales.txt"), "Installed ordering\n"));
  QVERIFY(QDir(Dir->path()).mkdir("shop"));
  QVERIFY(WriteFile(Dir->filePath("shop/sales.txt"), "Shop ordering\n"));
  QAction* ordering = Item(MainFrm->Instructions, "Ordering");
  QAction* open = Item(MainFrm->Instructions, "&Open");
  struct Case {
    const char* current;
    QString folder;  // where Ordering reads sales.txt and the open dialog starts
    QString text;
  };
  // Both data and shop hold a sales.txt with a text of its own, so the text in the reader tells
  // which folder was used.
  const Case cases[] = {
      {"work", Dir->filePath("data"), "Installed ordering\n"},  // no sales.txt in work
      {"shop", Dir->filePath("shop"), "Shop ordering\n"},       // the current folder first
  };
  for (const Case& c : cases) {
    // Closes the reader of the round before, so that element 0 below is the one just opened; the
    // count is waited for, as closed windows may be freed later.
    MainFrm->MdiArea->closeAllSubWindows();
    QVERIFY(QDir::setCurrent(Dir->filePath(c.current)));
    ordering->trigger();
    QTRY_COMPARE(Readers(*MainFrm).size(), 1);
    QCOMPARE(Readers(*MainFrm)[0]->Memo1->toPlainText(), c.text);
    Log.ChooserFolders.clear();
    // DocumentToChoose is empty in this test, so the dialog counts as cancelled: its starting
    // folder is recorded, but no reader is added.
    open->trigger();
    QCOMPARE(Log.ChooserFolders, QStringList{c.folder});
  }
  QVERIFY(Log.Errors.isEmpty());
}

void MainFrmTest::ReaderMenuMergesWhileReaderIsActive() {
  const QStringList mainItems = TopItems(*MainFrm);
  Log.DocumentToChoose = WriteDocument("A.TXT", "a\n");
  MainFrm->OpenDocument();
  MainFrm->OpenDocument();
  // Two readers are open but one "&File" is expected: the menu of the active reader takes the
  // place of the former one instead of adding to it.
  QTRY_COMPARE(TopItems(*MainFrm), mainItems + QStringList{"&File"});

  // The welcome window has no menu of its own.
  auto* start = qobject_cast<TStart*>(MainFrm->MdiArea->subWindowList()[0]);
  QVERIFY(start);
  MainFrm->MdiArea->setActiveSubWindow(start);
  QTRY_COMPARE(TopItems(*MainFrm), mainItems);

  // Activates the first reader, while the second was the last one active before the welcome
  // window.
  MainFrm->MdiArea->setActiveSubWindow(Readers(*MainFrm)[0]);
  QTRY_COMPARE(TopItems(*MainFrm), mainItems + QStringList{"&File"});
  // Both readers' menus have the same caption, so only the pointer shows that the merged one
  // belongs to the active reader.
  QCOMPARE(MainFrm->menuBar()->actions().last()->menu(), Readers(*MainFrm)[0]->File1);

  MainFrm->MdiArea->closeAllSubWindows();
  // With the readers gone their menu must leave the bar too, and the main window's own items stay
  // as they were.
  QTRY_COMPARE(TopItems(*MainFrm), mainItems);
}

void MainFrmTest::ExitClosesMainWindow() {
  Log.DocumentToChoose = WriteDocument("A.TXT", "a\n");
  MainFrm->OpenDocument();
  Item(MainFrm->Instructions, "E&xit")->trigger();
  QVERIFY(!MainFrm->isVisible());

  // Closing only hid the window, which MainFrm still owns, so the same one can be shown again to
  // try the second way out, the Exit of a reader. That has to close the whole launcher, not just
  // the reader.
  MainFrm->show();
  QVERIFY(QTest::qWaitForWindowExposed(MainFrm.get()));
  Readers(*MainFrm)[0]->Exit1->trigger();
  QVERIFY(!MainFrm->isVisible());
}

void MainFrmTest::AboutBoxIsModalAndClosesWithOk() {
  // Puts the real modal call back in place of the recording one from init, so that the box runs an
  // event loop and OK can be clicked.
  MainFrm->Dialogs.ShowModal = StandardDialogs().ShowModal;
  TAboutBox* box = MainFrm->AboutBox;
  QCOMPARE(box->windowTitle(), QString("About"));
  QVERIFY(box->isModal());
  QVERIFY(box->Labels[1]->text().contains("1.0.0"));
  QCOMPARE(box->CaseFolderLabel->text(),
           "Cases are saved in the case folder " + Dir->filePath("home/Documents/Tessaly") + ".");
  for (int round = 0; round < 2; ++round) {
    bool wasShown = false;
    // Queued before the trigger, which does not return until the box closes; the timer fires
    // inside the box's own event loop. Capturing wasShown by reference is sound because the round
    // is still waiting in trigger at that point.
    QTimer::singleShot(0, box, [&] {
      wasShown = box->isVisible();
      QTest::mouseClick(box->OKButton, Qt::LeftButton);
    });
    QTimer::singleShot(5000, box, &QDialog::reject);  // never hang the suite
    MainFrm->About->trigger();
    QVERIFY(wasShown);
    // Accepted can only come from the OK button here: had the click missed, the five-second timer
    // would have ended the box with Rejected.
    QCOMPARE(box->result(), int(QDialog::Accepted));
    QVERIFY(!box->isVisible());
    QCOMPARE(MainFrm->AboutBox, box);  // the same box, kept for the whole run
  }
}

void MainFrmTest::WelcomeOkClosesAndFreesIt() {
  // The QPointer turns null when the window is destroyed, which tells freed from merely closed.
  // The welcome window is element 0 because the start-up creates it before any reader.
  QPointer<TStart> start = qobject_cast<TStart*>(MainFrm->MdiArea->subWindowList()[0]);
  QVERIFY(start);
  QTest::mouseClick(start->OKButton, Qt::LeftButton);
  // Waits because the window is freed from the event loop, after the click has returned.
  QTRY_VERIFY(start.isNull());
  QVERIFY(MainFrm->MdiArea->subWindowList().isEmpty());
}

void MainFrmTest::TileAndCascadeArrangeTheReaders() {
  // The welcome window would otherwise be arranged along with the readers.
  MainFrm->MdiArea->closeAllSubWindows();
  Log.DocumentToChoose = WriteDocument("A.TXT", "a\n");
  MainFrm->OpenDocument();
  MainFrm->OpenDocument();
  QList<TEditForm*> readers = Readers(*MainFrm);
  QCOMPARE(readers.size(), 2);

  Item(MainFrm->Window, "Tile")->trigger();
  // Tiled windows share no area. Cascaded ones overlap but start at different corners, so the last
  // check rules out two readers lying exactly on top of each other.
  QVERIFY(!readers[0]->geometry().intersects(readers[1]->geometry()));
  Item(MainFrm->Window, "Cascade")->trigger();
  QVERIFY(readers[0]->geometry().intersects(readers[1]->geometry()));
  QVERIFY(readers[0]->geometry().topLeft() != readers[1]->geometry().topLeft());
}

// Supplies a main with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(MainFrmTest)
#include "mainf_test.moc"
