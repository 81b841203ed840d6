// Compares two images pixel by pixel: pixel_compare A.png B.png
// Prints how many pixels are identical out of how many, and where the first
// difference lies; exits 0 when the images are the same size and every
// pixel is identical, 1 otherwise, 2 when an image cannot be read.
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pixel_compare A.png B.png\n");
    return 2;
  }
  const QImage a = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  const QImage b = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_ARGB32);
  if (a.isNull() || b.isNull()) {
    std::fprintf(stderr, "pixel_compare: cannot read %s\n", a.isNull() ? argv[1] : argv[2]);
    return 2;
  }
  if (a.size() != b.size()) {
    std::printf("sizes differ: %d x %d and %d x %d\n", a.width(), a.height(), b.width(), b.height());
    return 1;
  }
  long identical = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < a.height(); ++y) {
    const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (lineA[x] == lineB[x]) {
        ++identical;
      } else if (firstX < 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  const long all = long(a.width()) * a.height();
  std::printf("%ld of %d x %d pixels identical", identical, a.width(), a.height());
  if (firstX >= 0) std::printf(", the first difference at (%d, %d)", firstX, firstY);
  std::printf("\n");
  return identical == all ? 0 : 1;
}
