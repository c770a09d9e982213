/// What the player's commands ask of the game server: its present second, and the calls that carry them.
#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"
#include "vostrane/model/ServerTime.h"

namespace vostrane {

/// The player's own profile installs one that calls the server. As it stands it is the server of a profile that takes
/// no commands, a friend's or a player's as the server sees it: it has no present second and sends nothing.
class ServerHost {
public:
    using Answer = Callback<void(const Value& answer)>;

    virtual ~ServerHost() = default;

    /// Throws as it stands.
    virtual ServerTime now() const;

    /// Plays the game up to the present second, which the server judges a command at.
    virtual void interpolate() {}

    /// The second of a command, once the game has played up to it: the server plays an account up to a call's second
    /// before it acts on the call, so what the command changes must find the game where the server's finds it (a
    /// mission over, a new month's tickets). Every command takes its time here.
    ServerTime playToNow() {
        interpolate();
        return now();
    }

    /// "FieldAskNextStep". `onAnswer` gets the server's answer, a refusal included.
    virtual void askNextStep(Value /*request*/, Answer /*onAnswer*/) {}

    /// "StartMission" and "GiveUpMission": nothing waits for their answers.
    virtual void startMission(Value /*request*/) {}
    virtual void giveUpMission(ServerTime /*time*/) {}
};

}  // namespace vostrane
