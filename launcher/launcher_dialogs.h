#pragma once
// The launcher's modal dialogs and message boxes, behind one seam: the standard set shows the
// platform's dialogs; tests put functions in their place that answer without blocking.

#include <QString>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

struct LauncherDialogs {
  // The file-open dialog of the documents, starting in folder: the chosen file, or "" when the
  // user cancels.
  std::function<QString(QWidget* parent, const QString& folder)> ChooseDocument;
  // The print dialog: true when the user confirms printing on printer.
  std::function<bool(QPrinter& printer, QWidget* parent)> ConfirmPrint;
  // The printer set-up dialog; its settings stay on printer for later prints.
  std::function<void(QPrinter& printer, QWidget* parent)> SetupPrinter;
  // The error report: a message box with the error text.
  std::function<void(QWidget* parent, const QString& text)> ShowError;
  // Shows box modally until it closes.
  std::function<void(QDialog& box)> ShowModal;
};

// The filter of the document dialog: plain-text files, whatever the case of their extension.
inline constexpr const char* kDocumentFilter = "Text files (*.TXT *.txt)";

LauncherDialogs StandardDialogs();
