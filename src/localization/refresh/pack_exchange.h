#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "localization/packs/language_pack.h"
#include "platform/net/http_client.h"

namespace zelmora::localization {

inline constexpr int RequestTimeoutSeconds = 10;

/// Names with their values, in the order of the wire.
template <class Value>
struct OrderedMembers {
  std::vector<std::pair<QString, Value>> Entries;
};

/// Tells the server which packs the client wants, and at which version it has them (-1 for not at all).
struct LocalizationRequestDto {
  OrderedMembers<int> VersionedLanguageCodes;
  QString UserId;
};

/// The server's change set for one language, or its whole pack.
struct LocalizationSyncDto {
  QString AppName;
  QString LanguageCode;
  int Version = 0;
  std::optional<OrderedMembers<QString>> Localizations;
  QStringList RemovedKeys;
};

using LocalizationAnswer = std::vector<std::optional<LocalizationSyncDto>>;

/// Where the packs are asked for.
struct LocalizationEndpoint {
  QString BaseUrl;
  QString AppName;
  QString ApiKey;
};

/// Skips blank and repeated languages.
[[nodiscard]] LocalizationRequestDto MakePackRequest(const QStringList& languages, const LanguagePacks& held,
                                                     QString userId);

/// Asks the localization server for packs. An exchange that is under way ends, silently, with its client.
class LocalizationClient : public Owner {
 public:
  /// Never fails: it logs what went wrong and gives none.
  Task<std::optional<LocalizationAnswer>> FetchLocalizationPacksAsync(LocalizationEndpoint endpoint,
                                                                      LocalizationRequestDto request);

  /// When set, replaces the HTTP client.
  std::function<Task<HttpResponse>(HttpRequest)> HttpSendOverride;
};

/// The packs after an answer, and the languages that it changed, in ordinal order.
struct Reconciled {
  LanguagePacks Packs;
  QStringList ChangedLanguages;
};

/// Throws `LocalizationError` for the first bad record, which rejects the whole answer.
[[nodiscard]] Reconciled ReconcileServerData(LanguagePacks current, const LocalizationAnswer& answer);

}  // namespace zelmora::localization
