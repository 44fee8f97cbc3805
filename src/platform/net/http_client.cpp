#include "platform/net/http_client.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/net/transit.h"

namespace zelmora::platform {
namespace {

/// A body that cannot be rewound. Qt silently repeats a request whose connection closed before the answer, which could
/// spend a prize or a fee twice; it gives up instead when it cannot read the body again.
class OneShotBody final : public QIODevice {
 public:
  explicit OneShotBody(QByteArray bytes) : _bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  qint64 size() const override { return _bytes.size(); }
  bool reset() override { return false; }

 private:
  qint64 readData(char* target, qint64 room) override {
    const qint64 count = std::min(room, size() - pos());
    std::copy_n(_bytes.constData() + pos(), count, target);
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  QByteArray _bytes;
};

/// The backend spends spins and videos on plain GETs, so a request that names a player counts as much as one with a
/// body.
bool MaySpend(const HttpRequest& request) {
  return !request.Body.isEmpty() ||
         std::ranges::any_of(request.Headers, [](const auto& header) { return header.first == "Authorization"; });
}

QNetworkRequest Prepare(const HttpRequest& request) {
  QNetworkRequest prepared = MakeNetworkRequest(request.Url, request.Headers);
  if (!request.Body.isEmpty() && !prepared.hasRawHeader("Content-Type")) {
    prepared.setRawHeader("Content-Type", "application/json; charset=utf-8");
  }
  prepared.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  prepared.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  // Qt hands every header on to a redirect's target, the bearer token included.
  prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, MaySpend(request)
                                                                      ? QNetworkRequest::SameOriginRedirectPolicy
                                                                      : QNetworkRequest::NoLessSafeRedirectPolicy);
  return prepared;
}

/// Cuts the answer off as soon as it grows past its limit, or announces that it will.
class AnswerLimit {
 public:
  AnswerLimit(QNetworkReply& reply, qsizetype maxSize, TaskSource<> finished) : _maxSize(maxSize) {
    // Qt stops reading the line while its buffer is full, so nothing past the limit is held meanwhile.
    reply.setReadBufferSize(maxSize + 1);
    const auto check = [this, &reply, finished] {
      const qint64 announced = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
      if (_exceeded || (announced <= _maxSize && reply.bytesAvailable() <= _maxSize)) return;
      _exceeded = true;
      // The wait ends at once, though not inside the reply's own signal, and the reply goes with its manager, which
      // drops the line. An abort instead would race the other end closing the line: the reply would then be given a
      // second error, which Qt reports as its own internal fault.
      QMetaObject::invokeMethod(qApp, [finished] { finished.SetResult(); }, Qt::QueuedConnection);
    };
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, qApp, check);
    QObject::connect(&reply, &QNetworkReply::readyRead, qApp, check);
  }

  void ThrowIfExceeded() const {
    if (_exceeded) {
      throw HttpError(QNetworkReply::ProtocolFailure, u"The answer is longer than %1 bytes."_s.arg(_maxSize));
    }
  }

 private:
  qsizetype _maxSize;
  bool _exceeded = false;
};

HttpResponse ReadAnswer(QNetworkReply& reply) {
  HttpResponse response{.Status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                        .Reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()};
  // Qt also calls a 4xx or 5xx status an error, but that is an answer.
  constexpr int FirstErrorStatus = 400;
  if (response.Status < FirstErrorStatus && reply.error() != QNetworkReply::NoError) {
    throw HttpError(reply.error(), reply.errorString());
  }
  if (reply.isReadable()) response.Body = reply.readAll();
  return response;
}

}  // namespace

Task<HttpResponse> SendHttp(HttpRequest request, CancellationToken cancel) {
  cancel.ThrowIfCancellationRequested();
  if (request.Url.scheme() != u"http" && request.Url.scheme() != u"https") {
    throw HttpError(QNetworkReply::ProtocolUnknownError, u"The address is not an HTTP address."_s);
  }

  const InTransit transit;
  OneShotBody body(request.Body);
  QNetworkAccessManager manager;
  QNetworkReply* reply =
      manager.sendCustomRequest(Prepare(request), request.Method, MaySpend(request) ? &body : nullptr);

  // Queued, so that the reply is not destroyed inside its own signal.
  const TaskSource<> finished;
  const AnswerLimit limit(*reply, request.MaxAnswerSize, finished);
  QObject::connect(reply, &QNetworkReply::finished, qApp, [finished] { finished.SetResult(); }, Qt::QueuedConnection);
  co_await WithTimeout(finished.GetTask(), request.Timeout, cancel);
  limit.ThrowIfExceeded();
  co_return ReadAnswer(*reply);
}

QNetworkRequest MakeNetworkRequest(const QUrl& url, const HttpHeaders& headers) {
  QNetworkRequest request(url);
  for (const auto& [name, value] : headers) {
    if (value.contains('\r') || value.contains('\n')) {
      throw HttpError(QNetworkReply::ProtocolFailure, u"The header %1 holds a line break."_s.arg(QLatin1String(name)));
    }
    request.setRawHeader(name, value);
  }
  return request;
}

}  // namespace zelmora::platform
