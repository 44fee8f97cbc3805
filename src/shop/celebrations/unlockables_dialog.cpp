/*
 * Walks the player through pages of unlocked items and then claims the prize groups behind them.
 * OnBeforeShow builds the pages and notes their groups; a press of the button removes the shown
 * prizes from their record and builds the pages again from what is left. Once no page is left, the
 * same press starts ClaimGroups, which asks the server group by group and closes the dialog after
 * the last.
 */
#include "shop/celebrations/unlockables_dialog.h"

#include <algorithm>

#include "localization/localization_keys.h"
#include "platform/scene/templates.h"
#include "shop/celebrations/celebration_data.h"
#include "shop/celebrations/unlockable_item.h"

namespace zelmora::shop {
namespace {

constexpr auto FirstLockDelay = 100ms;
constexpr auto TimeBetweenLocks = 50ms;

}  // namespace

void UnlockablesDialog::Init(realtime::ServerServices* calls, ui::IDialogManager& dialogManager,
                             session::IAvatarContainer& avatars, table::ICardsFactory& cardsFactory,
                             session::InitDataStore& initData) {
  _serverServices = calls;
  _dialogManager = &dialogManager;
  _avatarContainer = &avatars;
  _cardsFactory = &cardsFactory;
  _initData = &initData;
  _claimButton->OnButtonClicked.Subscribe(this, &UnlockablesDialog::OnClaimButton);
}

Task<> UnlockablesDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  _data = RequireData<UnlockablesPanelShowData>();
  _unlockItemsByTypes = SortIntoPages(_data.CelebrateDto);
  for (const auto& page : _unlockItemsByTypes) {
    // The groups are noted now, because a record gives no page once its prizes are removed.
    // Avatars and a table in one record make two pages but one group.
    const std::int64_t group = page.Record->prizeGroupId;
    if (std::ranges::count(_prizeIdGroups, group) == 0) _prizeIdGroups.push_back(group);
  }
  if (!_unlockItemsByTypes.empty()) ShowUnlockedItems();
}

void UnlockablesDialog::ShowUnlockedItems() {
  // There must be a page: the callers check, since front() on an empty vector is undefined.
  const UnlockItemsByType& page = _unlockItemsByTypes.front();
  _title->SetTextByKey(page.Record->tittle);
  _message->SetTextByKey(page.Record->message);
  _claimButton->SetTextByKey(_unlockItemsByTypes.size() < 2 ? localization::LocalizationKeys::Close
                                                            : localization::LocalizationKeys::Continue);
  DestroyChildren(_itemsParent);
  SetItemCount(static_cast<int>(page.Metas.size()));
  // Locks break at 100, 150, 200 ms and so on, the twelfth at 100 + 11 * 50 = 650 ms, still before
  // the colour comes at one second.
  auto lockDelay = FirstLockDelay;
  for (const auto* prize : page.Metas) {
    auto* item = Instantiate<UnlockableItem>(_itemTemplate, _itemsParent);
    item->SetName(NameOf(*prize));
    item->SetImage(SpriteOf(*prize), lockDelay);
    lockDelay += TimeBetweenLocks;
  }
  RebuildAllRects();
}

QString UnlockablesDialog::SpriteOf(const records::CelebrateMeta& prize) const {
  if (prize.prizeType == records::CelebrationPrizeType::Avatar) return _avatarContainer->GetAvatar(prize.icon).Icon;
  if (prize.prizeType == records::CelebrationPrizeType::CardPack) return _cardsFactory->GetPackSprite(prize.icon);
  // The pages hold only the kinds in UnlockableKinds, so what is left here is a table.
  const QString room = CelebrationData::GetGameRoom(prize.icon);
  return room.isEmpty() ? u"common/medallion"_s : room;
}

QString UnlockablesDialog::NameOf(const records::CelebrateMeta& prize) const {
  const auto& init = _initData->GameInitData();
  if (!init) return {};
  if (prize.prizeType == records::CelebrationPrizeType::CardPack && init->Catalog) {
    for (const auto& item : init->Catalog->notCoinPackages) {
      if (item.type == records::PackageTypes::card && item.view_object && item.view_object->icon == prize.icon) {
        return item.view_object->name;
      }
    }
  }
  if (prize.prizeType == records::CelebrationPrizeType::Table) {
    for (const auto& room : init->Rooms) {
      if (room.view_options_object && room.view_options_object->TableIconId == prize.icon) return room.name;
    }
  }
  return {};
}

void UnlockablesDialog::OnClaimButton() {
  // A press while claims are running is dropped; a second ClaimGroups would send the same front
  // group again and erase from the same list.
  if (!_claim.IsDone()) return;
  if (!_unlockItemsByTypes.empty()) PassShownItems();
  if (_unlockItemsByTypes.empty()) {
    _claim = ClaimGroups();
  } else {
    ShowUnlockedItems();
  }
}

void UnlockablesDialog::PassShownItems() {
  const UnlockItemsByType& page = _unlockItemsByTypes.front();
  const std::size_t prizesBefore = page.Record->celebrateMetas.size();
  if (_data.AfterClaimedAnItemCallBack) _data.AfterClaimedAnItemCallBack(page.Metas);
  // The queue takes the prizes out of the shared record, unless a refresh has replaced its list meanwhile.
  if (page.Record->celebrateMetas.size() == prizesBefore) RemovePrizes(*page.Record, page.Metas);
  // Removing prizes leaves the old pages pointing at moved or destroyed elements, so all pages are
  // replaced, not just the first.
  _unlockItemsByTypes = SortIntoPages(_data.CelebrateDto);
}

Task<> UnlockablesDialog::ClaimGroups() {
  while (!_prizeIdGroups.empty()) {
    if (!co_await ClaimPrizeGroup(_serverServices, _dialogManager, _prizeIdGroups.front())) co_return;
    // A group leaves the list only when granted. After a refusal the dialog stays open and the
    // next press goes on from there: with groups 7, 8 and 9 waiting and 8 refused, 8 and 9 remain.
    _prizeIdGroups.erase(_prizeIdGroups.begin());
  }
  Close();
  if (_data.AfterClaimedAllItemsCallBack) _data.AfterClaimedAllItemsCallBack();
}

}  // namespace zelmora::shop
