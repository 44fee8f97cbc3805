#pragma once

#include <QLoggingCategory>
#include <QStringList>

namespace zelmora::test {

/// Collects, for as long as it lives, every line of the log categories that `rules` switch on, as "category level:
/// text". With `PassOn::Problems`, warnings and errors also go on to the handler before it, so that an unexpected
/// one still fails the test.
class LogLines {
 public:
  enum class PassOn { Nothing, Problems };

  explicit LogLines(const QString& rules = {}, PassOn passOn = PassOn::Nothing) {
    Lines.clear();
    _passOn = passOn;
    QLoggingCategory::setFilterRules(rules);
    _previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& line) {
      Lines.append(QStringLiteral("%1 %2: %3").arg(QString::fromUtf8(context.category), Level(type), line));
      if (_passOn == PassOn::Problems && type != QtDebugMsg && type != QtInfoMsg) _previous(type, context, line);
    });
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  ~LogLines() {
    qInstallMessageHandler(_previous);
    QLoggingCategory::setFilterRules({});
  }

  static inline QStringList Lines;

 private:
  static QString Level(QtMsgType type) {
    switch (type) {
      case QtDebugMsg:
        return QStringLiteral("debug");
      case QtInfoMsg:
        return QStringLiteral("info");
      case QtWarningMsg:
        return QStringLiteral("warning");
      default:
        return QStringLiteral("error");
    }
  }

  static inline QtMessageHandler _previous = nullptr;
  static inline PassOn _passOn = PassOn::Nothing;
};

}  // namespace zelmora::test
