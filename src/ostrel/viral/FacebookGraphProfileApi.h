/// An application or a page of the social network. Made by `create`.
#pragma once

#include "ostrel/viral/FacebookMgrEvent.h"

namespace ostrel {

class FacebookGraphProfileApi : public EventDispatcher {
public:
    explicit FacebookGraphProfileApi(bool isPage) : _isPage(isPage) {}

    void load(const Value& record);

    /// Looks the id up, then raises FacebookMgrEvent::COMPLETE; at once without an id.
    void loadInfos();

    void setIdApi(std::string id) { (_isPage ? page_id : app_id) = std::move(id); }
    const std::string& getIdApi() const { return _isPage ? page_id : app_id; }
    const std::string& getNameApi() const { return _isPage ? name : display_name; }
    const std::string& getImage() const { return _isPage ? pic_square : logo_url; }

    std::string app_id;
    std::string logo_url;
    std::string display_name;
    std::string page_id;
    std::string name;
    std::string pic_square;

protected:
    bool _isPage;

private:
    void onInfos(const Value& rows);
};

}  // namespace ostrel
