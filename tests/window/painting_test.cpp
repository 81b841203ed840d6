// How the window paints: the band diagram kept as pictures of its states,
// and each event painting what it changed once.
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

#include "controls/canvas.h"
#include "window/band_diagram.h"
#include "window/layout.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

// The diagram for the window's present state, drawn directly, with no
// picture kept: PaintBox1's box on Panel2's white.
QImage FreshDiagram(const TForm1& form) {
  QImage image(form.PaintBox1->Width(), form.PaintBox1->Height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  controls::Canvas canvas;
  canvas.Begin(&painter);
  PaintBandDiagram(canvas, form.model, form.ScrollBar1->Position());
  canvas.End();
  return image;
}

class PaintingTest : public WindowTest {
 protected:
  // The pixels of PaintBox1 in a render of the window that no sprite, label
  // or panel covers, each compared with the diagram drawn directly; returns
  // how many differ.
  int DiagramDifferences(const QImage& shot) const {
    const QImage fresh = FreshDiagram(*form);
    const QRect box = form->PaintBox1->Bounds();
    std::vector<QRect> covers;  // in Panel2's coordinates
    for (const ComponentSpec& row : Layout()) {
      if (row.kind != Kind::Image || std::string_view(row.parent) != "Panel2") continue;
      const VisualControl* image = form->Component(QString::fromLatin1(row.name));
      if (image->Visible()) covers.push_back(image->Bounds());
    }
    covers.push_back(form->Label2->geometry());
    covers.push_back(form->Label3->geometry());
    covers.push_back(QRect(form->Panel1->geometry().topLeft() - form->Panel2->pos(), form->Panel1->size()));
    int differences = 0;
    for (int y = 0; y < box.height(); ++y) {
      for (int x = 0; x < box.width(); ++x) {
        const QPoint inPanel = box.topLeft() + QPoint(x, y);
        if (std::any_of(covers.begin(), covers.end(), [&](const QRect& r) { return r.contains(inPanel); })) {
          continue;
        }
        const QPoint inWindow = inPanel + form->Panel2->pos();
        differences += At(shot, inWindow.x(), inWindow.y()) != (fresh.pixel(x, y) & 0xffffff);
      }
    }
    return differences;
  }

  // A full repaint now, from the kept picture if there is one, and again
  // with every kept picture forgotten, so drawn anew: they must be equal.
  void ExpectKeptEqualsFresh(const std::string& where) {
    SCOPED_TRACE(where);
    const QImage kept = Render();
    EXPECT_EQ(DiagramDifferences(kept), 0) << "the diagram differs from one drawn directly";
    form->PaintBox1->ForgetKeptPictures();
    const int drawn = form->PaintBox1->PicturesDrawn();
    const QImage fresh = Render();
    EXPECT_EQ(form->PaintBox1->PicturesDrawn(), drawn + 1) << "forgotten, the picture must be drawn anew";
    EXPECT_EQ(kept, fresh);
  }
};

TEST_F(PaintingTest, KeptDiagramEqualsAFreshOneInEveryState) {
  ExpectKeptEqualsFresh("apart");
  form->Button1Click(form->Button1);
  for (int tick = 1; tick <= 10; ++tick) {
    form->Timer2Timer(nullptr);
    ExpectKeptEqualsFresh("formation tick " + std::to_string(tick));
  }
  // Down to -2.0 V and up to +0.4 V, one step at a time: every bias comes
  // back to a picture kept from the way down or drawn anew.
  for (int position = -1; position >= -20; --position) {
    form->ScrollBar1->SetPosition(position);
    ExpectKeptEqualsFresh("down at " + std::to_string(position));
  }
  for (int position = -19; position <= 4; ++position) {
    form->ScrollBar1->SetPosition(position);
    ExpectKeptEqualsFresh("up at " + std::to_string(position));
  }
}

TEST_F(PaintingTest, AStateVisitedLatelyIsCopiedNotDrawn) {
  FormContact();
  WalkTo(-1);
  WalkTo(0);
  const int drawn = form->PaintBox1->PicturesDrawn();
  const QImage atZero = Screen();
  WalkTo(-1);
  WalkTo(0);
  EXPECT_EQ(form->PaintBox1->PicturesDrawn(), drawn) << "both diagrams were kept";
  EXPECT_EQ(Screen(), atZero);
  EXPECT_EQ(Screen(), Render());
}

// Tests and tools may set the model without any Repaint: the next paint of
// the diagram, whatever asks for it, must show the new state.
TEST_F(PaintingTest, AModelChangedDirectlyIsDrawnAtTheNextPaint) {
  struct Change {
    const char* name;
    std::function<void(TForm1&)> apply;
  };
  const Change changes[] = {
      {"contact set directly",
       [](TForm1& f) {
         f.model.ContactState = 1;
         f.model.BiasStep = 0;
         f.model.ComputeBands();
       }},
      {"bias step set directly",
       [](TForm1& f) {
         f.model.BiasStep = -20;
         f.model.ComputeBands();
       }},
      {"one curve point moved", [](TForm1& f) { f.model.BandPoints[kConductionEdge + 25].y += 30; }},
      {"the junction moved", [](TForm1& f) { f.model.Origin.x += 5; }},
      {"apart again", [](TForm1& f) { f.model.ContactState = 0; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const QImage before = Render();
    change.apply(*form);
    // The part a sprite moving over the diagram has Panel2 repaint shows the
    // new state: Image21 stands at (447, 62) apart, (402, 132) in contact,
    // on the conduction edge and the junction.
    Image* electron = form->Image21;
    const QRect part =
        electron->Bounds().united(electron->Bounds().translated(-6, 0)).translated(form->Panel2->pos());
    electron->SetLeft(electron->Left() - 6);
    const QImage partly = Screen();
    form->Panel2->update();  // then all of it, as the window system may ask
    const QImage screen = Screen();
    EXPECT_EQ(partly.copy(part), screen.copy(part)) << "the part repainted shows what all shows";
    EXPECT_EQ(DiagramDifferences(screen), 0);
    EXPECT_EQ(screen, Render());
    EXPECT_NE(Render(), before) << "the change shows";
  }
}

TEST_F(PaintingTest, RepaintDrawsTheNewDiagramInsideTheCall) {
  FormContact();
  form->model.BiasStep = -7;
  form->model.ComputeBands();
  const int drawn = form->PaintBox1->PicturesDrawn();
  form->PaintBox1->Repaint();
  EXPECT_EQ(form->PaintBox1->PicturesDrawn(), drawn + 1);
}

TEST_F(PaintingTest, KeptDiagramsStayWithinTheirBound) {
  FormContact();
  for (int target : {-20, 4, -20}) {
    while (form->ScrollBar1->Position() != target) {
      const int position = form->ScrollBar1->Position();
      form->ScrollBar1->SetPosition(position + (target > position ? 1 : -1));
      Settle();
      SCOPED_TRACE(position);
      ASSERT_LE(form->PaintBox1->KeptPictureBytes(), kKeptBandDiagramBytes);
      ASSERT_GE(form->PaintBox1->KeptPictureCount(), 1);
    }
  }
  // At the layout's size three pictures fit, so a walk back and forth over
  // three positions draws nothing new.
  EXPECT_EQ(form->PaintBox1->KeptPictureCount(), 3);
  WalkTo(-18);
  const int drawn = form->PaintBox1->PicturesDrawn();
  WalkTo(-20);
  WalkTo(-18);
  EXPECT_EQ(form->PaintBox1->PicturesDrawn(), drawn);
}

// Counts the paint events of the window's widgets and the calls of both paint
// boxes' handlers, and how often PaintBox1's diagram was drawn.
class PaintCounts : public QObject {
 public:
  explicit PaintCounts(TForm1& form) : form_(form) {
    for (QWidget* widget : std::initializer_list<QWidget*>{&form, form.Panel1, form.Panel2, form.Panel3,
                                                           form.Label1, form.ScrollBar1, form.Button1}) {
      widget->installEventFilter(this);
    }
    for (PaintBox* box : {form.PaintBox1, form.PaintBox2}) {
      handlers_[box] = box->OnPaint;
      box->OnPaint = [this, box, paint = box->OnPaint] {
        ++handlerCalls[box];
        paint();
      };
    }
    drawnBefore_ = form.PaintBox1->PicturesDrawn();
  }
  ~PaintCounts() override {
    for (PaintBox* box : {form_.PaintBox1, form_.PaintBox2}) box->OnPaint = handlers_.at(box);
  }
  int Paints(const QWidget* widget) const {
    const auto found = paints.find(widget);
    return found == paints.end() ? 0 : found->second;
  }
  int DiagramsDrawn() const { return form_.PaintBox1->PicturesDrawn() - drawnBefore_; }

  std::map<const QObject*, int> paints;
  std::map<const PaintBox*, int> handlerCalls;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints[watched];
    return false;
  }

 private:
  TForm1& form_;
  std::map<PaintBox*, std::function<void()>> handlers_;
  int drawnBefore_ = 0;
};

TEST_F(PaintingTest, ABiasChangePaintsEachWidgetAndPaintBoxOnce) {
  struct Row {
    const char* name;
    int from, to;
  };
  const Row rows[] = {
      {"0 V to -0.1 V: the reversed battery appears", 0, -1},
      {"-0.1 V to 0 V: it goes", -1, 0},
      {"-2.0 V to -1.9 V", -20, -19},
      {"+0.2 V to +0.3 V: the current starts", 2, 3},
      {"+0.4 V to +0.3 V", 4, 3},
      {"End from -2.0 V to +0.4 V, a jump", -20, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    // Counted paints are those of the change alone, no drift tick's.
    HoldTheTimers(*form);
    FormContact();
    WalkTo(row.from);
    Settle();
    PaintCounts counts(*form);
    form->ScrollBar1->SetPosition(row.to);
    // Painted inside the handler, before anything else runs.
    EXPECT_EQ(counts.handlerCalls[form->PaintBox2], 1) << "the marker, once";
    EXPECT_EQ(counts.Paints(form.get()), 1);
    EXPECT_EQ(counts.Paints(form->Panel2), 1) << "the diagram's panel";
    EXPECT_LE(counts.DiagramsDrawn(), 1);
    Settle();
    for (const QWidget* widget : std::initializer_list<const QWidget*>{
             form.get(), form->Panel1, form->Panel2, form->Panel3, form->Label1, form->ScrollBar1}) {
      EXPECT_LE(counts.Paints(widget), 1) << qPrintable(widget->objectName());
    }
    EXPECT_EQ(counts.handlerCalls[form->PaintBox2], 1) << "nothing paints the marker again";
    EXPECT_EQ(counts.Paints(form.get()), 1);
    EXPECT_EQ(counts.Paints(form->Panel1), 1) << "the read-out and the scroll bar";
    EXPECT_EQ(Screen(), Render());
  }
}

TEST_F(PaintingTest, ADriftTickPaintsWhatMovedOnceAndDrawsNoDiagram) {
  HoldTheTimers(*form);
  FormContact();
  WalkTo(4);
  Settle();
  for (int tick = 0; tick < 3; ++tick) {
    SCOPED_TRACE(tick);
    PaintCounts counts(*form);
    form->Timer1Timer(nullptr);
    Settle();
    EXPECT_EQ(counts.Paints(form->Panel2), 1) << "the electrons";
    EXPECT_EQ(counts.Paints(form->Panel3), 1) << "the current strips";
    EXPECT_EQ(counts.Paints(form.get()), 0);
    EXPECT_EQ(counts.Paints(form->Panel1), 0);
    EXPECT_EQ(counts.DiagramsDrawn(), 0) << "the diagram is copied, not drawn";
    EXPECT_EQ(counts.handlerCalls[form->PaintBox2], 0);
  }
  EXPECT_EQ(Screen(), Render());
}

TEST_F(PaintingTest, StartAndEachFormationTickPaintOnce) {
  HoldTheTimers(*form);
  {
    PaintCounts counts(*form);
    form->Button1Click(form->Button1);
    Settle();
    EXPECT_EQ(counts.Paints(form->Panel2), 1);
    EXPECT_EQ(counts.DiagramsDrawn(), 1) << "the contact's first stage";
  }
  for (int tick = 1; tick <= 10; ++tick) {
    SCOPED_TRACE(tick);
    PaintCounts counts(*form);
    form->Timer2Timer(nullptr);
    Settle();
    EXPECT_EQ(counts.Paints(form->Panel2), 1);
    EXPECT_LE(counts.Paints(form.get()), 1);
    EXPECT_LE(counts.DiagramsDrawn(), 1);
  }
  EXPECT_EQ(Screen(), Render());
}

}  // namespace
}  // namespace tamsel::window::testing
