#include "targets.h"

#include <QCoreApplication>
#include <QFile>

#include "backend/api/client_api_service.h"
#include "backend/api/nested_texts.h"
#include "backend/login/login_handler.h"
#include "backend/login/user_info_handler.h"
#include "core/config/server_config.h"
#include "gofish/commands/go_fish_command_serializer.h"
#include "gofish/mirror/client_logic.h"
#include "hokm/match/commands/hokm_command_serializer.h"
#include "hokm/match/rules/client_logic.h"
#include "localization/cache/pack_stream.h"
#include "localization/localization_error.h"
#include "platform/json/json.h"
#include "platform/net/deflate.h"
#include "platform/storage/data_folder.h"
#include "realtime/events/event_socket_listeners.h"
#include "realtime/events/network_event_packet.h"
#include "realtime/room/user_session.h"
#include "session/levels/level_config_handlers.h"
#include "session/links/deep_link_manager.h"
#include "session/store/catalog_handler.h"
#include "session/store/init_data_store.h"
#include "session/store/init_params.h"
#include "standin/room/bot_match.h"
#include "standin/server/server.h"

namespace zelmora::fuzz {
namespace {

using Inputs = std::vector<QByteArray>;

/// Reads one message from each line. A message may be refused with `Error`; the next is read all the same.
template <class Error, class Reader>
void ReadLines(const QByteArray& input, Reader read) {
  for (const QString& line : QString::fromUtf8(input).split(u'\n')) {
    try {
      // Objects captured by the reader live on from line to line, so a message meets the state
      // that earlier ones left, including those before a refused one.
      read(line);
    } catch (const Error&) {
    }
  }
}

void Require(bool holds) {
  // Aborts instead of throwing, so that no catch around a reader can swallow a broken expectation.
  if (!holds) std::abort();
}

/// The openings of a few matches, a command to a line.
Inputs MatchOpenings(standin::GameMode game) {
  constexpr std::size_t Commands = 14;
  Inputs openings;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    const auto match = standin::PlayBotMatch(game, seed);
    QByteArray& opening = openings.emplace_back();
    // The four openings hold 14, 28, 42 and 56 commands, so a match must have at least 56. The
    // match's last command follows each, which makes the table jump from mid-game to the end.
    for (const auto& command : std::span(match).first(Commands * seed))
      opening += QByteArray::fromStdString(command + '\n');
    opening += QByteArray::fromStdString(match.back());
  }
  return openings;
}

template <class T>
T Finish(const Task<T>& task) {
  while (!task.IsDone()) QCoreApplication::processEvents();
  // Reached once the task is done. The loop above keeps the event loop turning without a time
  // limit, so a task that never ends would hang here.
  return task.Result();
}

/// Signs in at a stand-in, which also leaves the stored user record in the data folder.
QByteArray FetchInitAnswer() {
  SystemClock clock;
  standin::Server server(clock);
  auto& config = core::ServerConfig::Instance();
  config.originalBaseUrl = config.originalGameCenterUrl = QString::fromStdString(server.BaseUrl());
  backend::NetworkHttpBroker broker(config.BaseUrl());
  backend::ClientApiService api(broker);
  backend::LoginHandler login([&]() -> backend::ClientApiService& { return api; });
  Require(Finish(login.Login(true, u"IR"_s)));
  // Asked for after the login, because the parameters carry the user id that the broker has by
  // then. The answer is parsed and written out again, so the seed has the form that the
  // init_answer reader expects.
  return ToJson(Finish(api.InitData(session::MakeGameInitParams(broker.UserId(), {}, u"IR"_s))));
}

void ReadRoomPackets(const QByteArray& input) {
  realtime::UserSession client;
  realtime::UserSession server;
  client.SetupClient();
  // Leaves a sent message outstanding, so that packets from the input find something to act on.
  client.SendMessage(u"unacknowledged"_s, true);
  ReadLines<realtime::PacketError>(input, [&](const QString& line) {
    const auto packet = realtime::NetworkRoomPacket::Parse(line);
    // Compares parsed packets rather than texts, so a line may be written differently from how it
    // came, provided that it means the same.
    Require(realtime::NetworkRoomPacket::Parse(packet.Serialize()) == packet);
    // The same packet goes to both ends, since either side's handling has to cope with it.
    server.HandlePacket(packet);
    client.HandlePacket(packet);
    client.UpdateTime();
  });
}

void ReadEventPackets(const QByteArray& input) {
  constexpr qsizetype InflateLimit = 1 << 16;
  realtime::EventSocketListeners listeners;
  // Input that does not inflate is read as it stands, so both compressed and plain inputs get
  // through to the parser.
  ReadLines<realtime::PacketError>(Inflate(input, InflateLimit).value_or(input), [&](const QString& line) {
    const auto packet = realtime::NetworkEventPacket::Parse(line);
    Require(realtime::NetworkEventPacket::Parse(packet.Serialize()) == packet);
    listeners.CompileEvent(packet.data);
    // The value is dropped; the look-up is made for the parsing it causes, and may refuse the line
    // too.
    packet.GetDataDictionary().Number(u"timeout"_s);
  });
}

void ReadHokmCommands(const QByteArray& input) {
  hokm::ClientLogic table;
  ReadLines<JsonError>(
      input, [&](const QString& line) { table.HokmCommandBus.Process(hokm::HokmCommandSerializer::Read(line)); });
  // Holds even when each line was refused: a table that has processed nothing must still give a
  // hash.
  Require(!table.GetSyncGameHash().isEmpty());
}

void ReadGoFishCommands(const QByteArray& input) {
  std::vector<gofish::GoFishUser> users;
  // The table needs its players from the start, so four bots take seats 0 to 3 before the first
  // command.
  for (const int seat : {0, 1, 2, 3}) users.emplace_back(u"bot-%1"_s.arg(seat), seat, 0);
  gofish::DeckCardsContainer deck;
  gofish::ClientLogic table(users, {}, deck);
  ReadLines<JsonError>(input,
                       [&](const QString& line) { table.HandleCommand(gofish::GoFishCommandSerializer::Read(line)); });
  Require(!table.GetSyncGameHash().isEmpty());
}

void ReadInitAnswer(const QByteArray& input) {
  try {
    const auto answer = std::make_shared<records::GameInitDataVM>(FromJson<records::GameInitDataVM>(input));
    backend::ParseNestedTexts(*answer);
    // An answer can be valid JSON and still lack these parts. The steps below dereference them, so
    // it is left at that.
    if (!answer->User || !answer->TrophyLeagues) return;
    session::TrophyLevelConfigHandler::SetTrophyLevelsConfig(*answer->TrophyLeagues);
    if (answer->Catalog) session::CatalogHandler::ParseItemViews(*answer->Catalog);
    session::InitDataStore store;
    store.Init(nullptr, answer);
    store.GetCurrentLeagueIndex();
    store.IsThereAnyNewNews();
    store.CanShowRateUs();
  } catch (const JsonError&) {
    // Also from a look-up: a level's own JSON texts are read only then.
  }
}

void ReadUserRecord(const QByteArray& input) {
  QFile file(backend::UserInfoHandler::GetPath());
  // The file is still open when the record is read back, so the bytes must be flushed out of its
  // buffer first. Opening it for writing empties it, so a shorter record keeps no tail of a longer
  // one.
  Require(file.open(QIODevice::WriteOnly) && file.write(input) == input.size() && file.flush());
  backend::UserInfoHandler::Instance().FillUserInfo();
}

void ReadLanguageCache(const QByteArray& input) {
  localization::LanguagePacks packs;
  try {
    packs = localization::DecodePacks(input);
  } catch (const localization::LocalizationError&) {
    return;
  }
  // Stands outside the try on purpose: a refusal of the client's own encoding is not swallowed
  // like a refusal of the input.
  Require(localization::DecodePacks(localization::EncodePacks(packs)) == packs);
}

void ReadLink(const QByteArray& input) {
  session::MainMenuDeepLinkManager([] {}).OnDeepLinkReceived(QString::fromUtf8(input));
}

Inputs RoomPacketSeeds() {
  const QByteArray accept = realtime::NetworkRoomPacket::Accept(u"id"_s, 12s, 300s).Serialize().toUtf8();
  // One input with a packet to a line. R3 follows R1 with no R2 between them, so the seed includes
  // a gap in the numbering.
  return {accept + "\nR1;0;first\nR3;1;early\nE0;0;\nS2;1;\nP2;1;\nO2;1;\nMloose\nD\nCid\nJ\nL"};
}

Inputs EventPacketSeeds() {
  const QByteArray push = R"(E{"Type":0,"Message":"{\"id\":\"t\",\"participants\":[{\"userId\":\"a\"}]}"})";
  // Dropping the leading E lets the same body follow the A7 header. The push is given inside a
  // list of packets, alone, and compressed, which covers both ways through the reader.
  return {"Stimeout=5000\nP\nO\nK7\nQa;b\nRa;b\nI1;{}\nA7;" + push.mid(1), push, Deflate(push)};
}

