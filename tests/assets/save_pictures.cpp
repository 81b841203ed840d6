// Saves every picture, four times enlarged pixel for pixel, as PNG files in
// the folder given on the command line, for looking at them by eye.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <utility>

#include "assets/pictures.h"

namespace {

using tamsel::assets::PictureId;

// A chart of 303 x 219 is saved as 1212 x 876.
constexpr int kZoom = 4;

// Pairs each picture with its file name, less the ".png". A new picture needs a row here to be
// saved, and two rows with one name would write to the same file.
constexpr std::pair<PictureId, const char*> kPictures[] = {
    {PictureId::Electron, "electron"},
    {PictureId::DonorIon, "donor_ion"},
    {PictureId::ChargePlus, "charge_plus"},
    {PictureId::ChargeMinus, "charge_minus"},
    {PictureId::PolarityPlus, "polarity_plus"},
    {PictureId::PolarityMinus, "polarity_minus"},
    {PictureId::ChartApart, "chart_apart"},
    {PictureId::ChartZero, "chart_zero"},
    {PictureId::ChartForward1, "chart_forward1"},
    {PictureId::ChartForward2, "chart_forward2"},
    {PictureId::ChartForward34, "chart_forward34"},
    {PictureId::ChartReverse1to10, "chart_reverse1to10"},
    {PictureId::ChartReverse11to20, "chart_reverse11to20"},
    {PictureId::Characteristic, "characteristic"},
    {PictureId::Circuit, "circuit"},
    {PictureId::ReversedBattery, "reversed_battery"},
    {PictureId::HorizontalStripes, "horizontal_stripes"},
    {PictureId::VerticalStripes, "vertical_stripes"},
};

}  // namespace

// Returns 2 for a wrong command line and 1 if the folder or a file cannot be written. It stops at
// the first failure and leaves the files saved before it.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  // Must precede the QGuiApplication, which picks its platform when constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // The path "." makes the folder itself, with any missing parents; an existing folder is no
  // error.
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot make folder %s\n", argv[1]);
    return 1;
  }
  for (const auto& [id, name] : kPictures) {
    const QImage picture = tamsel::assets::DrawPicture(id);
    // The fast transformation takes the nearest pixel, so each one becomes a 4 x 4 block and no
    // blended colours appear.
    const QImage zoomed = picture.scaled(
        picture.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString path =
        folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!zoomed.save(path)) {
      std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
