// What each thing in the window is called, and where it is drawn now. The
// places are taken from the same numbers that draw the picture (the band
// curves, the depletion edge, the sprites' Left and Top, the layout's
// boxes), so a name follows its curve when the bias moves it.
#include "window/element_names.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <cstdlib>
#include <initializer_list>

#include "window/form.h"

namespace tamsel::window {

namespace {

// Several shapes as one area: a point in any of them is in it.
QPainterPath Union(std::initializer_list<QPainterPath> parts) {
  QPainterPath area;
  area.setFillRule(Qt::WindingFill);
  for (const QPainterPath& part : parts) area.addPath(part);
  return area;
}

QPainterPath BoxesArea(std::initializer_list<QRect> boxes, QPoint offset) {
  QPainterPath area;
  area.setFillRule(Qt::WindingFill);
  for (const QRect& box : boxes) area.addRect(QRectF(box.translated(offset)));
  return area;
}

QPainterPath BoxArea(const QRect& box) {
  QPainterPath path;
  path.addRect(QRectF(box));
  return path;
}

QPainterPath DiscArea(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

// A line and the few pixels either side of it that the pointer may miss by.
QPainterPath LineArea(const QPolygonF& line, double width = 9) {
  QPainterPath path;
  path.addPolygon(line);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  return stroker.createStroke(path);
}

QPainterPath PolygonArea(const QPolygonF& polygon) {
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

// Where the components are, in the form's coordinates, and the elements
// found so far, the topmost first.
class Scene {
 public:
  explicit Scene(const TForm1& form)
      : form(form),
        model(form.model),
        panel2(form.Panel2->pos()),
        diagram(panel2 + form.PaintBox1->Bounds().topLeft()),
        circuit(form.Panel3->pos() + form.Image56->Bounds().topLeft()),
        marker(form.PaintBox2->Bounds().topLeft()),
        characteristic(form.Image39->Bounds().topLeft()) {}

  const TForm1& form;
  const Model& model;
  const QPoint panel2;          // Panel2's client origin
  const QPoint diagram;         // PaintBox1's origin: the band curves' coordinates
  const QPoint circuit;         // the circuit picture's pixel (0, 0)
  const QPoint marker;          // PaintBox2's origin: the operating point's coordinates
  const QPoint characteristic;  // the characteristic picture's pixel (0, 0)

  QPointF InDiagram(Point p) const { return QPointF(diagram.x() + p.x, diagram.y() + p.y); }
  QPoint InDiagram(int x, int y) const { return diagram + QPoint(x, y); }
  QRect InDiagram(const QRect& box) const { return box.translated(diagram); }

  QPolygonF Run(int first, int count = kRunLength) const {
    QPolygonF line;
    for (int i = first; i < first + count; ++i) line << InDiagram(model.BandPoints[i]);
    return line;
  }

  void Add(const QString& name, const QString& tip, const QPainterPath& area, QPoint labelCentre = {},
           QPoint anchor = {}) {
    elements.push_back({name, tip, area, labelCentre, anchor});
  }

  std::vector<NamedElement> elements;
};

// A sprite's picture: 12 x 12 pixels at the top-left corner of its control.
QRect SpritePicture(const Scene& scene, const Image& sprite) {
  return QRect(scene.panel2 + sprite.Bounds().topLeft(), QSize(12, 12));
}

// The sprite of `sprites` whose picture lies nearest to x (in Panel2).
const Image* Nearest(const std::vector<const Image*>& sprites, int x) {
  const Image* best = nullptr;
  for (const Image* sprite : sprites) {
    if (!best || std::abs(sprite->Left() - x) < std::abs(best->Left() - x)) best = sprite;
  }
  return best;
}

void AddParticles(Scene& scene) {
  const TForm1& form = scene.form;
  // The donor ions lie on top of everything in the band diagram.
  std::vector<const Image*> ions;
  for (const Image* ion : {form.Image46, form.Image31, form.Image40, form.Image41, form.Image42, form.Image43,
                           form.Image44, form.Image45}) {
    ions.push_back(ion);
  }
  const Image* labelledIon = Nearest(ions, 480);
  for (const Image* ion : ions) {
    const QRect box = SpritePicture(scene, *ion);
    scene.Add(ion == labelledIon ? ElementNames::tr("ionizované donory") : QString(),
              ElementNames::tr(
                  "Ionizovaný donor: kladný iont příměsi, který odevzdal svůj elektron do vodivostního "
                  "pásu. Je pevně vázán v krystalové mřížce."),
              BoxArea(box), box.center() + QPoint(0, 34), box.center());
  }

  if (form.Image1->Visible()) {
    const QRect box = form.Image1->Bounds().translated(scene.panel2);
    scene.Add(
        ElementNames::tr("kladný prostorový náboj"),
        ElementNames::tr("Kladný prostorový náboj ochuzené vrstvy: ionizované donory, kterým chybí volné "
                         "elektrony."),
        DiscArea(QPointF(box.topLeft()) + QPointF(19.5, 19.5), 20), box.center() + QPoint(112, -8),
        box.center() + QPoint(20, 0));
  }
  if (form.Image2->Visible()) {
    const QRect box = form.Image2->Bounds().translated(scene.panel2);
    scene.Add(
        ElementNames::tr("záporný náboj kovu"),
        ElementNames::tr("Záporný náboj na povrchu kovu: elektrony, které přešly z polovodiče do kovu."),
        DiscArea(QPointF(box.topLeft()) + QPointF(19.5, 19.5), 20), box.center() + QPoint(-96, -8),
        box.center() + QPoint(-20, 0));
  }

  const QString metal =
      ElementNames::tr("Kov: volné elektrony v něm obsazují hladiny až po Fermiho hladinu.");
  const QString semiconductor =
      ElementNames::tr("Polovodič typu N: volné elektrony do něj dodávají donory (příměsi).");
  scene.Add(QString(), metal, BoxArea(form.Label2->geometry().translated(scene.panel2)));
  const QRect n = form.Label3->geometry().translated(scene.panel2);
  scene.Add(ElementNames::tr("polovodič typu N"), semiconductor, BoxArea(n),
            QPoint(n.left() - 70, n.center().y()), QPoint(n.left() - 2, n.center().y()));

  // Which side an electron is on is decided as its height is: in contact
  // Left 410 and beyond rides the conduction band; apart, the metal's
  // electrons stand left of 420.
  const int metalEdge = scene.model.ContactState == 1 ? 410 : 420;
  const bool drifting = form.Timer1->Enabled();
  std::vector<const Image*> inMetal;
  std::vector<const Image*> electrons;
  for (int k = kFirstElectron; k <= kLastElectron; ++k) {
    const auto* electron = static_cast<const Image*>(scene.model.Particles[k]);
    electrons.push_back(electron);
    if (electron->Left() < metalEdge) inMetal.push_back(electron);
  }
  const Image* labelled = Nearest(inMetal.empty() ? electrons : inMetal, 172);
  for (const Image* electron : electrons) {
    const QRect box = SpritePicture(scene, *electron);
    QString tip = electron->Left() < metalEdge
                      ? ElementNames::tr("Volný elektron v kovu.")
                      : ElementNames::tr("Volný elektron ve vodivostním pásu polovodiče.");
    if (drifting)
      tip += QLatin1Char(' ') +
             ElementNames::tr("Při propustném napětí elektrony přecházejí z polovodiče do kovu.");
    scene.Add(electron == labelled ? ElementNames::tr("volné elektrony") : QString(), tip, BoxArea(box),
              box.center() + QPoint(0, -36), box.center());
  }
}

QString SemiconductorFermiTip(const Model& model) {
  const QString name = ElementNames::tr("Fermiho hladina polovodiče (čárkovaně).");
  if (model.ContactState == 0) {
    return name + QLatin1Char(' ') +
           ElementNames::tr("Dokud jsou materiály odděleny, leží výš než Fermiho hladina kovu.");
  }
  if (model.BiasStep == 0) {
    return name + QLatin1Char(' ') +
           ElementNames::tr("V rovnováze je ve stejné výšce jako Fermiho hladina kovu.");
  }
  return name + QLatin1Char(' ') + ElementNames::tr("Vnější napětí ji posouvá proti Fermiho hladině kovu.");
}

void AddBandDiagram(Scene& scene) {
  const Model& model = scene.model;
  const bool contact = model.ContactState == 1;
  const int junction = contact ? model.Origin.x : 416;
  const int right = scene.form.PaintBox1->Width();
  const int bottom = scene.form.PaintBox1->Height();
  const QString barrier = ElementNames::tr("potenciálová bariéra");
  const QString conductionEdge = ElementNames::tr("dno vodivostního pásu");
  const QString valenceEdge = ElementNames::tr("strop valenčního pásu");
  const QString metalFermi = ElementNames::tr("Fermiho hladina kovu");
  const QString fermi = ElementNames::tr("Fermiho hladina polovodiče");

  QPolygonF conduction, valence, fermiLine;
  if (contact) {
    conduction = scene.Run(kConductionEdge);
    valence = scene.Run(kValenceEdge);
    // Point 0 of the curve, at the junction, starts no dash.
    fermiLine = scene.Run(kFermiCurve + 1, kRunLength - 1);
  } else {
    conduction << scene.InDiagram(423, 70) << scene.InDiagram(right, 70);
    valence << scene.InDiagram(423, 170) << scene.InDiagram(right, 170);
    fermiLine << scene.InDiagram(425, 100) << scene.InDiagram(830, 100);
  }
  const QPointF metalLevelEnd = scene.InDiagram(contact ? 415 : 409, 140);
  const QPoint onConduction = conduction.at(conduction.size() > 2 ? 30 : 0).toPoint();
  const QPoint onValence = valence.at(valence.size() > 2 ? 30 : 0).toPoint();
  const QPoint onFermi = fermiLine.at(fermiLine.size() > 2 ? 34 : 0).toPoint();
  const QPoint flat(contact ? 0 : 249, 0);  // apart, the straight lines' labels stand where the curves' would

  if (contact) {
    // The conduction band edge rises to its highest at the junction: the
    // barrier an electron of the metal must climb.
    const QRect top = scene.InDiagram(QRect(QPoint(junction + 1, 62), QPoint(junction + 11, 80)));
    scene.Add(barrier,
              ElementNames::tr("Potenciálová bariéra na kontaktu kovu a polovodiče (Schottkyho bariéra): dno "
                               "vodivostního pásu u rozhraní leží vysoko nad Fermiho hladinou kovu a brání "
                               "elektronům přecházet."),
              BoxArea(top), scene.InDiagram(junction - 78, 76), scene.InDiagram(junction + 4, 71));
    // The junction line lies over the curves' first points.
    scene.Add(ElementNames::tr("rozhraní kov–polovodič"),
              ElementNames::tr("Rozhraní kovu a polovodiče: místo jejich kontaktu."),
              BoxArea(scene.InDiagram(QRect(junction - 2, -8, 5, bottom + 8))),
              scene.InDiagram(junction - 88, 300), scene.InDiagram(junction - 1, 300));
  } else {
    scene.Add(
        ElementNames::tr("mezera mezi kovem a polovodičem"),
        ElementNames::tr("Kov a polovodič zatím stojí odděleně, každý se svou Fermiho hladinou. Po stisku "
                         "START se dotknou."),
        BoxArea(scene.InDiagram(QRect(QPoint(408, -8), QPoint(424, bottom)))), scene.InDiagram(416, 296),
        scene.InDiagram(416, 280));
  }

  scene.Add(conductionEdge,
            ElementNames::tr("Dno vodivostního pásu polovodiče: nejnižší energie, kterou může mít volný "
                             "elektron v polovodiči."),
            LineArea(conduction), onConduction + flat + QPoint(0, 14), onConduction + flat + QPoint(0, 1));
  scene.Add(fermi, SemiconductorFermiTip(model), LineArea(fermiLine), onFermi + flat + QPoint(0, 32),
            onFermi + flat + QPoint(0, 1));
  scene.Add(valenceEdge,
            ElementNames::tr("Strop valenčního pásu polovodiče: nejvyšší energie elektronů vázaných v "
                             "atomech."),
            LineArea(valence), onValence + flat + QPoint(0, -14), onValence + flat + QPoint(0, -1));
  scene.Add(metalFermi,
            ElementNames::tr("Fermiho hladina kovu: až po ni jsou hladiny elektronů v kovu obsazeny."),
            LineArea(QPolygonF() << scene.InDiagram(0, 140) << metalLevelEnd), scene.InDiagram(300, 168),
            scene.InDiagram(300, 141));

  // The band diagram's own rule for the fill: the scroll bar below 3.
  if (contact && scene.form.ScrollBar1->Position() < 3) {
    const int edge = model.DepletionEdge(model.BiasStep);
    const QRect layer = scene.InDiagram(QRect(QPoint(junction, 2), QPoint(edge - 1, 317)));
    // Its label stands low in the layer where the layer is wide enough, else
    // just right of it.
    const QPoint low(layer.center().x(), layer.top() + 290);
    scene.Add(
        ElementNames::tr("ochuzená vrstva"),
        ElementNames::tr("Ochuzená vrstva: u kontaktu v ní chybí volné elektrony a zůstaly kladné ionizované "
                         "donory. Závěrné napětí ji rozšiřuje, propustné zužuje."),
        BoxArea(layer), layer.width() >= 90 ? low : QPoint(layer.right() + 58, low.y()), low);
  }

  // The semiconductor's bands: above the conduction edge, between the edges
  // and below the valence edge.
  const double top = scene.InDiagram(0, -8).y();
  const double floor = scene.InDiagram(0, bottom).y();
  const double left = scene.InDiagram(contact ? junction : 423, 0).x();
  const double end = scene.InDiagram(right, 0).x();
  QPolygonF upper = conduction;
  upper << QPointF(end, conduction.last().y()) << QPointF(end, top) << QPointF(left, top);
  QPolygonF gap = conduction;
  gap << QPointF(end, conduction.last().y()) << QPointF(end, valence.last().y());
  for (auto point = valence.crbegin(); point != valence.crend(); ++point) gap << *point;
  QPolygonF lower = valence;
  lower << QPointF(end, valence.last().y()) << QPointF(end, floor) << QPointF(left, floor);
  scene.Add(
      QString(),
      ElementNames::tr("Vodivostní pás polovodiče: energie, se kterými se volné elektrony mohou pohybovat."),
      PolygonArea(upper));
  scene.Add(QString(), ElementNames::tr("Zakázaný pás: takovou energii elektron v polovodiči mít nemůže."),
            PolygonArea(gap));
  scene.Add(QString(), ElementNames::tr("Valenční pás polovodiče: obsazený elektrony vázanými v atomech."),
            PolygonArea(lower));
  scene.Add(QString(), ElementNames::tr("Kov: volné elektrony v něm obsazují hladiny až po Fermiho hladinu."),
            BoxArea(QRect(QPoint(scene.panel2.x(), qRound(top)), QPoint(qRound(left) - 1, qRound(floor)))));
}

void AddCircuit(Scene& scene) {
  const TForm1& form = scene.form;
  const QPoint at = scene.circuit;
  scene.Add(
      ElementNames::tr("dioda"),
      ElementNames::tr("Dioda kov–polovodič (Schottkyho dioda): propouští proud ve směru trojúhelníku, zleva "
                       "doprava."),
      BoxArea(QRect(at + QPoint(82, 13), QSize(30, 30))), at + QPoint(97, -4), at + QPoint(97, 14));

  const bool reversed = form.Image69->Visible();
  const QRect battery(at + QPoint(82, 126), QSize(21, 47));
  scene.Add(
      reversed ? ElementNames::tr("baterie, + vpravo") : ElementNames::tr("baterie, + vlevo"),
      reversed
          ? ElementNames::tr("Baterie přepólovaná: kladný pól (delší deska) je vpravo, na diodě je závěrné "
                             "napětí.")
          : ElementNames::tr("Baterie: kladný pól je delší deska vlevo, záporný kratší deska vpravo."),
      BoxArea(battery), at + QPoint(97, 112), at + QPoint(92, 128));

  // The wires, and the current strips just inside them.
  QPolygonF loop;
  loop << at + QPointF(13, 28) << at + QPointF(178, 28) << at + QPointF(178, 151) << at + QPointF(13, 151)
       << at + QPointF(13, 28);
  if (form.Timer1->Enabled()) {
    scene.Add(ElementNames::tr("proud teče po směru\nhodinových ručiček"),
              ElementNames::tr(
                  "Elektrický proud teče po směru hodinových ručiček: z kladného pólu baterie přes diodu "
                  "v propustném směru. Elektrony se pohybují opačně."),
              LineArea(loop, 11), at + QPoint(96, 82), at + QPoint(174, 82));
  } else {
    scene.Add(QString(), ElementNames::tr("Vodič obvodu. Proud jím nyní (téměř) neteče."),
              LineArea(loop, 11));
  }
  scene.Add(ElementNames::tr("obvod"),
            ElementNames::tr("Obvod: dioda kov–polovodič zapojená s baterií, zdrojem vnějšího napětí."),
            BoxArea(form.Panel3->geometry()), at + QPoint(96, 52), at + QPoint(14, 52));
}

void AddCharacteristic(Scene& scene) {
  const TForm1& form = scene.form;
  const int position = form.ScrollBar1->Position();
  const Point point = scene.model.OperatingPoints[position];
  const QPoint dot = scene.marker + QPoint(point.x, point.y);
  const QString voltage = ElementNames::Voltage(position);
  // The point and the two red lines that lead to it.
  const int beyond = position < 0 ? point.y + 4 : point.y - 4;
  const QPainterPath marker = Union(
      {DiscArea(dot, 6),
       LineArea(
           QPolygonF() << scene.marker + QPointF(point.x, 104) << scene.marker + QPointF(point.x, beyond), 5),
       LineArea(QPolygonF() << scene.marker + QPointF(141, point.y) << QPointF(dot), 5)});
  scene.Add(
      ElementNames::tr("pracovní bod U = %1").arg(voltage),
      ElementNames::tr("Pracovní bod diody: napětí U = %1 a proud, který při něm diodou teče.").arg(voltage),
      marker, scene.characteristic + QPoint(66, 60), dot);

  const QPoint at = scene.characteristic;
  scene.Add(
      ElementNames::tr("osa napětí U"),
      ElementNames::tr("Vodorovná osa: napětí U ve voltech; vpravo propustný směr, vlevo závěrný (v jiném "
                       "měřítku)."),
      BoxesArea(
          {QRect(4, 108, 238, 7), QRect(44, 97, 72, 12), QRect(145, 115, 58, 12), QRect(212, 121, 29, 15)},
          at),
      at + QPoint(222, 152), at + QPoint(222, 114));
  scene.Add(
      ElementNames::tr("osa proudu I"),
      ElementNames::tr("Svislá osa: proud I; nahoře v miliampérech (propustný směr), dole v nanoampérech "
                       "(závěrný směr)."),
      BoxesArea({QRect(139, 10, 9, 204), QRect(148, 8, 34, 16), QRect(148, 194, 30, 16),
                 QRect(125, 42, 15, 44), QRect(115, 127, 24, 32)},
                at),
      at + QPoint(92, 26), at + QPoint(141, 26));
  scene.Add(ElementNames::tr("voltampérová charakteristika"),
            ElementNames::tr("Voltampérová charakteristika diody: jak proud I závisí na napětí U."),
            BoxArea(form.Image39->Bounds()), at + QPoint(136, -12), at + QPoint(136, 2));
}

void AddChart(Scene& scene) {
  const TForm1& form = scene.form;
  const Image* chart = nullptr;
  for (const Image* image :
       {form.Image38, form.Image37, form.Image36, form.Image35, form.Image34, form.Image33, form.Image32}) {
    if (!chart && image->Visible()) chart = image;
  }
  if (!chart) return;
  const QPoint at = chart->Bounds().topLeft();
  scene.Add(
      ElementNames::tr("osa x"),
      ElementNames::tr("Vodorovná osa: vzdálenost x v mikrometrech; kov sahá do 0,5 µm, dál je polovodič."),
      BoxesArea({QRect(45, 188, 246, 6), QRect(40, 194, 255, 18)}, at), at + QPoint(225, 170),
      at + QPoint(225, 189));
  scene.Add(
      ElementNames::tr("osa N"),
      ElementNames::tr("Svislá osa: koncentrace volných elektronů N v m⁻³ v logaritmickém měřítku; každá "
                       "značka je deset tisíckrát víc než ta pod ní."),
      BoxesArea({QRect(42, 23, 6, 168), QRect(0, 34, 42, 136)}, at), at + QPoint(74, 150),
      at + QPoint(46, 150));
  scene.Add(
      ElementNames::tr("graf koncentrace elektronů"),
      ElementNames::tr("Graf koncentrace volných elektronů podél struktury: vlevo kov, vpravo polovodič."),
      BoxArea(chart->Bounds()), at + QPoint(152, -11), at + QPoint(152, 2));
}

void AddPolarity(Scene& scene) {
  const TForm1& form = scene.form;
  struct Sign {
    const Image* image;
    QString name;
    QString tip;
  };
  const Sign signs[] = {
      {form.Image3, ElementNames::tr("kladný pól"),
       ElementNames::tr("Kladný pól vnějšího napětí je připojen ke kovu: napětí v propustném směru.")},
      {form.Image30, ElementNames::tr("záporný pól"),
       ElementNames::tr("Záporný pól vnějšího napětí je připojen ke kovu: napětí v závěrném směru.")},
      {form.Image29, ElementNames::tr("kladný pól"),
       ElementNames::tr("Kladný pól vnějšího napětí je připojen k polovodiči: napětí v závěrném směru.")},
      {form.Image4, ElementNames::tr("záporný pól"),
       ElementNames::tr("Záporný pól vnějšího napětí je připojen k polovodiči: napětí v propustném směru.")},
  };
  for (const Sign& sign : signs) {
    if (!sign.image->Visible()) continue;
    const QRect box(sign.image->Bounds().topLeft(), QSize(39, 39));
    scene.Add(sign.name, sign.tip, BoxArea(box), box.center() + QPoint(0, 48), box.center() + QPoint(0, 4));
  }
}

}  // namespace

std::vector<NamedElement> ElementNames::Of(const TForm1& form) {
  Scene scene(form);
  // The control panel lies above the band diagram's corner and names nothing.
  scene.Add(QString(), QString(), BoxArea(form.Panel1->geometry()));
  AddParticles(scene);
  AddBandDiagram(scene);
  scene.Add(QString(), QString(), BoxArea(form.Panel2->geometry()));
  AddCircuit(scene);
  AddCharacteristic(scene);
  AddChart(scene);
  AddPolarity(scene);
  return std::move(scene.elements);
}

std::optional<NamedElement> ElementNames::ElementAt(const TForm1& form, QPoint point) {
  const QPointF centre = QPointF(point) + QPointF(0.5, 0.5);
  for (NamedElement& element : Of(form)) {
    if (element.area.contains(centre)) return std::move(element);
  }
  return std::nullopt;
}

QString ElementNames::At(const TForm1& form, QPoint point) {
  const std::optional<NamedElement> element = ElementAt(form, point);
  return element ? element->tip : QString();
}

QString ElementNames::Voltage(int biasStep) {
  const int magnitude = std::abs(biasStep);
  const QString sign = biasStep < 0 ? QStringLiteral("-") : biasStep > 0 ? QStringLiteral("+") : QString();
  //: The decimal separator of a voltage such as 0,4 V.
  const QString separator = tr(",");
  return sign + QString::number(magnitude / 10) + separator + QString::number(magnitude % 10) +
         QStringLiteral(" V");
}

}  // namespace tamsel::window
