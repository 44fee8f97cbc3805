#pragma once

#include <string_view>

namespace zelmora::standin {

class Server;
class World;

/// Sets up what a scenario file describes; tools/standin/README.md has the format.
/// Throws `std::invalid_argument`, naming the section, for anything it cannot read.
void ApplyScenario(std::string_view json, Server& server, World& world);

}  // namespace zelmora::standin
