// Paint boxes that keep what their handler drew as pictures of its states,
// and paint boxes repainted together.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <vector>

#include "controls/graphic_control.h"
#include "controls/image.h"
#include "controls/paint_box.h"

namespace tamsel::controls {
namespace {

// A plain container of one colour that counts its paints.
class PlainContainer : public GraphicContainer {
 public:
  PlainContainer(QColor colour, QWidget* parent = nullptr) : GraphicContainer(parent), colour_(colour) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  int paints = 0;

 protected:
  void PaintBackground(QPainter& painter, const QRect& dirty) override { painter.fillRect(dirty, colour_); }
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    GraphicContainer::paintEvent(event);
  }

 private:
  QColor colour_;
};

QRgb At(const QImage& image, QPoint point) { return image.pixel(point) & 0xffffff; }

QImage OnScreen(QWidget& window) {
  QApplication::processEvents();
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A 60 x 40 box at (10, 10) in a green window whose handler draws a black bar
// at the column the state names, with a thick diagonal that tests the wide
// lines' rounding, and a small picture above it that moves to make the window
// repaint part of the box.
class KeptPicturesTest : public ::testing::Test {
 protected:
  KeptPicturesTest() : window(Qt::green) {
    window.resize(100, 80);
    box = window.Add<PaintBox>(QStringLiteral("box"), QRect(10, 10, 60, 40));
    sprite = window.Add<Image>(QStringLiteral("sprite"), QRect(12, 12, 4, 4), [] {
      QImage red(4, 4, QImage::Format_RGB32);
      red.fill(Qt::red);
      return red;
    });
    box->OnPaint = [this] {
      ++handlerCalls;
      Canvas& canvas = box->GetCanvas();
      canvas.Brush.Color = Qt::black;
      canvas.FillRect(column, 0, column + 3, 40);
      canvas.Pen.Width = 3;
      canvas.MoveTo(0, 39);
      canvas.LineTo(59, 0);
    };
  }

  void Keep(qsizetype maxBytes) {
    box->KeepPictures(Qt::green, maxBytes, [this] { return QByteArray::number(column); });
  }
  // The box painted again in part, as when a sprite moves over it.
  QImage AfterASpriteMoves() {
    sprite->SetLeft(sprite->Left() == 12 ? 14 : 12);
    return OnScreen(window);
  }
  static qsizetype OnePicture() { return 60 * 40 * 4; }

  PlainContainer window;
  PaintBox* box = nullptr;
  Image* sprite = nullptr;
  int column = 20;
  int handlerCalls = 0;
};

TEST_F(KeptPicturesTest, KeptPaintsEqualDirectOnes) {
  window.show();
  const QImage direct = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  Keep(10 * OnePicture());
  const QImage kept = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(kept, direct);
  EXPECT_EQ(At(kept, QPoint(10 + 21, 30)), 0x000000u) << "the bar";
  EXPECT_EQ(At(kept, QPoint(10 + 50, 35)), 0x00ff00u) << "what lies beneath where the handler drew nothing";
  EXPECT_EQ(OnScreen(window), kept);
}

TEST_F(KeptPicturesTest, AChangedStateIsDrawnAtTheNextPaintWhateverAsksForIt) {
  Keep(10 * OnePicture());
  window.show();
  QApplication::processEvents();
  ASSERT_EQ(At(OnScreen(window), QPoint(10 + 21, 45)), 0x000000u);

  // No Repaint: a paint that only a moving sprite asks for, of the box
  // (12, 12)..(17, 15) it leaves and covers. The bar moves into it.
  column = 2;
  const QImage part = AfterASpriteMoves();
  EXPECT_EQ(At(part, QPoint(12, 13)), 0x000000u) << "the new bar where the window repainted";
  EXPECT_EQ(At(part, QPoint(13, 16)), 0x00ff00u) << "beyond the part repainted the screen is as it was";

  // A paint of the whole box that the window system asks for.
  column = 40;
  window.update();
  const QImage whole = OnScreen(window);
  EXPECT_EQ(At(whole, QPoint(10 + 41, 45)), 0x000000u) << "the new bar";
  EXPECT_EQ(At(whole, QPoint(10 + 21, 45)), 0x00ff00u) << "the old one gone";
  EXPECT_EQ(whole, window.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(KeptPicturesTest, RepaintDrawsAtOnceAndAKeptStateIsCopied) {
  Keep(10 * OnePicture());
  window.show();
  QApplication::processEvents();
  struct Step {
    const char* name;
    int column;
    int drawnAfter;  // pictures the handler has drawn in all
  };
  const Step steps[] = {{"a new state", 30, 2},
                        {"another", 40, 3},
                        {"back to the first", 20, 3},
                        {"back to the second", 30, 3},
                        {"the same again", 30, 3}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    column = step.column;
    box->Repaint();
    EXPECT_EQ(box->PicturesDrawn(), step.drawnAfter) << "inside the call";
    EXPECT_EQ(handlerCalls, step.drawnAfter);
    EXPECT_EQ(At(OnScreen(window), QPoint(10 + step.column + 1, 45)), 0x000000u);
  }
}

TEST_F(KeptPicturesTest, KeptPicturesStayWithinTheirBound) {
  struct Row {
    const char* name;
    qsizetype maxBytes;
    int kept;  // after many states
  };
  const Row rows[] = {{"room for three", 3 * OnePicture() + 100, 3},
                      {"room for one", OnePicture(), 1},
                      {"less than one: the present one still kept", OnePicture() / 2, 1}};
  window.show();
  QApplication::processEvents();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Keep(row.maxBytes);
    for (column = 0; column < 50; column += 5) {
      box->Repaint();
      EXPECT_LE(box->KeptPictureCount(), row.kept);
      EXPECT_TRUE(box->KeptPictureBytes() <= row.maxBytes || box->KeptPictureCount() == 1);
    }
    EXPECT_EQ(box->KeptPictureCount(), row.kept);
    // The most recent ones are those kept: going back over them draws nothing.
    const int drawn = box->PicturesDrawn();
    for (int back = 1; back <= row.kept; ++back) {
      column = 50 - 5 * back;
      box->Repaint();
    }
    EXPECT_EQ(box->PicturesDrawn(), drawn);
    box->ForgetKeptPictures();
    EXPECT_EQ(box->KeptPictureCount(), 0);
    box->Repaint();
    EXPECT_EQ(box->PicturesDrawn(), drawn + 1) << "forgotten, drawn anew";
  }
}

TEST_F(KeptPicturesTest, KeptPicturesFollowTheDevicePixelRatio) {
  window.show();
  auto render = [&](int ratio) {
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    window.render(&painter);
    return image;
  };
  const QImage direct[] = {render(1), render(2)};
  Keep(10 * OnePicture());
  for (int ratio : {1, 2}) {
    SCOPED_TRACE(ratio);
    const QImage kept = render(ratio);
    EXPECT_EQ(kept, direct[ratio - 1]);
    EXPECT_EQ(kept.pixel(QPoint(10 + 21, 30) * ratio + QPoint(1, 1)) & 0xffffff, 0x000000u);
  }
  EXPECT_EQ(box->KeptPictureCount(), 2) << "one picture for each ratio";
}

TEST(RepaintTogetherTest, BoxesInTwoContainersArePaintedInOnePaintEach) {
  PlainContainer window(Qt::white);
  window.resize(200, 100);
  auto* panel = new PlainContainer(Qt::blue, &window);
  panel->setGeometry(100, 0, 100, 100);
  PaintBox* first = window.Add<PaintBox>(QStringLiteral("first"), QRect(10, 10, 20, 20));
  PaintBox* second = panel->Add<PaintBox>(QStringLiteral("second"), QRect(10, 10, 20, 20));
  int firstCalls = 0;
  int secondCalls = 0;
  first->OnPaint = [&] { ++firstCalls; };
  second->OnPaint = [&] { ++secondCalls; };

  RepaintTogether({first, second});
  EXPECT_EQ(firstCalls + secondCalls, 0) << "nothing before the window is shown";

  window.show();
  QApplication::processEvents();
  window.paints = panel->paints = firstCalls = secondCalls = 0;
  RepaintTogether({first, second});
  EXPECT_EQ(firstCalls, 1) << "inside the call";
  EXPECT_EQ(secondCalls, 1);
  EXPECT_EQ(window.paints, 1);
  EXPECT_EQ(panel->paints, 1);
  QApplication::processEvents();
  EXPECT_EQ(window.paints + panel->paints, 2) << "nothing left to paint afterwards";
}

// Many boxes asked for in one container, far apart or close together, are
// all painted by the window's next paint, and by one paint event.
TEST(WaitingBoxesTest, EveryBoxAskedForIsPaintedInTheNextPaint) {
  struct Row {
    const char* name;
    std::vector<QPoint> moves;  // each a picture moved by this much
    bool repaintAtOnce;         // a paint box's Repaint rather than the event loop
  };
  const Row rows[] = {
      {"one move", {{6, 0}}, false},
      {"moves far apart, as signs at both ends and a chart", {{6, 0}, {-6, 0}, {0, 6}, {0, -6}}, false},
      {"more moves than rectangles kept",
       {{2, 0}, {4, 0}, {6, 0}, {0, 2}, {0, 4}, {0, 6}, {2, 2}, {4, 4}},
       false},
      {"moves, then a Repaint inside the same call", {{6, 0}, {-6, 0}, {0, 6}}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlainContainer window(Qt::green);
    window.resize(300, 200);
    PaintBox* box = window.Add<PaintBox>(QStringLiteral("box"), QRect(130, 80, 40, 40));
    std::vector<Image*> pictures;
    for (std::size_t i = 0; i < row.moves.size(); ++i) {
      // Spread over the window: corners, edges and the middle.
      const QPoint at(10 + static_cast<int>(i % 4) * 80, 10 + static_cast<int>(i / 4) * 150);
      pictures.push_back(window.Add<Image>(QStringLiteral("picture"), QRect(at, QSize(12, 12)), [] {
        QImage red(12, 12, QImage::Format_RGB32);
        red.fill(Qt::red);
        return red;
      }));
    }
    window.show();
    QApplication::processEvents();
    window.paints = 0;

    for (std::size_t i = 0; i < pictures.size(); ++i) {
      pictures[i]->SetLeft(pictures[i]->Left() + row.moves[i].x());
      pictures[i]->SetTop(pictures[i]->Top() + row.moves[i].y());
    }
    if (row.repaintAtOnce) {
      box->Repaint();
      EXPECT_EQ(window.paints, 1) << "inside the call";
    }
    const QImage screen = OnScreen(window);
    EXPECT_EQ(window.paints, 1);
    EXPECT_EQ(screen, window.grab().toImage().convertToFormat(QImage::Format_RGB32))
        << "every box moved from and to is painted";
  }
}

}  // namespace
}  // namespace tamsel::controls
