#pragma once
// Printing a document's lines as a text channel to the printer: each line followed by a line
// end, in one font, page after page.

#include <QString>
#include <QStringList>
#include <functional>

class QFont;
class QPaintDevice;
class QPrinter;

// Where printed lines go: the printer, or a recording device in tests.
struct PrintTarget {
  QPaintDevice* Device = nullptr;
  std::function<bool()> NewPage;  // starts the next page; false when that failed
  std::function<bool()> Failed;   // true once the device has reported an I/O error
};

// The lines of a text area as a text file holds them: none for an empty text, and a line end
// after the last line does not start another line.
QStringList TextLines(const QString& text);

// Writes lines top to bottom in font, a line end after each, starting a new page when the next
// line does not fit. Tabs are expanded and a line wider than the page wraps. Returns "" on
// success, otherwise the reason printing stopped; the lines written so far stay in the job.
QString PrintLines(const PrintTarget& target, const QFont& font, const QStringList& lines);
QString PrintLines(QPrinter& printer, const QFont& font, const QStringList& lines);
