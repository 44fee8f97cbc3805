/*
 * Carries out one exchange of language packs with the server. MakePackRequest states the held
 * versions, LocalizationClient posts them and turns the reply into records, and
 * ReconcileServerData checks those and merges them into the packs. The two halves fail
 * differently: fetching logs its errors and returns nothing, while reconciling throws, so its
 * caller must be ready to catch.
 */
#include "localization/refresh/pack_exchange.h"

#include <QSet>

#include "localization/localization_error.h"
#include "localization/localization_log.h"
#include "platform/json/json.h"
#include "platform/text/format.h"

// Maps a JSON object to a list of pairs, which keeps the order and any repeated names. The
// specialization has to stand before the first code that converts such a member.
template <class Value>
struct zelmora::platform::JsonConverter<zelmora::localization::OrderedMembers<Value>> {
  static void Read(const JsonValue& json, localization::OrderedMembers<Value>& members) {
    for (const auto& [name, value] : json.Members()) members.Entries.emplace_back(name, FromJson<Value>(value));
  }
  static void Write(JsonWriter& writer, const localization::OrderedMembers<Value>& members) {
    writer.BeginObject();
    for (const auto& [name, value] : members.Entries) {
      writer.Name(name);
      WriteJson(writer, value);
    }
    writer.EndObject();
  }
};

