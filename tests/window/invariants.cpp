#include "invariants.h"

#include <sstream>

#include "model/model.h"
#include "oracle.h"
#include "window/form.h"

namespace tamsel::window::testing {

namespace {

constexpr int kSpriteImages[] = {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                 21, 22, 23, 24, 25, 26, 27, 28, 31, 40, 41, 42, 43, 44, 45, 46};

}  // namespace

std::vector<std::string> BrokenInvariants(const TForm1& form) {
  std::vector<std::string> broken;
  auto require = [&](bool holds, const std::string& rule) {
    if (!holds) broken.push_back(rule);
  };
  const Model& model = form.model;
  const bool startCaption = form.Button1->Caption() == QStringLiteral("START");
  const bool stopCaption = form.Button1->Caption() == QStringLiteral("STOP");
  const int position = form.ScrollBar1->Position();

  const bool apart = startCaption && model.ContactState == 0 && !form.Timer2->Enabled() &&
                     !form.ScrollBar1->Enabled() && model.BiasStep == 3;
  const bool forming = stopCaption && model.ContactState == 1 && form.Timer2->Enabled() &&
                       !form.ScrollBar1->Enabled() && model.BiasStep >= 1 && model.BiasStep <= 3;
  const bool inContact = stopCaption && model.ContactState == 1 && !form.Timer2->Enabled() &&
                         form.ScrollBar1->Enabled() && model.BiasStep == position;
  require(apart || forming || inContact, "the window is in none of the three states");

  int charts = 0;
  for (int n = 32; n <= 38; ++n) charts += form.Component(QStringLiteral("Image%1").arg(n))->Visible();
  require(charts == 1, "not exactly one concentration chart shown");
  require(!(form.Image3->Visible() && form.Image30->Visible()), "both polarity signs at the metal");
  require(!(form.Image29->Visible() && form.Image4->Visible()), "both polarity signs at the semiconductor");
  require(apart || form.Image1->Visible() == form.Image2->Visible(), "one charge sign without the other");

  if (inContact) {
    require(form.Image69->Visible() == (position < 0), "reversed battery does not match the bias");
    for (const Image* strip :
         {form.Image57, form.Image58, form.Image65, form.Image67, form.Image68, form.Image70}) {
      require(strip->Visible() == (position >= 3), "current strips do not match the bias");
    }
    require(form.Timer1->Enabled() == (position >= 3), "Timer1 does not match the bias");
    if (position >= 3) require(form.Timer1->Interval() == (position == 3 ? 120 : 70), "Timer1's interval");
    const int chart = position <= -11 ? 38 : position <= -1 ? 37 : position <= 2 ? 33 + position : 36;
    require(form.Component(QStringLiteral("Image%1").arg(chart))->Visible(),
            "the chart for the bias is hidden");
  } else {
    require(!form.Timer1->Enabled(), "Timer1 runs outside the contact");
  }

  // Every sprite's height is the placement's for its Left, worked out from
  // the band formulas afresh, and every electron stays over the diagram.
  for (int number : kSpriteImages) {
    const auto* sprite = static_cast<const Image*>(form.Component(QStringLiteral("Image%1").arg(number)));
    const bool electron = number <= 28;
    const int placed = electron ? truth::ElectronTop(model.ContactState, model.BiasStep, sprite->Left())
                                : truth::IonTop(model.ContactState, model.BiasStep, sprite->Left());
    if (sprite->Top() != placed) {
      std::ostringstream rule;
      rule << "Image" << number << " at Left " << sprite->Left() << " has Top " << sprite->Top()
           << ", the placement gives " << placed;
      broken.push_back(rule.str());
    }
    if (electron) {
      require(sprite->Left() >= 0 && sprite->Left() + sprite->Width() <= form.Panel2->Width() &&
                  sprite->Top() + 12 > 0 && sprite->Top() + 12 <= form.Panel2->Height(),
              "an electron left the diagram");
    }
  }
  return broken;
}

}  // namespace tamsel::window::testing
