/*
 * Turns the program's arguments into a plain record with Qt's parser, and holds the usage text.
 * Parsing opens no file, and what it refuses leaves as a `UsageError`, so the two paths it returns
 * are still unchecked.
 */
#include "app/client/command_line.h"

#include <QCommandLineParser>

#include "platform/vocabulary.h"

namespace zelmora::app {

CommandLine CommandLine::Parse(const QStringList& arguments) {
  const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
  const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
  const QCommandLineOption config(u"config"_s, {}, u"FILE"_s);
  const QCommandLineOption dataDirectory(u"data-dir"_s, {}, u"DIR"_s);

  QCommandLineParser parser;
  parser.addOptions({help, version, config, dataDirectory});
  // `parse` only reports a failure, where Qt's `process` would print it and end the program
  // itself.
  if (!parser.parse(arguments)) throw UsageError(parser.errorText());
  if (parser.positionalArguments().size() > 1) throw UsageError(u"Only one link can be opened."_s);
  // `--config=` parses without an error and gives an empty value, which the returned record could
  // not tell from an option that was left out.
  for (const QCommandLineOption& path : {config, dataDirectory}) {
    if (parser.isSet(path) && parser.value(path).isEmpty()) {
      throw UsageError(u"Missing value after '--%1'."_s.arg(path.names().first()));
    }
  }

  // `value(0)` gives an empty string when there is no link.
  return {.WantsHelp = parser.isSet(help),
          .WantsVersion = parser.isSet(version),
          .ConfigFile = parser.value(config),
          .DataDirectory = parser.value(dataDirectory),
          .Link = parser.positionalArguments().value(0)};
}

QString CommandLine::Help() {
  return uR"(Usage: kesharo [--config FILE] [--data-dir DIR] [LINK]
Play Hokm and Go Fish online.

  --config FILE   a JSON file of settings: server addresses, market, keys
  --data-dir DIR  where this player's account and preferences are kept
  LINK            a link to open, such as kesharo://joinroom?AB12
  -h, --help      show this text
  -v, --version   show the version
)"_s;
}

}  // namespace zelmora::app
