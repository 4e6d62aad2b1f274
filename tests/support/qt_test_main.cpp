// The main of window tests: GoogleTest inside a QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/window_faces.h"
#include "widgets/ui/keyboard_conventions.h"

int main(int argc, char** argv) {
  // Window tests need no display: the offscreen platform unless another is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  quarvell::UseWindowFaces();
  QApplication::setQuitOnLastWindowClosed(false);
  // The windows' keyboard conventions, as the program installs them at its start.
  quarvell::InstallKeyboardConventions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
