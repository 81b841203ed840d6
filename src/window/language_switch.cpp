// A change of language while the window runs. The handlers write their
// texts through tr() when something happens, so a caption written before
// the switch is in the old language: each one is traced back to the source
// text it was made from (and the numbers in it) and written again in the
// new language. Nothing else of the window changes.
#include <QApplication>
#include <QPointer>
#include <vector>

#include "window/accessibility.h"
#include "window/form.h"
#include "window/help_dialog.h"
#include "window/language.h"
#include "window/layout.h"
#include "window/picture_cache.h"

namespace tamsel::window {

namespace {

// The texts that Label1 shows: the designed one before any bias (and after
// STOP), and the read-out of each bias step, made as the scroll bar makes it
// (bias_control.cpp).
constexpr char kApartReadOut[] = QT_TRANSLATE_NOOP("TForm1", "Vnější napětí:  0,0V");

QString ReadOut(int b) {
  const int magnitude = b < 0 ? -b : b;
  const QString volts = QString::number(magnitude / 10);
  const QString tenths = QString::number(magnitude % 10);
  return b < 0 ? TForm1::tr("Vnější napětí: -%1,%2 V").arg(volts, tenths)
               : TForm1::tr("Vnější napětí:  %1,%2 V").arg(volts, tenths);
}

// What Label1 says, as the language-free thing it stands for: the designed
// text, or the read-out of a bias step.
struct ReadOutSource {
  bool apart = true;
  int biasStep = 0;
  QString Text() const { return apart ? TForm1::tr(kApartReadOut) : ReadOut(biasStep); }
  bool operator==(const ReadOutSource&) const = default;
};

// Where the designed text and the read-out of 0 V read alike (in English
// both are "Bias voltage:  0.0 V"), the caption alone cannot tell them
// apart. The switch remembers what it wrote last: while Label1 still shows
// it, that is what it stands for, so a switch there and back restores the
// very caption it had.
struct Written {
  QPointer<QWidget> label;
  QString caption;
  ReadOutSource source;
};
Written lastWritten;

ReadOutSource SourceOfReadOut(const TForm1& form) {
  const QString caption = form.Label1->Caption();
  if (lastWritten.label == form.Label1 && lastWritten.caption == caption) return lastWritten.source;
  std::vector<ReadOutSource> candidates;
  // Apart, only STOP has written it; in contact, a read-out of 0 V is the
  // likelier of the two.
  const bool apart = form.model.ContactState == 0;
  if (apart) candidates.push_back({true, 0});
  for (int b = -20; b <= 4; ++b) candidates.push_back({false, b});
  if (!apart) candidates.push_back({true, 0});
  for (const ReadOutSource& candidate : candidates) {
    if (candidate.Text() == caption) return candidate;
  }
  return {true, 0};
}

// START or STOP, whichever the caption shows (Button1Click reads it back).
bool ShowsStart(const TForm1& form) { return form.Button1->Caption() == TForm1::tr("START"); }

const ComponentSpec& RowOf(const char* name) {
  for (const ComponentSpec& row : Layout()) {
    if (QLatin1String(row.name) == QLatin1String(name)) return row;
  }
  return Layout().front();
}

void WriteCaptions(TForm1& form, bool start, const ReadOutSource& readOut) {
  form.Button1->SetCaption(start ? TForm1::tr("START") : TForm1::tr("STOP"));
  form.Label1->SetCaption(readOut.Text());
  lastWritten = {form.Label1, form.Label1->Caption(), readOut};
  const std::pair<Label*, const char*> fixed[] = {
      {form.Label2, "Label2"}, {form.Label3, "Label3"}, {form.Label4, "Label4"}, {form.Label5, "Label5"}};
  for (const auto& [label, name] : fixed) label->SetCaption(TForm1::tr(RowOf(name).caption));
}

// The chart's title is drawn into the chart pictures.
void RedrawPictures(TForm1& form) {
  ForgetCachedPictures();
  Image* const charts[] = {form.Image32, form.Image33, form.Image34, form.Image35,
                           form.Image36, form.Image37, form.Image38};
  for (Image* chart : charts) {
    const assets::PictureId picture = *RowOf(qPrintable(chart->Name())).picture;
    chart->SetPicture([picture] { return CachedPicture(picture, false); });
  }
}

void DescribeForScreenReaders(TForm1& form) {
  // As the window sets them when it is made (form.cpp).
  form.Button1->setAccessibleDescription(TForm1::tr("Spojí nebo rozpojí kov a polovodič"));
  form.ScrollBar1->setAccessibleName(TForm1::tr("Vnější napětí"));
  form.ScrollBar1->setAccessibleDescription(TForm1::tr("-2,0 V až +0,4 V po 0,1 V"));
  if (auto* accessibility = form.findChild<Accessibility*>()) {
    const Shown shown = Shown::Of(form);
    const std::pair<AccessibleGraphic*, std::pair<QString, QString>> graphics[] = {
        {&accessibility->BandDiagram(), {Descriptions::BandDiagramName(), Descriptions::BandDiagram(shown)}},
        {&accessibility->Chart(), {Descriptions::ChartName(), Descriptions::Chart(shown)}},
        {&accessibility->Characteristic(),
         {Descriptions::CharacteristicName(), Descriptions::Characteristic(shown)}},
        {&accessibility->Circuit(), {Descriptions::CircuitName(), Descriptions::Circuit(shown)}},
    };
    for (const auto& [graphic, texts] : graphics) {
      graphic->setAccessibleName(texts.first);
      graphic->setAccessibleDescription(texts.second);
    }
  }
}

// The help is written when it is made: an open help is made again.
void RewriteHelp(TForm1& form) {
  auto* help = form.findChild<HelpDialog*>(QString(), Qt::FindDirectChildrenOnly);
  if (!help) return;
  const bool open = help->isVisible();
  const QRect where = help->geometry();
  help->hide();
  help->deleteLater();
  help->setParent(nullptr);
  if (!open) return;
  auto* fresh = new HelpDialog(&form);
  fresh->setGeometry(where);
  fresh->open();
}

}  // namespace

void SwitchLanguage(TForm1& form, Language language) {
  const bool start = ShowsStart(form);
  const ReadOutSource readOut = SourceOfReadOut(form);
  InstallLanguage(*QCoreApplication::instance(), language);
  WriteCaptions(form, start, readOut);
  RedrawPictures(form);
  DescribeForScreenReaders(form);
  RewriteHelp(form);
  // The pause sign's name, the labels (L) and the tooltips are written as
  // they are shown.
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    if (widget->objectName() == QLatin1String("PauseSign")) {
      widget->setAccessibleName(QCoreApplication::translate("tamsel::window::PauseControl",
                                                            "Animace je pozastavena"));
    }
  }
  form.update();
  for (QWidget* widget : form.findChildren<QWidget*>()) widget->update();
}

}  // namespace tamsel::window
