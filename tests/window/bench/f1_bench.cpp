// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the window takes from F1 to the result on screen, for long texts. Run it on a
// real display (bench_window.sh starts one).
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "figures.h"
#include "window/accessible_interfaces.h"
#include "window/main_window.h"
#include "window/text_box/expression_box.h"

namespace {

constexpr int kRuns = 5;

// Notes when a control has been painted.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// From the F1 key to the result label painted and the window's pixels sent to the server.
double MillisecondsToResult(lumivar::frmLumivar& window, const QString& text) {
  auto* text1 = window.findChild<lumivar::ExpressionBox*>("Text1");
  auto* result = window.findChild<QLabel*>("Label6");
  text1->setText(text);
  text1->setFocus();
  QTest::qWait(50);  // the long text is laid out and painted before the clock starts
  PaintWatch watch;
  result->installEventFilter(&watch);
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(window.windowHandle(), Qt::Key_F1);
  while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
  const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  result->removeEventFilter(&watch);
  return elapsed;
}

void Report(lumivar::frmLumivar& window, const char* what, const QString& text) {
  std::vector<double> runs;
  for (int run = 0; run < kRuns; ++run) runs.push_back(MillisecondsToResult(window, text));
  const auto* result = window.findChild<QLabel*>("Label6");
  std::printf("F1 to result, %s: median %.1f ms, worst %.1f ms (%s)\n", what,
              lumivar::bench::Median(runs), *std::ranges::max_element(runs),
              qPrintable(result->text()));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  lumivar::InstallAccessibleInterfaces();
  lumivar::frmLumivar window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  Report(window, "100,000 digits", QString(100000, u'1'));
  QString spaced = "A";
  while (spaced.size() < 32767) spaced += " A";
  Report(window, "32,767 characters with 16,383 blanks", spaced);
  return 0;
}
