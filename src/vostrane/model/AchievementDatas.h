/// One achievement of success.xml.
#pragma once

#include <optional>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Xml.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class AchievementDatas {
public:
    explicit AchievementDatas(const Xml& success);

    const std::string& id() const { return _id; }
    std::string name() const;
    /// The description.
    std::string ids() const;
    /// The text of its popup.
    std::string popup() const;
    /// The threshold of an achievement that is earned by a count.
    int rule() const { return _rule; }
    int gains() const { return _gains; }

    /// The picture's name as the file gives it.
    const std::string& export_thumb() const { return _thumb; }

    /// The full address of a ".png" picture, or the name of a GUI asset.
    std::optional<std::string> thumb() const;

    bool isTutorial() const { return _gains <= 0; }
    bool isDisplayable() const { return !_popupClass.empty(); }

    /// The registered name of the achievement's own popup class.
    const std::string& getPopupExport() const { return _popupClass; }

    /// A new popup of that class, from `ClassRegistry<Base, Args...>`.
    template <class Base, class... Args>
    std::shared_ptr<Base> getExport(Args... arguments) const {
        return ClassRegistry<Base, Args...>::getInstance().create(_popupClass, arguments...);
    }

private:
    std::string _id;
    int _rule;
    int _gains;
    std::string _idsName;
    std::string _idsPopup;
    std::string _idsDescription;
    std::string _thumb;
    std::string _popupClass;
};

}  // namespace vostrane
