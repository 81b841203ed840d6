// Checks pixels of a real X window: screen_probe WINDOW_ID [--save FILE] X Y [!]RRGGBB...
// Coordinates are in the window's client area; !RRGGBB means any other colour. Prints each mismatch and
// exits 1 if there was one, 0 if every pixel matched.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: screen_probe WINDOW_ID [--save FILE] X Y RRGGBB...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  const WId window = std::strtoull(argv[1], nullptr, 0);
  const QImage shot = application.primaryScreen()->grabWindow(window).toImage();
  if (shot.isNull()) {
    std::fprintf(stderr, "screen_probe: cannot grab window %s\n", argv[1]);
    return 2;
  }
  int first = 2;
  if (argc > 3 && QByteArray(argv[2]) == "--save") {
    shot.save(QString::fromLocal8Bit(argv[3]));
    first = 4;
  }
  bool allMatch = true;
  for (int i = first; i + 2 < argc; i += 3) {
    const int x = std::atoi(argv[i]);
    const int y = std::atoi(argv[i + 1]);
    const bool negated = argv[i + 2][0] == '!';
    const unsigned expected = std::strtoul(argv[i + 2] + (negated ? 1 : 0), nullptr, 16);
    const unsigned actual = shot.valid(x, y) ? (shot.pixel(x, y) & 0xffffffu) : 0x1000000u;
    if ((actual == expected) == negated) {
      std::printf("(%d, %d): expected %s%06x, found %06x\n", x, y, negated ? "not " : "", expected, actual);
      allMatch = false;
    }
  }
  return allMatch ? 0 : 1;
}
