#include "real_window.h"

#include <QBackingStore>
#include <QScreen>
#include <cstdlib>
#include <sstream>

#include "window/form.h"

namespace tamsel::window::testing {

namespace {

const Image& Picture(const TForm1& form, int number) {
  return *static_cast<const Image*>(form.Component(QStringLiteral("Image%1").arg(number)));
}

Focus FocusOf(const TForm1& form) {
  const QWidget* focus = form.focusWidget();
  if (!focus) return Focus::None;
  if (focus == form.Button1) return Focus::Button1;
  if (focus == form.ScrollBar1) return Focus::ScrollBar1;
  return Focus::Other;
}

QRgb Colour(const QImage& image, int x, int y) {
  return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0xffffff;
}

// The screen in a format whose pixels can be read as QRgb.
QImage Readable(const QImage& image) {
  return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                 image.format() == QImage::Format_ARGB32_Premultiplied
             ? image
             : image.convertToFormat(QImage::Format_RGB32);
}

// Collects mismatching pixels into one line that names the first few.
class PixelReport {
 public:
  explicit PixelReport(std::string what) : what_(std::move(what)) {}
  void Expect(int x, int y, QRgb want, QRgb got) {
    if (want == got) return;
    if (++count_ <= 4) {
      text_ << " (" << x << ", " << y << ") " << std::hex << got << " for " << want << std::dec << ";";
    }
  }
  void AddTo(std::vector<std::string>& lines) const {
    if (count_ == 0) return;
    std::ostringstream line;
    line << what_ << ": " << count_ << " pixels differ, window pixels" << text_.str();
    lines.push_back(line.str());
  }

 private:
  std::string what_;
  std::ostringstream text_;
  int count_ = 0;
};

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kRed = 0xff0000;
constexpr QRgb kMoneyGreen = 0xc0dcc0;

}  // namespace

WindowState Observe(const TForm1& form) {
  WindowState s;
  const Model& model = form.model;
  s.caption = form.Button1->Caption().toStdString();
  s.readOut = form.Label1->Caption().toStdString();
  s.contactState = model.ContactState;
  s.biasStep = model.BiasStep;
  s.prevBiasStep = model.PrevBiasStep;
  s.flowPhase = model.FlowPhase;
  s.position = form.ScrollBar1->Position();
  s.barEnabled = form.ScrollBar1->Enabled();
  s.timer1On = form.Timer1->RemainingTime() >= 0;
  s.timer1Interval = form.Timer1->Interval();
  s.timer2On = form.Timer2->RemainingTime() >= 0;
  for (int k = 1; k <= 32; ++k) {
    const Image& sprite = Picture(form, truth::kParticleImage[k]);
    s.left[k] = sprite.Left();
    s.top[k] = sprite.Top();
  }
  for (int number : truth::kPictureNumbers) s.shown[number] = Picture(form, number).Visible();
  for (int i = 0; i < 6; ++i) {
    const Image& strip = Picture(form, truth::kStripImages[i]);
    s.strips[2 * i] = strip.Left();
    s.strips[2 * i + 1] = strip.Top();
  }
  s.focus = FocusOf(form);
  return s;
}

std::vector<std::string> TimerDifferences(const TForm1& form, const WindowState& expected) {
  std::vector<std::string> lines;
  auto check = [&](const char* name, const Timer& timer, int interval) {
    const int remaining = timer.RemainingTime();
    if (timer.Enabled() != (remaining >= 0)) {
      lines.push_back(std::string(name) + (timer.Enabled() ? " is enabled but its QTimer is stopped"
                                                           : " is disabled but its QTimer runs"));
    }
    if (remaining > interval) {
      lines.push_back(std::string(name) + "'s next tick is " + std::to_string(remaining) +
                      " ms away, beyond its interval of " + std::to_string(interval) + " ms");
    }
  };
  check("Timer1", *form.Timer1, expected.timer1Interval);
  check("Timer2", *form.Timer2, 250);
  return lines;
}

QImage ScreenOf(TForm1& form) {
  // On the offscreen platform the backing store is an image: reading it
  // copies nothing.
  if (QBackingStore* store = form.backingStore()) {
    if (auto* image = dynamic_cast<QImage*>(store->paintDevice())) return Readable(*image);
  }
  return Readable(form.screen()->grabWindow(form.winId()).toImage());
}

namespace {

// Within a few grey levels on every channel: less than a thumb and its
// groove differ.
bool Close(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
         std::abs(qBlue(a) - qBlue(b)) <= 8;
}

}  // namespace

std::vector<std::string> StaleRegion(TForm1& form, const QImage& screen, const QRegion& region) {
  const QRegion inside = region & form.rect() & QRect(QPoint(0, 0), screen.size());
  if (inside.isEmpty()) return {};
  const QRect bounds = inside.boundingRect();
  QImage fresh(bounds.size(), QImage::Format_RGB32);
  fresh.fill(Qt::magenta);
  // The region's top-left lands on the image's.
  form.render(&fresh, QPoint(0, 0), inside);
  // Qt's scroll bar in the Fusion style repaints a change of its thumb's
  // state (hovered, pressed, released) in a box a pixel narrower than it
  // draws, and leaves a column a few grey levels off beside the thumb: not
  // this program's, and not to be seen. Everywhere else the pixels must match.
  const QRect bar(form.ScrollBar1->mapTo(&form, QPoint(0, 0)), form.ScrollBar1->size());
  PixelReport report("the screen differs from a fresh render");
  for (const QRect& rect : inside) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      const auto* onScreen = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
      const auto* rendered =
          reinterpret_cast<const QRgb*>(fresh.constScanLine(y - bounds.top())) - bounds.left();
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const QRgb got = onScreen[x] & 0xffffff;
        const QRgb want = rendered[x] & 0xffffff;
        if (got == want || (bar.contains(x, y) && Close(got, want))) continue;
        report.Expect(x, y, want, got);
      }
    }
  }
  std::vector<std::string> lines;
  report.AddTo(lines);
  return lines;
}

