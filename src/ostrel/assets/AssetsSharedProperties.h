/// The properties that a catalogue, a group and an asset may each give. What one leaves out, it inherits.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ostrel/assets/AssetRender.h"
#include "ostrel/loader/LoadingFile.h"
#include "ostrel/utils/BoxedOptional.h"

namespace ostrel {

/// A locked pool keeps its size; an unlocked one adopts the extra instances that it had to build.
enum class InstanceLock { Unlocked, Locked };

struct AssetsSharedProperties {
    static constexpr std::string_view LOCKER_UNLOCKED = "unlock_instance";
    static constexpr std::string_view LOCKER_LOCKED = "lock_instance";

    /// Names one of the optional fields, so that inheritance is written once for all of them.
    template <class Member>
    using Field = Member AssetsSharedProperties::*;

    explicit AssetsSharedProperties(const Xml& config = {});

    /// The matrix of the element's `transform` child.
    static std::optional<Matrix> parseTrans(const Xml& element);

    /// An empty entry counts as absent.
    std::optional<std::string> getData(std::string_view key) const;

    // Every asset and group has these, and few give the larger ones, so those are boxed.
    BoxedOptional<Matrix> trans;
    BoxedOptional<LoadingFile> file;
    BoxedOptional<LoadingFile> templateFile;
    BoxedOptional<AssetRender> render;
    std::optional<int> instanceCount;
    std::optional<InstanceLock> lockInstance;
    std::optional<double> templateAlpha;
    std::map<std::string, std::string, std::less<>> datas;
};

}  // namespace ostrel
