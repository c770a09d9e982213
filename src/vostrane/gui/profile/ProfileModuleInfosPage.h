/// The pages of a profile's statistics.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class Profile;

class ProfileModuleInfosPage : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    virtual void initialize(const Profile& profile) = 0;
};

/// Production, missions, connections and coins.
class ProfileModuleInfosPageOne final : public ProfileModuleInfosPage {
public:
    using ProfileModuleInfosPage::initialize;
    using ProfileModuleInfosPage::ProfileModuleInfosPage;

    void initialize(const Profile& profile) override;
};

/// Quizzes, time played, gifts, fields and, except on iOS, codes.
class ProfileModuleInfosPageTwo final : public ProfileModuleInfosPage {
public:
    using ProfileModuleInfosPage::initialize;
    using ProfileModuleInfosPage::ProfileModuleInfosPage;

    void initialize(const Profile& profile) override;
};

}  // namespace vostrane
