#include "app/app_icon.h"

#include <QString>

namespace tamsel::app {

QIcon AppIcon() {
  QIcon icon;
  for (const int size : kAppIconSizes) {
    icon.addFile(QStringLiteral(":/app_icon/%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace tamsel::app
