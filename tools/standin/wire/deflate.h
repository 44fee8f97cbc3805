#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmora::standin {

/// Raw DEFLATE (RFC 1951, no wrapper) of one whole message.
std::string DeflateMessage(std::string_view text);

/// None unless `bytes` is exactly one complete stream of a plausible size.
std::optional<std::string> InflateMessage(std::string_view bytes);

}  // namespace zelmora::standin
