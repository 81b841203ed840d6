// Renders the program's icon from its SVG, while building:
//   make_icon ICON.svg ICON.png SIZE       a PNG for the desktop's icon theme;
//   make_icon ICON.svg PIXELS.cpp SIZE...  C++ source with the pixels at each
//                                          size, compiled into the program for
//                                          its window (app/app_icon_pixels.h).
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QImage Render(QSvgRenderer& svg, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

bool WriteSource(QSvgRenderer& svg, const std::vector<int>& sizes, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QTextStream out(&file);
  out << "// Made by make_icon from the icon's SVG while building; not to be edited.\n"
         "#include \"app/app_icon_pixels.h\"\n\nnamespace tamsel::app {\n\nnamespace {\n";
  for (const int size : sizes) {
    const QImage image = Render(svg, size);
    out << "constexpr std::uint32_t kPixels" << size << "[] = {";
    for (int y = 0; y < size; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < size; ++x) {
        out << ((y * size + x) % 8 == 0 ? "\n    " : " ") << "0x" << QString::number(line[x], 16) << "u,";
      }
    }
    out << "\n};\n";
  }
  out << "constexpr IconPixels kImages[] = {";
  for (const int size : sizes) out << "{" << size << ", kPixels" << size << "}, ";
  out << "};\n\n}  // namespace\n\nstd::span<const IconPixels> AppIconPixels() { return kImages; }\n\n"
         "}  // namespace tamsel::app\n";
  out.flush();
  return file.error() == QFile::NoError;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 3; i < argc; ++i) sizes.push_back(QByteArray(argv[i]).toInt());
  const QString output = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  const bool source = output.endsWith(QLatin1String(".cpp"));
  if (sizes.empty() || (!source && sizes.size() != 1) ||
      std::any_of(sizes.begin(), sizes.end(), [](int size) { return size <= 0; })) {
    std::fprintf(stderr, "usage: make_icon ICON.svg ICON.png SIZE | make_icon ICON.svg PIXELS.cpp SIZE...\n");
    return 2;
  }
  // The icon has no text, so drawing it needs no fonts and no application
  // object: nothing here asks for a display.
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "make_icon: cannot read %s as SVG\n", argv[1]);
    return 1;
  }
  const bool written =
      source ? WriteSource(svg, sizes, output)
             : Render(svg, sizes.front()).convertToFormat(QImage::Format_ARGB32).save(output, "PNG");
  if (!written) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
