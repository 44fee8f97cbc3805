/*
 * Sets Qt's environment before the application object reads it, mounts the assets, then runs the
 * benchmarks registered in the program.
 */
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "platform/assets/assets.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QT_NO_GLIB", "1");
  benchmark::Initialize(&argc, argv);
  const QGuiApplication application(argc, argv);
  if (!zelmora::MountAssets()) qFatal("The assets have not been built.");
  benchmark::RunSpecifiedBenchmarks();
}
