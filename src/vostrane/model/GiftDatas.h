/// A gift between two friends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/core/Xml.h"
#include "vostrane/model/ServerTime.h"

namespace vostrane {

struct Catalogues;

struct GiftDatas {
    /// From a record of the server's lists; in lite mode a GiftLiteDatas.
    static GiftDatas fromObject(const Value& record, const Catalogues& catalogues);

    /// From a child of the profile document's gifts, which tells neither recipient nor time.
    static GiftDatas fromXML(const Xml& gift);
    void writeTo(Xml gift) const;

    /// Without the quantity.
    Value toObject() const;

    std::string idRequest;
    std::string from;
    std::string to;
    /// The item given.
    std::string type;
    ServerTime tick = 0;
    int nb = 0;
    /// Set for the gifts of lite mode only.
    std::optional<std::string> quiz;
};

/// A gift of lite mode: one unit of the lite gift type, tied to the quiz during which it was sent.
struct GiftLiteDatas : GiftDatas {
    GiftLiteDatas(GiftDatas gift, std::string quizId, const Catalogues& catalogues);
};

struct GiftLists {
    std::vector<GiftDatas> received;
    std::vector<GiftDatas> sent;
    /// Beets still to be sent to a factory.
    std::vector<GiftDatas> unused;
};

}  // namespace vostrane