namespace zelmora::localization {

ZELMORA_RECORD(LocalizationRequestDto, VersionedLanguageCodes, UserId);
ZELMORA_RECORD(LocalizationSyncDto, AppName, LanguageCode, Version, Localizations, RemovedKeys);

namespace {

HttpRequest MakeHttpRequest(const LocalizationEndpoint& endpoint, const LocalizationRequestDto& request) {
  // Encoding keeps a slash, space or question mark in the app name from changing the structure of
  // the URL.
  const QString app = QString::fromLatin1(QUrl::toPercentEncoding(endpoint.AppName));
  return {.Method = "POST",
          .Url = QUrl(endpoint.BaseUrl + u"/localization/get/"_s + app),
          .Headers = {{"X-Api-Key", endpoint.ApiKey.toUtf8()}},
          .Body = ToJson(request),
          .Timeout = std::chrono::seconds(RequestTimeoutSeconds)};
}

void LogTimeOut() {
  qCCritical(localizationLog, "[loc] Localization request timed out after %d seconds.", RequestTimeoutSeconds);
}

// Gives none for a failed status or a null body. Malformed JSON throws instead, and
// FetchLocalizationPacksAsync catches that.
std::optional<LocalizationAnswer> ReadAnswer(const HttpResponse& response) {
  if (!response.IsSuccess()) {
    qCCritical(localizationLog, "[loc] Localization request failed: %d %s %s", response.Status,
               qUtf8Printable(QString(response.Reason).remove(u' ')), response.Body.constData());
    return std::nullopt;
  }
  // An empty body is not parsed but stands as a default JsonValue.
  const JsonValue json = response.Body.trimmed().isEmpty() ? JsonValue() : JsonValue::Parse(response.Body);
  auto answer = FromJson<std::optional<LocalizationAnswer>>(json);
  if (!answer) qCCritical(localizationLog, "[loc] Localization response body was null.");
  return answer;
}

// Guards MergeRecord, which dereferences the record and its Localizations without looking. `seen`
// is shared by all records of one answer; codes are compared by case, so "En" and "en" count as
// two languages.
void CheckRecord(const std::optional<LocalizationSyncDto>& record, QSet<QString>& seen) {
  if (!record) throw LocalizationError(u"Response contained a null language pack."_s);
  const QString& code = record->LanguageCode;
  if (IsBlank(code)) throw LocalizationError(u"A language pack has no language code."_s);
  if (seen.contains(code)) throw LocalizationError(Format(u"Response contained duplicate language '{0}'.", code));
  seen.insert(code);
  if (record->Version < 0) {
    throw LocalizationError(Format(u"Language '{0}' has invalid version {1}.", code, record->Version));
  }
  if (!record->Localizations) throw LocalizationError(Format(u"Language '{0}' has no localization data.", code));
  if (record->Localizations->Entries.size() > static_cast<std::size_t>(LargestPackKeys)) {
    throw LocalizationError(Format(u"Language '{0}' is larger than a pack may be.", code));
  }
  for (const auto& [key, text] : record->Localizations->Entries) {
    if (key.isEmpty()) throw LocalizationError(Format(u"Language '{0}' contains an empty localization key.", code));
    // Only a null text is refused; an empty one is a valid translation.
    if (text.isNull()) throw LocalizationError(Format(u"Language '{0}' contains a null value for '{1}'.", code, key));
  }
}

/// False when the pack is already at the record's version.
bool MergeRecord(const LocalizationSyncDto& record, LanguagePacks& packs) {
  // A new entry starts at version 0, so isNew is needed to tell it from a held pack: a first
  // record of version 0 would otherwise be skipped as up to date.
  const auto [entry, isNew] = packs.try_emplace(record.LanguageCode);
  LocalizationSyncData& pack = entry->second;
  if (!isNew && pack.Version == record.Version) return false;
  // A lower version means that the server was reset, and has sent a whole pack.
  if (pack.Version > record.Version) pack.Localizations.clear();

  pack.LanguageCode = record.LanguageCode;
  pack.Version = record.Version;
  for (const auto& [key, text] : record.Localizations->Entries) pack.Localizations.insert(key, text);
  // Removal comes after insertion, so a key that is in both lists ends up removed.
  for (const QString& key : record.RemovedKeys) pack.Localizations.remove(key);
  // The limits are checked again on the merged pack, because small change sets can add up to one
  // that is too large.
  if (pack.Localizations.size() > LargestPackKeys || SizeOf(pack) > LargestPackBytes) {
    throw LocalizationError(Format(u"Language '{0}' is larger than a pack may be.", record.LanguageCode));
  }
  return true;
}

}  // namespace

LocalizationRequestDto MakePackRequest(const QStringList& languages, const LanguagePacks& held, QString userId) {
  // Zero is a version that a pack can have, so a missing one needs a number below it.
  constexpr int NoPack = -1;
  LocalizationRequestDto request{.UserId = std::move(userId)};
  QStringList codes = languages;
  codes.removeDuplicates();
  for (const QString& code : std::as_const(codes)) {
    if (IsBlank(code)) continue;
    const auto pack = held.find(code);
    // With only "En" held at version 3, asking for "Fa" and "En" gives Fa -1 and En 3, in the
    // order asked.
    request.VersionedLanguageCodes.Entries.emplace_back(code, pack == held.end() ? NoPack : pack->second.Version);
  }
  return request;
}

// The parameters are taken by value because the coroutine outlives the call and must not refer to
// the caller's objects.
Task<std::optional<LocalizationAnswer>> LocalizationClient::FetchLocalizationPacksAsync(
    LocalizationEndpoint endpoint, LocalizationRequestDto request) {
  try {
    const HttpRequest http = MakeHttpRequest(endpoint, request);
    const Task<HttpResponse> sending = HttpSendOverride ? HttpSendOverride(http) : SendHttp(http, Token());
    co_return ReadAnswer(co_await WithTimeout(sending, http.Timeout));
  } catch (const JsonError& error) {
    qCCritical(localizationLog, "[loc] Could not parse localization response: %s", error.what());
  } catch (const TimeoutError&) {
    LogTimeOut();
  } catch (const OperationCanceled&) {
    // Cancellation by the client's own destruction stays silent; any other is reported as a
    // timeout.
    if (!IsDestroyed()) LogTimeOut();
  } catch (const std::exception& error) {
    qCCritical(localizationLog, "[loc] Localization request failed: %s", error.what());
  }
  co_return std::nullopt;
}

// Merging works on this function's own packs, so a throw at the third record returns nothing of
// the first two.
Reconciled ReconcileServerData(LanguagePacks current, const LocalizationAnswer& answer) {
  Reconciled result{std::move(current), {}};
  QSet<QString> seen;
  for (const auto& record : answer) {
    // The check must come first, since the merge relies on it.
    CheckRecord(record, seen);
    if (MergeRecord(*record, result.Packs)) result.ChangedLanguages.append(record->LanguageCode);
  }
  result.ChangedLanguages.sort();
  return result;
}

}  // namespace zelmora::localization
