// The document reader: loading a file, its menu, printing the text area's lines and the
// errors of both.

#include "launcher/editun.h"

#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "launcher/test_support.h"
#include "launcher/text_print.h"

// Runs each test on a main window and temporary folder of its own. The window's dialogs are
// replaced by functions that answer from Log and record in it, so no test waits for a user.
class EditFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void StartsAsEmptyDocReaderWithItsMenu();
  void LoadsWholeFileCaretAtStartUnmodified();
  void KeepsEveryLineAndByteOfOlderDocuments();
  void EmptyFileGivesEmptyTextAndPrintsNoLines();
  void ReportsFileThatCannotBeRead();
  void PrintsEditedLinesToPdfPrinter();
  void PrintCancelledOrFailingPrintsNothing();
  void PrintSetupChangesTheSharedPrinter();
  void CloseFreesTheReader();

 private:
  QTemporaryDir* Dir = nullptr;
  TMainFrm* MainFrm = nullptr;
  // Works both ways: tests set ConfirmPrint as the answer to the print dialog, and read back the
  // error texts and the printers passed to set-up.
  DialogLog Log;
  TEditForm* NewReader();
  QString Write(const QString& name, const QByteArray& bytes);
};

// Qt Test calls this before every test function. Log is reset before the dialogs are tied to it,
// so errors of an earlier test cannot count in the next.
void EditFormTest::init() {
  Dir = new QTemporaryDir;
  MainFrm = new TMainFrm;
  Log = DialogLog();
  AnswerDialogs(*MainFrm, Log);
  MainFrm->show();
}

// The main window goes first and takes its readers along, then the folder with the files they
// loaded.
void EditFormTest::cleanup() {
  delete MainFrm;
  delete Dir;
}

// The reader is in the document area but not shown; the area owns it, so tests need not delete it.
TEditForm* EditFormTest::NewReader() {
  auto* reader = new TEditForm(*MainFrm);
  MainFrm->MdiArea->addSubWindow(reader);
  return reader;
}

// A failed write gives an empty path, which Open cannot load, so the calling test stops at its
// check of Open.
QString EditFormTest::Write(const QString& name, const QByteArray& bytes) {
  const QString path = Dir->filePath(name);
  return WriteFile(path, bytes) ? path : QString();
}

