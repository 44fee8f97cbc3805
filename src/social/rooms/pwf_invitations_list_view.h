#pragma once

#include <memory>
#include <vector>

#include <QQuickItem>

#include "social/rooms/pwf_invitation_item.h"
#include "ui/lists/list_scroller.h"
#include "ui/lists/uniform_rows.h"

namespace zelmora::social {

/// The pending invitations, in the order of their arrival. Only the rows in sight have views, and one timer watches
/// every invitation's end. Its events carry the match token.
class PwfInvitationsListView : public core::CommonUIBehaviour, private ui::IListScrollViewFactory {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::ListScroller, scroller)
  ZELMORA_PROPERTY(bool, empty, Empty, true)

 public:
  /// Far more than a player can answer before they expire; of a longer list the newest are kept, those that end last.
  static constexpr std::size_t MaxInvitations = 100;

  PwfInvitationsListView(QQuickItem* parent = nullptr);
  ~PwfInvitationsListView() override;

  Event<QString> OnInvitationChose;
  Event<QString> OnInvitationCancel;
  /// The row has gone by then.
  Event<QString> OnInvitationExpired;

  void ShowInvitations(std::vector<FriendlyMatchInvitationModel> models);
  void ClearList() { ShowInvitations({}); }
  void RemoveInvitation(const QString& matchToken);
  [[nodiscard]] std::size_t Count() const { return _entries.size(); }

 private:
  struct Entry {
    FriendlyMatchInvitationModel Model;
    /// When its countdown reaches zero, on the game's clock.
    Duration End;
  };

  void Awake() override;
  ui::ListScrollView* Create(QQuickItem* parent) override;
  void ShowRow(PwfInvitationItem& row, std::size_t index);
  void Choose(const QString& matchToken);
  void Changed();
  void ExpireDue();

  std::unique_ptr<ui::UniformRows<PwfInvitationItem>> _rows;
  std::vector<Entry> _entries;
  QString _chosen;
  Timer _nextEnd;
};

}  // namespace zelmora::social
