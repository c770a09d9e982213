/// The most that a call may carry: what the game can send, and no more, so that no call keeps the others waiting. The
/// server refuses more; the client never sends more.
#pragma once

#include <cstddef>

namespace vostrane {

/// The social network lets a player have at most this many friends. The game asks which of them play, and sends a
/// gift to some of them at once. A network that gives more is asked about in parts of this size.
inline constexpr std::size_t MAX_FRIENDS = 5000;

/// The friends bar asks for the experience of the friends on its page, five at a time.
inline constexpr std::size_t FRIENDS_PAGE = 5;

}  // namespace vostrane
