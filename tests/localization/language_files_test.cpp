/*
 * Checks the shipped language files against each other and against the sources. The baked packs
 * give the texts by key, while regular expressions over the raw files find what parsing would
 * hide, such as a key defined twice, and the key literals that the code uses.
 */
#include <QDirIterator>
#include <QRegularExpression>

#include "localization/packs/baked_packs.h"
#include "platform/text/format.h"
#include "support/loop_test.h"
#include "support/paths.h"

namespace zelmora::localization {
namespace {

// Only the first group of each match is collected, so further groups in a pattern should be
// non-capturing.
QStringList Captures(const QString& pattern, const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression(pattern).globalMatch(text)) found.append(match.captured(1));
  return found;
}

QStringList CapturesBelow(const QString& folder, const QStringList& files, const QString& pattern) {
  QStringList found;
  for (QDirIterator walk(test::SourcePath(folder), files, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
    QFile file(walk.next());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    found += Captures(pattern, QString::fromUtf8(file.readAll()));
  }
  return found;
}

// Order and repetition are dropped, because a translation may move or repeat a value: "{1} of {0},
// {1}" gives 0 and 1.
QStringList PlaceholdersOf(const QString& text) {
  QStringList numbers = Captures(uR"(\{(\d+))"_s, text);
  numbers.removeDuplicates();
  numbers.sort();
  return numbers;
}

class LanguageFilesTest : public testing::Test {
 protected:
  // Must stay above the two references below, which point into it.
  const LanguagePacks Packs = ConvertEditorCacheToRuntime(LoadBakedPacks());
  const QHash<QString, QString>& English = Packs.at(u"En"_s).Localizations;
  const QHash<QString, QString>& Persian = Packs.at(u"Fa"_s).Localizations;
};

TEST_F(LanguageFilesTest, EveryKeyIsDefinedOnceAndInBothLanguages) {
  const QStringList keys = CapturesBelow(u"assets/languages"_s, {u"*.json"_s}, uR"re("([^"]+)"\s*:\s*\{)re"_s);
  ASSERT_FALSE(keys.isEmpty());
  QSet<QString> seen;
  for (const QString& key : keys) {
    EXPECT_FALSE(seen.contains(key)) << qPrintable(key) << " is defined twice";
    // A key absent from one language yields an empty text from value(), so it fails here just like
    // a blank one.
    EXPECT_FALSE(IsBlank(English.value(key)) || IsBlank(Persian.value(key))) << qPrintable(key) << " lacks a text";
    seen.insert(key);
  }
}

TEST_F(LanguageFilesTest, BothLanguagesTakeTheSameValues) {
  // Persian counts with a word of its own, which the code passes as a second value.
  const QString countedInPersian = u"GoFish/GoFish/HasCard"_s;
  // Two values suffice for {0} and {1}; a text that asks for {2} fails to format.
  const FormatArgs values(10, 1);
  for (const auto& [key, english] : English.asKeyValueRange()) {
    const QString persian = Persian.value(key);
    EXPECT_TRUE(TryFormatWith(english, values) && TryFormatWith(persian, values)) << qPrintable(key);
    if (key != countedInPersian) EXPECT_EQ(PlaceholdersOf(english), PlaceholdersOf(persian)) << qPrintable(key);
  }
}

TEST_F(LanguageFilesTest, PersianTextsUsePersianLetters) {
  // These are the Arabic yeh and kaf, which look much like the Persian letters but have other code
  // points.
  const QRegularExpression arabicForms(u"[\u064A\u0643]"_s);
  for (const auto& [key, text] : Persian.asKeyValueRange()) EXPECT_FALSE(text.contains(arabicForms)) << qPrintable(key);
}

TEST_F(LanguageFilesTest, EveryKeyThatTheSourcesNameHasAText) {
  QStringList keys = CapturesBelow(u"src/localization"_s, {u"localization_keys.h"_s}, uR"re("([^"]+)"_L1)re"_s);
  ASSERT_FALSE(keys.isEmpty());
  // Any literal in a known section, apart from the beginnings to which the code appends something.
  QStringList sections = Captures(uR"((?m)^(\w+)/)"_s, English.keys().join(u'\n'));
  // A section is the part before the first slash, so "GoFish/GoFish/HasCard" gives GoFish, once
  // for all its keys.
  sections.removeDuplicates();
  // Takes at most one literal a line, the first that fits, and skips lines starting with //. A
  // literal followed by a plus sign, or ending in a slash, is only the beginning of a key and is
  // passed over.
  keys += CapturesBelow(
      u"src"_s, {u"*.cpp"_s, u"*.h"_s, u"*.qml"_s},
      uR"re((?m)^(?!\s*//).*?"((?:%1)/[\w/]*[A-Za-z0-9])"(?!(?:_s|_L1)?\s*\+))re"_s.arg(sections.join(u'|')));
  // The backend's paths look like keys.
  const QStringList paths = CapturesBelow(u"src/backend"_s, {u"*.cpp"_s, u"*.h"_s}, uR"re("([\w/]+)")re"_s);
  for (const QString& key : keys) EXPECT_TRUE(English.contains(key) || paths.contains(key)) << qPrintable(key);
}

}  // namespace
}  // namespace zelmora::localization
