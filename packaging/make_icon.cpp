// Renders the program's icon from its SVG to a PNG of one size, for the
// desktop's icon theme and for the window: make_icon ICON.svg ICON.png SIZE
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  int size = 0;
  if (argc == 4) size = QByteArray(argv[3]).toInt();
  if (size <= 0) {
    std::fprintf(stderr, "usage: make_icon ICON.svg ICON.png SIZE\n");
    return 2;
  }
  // The icon has no text, so drawing it needs no fonts and no application
  // object: nothing here asks for a display.
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "make_icon: cannot read %s as SVG\n", argv[1]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  painter.end();
  if (!image.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
