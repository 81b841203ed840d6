// Checks pixels of a real X window that shows the layout scaled:
//
//   scaled_probe WINDOW_ID [--save FILE] [--margins RRGGBB] X Y [!]RRGGBB...
//
// X Y are layout pixels, the window's client coordinates at 1x. The layout's
// 921 x 569 pixels are taken to be scaled by the largest factor that fits the
// window and centred; the pixel checked is the one nearest the centre of the
// scaled block of X Y. A colour matches within 8 of each channel, which the
// smoothing at a scaled block's edge cannot reach there at the factors the
// tests use. --margins checks that the middle row's pixels left and right
// of the layout (and the middle column's above and below it) have that
// colour. Prints each mismatch; exits 1 if there was one, 0 otherwise.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kLayoutWidth = 921;
constexpr int kLayoutHeight = 569;

bool Near(unsigned a, unsigned b) {
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
    if (std::abs(d) > 8) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scaled_probe WINDOW_ID [--save FILE] [--margins RRGGBB] X Y [!]RRGGBB...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  const WId window = std::strtoull(argv[1], nullptr, 0);
  const QImage shot = application.primaryScreen()->grabWindow(window).toImage();
  if (shot.isNull()) {
    std::fprintf(stderr, "scaled_probe: cannot grab window %s\n", argv[1]);
    return 2;
  }
  const double factor = std::min(static_cast<double>(shot.width()) / kLayoutWidth,
                                 static_cast<double>(shot.height()) / kLayoutHeight);
  const int width = std::min(shot.width(), static_cast<int>(std::lround(kLayoutWidth * factor)));
  const int height = std::min(shot.height(), static_cast<int>(std::lround(kLayoutHeight * factor)));
  const int left = (shot.width() - width) / 2;
  const int top = (shot.height() - height) / 2;

  bool allMatch = true;
  const auto check = [&](int x, int y, unsigned expected, bool negated, const char* what) {
    const unsigned actual = shot.valid(x, y) ? (shot.pixel(x, y) & 0xffffffu) : 0x1000000u;
    if (Near(actual, expected) == negated) {
      std::printf("%s (%d, %d): expected %s%06x, found %06x\n", what, x, y, negated ? "not " : "", expected,
                  actual);
      allMatch = false;
    }
  };

  int first = 2;
  while (first + 1 < argc && argv[first][0] == '-') {
    if (std::strcmp(argv[first], "--save") == 0) {
      shot.save(QString::fromLocal8Bit(argv[first + 1]));
    } else if (std::strcmp(argv[first], "--margins") == 0) {
      const unsigned margin = std::strtoul(argv[first + 1], nullptr, 16);
      for (int x = 0; x < left; ++x) check(x, shot.height() / 2, margin, false, "margin");
      for (int x = left + width; x < shot.width(); ++x) check(x, shot.height() / 2, margin, false, "margin");
      for (int y = 0; y < top; ++y) check(shot.width() / 2, y, margin, false, "margin");
      for (int y = top + height; y < shot.height(); ++y) check(shot.width() / 2, y, margin, false, "margin");
    } else {
      std::fprintf(stderr, "scaled_probe: unknown option %s\n", argv[first]);
      return 2;
    }
    first += 2;
  }
  const double sx = static_cast<double>(width) / kLayoutWidth;
  const double sy = static_cast<double>(height) / kLayoutHeight;
  for (int i = first; i + 2 < argc; i += 3) {
    const int x = std::atoi(argv[i]);
    const int y = std::atoi(argv[i + 1]);
    const bool negated = argv[i + 2][0] == '!';
    const unsigned expected = std::strtoul(argv[i + 2] + (negated ? 1 : 0), nullptr, 16);
    char what[64];
    std::snprintf(what, sizeof what, "layout (%d, %d) at", x, y);
    check(left + static_cast<int>(std::floor((x + 0.5) * sx)),
          top + static_cast<int>(std::floor((y + 0.5) * sy)), expected, negated, what);
  }
  return allMatch ? 0 : 1;
}
