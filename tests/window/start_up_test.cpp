#include <QRegularExpression>

#include "lesson_tables.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

using StartUpTest = WindowTest;

TEST_F(StartUpTest, WindowIsApartWithTheLayoutsControls) {
  EXPECT_EQ(form->windowTitle(), "Tamsel");
  EXPECT_EQ(form->Button1->Caption(), "START");
  EXPECT_FALSE(form->ScrollBar1->Enabled());
  EXPECT_EQ(form->ScrollBar1->Position(), 0);
  EXPECT_EQ(form->ScrollBar1->Min(), -20);
  EXPECT_EQ(form->ScrollBar1->Max(), 4);
  EXPECT_EQ(form->Label1->Caption(), QStringLiteral("Vnější napětí:  0,0V"));
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_FALSE(form->Timer2->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 80);
  EXPECT_EQ(form->Timer2->Interval(), 250);
  EXPECT_EQ(form->model.BiasStep, 3);
  EXPECT_EQ(form->model.ContactState, 0);
  EXPECT_EQ(form->model.Origin, (Point{416, 140}));
}

TEST_F(StartUpTest, WindowStandsWhereTheLayoutPutsIt) {
  EXPECT_EQ(form->pos(), QPoint(58, 19));
  EXPECT_EQ(form->frameGeometry().size(), QSize(930, 613)) << "the outer size, frame included";
  EXPECT_GE(form->width(), 921);
  EXPECT_GE(form->height(), 569);
  const QImage shot = Render();
  EXPECT_EQ(At(shot, 920, 568), kWhite);
  EXPECT_EQ(At(shot, 5, 5), kWhite);
}

TEST_F(StartUpTest, ControlPanelHasARaisedBevelThreePixelsWide) {
  const QImage shot = Render();
  // Panel1 spans the window's x -3..181 and y 240..376.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(At(shot, 100, 240 + i), kWhite) << "light along the top";
    EXPECT_EQ(At(shot, 100, 376 - i), 0xa0a0a0u) << "shadow along the bottom";
    EXPECT_EQ(At(shot, 181 - i, 300), 0xa0a0a0u) << "shadow along the right";
  }
  EXPECT_EQ(At(shot, 100, 243), kSkyBlue);
  EXPECT_EQ(At(shot, 178, 300), kSkyBlue);
  EXPECT_EQ(At(shot, 182, 300), kWhite) << "the diagram's white beside the panel";
}

TEST_F(StartUpTest, StartVisibility) {
  const std::vector<int> shown = {39, 32, 56, 5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                  20, 21, 22, 23, 24, 25, 26, 27, 28, 46, 31, 40, 41, 42, 43, 44, 45};
  const std::vector<int> hidden = {3, 30, 29, 4, 1, 2, 33, 34, 35, 36, 37, 38, 57, 65, 67, 68, 70, 58, 69};
  for (int n : shown) EXPECT_TRUE(ImageNumber(n)->Visible()) << "Image" << n;
  for (int n : hidden) EXPECT_FALSE(ImageNumber(n)->Visible()) << "Image" << n;
  EXPECT_EQ(shown.size() + hidden.size(), 54u);
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Button1", "ScrollBar1",
                           "PaintBox1", "PaintBox2", "Panel1", "Panel2", "Panel3"}) {
    EXPECT_TRUE(form->Component(QString::fromLatin1(name))->Visible()) << name;
  }
  EXPECT_EQ(form->VisualComponents().size(), 66u) << "and the two timers make 68";
}

TEST_F(StartUpTest, SpritesStandAtTheirApartHeights) {
  // Electrons 1..16 in the metal at 132, 17..24 in the semiconductor at 62.
  for (int k = 1; k <= 24; ++k) {
    EXPECT_EQ(ImageNumber(k + 4)->Left(), lesson_tables::kHomeLeft[k - 1]);
    EXPECT_EQ(ImageNumber(k + 4)->Top(), k <= 16 ? 132 : 62) << "Image" << k + 4;
  }
  for (const auto& ion : lesson_tables::kIons) {
    EXPECT_EQ(ImageNumber(ion.image)->Left(), ion.left);
    EXPECT_EQ(ImageNumber(ion.image)->Top(), 110) << "Image" << ion.image;
  }
}

TEST_F(StartUpTest, ScreenAfterSpriteMovesEqualsAFullRepaint) {
  ImageNumber(21)->SetLeft(300);
  ImageNumber(21)->SetTop(150);
  ImageNumber(46)->SetTop(60);
  form->Image1->SetVisible(true);
  const QImage screen = Screen();
  const QImage full = Render();
  ASSERT_EQ(screen.size(), full.size());
  EXPECT_EQ(screen, full);
}

}  // namespace
}  // namespace tamsel::window::testing
