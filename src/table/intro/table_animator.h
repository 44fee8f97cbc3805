#pragma once

#include "core/behaviour/common_behaviour.h"
#include "session/catalogues/sub_category_view_data.h"
#include "table/intro/template_by_id.h"

namespace zelmora::table {

/// The rolled-up carpet that travels down the table while the carpet spreads out behind it.
class PwfAnimatedProp : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(double, progress, Progress)

 public:
  using CommonBehaviour::CommonBehaviour;

  void AnimateTableProps(bool immediate);
};

/// The carpet that the game is played on; its template is `TableCarpet`.
class TableAnimator : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::table::TemplateById, props)
  /// The drawing of the room's carpet.
  ZELMORA_PROPERTY(QString, roomCarpet, RoomCarpet)
  /// The share of the carpet's length that lies on the floor.
  ZELMORA_PROPERTY(double, spread, Spread)
  /// The carpet has come to rest in its place, and what lies on it may be laid out.
  ZELMORA_PROPERTY(bool, laid, Laid, false)

 public:
  enum class Entrance {
    Start,        ///< It is rolled out.
    StartNormal,  ///< It floats down.
    StartStatic,  ///< It is simply there.
  };

  using CommonBehaviour::CommonBehaviour;

  /// Chooses the carpet, and answers the table's props; none when it has none.
  QQuickItem* Load(const QString& tableId);
  void Play(Entrance entrance);

 private:
  void Init(session::ISubCategoryViewData& pictures) { _pictures = &pictures; }

  Injection _injection{this, &TableAnimator::Init};
  const session::ISubCategoryViewData* _pictures = nullptr;
};

}  // namespace zelmora::table
