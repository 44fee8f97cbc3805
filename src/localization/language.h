#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "localization/game_localization.h"
#include "localization/numbers/number_texts.h"

namespace zelmora::localization {

/// The current language, for templates: `LayoutMirroring.enabled: Language.rtl`.
class Language : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool rtl READ IsRtl NOTIFY changed)
  /// "en" or "fa".
  Q_PROPERTY(QString code READ Code NOTIFY changed)
  /// The main style's font family.
  Q_PROPERTY(QString fontFamily READ FontFamily NOTIFY changed)

 public:
  [[nodiscard]] bool IsRtl() const { return GameLocalization::IsRtl(); }
  [[nodiscard]] QString Code() const { return GameLocalization::CurrentIsoCode(); }
  [[nodiscard]] QString FontFamily() const { return GameLocalization::ResolveFont().value(0); }

  /// An amount of coins, trophies or a prize as every screen writes it, "12,500": the text widget turns it into the
  /// language's digits and separator.
  Q_INVOKABLE QString grouped(qint64 amount) const { return GroupedNumber(amount); }

 Q_SIGNALS:
  void changed();

 private:
  Subscription _onChange = GameLocalization::LanguageChanged().Listen([this](LanguageCode) { Q_EMIT changed(); });
};

}  // namespace zelmora::localization
