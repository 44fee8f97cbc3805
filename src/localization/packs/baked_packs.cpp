/*
 * Reads a folder of JSON files into one English and one Persian pack. Each file is parsed once,
 * and AddTexts then goes over it once for each pack, picking that pack's language.
 */
#include "localization/packs/baked_packs.h"

#include <QDir>

#include "localization/localization_log.h"
#include "platform/json/json_value.h"

namespace zelmora::localization {
namespace {

void AddTexts(const JsonValue& area, LocalizationInspectorData& pack) {
  const std::string member = pack.LanguageCode.toLower().toStdString();
  for (const auto& [key, texts] : area.Members()) {
    // A key without a text in this language is left out of the pack, not added as an empty text.
    if (const auto text = texts.Find(member)) pack.localizations.push_back({key, text->AsText()});
  }
}

}  // namespace

std::vector<LocalizationInspectorData> LoadBakedPacks(const QString& folder) {
  std::vector<LocalizationInspectorData> packs{{u"En"_s, BakedPackVersion, {}}, {u"Fa"_s, BakedPackVersion, {}}};
  // Sorting by name fixes the order of the entries. A key found in two files is added twice, and
  // ConvertEditorCacheToRuntime then keeps the later one.
  for (const QFileInfo& info : QDir(folder).entryInfoList({u"*.json"_s}, QDir::Files, QDir::Name)) {
    try {
      QFile file(info.filePath());
      const JsonValue area = JsonValue::Parse(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
      for (LocalizationInspectorData& pack : packs) AddTexts(area, pack);
    } catch (const JsonError& error) {
      qCWarning(localizationLog, "[loc] Could not read the texts of %s: %s", qUtf8Printable(info.fileName()),
                error.what());
    }
  }
  return packs;
}

}  // namespace zelmora::localization
