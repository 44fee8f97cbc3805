#include "shop/store/promotion_dialog.h"

#include "shop/store/shop_item.h"

namespace zelmora::shop {
namespace {
constexpr qsizetype MostPromotedIcons = 3;
}  // namespace

Task<> PromotionDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  if (const auto* given = DataAs<PromotionDialogData>()) _data = *given;

  QStringList icons;
  for (const auto iconId : _data.IconIds) icons.append(PackageIcon(*_iconContainer, iconId));
  SetIcons(icons.mid(0, MostPromotedIcons));
  _confirmButton->OnButtonClicked.Subscribe(this, [this] {
    if (_data.OnConfirm) _data.OnConfirm();
  });
}

void PromotionDialog::Close() {
  if (IsClosed()) return;
  // Taken first: what it shows may replace this dialog, and so close it again.
  if (const auto onClose = std::exchange(_data.OnClose, {})) RunGuarded(onClose);
  Dialog::Close();
}

}  // namespace zelmora::shop
