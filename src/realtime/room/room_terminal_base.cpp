/*
 * Links a table to its room's socket client. The constructor forwards the client's events to the
 * terminal's own, and message texts go through HandleMessage to the derived class's Receive.
 * Dispose cuts both ends, while Unsubscribe removes one listener and leaves the socket running.
 */
#include "realtime/room/room_terminal_base.h"

#include "realtime/transport/network_log.h"

namespace zelmora::realtime {

RoomTerminalBase::RoomTerminalBase(const backend::NetworkHttpBroker& broker, const QString& url,
                                   CancellationToken cancel)
    : _cancel(std::move(cancel)),
      _socketService(MakeOwned<RoomSocketServices>(broker, url)),
      _closeWhenDestroyed(Token().OnCancel([this] { Dispose(); })) {
  // The inner lambda refers to the member event itself, not to the parameter, so it stays valid
  // after passOn returns.
  const auto passOn = [this](Event<>& from, Event<>& to) { from.Subscribe(this, [&to] { to.Dispatch(); }); };
  passOn(_socketService->OnConnect, OnConnect);
  passOn(_socketService->OnReconect, OnReconnect);
  passOn(_socketService->OnDisconnect, OnDisconnect);
  passOn(_socketService->OnLeave, OnLeave);
  passOn(_socketService->OnNotConnected, OnNotConnected);
  passOn(_socketService->OnRoomNotFound, OnRoomNotFound);
  passOn(_socketService->OnRoomJoinReject, OnRoomJoinReject);
  passOn(_socketService->OnAuthorizationFailed, OnAuthorizationFailed);
  passOn(_socketService->OnForceClosed, OnForceClosed);
  _socketService->OnMessage.Subscribe(this, &RoomTerminalBase::HandleMessage);
}

void RoomTerminalBase::Dispose() {
  // OnRoomJoinReject and OnAuthorizationFailed are not in this list. The socket client queues them
  // just before it disposes itself, and clearing them here would lose that last answer.
  for (Event<>* event :
       {&OnConnect, &OnReconnect, &OnDisconnect, &OnLeave, &OnNotConnected, &OnRoomNotFound, &OnForceClosed}) {
    event->Clear();
  }
  _socketService->OnMessage.Clear();
  _socketService->Dispose();
}

void RoomTerminalBase::Unsubscribe(const Owner* listener) {
  for (Event<>* event : {&OnConnect, &OnReconnect, &OnDisconnect, &OnLeave, &OnNotConnected, &OnRoomNotFound,
                         &OnRoomJoinReject, &OnAuthorizationFailed, &OnForceClosed}) {
    event->Unsubscribe(listener);
  }
}

void RoomTerminalBase::HandleMessage(const QString& text, bool /*reliable*/) {
  try {
    Receive(text);
  } catch (const std::exception& error) {
    // The session counted the message as received before passing it on, so a dropped command is
    // not requested again.
    qCWarning(NetworkLog, "A room command was dropped: %s", error.what());
  }
}

QString RoomAddress(const QString& roomBaseUrl, const QString& trackerId) {
  // No encoding keeps these two from being read as steps in the path, so they name no room.
  if (trackerId == u"." || trackerId == u"..") return roomBaseUrl;
  // Nothing is put between the parts, so the base has to bring its own final slash. An id of "a/b"
  // is added as "a%2Fb" and stays one segment.
  return roomBaseUrl + QString::fromLatin1(QUrl::toPercentEncoding(trackerId));
}

}  // namespace zelmora::realtime
