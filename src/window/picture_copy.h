#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace tamsel::window {

class TForm1;

// The window's picture for a worksheet: Ctrl+C copies it to the clipboard as
// an image, Ctrl+S saves it as a PNG file chosen in a file dialog. That file
// is the only one the program writes, and only when asked; a save that fails
// says why and changes nothing else.
class PictureCopy : public QObject {
  Q_OBJECT

 public:
  explicit PictureCopy(TForm1& form);

  // The window as it is now, one image pixel per layout pixel whatever the
  // screen's scaling, with the names' labels when they are shown and without
  // the pause sign.
  QImage Picture() const;

  void CopyToClipboard();
  // Asks for a file and saves the picture taken at the moment of asking;
  // true once it is saved.
  bool Save();

  // Writes `picture` to `path` as PNG. An existing file is replaced only by
  // a complete new one. On failure, `reason` says why, in the user's words.
  static bool WritePng(const QImage& picture, const QString& path, QString& reason);

  // Asks for the file's name (empty when the user cancels), and shows why a
  // save failed. A file dialog and a message box, unless a test puts others.
  std::function<QString(QWidget& parent)> AskFileName;
  std::function<void(QWidget& parent, const QString& title, const QString& text)> ShowError;

 private:
  TForm1& form_;
};

void AttachPictureCopy(TForm1& form);

}  // namespace tamsel::window
