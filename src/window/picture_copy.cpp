#include "window/picture_copy.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QKeySequence>
#include <QMessageBox>
#include <QPixmapCache>
#include <QSaveFile>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <vector>

#include "window/form.h"
#include "window/overlay.h"

namespace tamsel::window {

namespace {

QString AskWithFileDialog(QWidget& parent) {
  // Qt's file dialog remembers its last folder in a settings file of its
  // own. This program writes no file but the picture it is asked to save, so
  // those settings go where nothing can be written.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
  QFileDialog dialog(&parent, PictureCopy::tr("Uložit obrázek okna"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(PictureCopy::tr("Obrázky PNG (*.png)"));
  dialog.setDefaultSuffix(QStringLiteral("png"));
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  dialog.setDirectory(QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
  dialog.selectFile(QStringLiteral("tamsel.png"));
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // Each dialog draws its icons anew into Qt's pixmap cache, under keys of
  // its own that no later dialog asks for: a few hundred kB a time, kept
  // until the cache is full. The window's own pixmaps are quickly drawn again.
  QPixmapCache::clear();
  return accepted ? dialog.selectedFiles().value(0) : QString();
}

void WarnWithMessageBox(QWidget& parent, const QString& title, const QString& text) {
  QMessageBox::warning(&parent, title, text);
}

// Why a file could not be written, in the user's words, with the system's
// own message after it.
QString Reason(const QString& path, const QString& systemMessage) {
  const QFileInfo folder(QFileInfo(path).absolutePath());
  QString reason;
  if (!folder.exists()) {
    reason = PictureCopy::tr("Složka neexistuje.");
  } else if (!folder.isDir()) {
    reason = PictureCopy::tr("V cestě je soubor místo složky.");
  } else if (!folder.isWritable()) {
    reason = PictureCopy::tr("Do složky nelze zapisovat.");
  } else {
    reason = PictureCopy::tr("Soubor se nepodařilo zapsat.");
  }
  return systemMessage.isEmpty() ? reason : reason + QStringLiteral(" (") + systemMessage + QLatin1Char(')');
}

}  // namespace

PictureCopy::PictureCopy(TForm1& form)
    : QObject(&form), AskFileName(AskWithFileDialog), ShowError(WarnWithMessageBox), form_(form) {
  setObjectName(QStringLiteral("PictureCopy"));
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), &form), &QShortcut::activated, this,
          &PictureCopy::CopyToClipboard);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &form), &QShortcut::activated, this,
          [this] { Save(); });
}

QImage PictureCopy::Picture() const {
  std::vector<QWidget*> hidden;
  for (QWidget* child : form_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible() && LeftOutOfPicture(*child)) {
      child->hide();
      hidden.push_back(child);
    }
  }
  QImage picture(form_.size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  form_.render(&picture);
  for (QWidget* child : hidden) child->show();
  return picture;
}

void PictureCopy::CopyToClipboard() { QGuiApplication::clipboard()->setImage(Picture()); }

bool PictureCopy::Save() {
  const QImage picture = Picture();
  const QString path = AskFileName(form_);
  if (path.isEmpty()) return false;
  QString reason;
  if (WritePng(picture, path, reason)) return true;
  ShowError(
      form_, tr("Obrázek nebyl uložen"),
      tr("Obrázek se nepodařilo uložit do souboru\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
  return false;
}

bool PictureCopy::WritePng(const QImage& picture, const QString& path, QString& reason) {
  // The new file is written beside the old one and takes its place only once
  // it is complete, so a failed save leaves everything as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    reason = Reason(path, file.errorString());
    return false;
  }
  QImageWriter writer(&file, "png");
  if (!writer.write(picture)) {
    reason = Reason(path, writer.errorString());
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    reason = Reason(path, file.errorString());
    return false;
  }
  return true;
}

void AttachPictureCopy(TForm1& form) { new PictureCopy(form); }

}  // namespace tamsel::window