Inputs UserRecordSeeds() {
  // Called for the record that the sign-in stores; the answer itself is not used.
  FetchInitAnswer();
  // The record the game itself stored, whatever its size.
  return {DataFolder::Current().Read(u"Phone"_s, 1 << 20).value()};
}

Inputs LanguageCacheSeeds() {
  return {localization::EncodePacks(
      {{u"En"_s, {u"En"_s, 3, {{u"Ok"_s, u"Fine"_s}}}}, {u"Fa"_s, {u"Fa"_s, 4, {{u"Ok"_s, u"باشه"_s}}}}})};
}

}  // namespace

std::span<const Target> Targets() {
  // Static, because the returned span, and the pointer that the main program keeps to one entry,
  // must stay valid after the return. The lambdas capture nothing, which lets them serve as plain
  // function pointers.
  static const Target targets[] = {
      {"room_packets", ReadRoomPackets, RoomPacketSeeds},
      {"event_packets", ReadEventPackets, EventPacketSeeds},
      {"hokm_commands", ReadHokmCommands, [] { return MatchOpenings(standin::GameMode::Hokm); }},
      {"gofish_commands", ReadGoFishCommands, [] { return MatchOpenings(standin::GameMode::GoFish); }},
      {"init_answer", ReadInitAnswer, [] { return Inputs{FetchInitAnswer()}; }},
      {"user_record", ReadUserRecord, UserRecordSeeds},
      {"language_cache", ReadLanguageCache, LanguageCacheSeeds},
      {"link", ReadLink, [] { return Inputs{"kesharo://joinroom?AB12"}; }},
  };
  return targets;
}

}  // namespace zelmora::fuzz
