#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "controls/control.h"

namespace tamsel::controls {

// A one-line, left-aligned text that sizes itself to its caption and fills
// its box with its parent's colour.
class Label : public Control<QWidget> {
 public:
  Label(QWidget* parent, const QString& caption, const QFont& font, QColor background);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor background_;
};

}  // namespace tamsel::controls
