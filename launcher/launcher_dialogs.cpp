/*
 * Fills the dialog set with functions that run Qt's modal dialogs, each blocking until the user
 * has answered. The print and set-up dialogs work on the caller's printer by reference, so
 * accepted settings remain on it after the dialog is gone.
 */
#include "launcher/launcher_dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

LauncherDialogs StandardDialogs() {
  LauncherDialogs dialogs;
  dialogs.ChooseDocument = [](QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, QObject::tr("Open"), folder, kDocumentFilter);
  };
  dialogs.ConfirmPrint = [](QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  };
  dialogs.SetupPrinter = [](QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
  };
  dialogs.ShowError = [](QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QObject::tr("Tessaly Demo Programs"), text);
  };
  dialogs.ShowModal = [](QDialog& box) { box.exec(); };
  return dialogs;
}
