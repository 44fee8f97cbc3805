#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <utility>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include "platform/time/clock.h"
#include "standin/server/server.h"

namespace {

using namespace Qt::StringLiterals;

// Parses at full width and then checks the range of the target type, so a port of 70000 is refused
// instead of wrapping round to 4464.
template <class Number>
Number NumberOf(const QCommandLineParser& arguments, const QCommandLineOption& option) {
  bool isNumber = false;
  const auto number = arguments.value(option).toULongLong(&isNumber);
  if (!isNumber || !std::in_range<Number>(number)) {
    throw std::invalid_argument("--" + option.names().first().toStdString() + " needs a number in its range");
  }
  return static_cast<Number>(number);
}

std::string ReadScenario(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll().toStdString();
}

// Flushes each line, so that a program reading the output through a pipe sees it at once.
void PrintLine(const std::string& line) {
  std::cout << line << '\n' << std::flush;
}

}  // namespace

int main(int argc, char** argv) try {
  const QCoreApplication application(argc, argv);
  const QCommandLineOption port(u"port"_s, u"The loopback port; 0 takes any free one."_s, u"N"_s, u"5001"_s);
  // Without the option a random seed is drawn. The start line prints the seed in use, so a run can
  // be repeated by passing it back.
  const QCommandLineOption seed(u"seed"_s, u"Replays the deals and draws of an earlier run."_s, u"N"_s,
                                QString::number(QRandomGenerator::global()->generate()));
  const QCommandLineOption scenario(u"scenario"_s, u"A JSON file of faults and changes."_s, u"FILE"_s);
  QCommandLineParser arguments;
  arguments.setApplicationDescription(u"Local stand-in for Kesharo's servers."_s);
  arguments.addHelpOption();
  arguments.addOptions({port, seed, scenario});
  arguments.process(application);

  const zelmora::standin::ServerOptions options{.Port = NumberOf<std::uint16_t>(arguments, port),
                                                .Seed = NumberOf<std::uint64_t>(arguments, seed)};
  // Declared before the server, which uses it, so that it is also destroyed after the server.
  zelmora::platform::SystemClock clock;
  zelmora::standin::Server server(clock, options);
  server.Content()["Milestones"].at("IsActive") = true;
  server.Accounts().SpellsTheCastAsSpoken = true;
  // Applied after the two settings above, so a scenario's changes land on top of them.
  if (arguments.isSet(scenario)) server.LoadScenario(ReadScenario(arguments.value(scenario)));
  server.Log().OnLine = PrintLine;
  server.Violations().OnRecorded = [](const std::string& violation) { PrintLine("VIOLATION " + violation); };
  PrintLine("listening on " + server.BaseUrl() + " with seed " + std::to_string(options.Seed));
  return QCoreApplication::exec();
} catch (const std::exception& problem) {
  std::cerr << "kesharo-standin: " << problem.what() << '\n';
  return EXIT_FAILURE;
}
