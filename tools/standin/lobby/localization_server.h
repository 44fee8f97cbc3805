#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/server/world.h"

namespace zelmora::standin {

/// Serves language packs. Until something is published it has none, which leaves a client's own texts in force.
class LocalizationServer {
 public:
  using Texts = std::map<std::string, std::string>;
  using Keys = std::vector<std::string>;

  explicit LocalizationServer(World& world);

  /// Adds a version of a language ("En", "Fa"). A client that holds an older version gets the changes since then; one
  /// that holds none, or a newer one, gets everything published as a whole pack.
  void Publish(const std::string& language, int version, Texts texts, Keys removedKeys = {});

 private:
  struct Revision {
    Texts Changed;
    Keys Removed;
  };

  JsonValue Packs(const Request& request) const;
  JsonObject Pack(const std::string& application, const std::string& language, int heldVersion) const;

  std::map<std::string, std::map<int, Revision>> _revisionsByLanguage;
};

}  // namespace zelmora::standin
