/// A picture of the map's catalogue, shown in a GUI node. Held as a member, it goes back to its pool with its holder.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ostrel/assets/AssetInstance.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// The tint of what the player cannot have yet.
inline constexpr std::uint32_t UNAVAILABLE_TINT = 0x666666;

class BorrowedPicture {
public:
    BorrowedPicture() = default;
    BorrowedPicture(const BorrowedPicture&) = delete;
    BorrowedPicture& operator=(const BorrowedPicture&) = delete;
    ~BorrowedPicture() { release(); }

    /// Gives the previous picture back, empties `holder` and puts the asset in it. Of a dotted name the last part
    /// counts. An asset that the catalogue lacks throws and changes nothing.
    AssetInstance& show(Sprite& holder, std::string_view assetName, bool greyed = false);
    void release();

    /// None while nothing is shown.
    AssetInstance* get() const { return _instance.get(); }

private:
    std::shared_ptr<AssetInstance> _instance;
};

}  // namespace vostrane
