/*
 * Instantiates the stored pile or hand template under the given parent and returns it typed as the
 * matching card view.
 */
#include "gofish/cards/card_view_factory.h"

#include "platform/scene/templates.h"

namespace zelmora::gofish {

BoardCardView* CardViewFactory::CreateBoardCardView(QQuickItem* parent) {
  return Instantiate<BoardCardView>(_boardCardTemplate, parent);
}

HandCardView* CardViewFactory::CreateHandCardView(QQuickItem* parent) {
  return Instantiate<HandCardView>(_handCardTemplate, parent);
}

}  // namespace zelmora::gofish
