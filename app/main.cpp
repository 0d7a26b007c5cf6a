#include <QApplication>
#include <QIcon>

#include "window/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(":/lumivar.ico"));
  lumivar::frmLumivar window;
  window.show();
  return QApplication::exec();
}
