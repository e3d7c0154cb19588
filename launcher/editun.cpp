/*
 * Shows one text file in an editable memo inside the main window's document area, and prints the
 * memo's present text. Open decodes the bytes and replaces the memo's content only after the whole
 * file has been read. Dialogs and the printer belong to the main window, so readers share one set
 * of printer settings, and the main window must outlive its readers.
 */
#include "launcher/editun.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringDecoder>

#include "launcher/mainf.h"
#include "launcher/text_print.h"

namespace {

// The text of a file's bytes: UTF-8 when they are valid UTF-8, otherwise one character per byte,
// so that no byte of an older document is lost. Any line end (CR LF, LF, CR) becomes LF.
QString DocumentText(const QByteArray& bytes) {
  // Stateless makes a sequence cut off at the end of the bytes an error, so such a file also takes
  // the Latin-1 path.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) text = QString::fromLatin1(bytes);
  // CR LF has to go first: replacing lone CRs first would turn one CR LF into two line ends.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text;
}

}  // namespace

TEditForm::TEditForm(TMainFrm& mainFrm) : QMdiSubWindow(nullptr), MainFrm(mainFrm) {
  // Closing a reader deletes it, so no pointer to it may be used after close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Doc Reader"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  // The text area's font is also the printer's: fixed pitch, so that the documents' tables keep
  // their columns.
  Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Memo1->setPlainText("Memo1");
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  Memo1->setPalette(palette);
  setWidget(Memo1);

  File1 = new QMenu(tr("&File"), this);
  File1->setObjectName("File1");
  Open1 = File1->addAction(tr("&Open"), &MainFrm, &TMainFrm::OpenDocument);
  Close1 = File1->addAction(tr("&Close"), this, &QMdiSubWindow::close);
  N1 = File1->addSeparator();
  Print1 = File1->addAction(tr("&Print"), this, &TEditForm::Print);
  PrintSetup1 = File1->addAction(tr("Print &Setup"), this, &TEditForm::PrintSetup);
  N2 = File1->addSeparator();
  Exit1 = File1->addAction(tr("E&xit"), &MainFrm, &QWidget::close);
  // The names match the actions by position, separators included. The loop runs over the actions,
  // so an entry added to the menu needs its name at the same place here.
  const char* const names[] = {"Open1", "Close1", "N1", "Print1", "PrintSetup1", "N2", "Exit1"};
  for (int i = 0; i < File1->actions().size(); ++i) File1->actions()[i]->setObjectName(names[i]);

  resize(640, 420);
}

bool TEditForm::Open(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    MainFrm.Dialogs.ShowError(this, tr("Cannot open %1:\n%2").arg(fileName, file.errorString()));
    return false;
  }
  const QByteArray bytes = file.readAll();
  // readAll has no failure result of its own; a read that breaks off shows only in the file's
  // error state.
  if (file.error() != QFileDevice::NoError) {
    MainFrm.Dialogs.ShowError(this, tr("Cannot read %1:\n%2").arg(fileName, file.errorString()));
    return false;
  }
  Memo1->setPlainText(DocumentText(bytes));
  Memo1->moveCursor(QTextCursor::Start);
  Memo1->document()->setModified(false);
  setWindowTitle(QFileInfo(fileName).fileName());
  return true;
}

void TEditForm::Print() {
  // A cancelled dialog ends here, before anything is sent to the printer.
  if (!MainFrm.Dialogs.ConfirmPrint(MainFrm.Printer, this)) return;
  const QString error = PrintLines(MainFrm.Printer, Memo1->font(), TextLines(Memo1->toPlainText()));
  if (!error.isEmpty()) MainFrm.Dialogs.ShowError(this, error);
}

void TEditForm::PrintSetup() { MainFrm.Dialogs.SetupPrinter(MainFrm.Printer, this); }
