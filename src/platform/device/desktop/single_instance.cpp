#include "platform/device/desktop/single_instance.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalSocket>

#include "platform/log.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

constexpr int HandOverTimeoutMs = 2000;
constexpr qint64 LongestLinkBytes = 4096;

/// A socket's path is limited to about 100 bytes, so it is named after a digest of the folder and lies outside it.
QString SocketNameOf(const DataFolder& folder) {
  const QByteArray path = QFileInfo(folder.Path()).canonicalFilePath().toUtf8();
  return u"game-"_s + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24));
}

/// The lock's path, where anything but a plain file is removed first: Qt reads a lock that it finds, and a pipe would
/// keep it waiting for ever, a link would lead it outside the folder.
QString LockPathIn(const DataFolder& folder) {
  const QString path = folder.PathOf(u"running.lock"_s);
  struct stat status{};
  if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
    qCWarning(EngineLog, "The lock of the data folder is not a plain file; it is replaced.");
    RemovePlainFile(path);
  }
  return path;
}

}  // namespace

SingleInstance::SingleInstance(const DataFolder& folder)
    : _socketName(SocketNameOf(folder)), _lock(LockPathIn(folder)) {
  _lock.setStaleLockTime(0);  // Stale only when its process is gone, however old it is.
  _lock.tryLock(0);
  if (!IsFirst()) return;
  QLocalServer::removeServer(_socketName);
  _server.setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(&_server, &QLocalServer::newConnection, &_server, [this] { Accept(); });
  if (!_server.listen(_socketName))
    qCWarning(EngineLog, "Links cannot be received: %s", qUtf8Printable(_server.errorString()));
}

bool SingleInstance::HandOver(const QString& link) const {
  QLocalSocket socket;
  socket.connectToServer(_socketName);
  return socket.waitForConnected(HandOverTimeoutMs) && socket.write(link.toUtf8() + '\n') > 0 &&
         socket.waitForBytesWritten(HandOverTimeoutMs);
}

void SingleInstance::Accept() {
  while (QLocalSocket* socket = _server.nextPendingConnection()) {
    socket->setReadBufferSize(LongestLinkBytes);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      if (socket->canReadLine()) {
        HandedOver.Dispatch(QString::fromUtf8(socket->readLine().trimmed()));
      } else if (socket->bytesAvailable() < LongestLinkBytes) {
        return;
      }
      socket->abort();
    });
  }
}

}  // namespace zelmora::platform
