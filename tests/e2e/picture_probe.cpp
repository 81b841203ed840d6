// Reads pictures as another program would:
//   picture_probe clipboard OUT.png   saves the X clipboard's image/png as it is offered
//   picture_probe same A.png B.png    compares two pictures pixel by pixel
// Prints what it found; exits 0 on success, 1 on a mismatch or a missing
// picture, 2 on wrong use.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstdio>

namespace {

// Saves the clipboard's PNG to a file or compares two picture files, printing the result. main
// checks the arguments before starting Qt, because the mode decides the platform: reaching the X
// clipboard takes xcb, while comparing files needs no display. SaveClipboard writes the offered
// bytes unchanged and decodes them only to check them and print their size, so the file remains
// even when decoding fails.
int SaveClipboard(const QString& path) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasFormat(QStringLiteral("image/png"))) {
    std::printf("no image/png on the clipboard; offered: %s\n",
                data ? qPrintable(data->formats().join(QStringLiteral(", "))) : "nothing");
    return 1;
  }
  const QByteArray png = data->data(QStringLiteral("image/png"));
  QFile file(path);
  // write() returns the number of bytes taken or -1, so a short write counts as a failure too.
  if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
    std::printf("cannot write %s\n", qPrintable(path));
    return 1;
  }
  const QImage image = QImage::fromData(png, "PNG");
  if (image.isNull()) {
    std::printf("the clipboard's image/png is not a PNG picture\n");
    return 1;
  }
  std::printf("%dx%d\n", image.width(), image.height());
  return 0;
}

int Same(const QString& first, const QString& second) {
  // One common format lets files that store their pixels differently still match. A picture that
  // failed to load stays null through the conversion, so the test below catches it.
  const QImage a = QImage(first).convertToFormat(QImage::Format_RGB32);
  const QImage b = QImage(second).convertToFormat(QImage::Format_RGB32);
  if (a.isNull() || b.isNull()) {
    std::printf("cannot read %s\n", qPrintable(a.isNull() ? first : second));
    return 1;
  }
  if (a.size() != b.size()) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a.width(), a.height(), b.width(), b.height());
    return 1;
  }
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      // True only for the first difference, as the count goes from 0 to 1. Rows are scanned from
      // the top, each from the left.
      if (differing++ == 0) {
        std::printf("first difference at (%d, %d): %06x and %06x\n", x, y, a.pixel(x, y) & 0xffffffu,
                    b.pixel(x, y) & 0xffffffu);
      }
    }
  }
  if (differing > 0) {
    std::printf("%d pixels differ\n", differing);
    return 1;
  }
  std::printf("the same %dx%d picture\n", a.width(), a.height());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  if (!((mode == "clipboard" && argc == 3) || (mode == "same" && argc == 4))) {
    std::fprintf(stderr, "usage: picture_probe clipboard OUT.png | picture_probe same A.png B.png\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", mode == "clipboard" ? "xcb" : "offscreen");
  // QGuiApplication keeps a reference to this count, so it must live as long as the application
  // object.
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  const QString first = QString::fromLocal8Bit(argv[2]);
  // argv[3] is read only for "same", where the check above has made sure that it exists.
  return mode == "clipboard" ? SaveClipboard(first) : Same(first, QString::fromLocal8Bit(argv[3]));
}
