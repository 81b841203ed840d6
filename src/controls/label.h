#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>

#include "controls/control.h"

namespace tamsel::controls {

// A one-line, left-aligned text that sizes itself to its caption and fills
// its box with its parent's colour.
//
// Screen readers read it as a label with its caption as name and text, and,
// once SetLabelFor has named its control, as that control's label. A new
// caption is announced to them once the handler that wrote it is done, so a
// handler that writes it many times over (a bias walked step by step) makes
// one announcement, of the last caption, and none if it ends where it began.
class Label : public Control<QWidget> {
  Q_OBJECT

 public:
  Label(QWidget* parent, const QString& caption, const QFont& font, QColor background);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // The control that this label names for assistive technologies.
  void SetLabelFor(QWidget* control) { labelFor_ = control; }
  QWidget* LabelFor() const { return labelFor_; }

  // Where a character of the caption stands, in the label's coordinates.
  QRect CharacterBox(int index) const;

 signals:
  // Screen readers were told of a new caption.
  void Announced();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Announce();

  QString caption_;
  QColor background_;
  QPointer<QWidget> labelFor_;
  // The caption that screen readers were last told of.
  QString announced_;
  bool announcing_ = false;
};

}  // namespace tamsel::controls
