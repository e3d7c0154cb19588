/*
 * Paints the agitated vessel as a scalable picture and builds from it the icon label, and lays out
 * a client window as a panel over a centred OK button. The button is returned unconnected: the
 * caller decides what a click does.
 */
#include "launcher/box_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

QPixmap ProgramPicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // All coordinates below are on a 64 x 64 grid: at size 128 the scale is 2, and the pen of width
  // 2 draws 4 pixels.
  painter.scale(size / 64.0, size / 64.0);

  // Shell with 2:1 elliptical heads: a 36 wide vessel, 9 deep heads.
  QPainterPath vessel;
  vessel.moveTo(14, 20);
  // Qt counts angles counter-clockwise, so -180 from the left end (180) sweeps over the top to
  // (50, 20).
  vessel.arcTo(QRectF(14, 11, 36, 18), 180, -180);
  vessel.lineTo(50, 46);
  vessel.arcTo(QRectF(14, 37, 36, 18), 0, -180);
  vessel.closeSubpath();

  // The batch up to its liquid level.
  QPainterPath level;
  level.addRect(QRectF(14, 26, 36, 30));
  // The intersection trims the rectangle to the curved bottom head; filling before drawing the
  // outline keeps the outline whole.
  painter.fillPath(vessel.intersected(level), QColor(90, 150, 220));

  painter.setPen(QPen(QColor(40, 40, 40), 2));
  painter.drawPath(vessel);

  // Drive, shaft and a flat-blade impeller.
  painter.fillRect(QRectF(27, 3, 10, 8), QColor(70, 70, 70));
  painter.drawLine(QPointF(32, 11), QPointF(32, 44));
  painter.fillRect(QRectF(24, 41, 16, 6), QColor(200, 60, 40));
  painter.drawRect(QRectF(24, 41, 16, 6));
  return picture;
}

QLabel* MakeProgramIcon(QWidget* parent) {
  auto* icon = new QLabel(parent);
  icon->setObjectName("ProgramIcon");
  icon->setPixmap(ProgramPicture(128));
  icon->setScaledContents(true);
  icon->setFixedSize(64, 64);
  return icon;
}

QPushButton* AddPanelAndOkButton(QWidget* client, QFrame* panel) {
  auto* button = new QPushButton(client->style()->standardIcon(QStyle::SP_DialogOkButton),
                                 QObject::tr("OK"), client);
  button->setObjectName("OKButton");
  button->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(button);
  buttons->addStretch();
  // This constructor installs the layout on client, which must not have one yet.
  auto* layout = new QVBoxLayout(client);
  layout->addWidget(panel);
  layout->addLayout(buttons);
  return button;
}
