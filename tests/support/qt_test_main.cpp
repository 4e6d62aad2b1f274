// The main of window tests: GoogleTest inside a QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/window_faces.h"

int main(int argc, char** argv) {
  // Window tests need no display: the offscreen platform unless another is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  quarvell::UseWindowFaces();
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
