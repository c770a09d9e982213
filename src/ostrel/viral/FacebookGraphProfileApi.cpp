/*
 * Fills an application or page from a query and raises COMPLETE. loadInfos picks the table by
 * kind, onInfos passes the first row to load, and load copies the known columns into the fields.
 */
#include "ostrel/viral/FacebookGraphProfileApi.h"

#include "ostrel/viral/SocialId.h"
#include "platform/core/Log.h"
#include "platform/services/SocialServices.h"

namespace ostrel {

void FacebookGraphProfileApi::load(const Value& record) {
    // An answer without a record leaves the fields as they were.
    if (!record.isMap()) return;
    const std::map<std::string_view, std::string*> fields{
        {"app_id", &app_id},   {"logo_url", &logo_url}, {"display_name", &display_name},
        {"page_id", &page_id}, {"name", &name},         {"pic_square", &pic_square}};
    for (const auto& [key, value] : record.asMap()) {
        if (const auto field = fields.find(key); field != fields.end()) {
            *field->second = value.toText();
        } else {
            log::debug("FacebookGraphApi::error please add the property::{}", key);
        }
    }
    // getImage makes the same choice between the two fields, so the address cleared is the one
    // just tested.
    if (isDefaultPicture(getImage())) (_isPage ? pic_square : logo_url).clear();
}

void FacebookGraphProfileApi::loadInfos() {
    if (!isSocialId(getIdApi())) return onInfos({});
    const char* select = _isPage ? "SELECT page_id, pic_square, name FROM page WHERE page_id = "
                                 : "SELECT app_id, logo_url, display_name FROM application WHERE app_id = ";
    // The callback holds this object until the answer comes.
    SocialServices::getInstance().webSdk().query(
        select + getIdApi(),
        {this, [self = shared(this)](const Value& rows, const std::string&) { self->onInfos(rows); }});
}

void FacebookGraphProfileApi::onInfos(const Value& rows) {
    load(rows[0]);
    dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::COMPLETE));
}

}  // namespace ostrel
