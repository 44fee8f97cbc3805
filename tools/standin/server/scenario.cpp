/*
 * Turns a JSON scenario into calls on a server that is already built. Each top-level member is a
 * section, chosen by its name and applied in document order, so when one fails, those before it
 * stay applied. Faults and events are built while the scenario is read and take effect later, so
 * they hold copies of the JSON they need: the parsed document is gone once `ApplyScenario`
 * returns.
 */
#include "standin/server/scenario.h"

#include <stdexcept>

#include "standin/lobby/localization_server.h"
#include "standin/room/rooms.h"
#include "standin/server/server.h"

namespace zelmora::standin {

namespace {

std::chrono::milliseconds AsMilliseconds(const JsonValue& value) {
  return std::chrono::milliseconds(AsInt(value));
}

// The first key found in this order decides the kind: `{"status": 500, "body": "x"}` gives a
// status fault and the body is ignored.
Fault ReadFaultKind(const JsonObject& entry) {
  if (const auto* status = entry.if_contains("status")) return Fault::Status(AsInt(*status));
  if (const auto* body = entry.if_contains("body")) return Fault::Body(AsText(*body));
  if (const auto* error = entry.if_contains("error")) return Fault::Error(AsText(*error));
  if (const auto* delay = entry.if_contains("delayMs")) return Fault::Delay(AsMilliseconds(*delay));
  if (const auto* reason = entry.if_contains("close")) return Fault::Close(AsText(*reason));
  if (const auto* changes = entry.if_contains("overlay")) {
    return Fault::Edit([changes = *changes](JsonValue& answer) { Overlay(answer, changes); });
  }
  // For the last three kinds the presence of the key is enough; its value is not read, so
  // `"silence": false` still gives a silence fault.
  if (entry.contains("silence")) return Fault::Silence();
  if (entry.contains("cut")) return Fault::Cut();
  if (entry.contains("lostAnswer")) return Fault::LostAnswer();
  throw std::invalid_argument("no known fault in " + serialize(entry));
}

Fault ReadFault(const JsonObject& entry) {
  const auto fault = ReadFaultKind(entry);
  const auto* times = entry.if_contains("times");
  // Without `times` the fault keeps the count that its factory gave it. The text "always" selects
  // `Always()`, and a number such as 3 becomes `Times(3)`.
  if (!times) return fault;
  return *times == "always" ? fault.Always() : fault.Times(AsInt(*times));
}

// Builds the action without running it. The hub is captured by reference and must outlive the
// action, while texts and payloads are captured by value.
std::function<void(Account&)> ReadEvent(const JsonObject& entry, EventHub& events) {
  if (const auto* kind = entry.if_contains("push")) {
    return [&events, kind = PushKind{AsInt(*kind)}, payload = entry.at("payload")](Account& user) {
      events.Push(user.Id, kind, payload);
    };
  }
  if (const auto* packet = entry.if_contains("packet")) {
    return [&events, text = AsText(*packet)](Account& user) { events.SendPacket(user.Id, text); };
  }
  if (const auto* reason = entry.if_contains("close")) {
    return [&events, text = AsText(*reason)](Account& user) { events.Close(user.Id, text); };
  }
  if (entry.contains("cut")) return [&events](Account& user) { events.Cut(user.Id); };
  if (entry.contains("revokeToken")) return &Account::RevokeSession;
  throw std::invalid_argument("no known event in " + serialize(entry));
}

void ScheduleEvent(const JsonObject& entry, EventHub& events, World& world) {
  const auto delay = AsMilliseconds(entry.at("afterMs"));
  // The delay counts from the connection, not from the loading of the scenario. `ReadEvent` runs
  // here, outside the callback, so a bad entry throws at load.
  events.OnFirstConnection.emplace_back([&world, delay, event = ReadEvent(entry, events)](Account& user) {
    // The account is held by reference, so it must keep its address until the timer fires.
    world.Later(delay, [event, &user] { event(user); });
  });
}

void PublishTexts(const JsonObject& entry, LocalizationServer& localization) {
  const auto* removed = entry.if_contains("removed");
  localization.Publish(AsText(entry.at("language")), AsInt(entry.at("version")),
                       value_to<LocalizationServer::Texts>(entry.at("texts")),
                       removed ? value_to<LocalizationServer::Keys>(*removed) : LocalizationServer::Keys());
}

void ApplySection(std::string_view name, const JsonValue& section, Server& server, World& world) {
  // Sections that go through here must be arrays of objects; any other shape throws, and
  // `ApplyScenario` adds the section's name.
  const auto forEachEntry = [&section](const auto& apply) {
    for (const auto& entry : section.as_array()) apply(entry.as_object());
  };
  if (name == "clockSkewSeconds") {
    server.SkewClock(std::chrono::seconds(AsInt(section)));
  } else if (name == "content") {
    Overlay(server.Content().Data, section.as_object());
  } else if (name == "faults") {
    forEachEntry([&](const JsonObject& entry) { server.Inject(AsText(entry.at("on")), ReadFault(entry)); });
  } else if (name == "events") {
    forEachEntry([&](const JsonObject& entry) { ScheduleEvent(entry, server.Events(), world); });
  } else if (name == "localization") {
    forEachEntry([&](const JsonObject& entry) { PublishTexts(entry, server.Localization()); });
  } else if (name == "rooms") {
    forEachEntry([&](const JsonObject& entry) { server.Rooms().Apply(entry); });
  } else {
    throw std::invalid_argument("no such section");
  }
}

}  // namespace

void ApplyScenario(std::string_view json, Server& server, World& world) {
  boost::json::error_code error;
  const auto scenario = boost::json::parse(json, error);
  // With an error code `parse` does not throw but returns null for malformed text, so this one
  // check covers both bad JSON and a document of another type.
  if (!scenario.is_object()) throw std::invalid_argument("a scenario must be a JSON object");
  for (const auto& section : scenario.get_object()) {
    try {
      ApplySection(section.key(), section.value(), server, world);
    } catch (const std::exception& problem) {
      // An unknown member `"foo"` is reported as: scenario section "foo": no such section.
      throw std::invalid_argument("scenario section \"" + std::string(section.key()) + "\": " + problem.what());
    }
  }
}

}  // namespace zelmora::standin
