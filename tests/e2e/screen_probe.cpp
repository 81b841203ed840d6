// Checks pixels of a real X window:
//
//   screen_probe WINDOW_ID [--save FILE] [--scaled] [--margins RRGGBB] X Y [!]RRGGBB...
//
// X Y are the window's client coordinates; !RRGGBB means any other colour.
// With --scaled the window shows the layout scaled: its 921 x 569 pixels are
// taken to be scaled by the largest factor that fits the window and centred,
// X Y are layout pixels, and the pixel checked is the one nearest the centre
// of the scaled block of X Y. A scaled colour matches within 8 of each
// channel, which the smoothing at a scaled block's edge cannot reach there at
// the factors the tests use. --margins (with --scaled) checks that the middle
// row's pixels left and right of the layout, and the middle column's above
// and below it, have that colour. Prints each mismatch; exits 1 if there was
// one, 0 if every pixel matched, 2 on wrong use.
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

bool Near(unsigned a, unsigned b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
    if (std::abs(d) > tolerance) return false;
  }
  return true;
}

// Where the window shows the layout: the whole window at 1x, or the centred
// block the largest fitting factor makes of it.
struct Placement {
  int left = 0, top = 0, width = kLayoutWidth, height = kLayoutHeight;
  double sx = 1, sy = 1;
};

Placement Scaled(const QImage& shot) {
  const double factor = std::min(static_cast<double>(shot.width()) / kLayoutWidth,
                                 static_cast<double>(shot.height()) / kLayoutHeight);
  Placement p;
  p.width = std::min(shot.width(), static_cast<int>(std::lround(kLayoutWidth * factor)));
  p.height = std::min(shot.height(), static_cast<int>(std::lround(kLayoutHeight * factor)));
  p.left = (shot.width() - p.width) / 2;
  p.top = (shot.height() - p.height) / 2;
  p.sx = static_cast<double>(p.width) / kLayoutWidth;
  p.sy = static_cast<double>(p.height) / kLayoutHeight;
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: screen_probe WINDOW_ID [--save FILE] [--scaled] [--margins RRGGBB] X Y [!]RRGGBB...\n");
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

  bool scaled = false;
  const char* margins = nullptr;
  int first = 2;
  while (first < argc && argv[first][0] == '-') {
    if (std::strcmp(argv[first], "--scaled") == 0) {
      scaled = true;
      first += 1;
    } else if (first + 1 < argc && std::strcmp(argv[first], "--save") == 0) {
      shot.save(QString::fromLocal8Bit(argv[first + 1]));
      first += 2;
    } else if (first + 1 < argc && std::strcmp(argv[first], "--margins") == 0) {
      margins = argv[first + 1];
      first += 2;
    } else {
      std::fprintf(stderr, "screen_probe: unknown option %s\n", argv[first]);
      return 2;
    }
  }
  if (margins && !scaled) {
    std::fprintf(stderr, "screen_probe: --margins needs --scaled\n");
    return 2;
  }

  const Placement place = scaled ? Scaled(shot) : Placement{};
  const int tolerance = scaled ? 8 : 0;
  bool allMatch = true;
  const auto check = [&](int x, int y, unsigned expected, bool negated, const char* what) {
    const unsigned actual = shot.valid(x, y) ? (shot.pixel(x, y) & 0xffffffu) : 0x1000000u;
    if (Near(actual, expected, tolerance) == negated) {
      std::printf("%s (%d, %d): expected %s%06x, found %06x\n", what, x, y, negated ? "not " : "", expected,
                  actual);
      allMatch = false;
    }
  };

  if (margins) {
    const unsigned margin = std::strtoul(margins, nullptr, 16);
    const int midX = shot.width() / 2, midY = shot.height() / 2;
    for (int x = 0; x < place.left; ++x) check(x, midY, margin, false, "margin");
    for (int x = place.left + place.width; x < shot.width(); ++x) check(x, midY, margin, false, "margin");
    for (int y = 0; y < place.top; ++y) check(midX, y, margin, false, "margin");
    for (int y = place.top + place.height; y < shot.height(); ++y) check(midX, y, margin, false, "margin");
  }
  for (int i = first; i + 2 < argc; i += 3) {
    const int x = std::atoi(argv[i]);
    const int y = std::atoi(argv[i + 1]);
    const bool negated = argv[i + 2][0] == '!';
    const unsigned expected = std::strtoul(argv[i + 2] + (negated ? 1 : 0), nullptr, 16);
    char what[64];
    std::snprintf(what, sizeof what, scaled ? "layout (%d, %d) at" : "pixel (%d, %d) at", x, y);
    const int screenX = scaled ? place.left + static_cast<int>(std::floor((x + 0.5) * place.sx)) : x;
    const int screenY = scaled ? place.top + static_cast<int>(std::floor((y + 0.5) * place.sy)) : y;
    check(screenX, screenY, expected, negated, what);
  }
  return allMatch ? 0 : 1;
}
