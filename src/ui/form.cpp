#include "ui/form.h"

#include <QShowEvent>
#include <QTimer>

#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/picture_cache.h"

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
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  move(58, 19);
  resize(kOuterSize);

  CreateComponents();
  WireEvents();
  FormCreate(this);
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateComponents() {
  for (const ComponentSpec& spec : Layout()) {
    const QString name = QString::fromLatin1(spec.name);
    if (spec.kind == Kind::Timer) {
      auto timer = std::make_unique<Timer>(spec.interval);
      (name == u"Timer1" ? Timer1 : Timer2) = timer.get();
      timers_.push_back(std::move(timer));
      continue;
    }
    QWidget* parent = spec.parent == std::string_view("Form1")
                          ? static_cast<QWidget*>(this)
                          : findChild<QWidget*>(QString::fromLatin1(spec.parent));
    const QColor parentColour = parent == this ? QColor(Qt::white)
                                               : static_cast<Panel*>(parent)->Colour();
    QWidget* widget = nullptr;
    switch (spec.kind) {
      case Kind::Image:
        widget = new Image(parent, CachedPicture(*spec.picture, spec.transparent), spec.transparent);
        break;
      case Kind::PaintBox:
        widget = new PaintBox(parent);
        break;
      case Kind::Label:
        widget = new Label(parent, QString::fromUtf8(spec.caption), LayoutFont(spec.font),
                           parentColour);
        break;
      case Kind::Button: {
        auto* button = new Button(parent, QString::fromUtf8(spec.caption));
        button->setFont(LayoutFont(spec.font));
        widget = button;
        break;
      }
      case Kind::ScrollBar:
        widget = new ScrollBar(parent, -20, 4, 0);
        widget->setEnabled(spec.enabled);
        break;
      case Kind::Panel:
        widget = new Panel(parent, QColor::fromRgb(spec.colour), spec.bevelWidth);
        break;
      case Kind::Timer:
        break;
    }
    widget->setObjectName(name);
    // A label keeps the size of its caption in this system's face.
    if (spec.kind == Kind::Label) {
      widget->move(spec.left, spec.top);
    } else {
      widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
    }
    widget->setVisible(spec.visible);
    visual_.push_back(widget);
  }

#define TAMSEL_BIND_IMAGE(name) \
  name = findChild<Image*>(QStringLiteral(#name)); \
  imagesByNumber_[QStringLiteral(#name).mid(5).toUInt()] = name;
  TAMSEL_IMAGES(TAMSEL_BIND_IMAGE)
#undef TAMSEL_BIND_IMAGE
  Panel1 = findChild<Panel*>(QStringLiteral("Panel1"));
  Panel2 = findChild<Panel*>(QStringLiteral("Panel2"));
  Panel3 = findChild<Panel*>(QStringLiteral("Panel3"));
  PaintBox1 = findChild<PaintBox*>(QStringLiteral("PaintBox1"));
  PaintBox2 = findChild<PaintBox*>(QStringLiteral("PaintBox2"));
  Label1 = findChild<Label*>(QStringLiteral("Label1"));
  Label2 = findChild<Label*>(QStringLiteral("Label2"));
  Label3 = findChild<Label*>(QStringLiteral("Label3"));
  Label4 = findChild<Label*>(QStringLiteral("Label4"));
  Label5 = findChild<Label*>(QStringLiteral("Label5"));
  Button1 = findChild<Button*>(QStringLiteral("Button1"));
  ScrollBar1 = findChild<ScrollBar*>(QStringLiteral("ScrollBar1"));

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
void TForm1::FormCreate(QObject*) {
  model.InitModel();
  PaintBox2->Repaint();
  model.ComputeBands();
  model.PlaceCarriers();
  PaintBox1->Repaint();
}

QWidget* TForm1::Component(const QString& name) const { return findChild<QWidget*>(name); }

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