void EditFormTest::StartsAsEmptyDocReaderWithItsMenu() {
  TEditForm* reader = NewReader();
  QCOMPARE(reader->windowTitle(), QString("Doc Reader"));
  QCOMPARE(reader->Memo1->toPlainText(), QString("Memo1"));
  QVERIFY(!reader->Memo1->isReadOnly());
  QCOMPARE(reader->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(reader->Memo1->palette().color(QPalette::Base), QColor(Qt::white));

  QCOMPARE(reader->File1->title(), QString("&File"));
  // Each action becomes "name:text", with "-" for a separator, so one comparison covers names,
  // captions, separators and order.
  QStringList items;
  for (QAction* action : reader->File1->actions())
    items << action->objectName() + ":" + (action->isSeparator() ? "-" : action->text());
  const QStringList expected{
      "Open1:&Open", "Close1:&Close", "N1:-", "Print1:&Print", "PrintSetup1:Print &Setup",
      "N2:-",        "Exit1:E&xit"};
  QCOMPARE(items, expected);
}

void EditFormTest::LoadsWholeFileCaretAtStartUnmodified() {
  QStringList lines;
  for (int i = 1; i <= 2000; ++i) lines << QString("Line %1: the vessel is 61 in across.").arg(i);
  const QString path = Write("VORTANE.TXT", lines.join('\n').toUtf8() + "\n");
  TEditForm* reader = NewReader();
  QVERIFY(reader->Open(path));
  QCOMPARE(reader->windowTitle(), QString("VORTANE.TXT"));
  // The file ends in a line end, which must not count as a 2001st, empty line.
  QCOMPARE(TextLines(reader->Memo1->toPlainText()), lines);
  QCOMPARE(reader->Memo1->textCursor().position(), 0);
  // Position 0 alone would also fit a selection made backwards to the start; an end of 0 as well
  // means nothing is selected.
  QCOMPARE(reader->Memo1->textCursor().selectionEnd(), 0);
  QVERIFY(!reader->Memo1->document()->isModified());
  QVERIFY(Log.Errors.isEmpty());
}

// The lone byte 0xB0 is not valid UTF-8, so the whole file is read one character per byte. The
// literals are split before F because F is a hex digit and would otherwise be taken into the
// escape.
void EditFormTest::KeepsEveryLineAndByteOfOlderDocuments() {
  // CR LF and lone CR line ends, and a byte of an 8-bit code page (0xB0, the degree sign).
  const QString path = Write("old.txt",
                             "Temperature 68 \xB0"
                             "F\r\nsecond\rthird\r\n");
  TEditForm* reader = NewReader();
  QVERIFY(reader->Open(path));
  QCOMPARE(TextLines(reader->Memo1->toPlainText()),
           (QStringList{QString::fromUtf8("Temperature 68 \u00B0F"), "second", "third"}));
  // UTF-8 is read as UTF-8.
  QVERIFY(reader->Open(Write("new.txt",
                             "68 \xC2\xB0"
                             "F\n")));
  // The two bytes C2 B0 must come out as one degree sign; read byte by byte they would give two
  // characters.
  QCOMPARE(TextLines(reader->Memo1->toPlainText()), QStringList{QString::fromUtf8("68 \u00B0F")});
}

// An empty file is a valid document: it loads with its name as caption, and printing it still
// produces a PDF file although there are no lines.
void EditFormTest::EmptyFileGivesEmptyTextAndPrintsNoLines() {
  TEditForm* reader = NewReader();
  QVERIFY(reader->Open(Write("EMPTY.TXT", "")));
  QCOMPARE(reader->Memo1->toPlainText(), QString());
  QCOMPARE(reader->windowTitle(), QString("EMPTY.TXT"));
  QCOMPARE(TextLines(reader->Memo1->toPlainText()), QStringList());
  MainFrm->Printer.setOutputFormat(QPrinter::PdfFormat);
  MainFrm->Printer.setOutputFileName(Dir->filePath("empty.pdf"));
  reader->Print();
  QVERIFY(Log.Errors.isEmpty());
  QVERIFY(QFile::exists(Dir->filePath("empty.pdf")));
}

void EditFormTest::ReportsFileThatCannotBeRead() {
  TEditForm* reader = NewReader();
  QVERIFY(!reader->Open(Dir->filePath("missing.txt")));
  QVERIFY(!reader->Open(Dir->path()));  // a folder
  QCOMPARE(Log.Errors.size(), 2);
  QVERIFY2(Log.Errors[0].contains("missing.txt") && Log.Errors[0].contains("No such file"),
           qPrintable(Log.Errors[0]));
  QVERIFY2(Log.Errors[1].contains(Dir->path()) && Log.Errors[1].contains("directory"),
           qPrintable(Log.Errors[1]));
  // Both failures left the reader untouched, still with the caption and text its constructor gave
  // it.
  QCOMPARE(reader->windowTitle(), QString("Doc Reader"));
  QCOMPARE(reader->Memo1->toPlainText(), QString("Memo1"));
}

void EditFormTest::PrintsEditedLinesToPdfPrinter() {
  TEditForm* reader = NewReader();
  QVERIFY(reader->Open(Write("sales.txt", "Ordering the suite\n\nInstall with the package\n")));
  // Edits are printed but never written back.
  reader->Memo1->appendPlainText("A note typed in the reader");
  MainFrm->Printer.setOutputFormat(QPrinter::PdfFormat);
  MainFrm->Printer.setOutputFileName(Dir->filePath("sales.pdf"));
  // Triggering the menu action rather than calling Print also tests the action's connection.
  reader->Print1->trigger();
  QVERIFY(Log.Errors.isEmpty());
  QVERIFY(QFileInfo(Dir->filePath("sales.pdf")).size() > 0);
  // The file on disk still has its three lines, without the note added in the reader.
  QCOMPARE(ReadLines(Dir->filePath("sales.txt")),
           (QStringList{"Ordering the suite", "", "Install with the package"}));

  // Reading the PDF back needs an outside tool. Without it the test is reported as skipped, but
  // the checks above have already run.
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed: the printed text is not read back");
  QProcess convert;
  // The final "-" makes pdftotext write to standard output, where the test collects it.
  convert.start(pdftotext, {"-layout", Dir->filePath("sales.pdf"), "-"});
  QVERIFY(convert.waitForFinished());
  const QString text = QString::fromUtf8(convert.readAllStandardOutput());
  const qsizetype first = text.indexOf("Ordering the suite");
  const qsizetype second = text.indexOf("Install with the package");
  const qsizetype third = text.indexOf("A note typed in the reader");
  // indexOf gives -1 for a missing text, so a first position of at least 0 and rising positions
  // prove that all three were printed, in order.
  QVERIFY2(first >= 0 && first < second && second < third, qPrintable(text));
}

void EditFormTest::PrintCancelledOrFailingPrintsNothing() {
  TEditForm* reader = NewReader();
  QVERIFY(reader->Open(Write("a.txt", "one line\n")));
  MainFrm->Printer.setOutputFormat(QPrinter::PdfFormat);
  MainFrm->Printer.setOutputFileName(Dir->filePath("a.pdf"));
  // A refusal in the print dialog is no error: neither a file nor a message may result.
  Log.ConfirmPrint = false;
  reader->Print();
  QVERIFY(!QFile::exists(Dir->filePath("a.pdf")));
  QVERIFY(Log.Errors.isEmpty());

  Log.ConfirmPrint = true;
  MainFrm->Printer.setOutputFileName(Dir->filePath("no/such/folder/a.pdf"));
  // The expected warning has to be announced before Print causes it; Qt Test also fails the test
  // if the warning does not come.
  QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
  reader->Print();
  QCOMPARE(Log.Errors, QStringList{"The printer could not be opened."});
}

void EditFormTest::PrintSetupChangesTheSharedPrinter() {
  TEditForm* first = NewReader();
  TEditForm* second = NewReader();
  first->PrintSetup1->trigger();
  second->PrintSetup1->trigger();
  QCOMPARE(Log.PrintSetups, 2);
  // Comparing addresses shows that both readers passed the main window's own printer, not a copy.
  QCOMPARE(Log.SetupPrinters, (QList<QPrinter*>{&MainFrm->Printer, &MainFrm->Printer}));
}

void EditFormTest::CloseFreesTheReader() {
  // QPointer turns null when the reader is deleted, which a plain pointer could not show.
  QPointer<TEditForm> reader = NewReader();
  QVERIFY(reader->Open(Write("b.txt", "text\n")));
  reader->show();
  reader->Close1->trigger();
  // Deletion on close is deferred to the event loop, so the check has to be retried while events
  // are processed.
  QTRY_VERIFY(reader.isNull());
  QVERIFY(MainFrm->MdiArea->subWindowList().isEmpty());
}

QTEST_MAIN(EditFormTest)
#include "editun_test.moc"
