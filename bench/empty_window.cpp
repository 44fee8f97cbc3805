// The floor under the game's start-up time and memory: a Qt Quick window of the same size with nothing in it.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true }");
  return QGuiApplication::exec();
}