std::vector<std::string> MarkerDifferences(const TForm1& form, const QImage& screen,
                                           const WindowState& expected) {
  // PaintBox2 shows the characteristic beneath it, and the marker's red lines.
  static const QImage characteristic = Readable(form.Image39->Picture());
  const QRect box = form.PaintBox2->Bounds();
  const QPoint pictureOrigin = form.Image39->Bounds().topLeft();
  std::vector<bool> red(static_cast<std::size_t>(box.width() * box.height()));
  for (const auto& [x, y] : truth::MarkerPixels(expected.position)) {
    if (x >= 0 && y >= 0 && x < box.width() && y < box.height()) red[y * box.width() + x] = true;
  }
  PixelReport report("PaintBox2 at " + std::to_string(expected.position) +
                     " is not the marker over the characteristic");
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) {
      const QPoint at = box.topLeft() + QPoint(x, y);
      const QPoint inPicture = at - pictureOrigin;
      const QRgb beneath = characteristic.rect().contains(inPicture)
                               ? Colour(characteristic, inPicture.x(), inPicture.y())
                               : kWhite;
      report.Expect(at.x(), at.y(), red[y * box.width() + x] ? kRed : beneath,
                    Colour(screen, at.x(), at.y()));
    }
  }
  std::vector<std::string> lines;
  report.AddTo(lines);
  return lines;
}

std::vector<std::string> BandDifferences(const QImage& screen, const WindowState& expected) {
  // PaintBox1 lies at (8, 8) in Panel2, which lies at (40, 0) in the window.
  auto at = [&](int x, int y) { return Colour(screen, 48 + x, 8 + y); };
  PixelReport report("the band diagram at BiasStep " + std::to_string(expected.biasStep));
  auto expect = [&](int x, int y, QRgb want) { report.Expect(48 + x, 8 + y, want, at(x, y)); };
  // Deep in the semiconductor, where no sprite comes: both band edges, and
  // nothing just above the conduction edge or below the valence edge.
  const int conduction = truth::ConductionEdgeY(expected.biasStep, 50);
  const int valence = truth::ValenceEdgeY(expected.biasStep, 50);
  expect(829, conduction, kBlack);
  expect(829, conduction - 5, kWhite);
  expect(829, valence, kBlack);
  expect(829, valence + 5, kWhite);
  // The depletion layer on a row below every curve and sprite: in contact,
  // and while the bar stands below +0.3 V, it ends just before DepletionEdge.
  if (expected.contactState == 1 && expected.position < 3) {
    const int edge = truth::DepletionEdge(expected.biasStep);
    expect(edge - 1, 316, kMoneyGreen);
    expect(edge, 316, kWhite);
  } else {
    expect(430, 316, kWhite);
  }
  std::vector<std::string> lines;
  report.AddTo(lines);
  return lines;
}

}  // namespace tamsel::window::testing
