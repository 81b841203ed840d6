#include "ui/form.h"

#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "ui/fonts.h"
#include "ui/layout.h"

namespace tamsel::ui {

TForm1* Form1 = nullptr;

namespace {

// The window's outer size as designed; the client area must show at least
// the layout's 921 x 569 pixels.
constexpr QSize kOuterSize(930, 613);
constexpr QSize kLayoutSize(921, 569);

}  // namespace

TForm1::TForm1() {
  setWindowTitle(QStringLiteral("Tamsel"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  move(58, 19);
  resize(kOuterSize);

  CreateComponents();
  WireEvents();
  FormCreate(this);
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::PaintBackground(QPainter& painter, const QRect& dirty) { painter.fillRect(dirty, Qt::white); }

void TForm1::CreateComponents() {
  for (const ComponentSpec& row : Layout()) {
    const QString name = QString::fromLatin1(row.name);
    if (row.kind == Kind::Timer) {
      auto timer = std::make_unique<Timer>(row.interval);
      (name == u"Timer1" ? Timer1 : Timer2) = timer.get();
      timers_.push_back(std::move(timer));
      continue;
    }
    GraphicContainer* parent = row.parent == std::string_view("Form1")
                                   ? static_cast<GraphicContainer*>(this)
                                   : static_cast<Panel*>(byName_.at(QString::fromLatin1(row.parent)));
    const QColor parentColour = parent == this ? QColor(Qt::white) : static_cast<Panel*>(parent)->Colour();
    const QRect bounds(row.left, row.top, row.width, row.height);
    VisualControl* control = nullptr;
    QWidget* widget = nullptr;
    switch (row.kind) {
      case Kind::Image: {
        auto* image = parent->Add<Image>(name, bounds, *row.picture, row.transparent);
        image->SetVisible(row.visible);
        control = image;
        break;
      }
      case Kind::PaintBox:
        control = parent->Add<PaintBox>(name, bounds);
        break;
      case Kind::Label: {
        // A label keeps the size of its caption in this system's face.
        auto* label = new Label(parent, QString::fromUtf8(row.caption), LayoutFont(row.font), parentColour);
        label->move(bounds.topLeft());
        control = label;
        widget = label;
        break;
      }
      case Kind::Button: {
        auto* button = new Button(parent, QString::fromUtf8(row.caption));
        button->setFont(LayoutFont(row.font));
        button->setGeometry(bounds);
        control = button;
        widget = button;
        break;
      }
      case Kind::ScrollBar: {
        auto* bar = new ScrollBar(parent, -20, 4, 0);
        bar->setEnabled(row.enabled);
        bar->setGeometry(bounds);
        control = bar;
        widget = bar;
        break;
      }
      case Kind::Panel: {
        auto* panel = new Panel(parent, QColor::fromRgb(row.colour), row.bevelWidth);
        panel->setGeometry(bounds);
        control = panel;
        widget = panel;
        break;
      }
      case Kind::Timer:
        break;
    }
    if (widget) {
      widget->setObjectName(name);
      widget->setVisible(row.visible);
    }
    byName_[name] = control;
    visual_.push_back(control);
  }

#define TAMSEL_BIND_IMAGE(name)                               \
  name = static_cast<Image*>(byName_.at(QStringLiteral(#name))); \
  imagesByNumber_[QStringLiteral(#name).mid(5).toUInt()] = name;
  TAMSEL_IMAGES(TAMSEL_BIND_IMAGE)
#undef TAMSEL_BIND_IMAGE
  Panel1 = static_cast<Panel*>(byName_.at(QStringLiteral("Panel1")));
  Panel2 = static_cast<Panel*>(byName_.at(QStringLiteral("Panel2")));
  Panel3 = static_cast<Panel*>(byName_.at(QStringLiteral("Panel3")));
  PaintBox1 = static_cast<PaintBox*>(byName_.at(QStringLiteral("PaintBox1")));
  PaintBox2 = static_cast<PaintBox*>(byName_.at(QStringLiteral("PaintBox2")));
  Label1 = static_cast<Label*>(byName_.at(QStringLiteral("Label1")));
  Label2 = static_cast<Label*>(byName_.at(QStringLiteral("Label2")));
  Label3 = static_cast<Label*>(byName_.at(QStringLiteral("Label3")));
  Label4 = static_cast<Label*>(byName_.at(QStringLiteral("Label4")));
  Label5 = static_cast<Label*>(byName_.at(QStringLiteral("Label5")));
  Button1 = static_cast<Button*>(byName_.at(QStringLiteral("Button1")));
  ScrollBar1 = static_cast<ScrollBar*>(byName_.at(QStringLiteral("ScrollBar1")));

  // Tab goes from the button to the scroll bar, and nowhere else.
  setTabOrder(Button1, ScrollBar1);
  // The button reads out its caption; the scroll bar its name and position.
  Button1->setAccessibleDescription(QStringLiteral("Spojí nebo rozpojí kov a polovodič"));
  ScrollBar1->setAccessibleName(QStringLiteral("Vnější napětí"));
  ScrollBar1->setAccessibleDescription(QStringLiteral("-2,0 V až +0,4 V po 0,1 V"));
}

void TForm1::WireEvents() {
  PaintBox1->OnPaint = [this] { PaintBox1Paint(PaintBox1); };
  PaintBox2->OnPaint = [this] { PaintBox2Paint(PaintBox2); };
  Button1->OnClick = [this] { Button1Click(Button1); };
  ScrollBar1->OnChange = [this] { ScrollBar1Change(ScrollBar1); };
  Timer1->OnTimer = [this] { Timer1Timer(nullptr); };
  Timer2->OnTimer = [this] { Timer2Timer(nullptr); };
}

// Runs once every component exists, before the window is on screen; the two
// repaints therefore do nothing of their own, and the first paint comes when
// the window is shown.
void TForm1::FormCreate(const void*) {
  model.InitModel();
  PaintBox2->Repaint();
  model.ComputeBands();
  model.PlaceCarriers();
  PaintBox1->Repaint();
}

VisualControl* TForm1::Component(const QString& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

Sprite& TForm1::SpriteImage(int number) { return *imagesByNumber_.at(static_cast<std::size_t>(number)); }

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (framed_) return;
  framed_ = true;
  // Once the window manager has framed the window, make the outer size the
  // designed one, unless its frame is so wide that the layout would be cut.
  QTimer::singleShot(0, this, [this] {
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty()) return;
    resize((kOuterSize - frame).expandedTo(kLayoutSize));
  });
}

}  // namespace tamsel::ui
