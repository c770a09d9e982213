/// A node of the tree of volume groups: its level scales every sound below it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ostrel/sound/FadingModule.h"
#include "platform/core/Xml.h"

namespace ostrel {

/// Made with `create`. Changes of level and stops travel down the tree as SoundGroupEvents.
class SoundGroup : public FadingModule {
public:
    /// Builds a sub-group from each child of `node`. The root has no parent.
    explicit SoundGroup(Xml node, const std::shared_ptr<SoundGroup>& parent = nullptr);

    const std::string& groupId() const { return _groupId; }
    std::shared_ptr<SoundGroup> getGroup() const { return _parent.lock(); }
    const std::vector<std::shared_ptr<SoundGroup>>& childs() const { return _children; }

    double getInitVolume() const { return _initPercent; }
    void setDVolume(double volume) override;
    void resetVolume() { setVolume(_initPercent); }

    /// `volume` scaled by every group from the root down to this one.
    double scale(double volume) const;

    void stop();

    /// A group never stops its sounds at the end of a fade.
    void fadeOut(double speed = DEFAULT_SPEED, double percent = 0, std::optional<double> startPercent = {});
    void fadeIn(double speed = DEFAULT_SPEED, std::optional<double> percent = {},
                std::optional<double> startPercent = {});
    void stopEffects();

protected:
    void onCreated() override;
    virtual void updateVolume() { setDVolume(getDVolume()); }
    virtual void onStopGroup() { stop(); }

private:
    Xml _node;
    std::string _groupId;
    std::weak_ptr<SoundGroup> _parent;
    std::vector<std::shared_ptr<SoundGroup>> _children;
    double _initPercent;
};

}  // namespace ostrel
