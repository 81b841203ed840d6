// A scroll bar of the window's range (-20 to 4, at 0) and size, shown in a
// window of its own, with every change it reports recorded.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>
#include <vector>

#include "controls/scroll_bar.h"

namespace tamsel::controls {

class BarInWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 40);
    bar = new ScrollBar(&window, -20, 4, 0);
    bar->setGeometry(32, 10, 121, 17);
    bar->OnChange = [this] { changes.push_back(bar->Position()); };
    window.show();
    QApplication::processEvents();
  }

  QWidget window;
  ScrollBar* bar = nullptr;
  std::vector<int> changes;
};

}  // namespace tamsel::controls
