#include "window/help_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "window/form.h"

namespace tamsel::window {

std::span<const HelpDialog::KeyRow> HelpDialog::KeyRows() {
  // One row per key or group of keys; a key added to the window is one more
  // row here.
  static constexpr KeyRow rows[] = {
      {QT_TR_NOOP("Tab"), QT_TR_NOOP("přechod mezi tlačítkem START/STOP a posuvníkem napětí")},
      {QT_TR_NOOP("Mezerník"), QT_TR_NOOP("stiskne START/STOP, je-li na tlačítku fokus")},
      {QT_TR_NOOP("← ↑ Page Up"), QT_TR_NOOP("napětí o 0,1 V nižší (posuvník má fokus)")},
      {QT_TR_NOOP("→ ↓ Page Down"), QT_TR_NOOP("napětí o 0,1 V vyšší (posuvník má fokus)")},
      {QT_TR_NOOP("Home / End"), QT_TR_NOOP("napětí −2,0 V / +0,4 V")},
      {QT_TR_NOOP("F1"), QT_TR_NOOP("tato nápověda")},
      {QT_TR_NOOP("F2"), QT_TR_NOOP("další jazyk: čeština, slovenština, ukrajinština, polština, němčina, angličtina")},
      {QT_TR_NOOP("P / Pause"), QT_TR_NOOP("pozastaví všechny animace; další stisk je rozběhne tam, kde se zastavily")},
      {QT_TR_NOOP("N / ."), QT_TR_NOOP("při pozastavení posune animaci o jeden krok")},
      {QT_TR_NOOP("L"), QT_TR_NOOP("popisky všech částí obrázku (pro projektor); znovu L je skryje")},
      {QT_TR_NOOP("Ctrl+C"), QT_TR_NOOP("zkopíruje obrázek okna do schránky")},
      {QT_TR_NOOP("Ctrl+S"), QT_TR_NOOP("uloží obrázek okna jako soubor PNG")},
  };
  return rows;
}

QString HelpDialog::Html() {
  QString keys;
  for (const KeyRow& row : KeyRows()) {
    keys += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                .arg(tr(row.keys).toHtmlEscaped(), tr(row.does).toHtmlEscaped());
  }
  return QStringLiteral("<h2>Tamsel</h2><p>%1</p>")
             .arg(tr("Výuková simulace kontaktu kovu s polovodičem typu N – "
                     "Schottkyho diody.")) +
         QStringLiteral("<h3>%1</h3><ul><li>%2</li><li>%3</li><li>%4</li><li>%5</li><li>%6</li></ul>")
             .arg(tr("Co okno ukazuje"),
                  tr("<b>Pásový diagram</b> (nahoře): vlevo kov s Fermiho hladinou, vpravo polovodič typu N "
                     "s vodivostním a valenčním pásem a Fermiho hladinou, elektrony a kladné donorové ionty. "
                     "V kontaktu se pásy ohnou a ochuzená vrstva je vybarvená; znaménka ukazují prostorový "
                     "náboj a polaritu vnějšího napětí."),
                  tr("<b>Ovládací panel</b> (vlevo): START přivede materiály do kontaktu, STOP je opět "
                     "oddělí. Posuvník nastavuje vnější napětí od −2,0 V do +0,4 V po 0,1 V; funguje, až "
                     "když je kontakt vytvořen."),
                  tr("<b>Obvod</b> (vlevo dole): dioda a baterie; když obvodem teče proud, obíhají jím "
                     "červené čárky."),
                  tr("<b>Voltampérová charakteristika</b> (uprostřed dole): červená značka ukazuje "
                     "pracovní bod diody při nastaveném napětí."),
                  tr("<b>Koncentrace elektronů</b> (vpravo dole): jak se koncentrace elektronů mění "
                     "podél struktury.")) +
         QStringLiteral("<h3>%1</h3><table cellspacing=\"4\">%2</table>").arg(tr("Klávesy"), keys) +
         QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p><p>%4</p><p>%5</p>")
             .arg(tr("O programu"),
                  tr("Tamsel, verze %1").arg(QCoreApplication::applicationVersion().toHtmlEscaped()),
                  tr("Tento program je svobodný software: můžete jej šířit a upravovat podle podmínek "
                     "GNU General Public License, vydané Free Software Foundation, a to buď podle verze 3 "
                     "této licence, nebo (podle vaší volby) kterékoli pozdější verze."),
                  tr("Program je šířen v naději, že bude užitečný, avšak BEZ JAKÉKOLI ZÁRUKY; neposkytují "
                     "se ani odvozené záruky PRODEJNOSTI anebo VHODNOSTI PRO URČITÝ ÚČEL. Podrobnosti "
                     "najdete v GNU General Public License."),
                  tr("Písma Liberation: SIL Open Font License 1.1."));
}

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setWindowTitle(tr("Nápověda – Tamsel"));
  browser_->setHtml(Html());
  auto* close = new QPushButton(tr("Zavřít"), this);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  // The text scrolls: the dialog needs no minimum size of its own.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(browser_);
  layout->addLayout(buttons);
  resize(580, 560);
}

QString HelpDialog::Text() const { return browser_->toPlainText(); }

void AttachHelp(TForm1& form) {
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &form);
  f1->setObjectName(QStringLiteral("helpKey"));
  QObject::connect(f1, &QShortcut::activated, &form, [&form] {
    auto* help = form.findChild<HelpDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) help = new HelpDialog(&form);
    // Over the window, which takes no input while the help is open; the
    // simulation goes on behind it.
    help->open();
  });
}

}  // namespace tamsel::window
