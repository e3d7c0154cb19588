/*
 * Splits text into lines and paints them down the pages of a paint device, wrapping long ones to
 * the page width. The layout works on a PrintTarget, whose callbacks start a page and report
 * failure; the QPrinter overload only supplies these. An empty result means success, otherwise it
 * is the error message.
 */
#include "launcher/text_print.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

// One final line end adds no line: "a\n" gives one line, "a\n\n" gives "a" and an empty one.
QStringList TextLines(const QString& text) {
  if (text.isEmpty()) return {};
  QStringList lines = text.split('\n');
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QString PrintLines(const PrintTarget& target, const QFont& font, const QStringList& lines) {
  QPainter painter;
  if (!painter.begin(target.Device)) return QString("The printer could not be opened.");
  const QFont printFont(font, target.Device);
  painter.setFont(printFont);
  const qreal lineHeight = QFontMetricsF(printFont, target.Device).lineSpacing();
  const qreal pageWidth = target.Device->width();
  const qreal pageHeight = target.Device->height();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextWordWrap;
  qreal y = 0;
  for (const QString& line : lines) {
    // An empty line is a line end alone: one line high.
    qreal height = lineHeight;
    if (!line.isEmpty())
      height =
          std::max(lineHeight,
                   painter.boundingRect(QRectF(0, 0, pageWidth, pageHeight), flags, line).height());
    // With a page 100 high and lines of 30, the fourth would end at 120 and moves on. At y = 0 no
    // page is started, so an overlong line leaves no blank page before it.
    if (y > 0 && y + height > pageHeight) {
      if (!target.NewPage()) {
        painter.end();
        return QString("The printer could not start a new page.");
      }
      y = 0;
    }
    if (!line.isEmpty()) painter.drawText(QRectF(0, y, pageWidth, height), flags, line);
    y += height;
    if (target.Failed()) {
      painter.end();
      return QString("The printer reported an I/O error.");
    }
  }
  if (!painter.end() || target.Failed()) return QString("The printer reported an I/O error.");
  return QString();
}

QString PrintLines(QPrinter& printer, const QFont& font, const QStringList& lines) {
  const PrintTarget target{&printer, [&printer] { return printer.newPage(); },
                           [&printer] { return printer.printerState() == QPrinter::Error; }};
  return PrintLines(target, font, lines);
}
