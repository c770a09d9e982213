/*
 * Converts gifts between server records, the profile document and plain values, with lite mode
 * rewriting what a record says.
 */
#include "vostrane/model/GiftDatas.h"

#include "vostrane/model/Catalogues.h"
#include "vostrane/model/DataFiles.h"

namespace vostrane {

GiftDatas GiftDatas::fromObject(const Value& record, const Catalogues& catalogues) {
    requireMap(record, "a gift");
    GiftDatas gift{.idRequest = record["idRequest"].toText(),
                   .from = record["from"].toText(),
                   .to = record["to"].toText(),
                   .type = record["type"].toText(),
                   .tick = record["tick"].toInt(),
                   .nb = record["nb"].toInt()};
    if (!catalogues.lite) return gift;
    // Returned by value as a GiftDatas. Nothing is lost, since GiftLiteDatas adds no field of its
    // own and the quiz lives in the base.
    return GiftLiteDatas(std::move(gift), record["quiz"].toText(), catalogues);
}

GiftDatas GiftDatas::fromXML(const Xml& gift) {
    return {.idRequest = gift.child("id").text(),
            .from = gift.child("from").text(),
            .type = gift.child("item_id").text(),
            .nb = childInt(gift, "nb")};
}

// Writes the four elements that fromXML reads, so these survive a save and a load; recipient, tick
// and quiz are not written.
void GiftDatas::writeTo(Xml gift) const {
    gift.append("id").setText(idRequest);
    gift.append("from").setText(from);
    gift.append("item_id").setText(type);
    appendNumber(gift, "nb", nb);
}

Value GiftDatas::toObject() const {
    Value record = Value::map({{"idRequest", idRequest}, {"from", from}, {"to", to}, {"type", type}, {"tick", tick}});
    if (quiz) record.set("quiz", *quiz);
    return record;
}

GiftLiteDatas::GiftLiteDatas(GiftDatas gift, std::string quizId, const Catalogues& catalogues)
    : GiftDatas(std::move(gift)) {
    // Replaces the type and quantity that came with the record, so these must be set after the
    // base has been moved in.
    type = catalogues.params.GIFT_TYPE_LITE;
    nb = 1;
    quiz = std::move(quizId);
}

}  // namespace vostrane
