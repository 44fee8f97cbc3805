#pragma once

#include <QStringList>

#include "platform/scene/stage.h"

namespace zelmora::test {

/// Where the probes write down what happens to them.
struct Diary {
  QStringList Lines;
};

/// A service that only the test scene offers.
struct Tablecloth : Owner {
  Task<> Flutter() { co_await Delay(1h); }
};

/// A component that reports its hooks and runs flows on demand.
class Probe : public Component {
  Q_OBJECT
  ZELMORA_REFERENCE(QQuickItem, body)
  ZELMORA_PROPERTY(int, taps, Taps)

 public:
  ~Probe() override { Note(u"freed"_s); }

  void Init(Diary& diary, Tablecloth*) {
    _diary = &diary;
    Note(u"init"_s);
  }

  Task<> WaitPolitely() {
    const bool canceled = co_await SuppressCancellation(Delay(1h, Token()));
    Note(canceled ? u"canceled"_s : u"waited"_s);
  }

  Task<> CloseAndGoOn() {
    Destroy();
    co_await Delay(1s);
    _body->setOpacity(0.5);
    Note(u"went on"_s);
  }

 private:
  void Awake() override { Note(u"awake"_s); }
  void Start() override { Note(u"start"_s); }
  void OnDestroy() override { Note(u"destroy"_s); }

  void Note(const QString& what) {
    if (_diary) _diary->Lines.append(objectName() + u' ' + what);
  }

  Injection _injection{this, &Probe::Init};
  Diary* _diary = nullptr;
};

class ProbeInstaller : public SceneInstaller {
  Q_OBJECT

 public:
  void InstallBindings(Scope& scope) override {
    scope.Get<Diary>().Lines.append(u"bind"_s);
    scope.MakeLazily<Tablecloth>();
  }
};

}  // namespace zelmora::test
