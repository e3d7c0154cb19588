// Printing lines as a text channel: what reaches the painter, page by page, and how errors of
// the device end the print.

#include "launcher/text_print.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextItem>

namespace {

struct DrawnText {
  int Page;
  qreal Y;
  QString Text;
  QString Family;
};

// A paint engine that keeps the text drawn on it and draws nothing.
class RecordingEngine : public QPaintEngine {
 public:
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyFont) Font = state.font();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    Drawn.push_back({Page, p.y(), item.text(), Font.family()});
  }
  Type type() const override { return QPaintEngine::User; }

  int Page = 1;
  QFont Font;
  std::vector<DrawnText> Drawn;
};

// A page 600 pixels wide at 96 dpi, as high as asked.
class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(int height = 100) : Height(height) {}
  QPaintEngine* paintEngine() const override { return &Engine; }
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return 600;
      case PdmHeight:
        return Height;
      case PdmWidthMM:
        return 159;
      case PdmHeightMM:
        return Height * 254 / 960;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 0;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

  int Height;
  mutable RecordingEngine Engine;
};

// The machine's fixed-pitch font, whichever face that is: every expectation below is derived
// from the metrics of the face actually used.
QFont TestFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(20);
  return font;
}

// The distance from one line to the next in the test font on device.
qreal LineSpacing(QPaintDevice& device) {
  return QFontMetricsF(QFont(TestFont(), &device), &device).lineSpacing();
}

// A page on which exactly four lines of the test font fit, with room to spare for half a line.
int FourLinePageHeight() {
  RecordingDevice probe;
  return static_cast<int>(4.5 * LineSpacing(probe));
}

}  // namespace

class TextPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void SplitsTextIntoLinesAsAFileHoldsThem();
  void WritesEveryLineInOrderInTheFontPageByPage();
  void EmptyTextWritesNoLines();
  void DeviceErrorsEndThePrintKeepingLinesWritten();
  void PrintsToPdfPrinter();
};

void TextPrintTest::SplitsTextIntoLinesAsAFileHoldsThem() {
  QCOMPARE(TextLines(""), QStringList());
  QCOMPARE(TextLines("one"), QStringList{"one"});
  QCOMPARE(TextLines("one\ntwo\n"), (QStringList{"one", "two"}));
  QCOMPARE(TextLines("one\n\n"), (QStringList{"one", ""}));  // an empty last line is kept
  QCOMPARE(TextLines("\n"), QStringList{""});
}

void TextPrintTest::WritesEveryLineInOrderInTheFontPageByPage() {
  RecordingDevice device(FourLinePageHeight());
  int newPages = 0;
  const PrintTarget target{&device,
                           [&] {
                             ++newPages;
                             ++device.Engine.Page;
                             return true;
                           },
                           [] { return false; }};
  // Four lines fit on the page: the empty line takes a line of its own.
  const QStringList lines{"line 1", "line 2", "", "line 4", "line 5", "line 6"};
  QCOMPARE(PrintLines(target, TestFont(), lines), QString());

  const std::vector<DrawnText>& drawn = device.Engine.Drawn;
  QCOMPARE(drawn.size(), size_t{5});
  QCOMPARE(newPages, 1);
  const char* const expected[] = {"line 1", "line 2", "line 4", "line 5", "line 6"};
  const int pages[] = {1, 1, 1, 2, 2};
  for (size_t i = 0; i < drawn.size(); ++i) {
    QCOMPARE(drawn[i].Text, QString(expected[i]));
    QCOMPARE(drawn[i].Page, pages[i]);
    QCOMPARE(drawn[i].Family, TestFont().family());
  }
  // One line spacing of the font from line to line, "line 4" three below "line 1"; a new page
  // starts at the top again.
  const qreal spacing = LineSpacing(device);
  QCOMPARE(drawn[1].Y - drawn[0].Y, spacing);
  QCOMPARE(drawn[2].Y - drawn[0].Y, 3 * spacing);
  QCOMPARE(drawn[3].Y, drawn[0].Y);
  QCOMPARE(drawn[4].Y - drawn[3].Y, spacing);
}

void TextPrintTest::EmptyTextWritesNoLines() {
  RecordingDevice device;
  int newPages = 0;
  const PrintTarget target{&device, [&] { return ++newPages > 0; }, [] { return false; }};
  QCOMPARE(PrintLines(target, TestFont(), TextLines("")), QString());
  QVERIFY(device.Engine.Drawn.empty());
  QCOMPARE(newPages, 0);
}

void TextPrintTest::DeviceErrorsEndThePrintKeepingLinesWritten() {
  const QStringList lines{"a", "b", "c", "d", "e", "f"};
  {  // an I/O error after the second line
    RecordingDevice device(FourLinePageHeight());
    const PrintTarget target{&device, [] { return true; },
                             [&] { return device.Engine.Drawn.size() >= 2; }};
    QCOMPARE(PrintLines(target, TestFont(), lines), QString("The printer reported an I/O error."));
    QCOMPARE(device.Engine.Drawn.size(), size_t{2});
  }
  {  // the second page cannot start
    RecordingDevice device(FourLinePageHeight());
    const PrintTarget target{&device, [] { return false; }, [] { return false; }};
    QCOMPARE(PrintLines(target, TestFont(), lines),
             QString("The printer could not start a new page."));
    QCOMPARE(device.Engine.Drawn.size(), size_t{4});
  }
}

void TextPrintTest::PrintsToPdfPrinter() {
  QTemporaryDir dir;
  QStringList lines;
  for (int i = 1; i <= 150; ++i) lines << QString("Line %1 of the document").arg(i);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("out.pdf"));
  QCOMPARE(PrintLines(printer, TestFont(), lines), QString());

  QFile pdf(dir.filePath("out.pdf"));
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  QVERIFY(bytes.startsWith("%PDF"));
  // As many pages as 150 lines of the font take on the printer's page.
  const int linesPerPage = static_cast<int>(printer.height() / LineSpacing(printer));
  QVERIFY(linesPerPage > 10);
  QCOMPARE(bytes.count("/Type /Page\n"), qsizetype{(150 + linesPerPage - 1) / linesPerPage});

  // A folder that does not exist: the channel cannot be opened.
  printer.setOutputFileName(dir.filePath("missing/out.pdf"));
  QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
  QCOMPARE(PrintLines(printer, TestFont(), lines), QString("The printer could not be opened."));
}

QTEST_MAIN(TextPrintTest)
#include "text_print_test.moc"
