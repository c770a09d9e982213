/// One post for the social network's feed.
#pragma once

#include <string>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/Value.h"

namespace ostrel {

struct ActionLinkData {
    std::string text;
    std::string href;
};

class FacebookStream {
public:
    struct Content {
        std::string code;
        std::string caption;
        std::string attachmentTitle;
        std::string attachmentDescription;
        /// The picture's address.
        std::string attachmentSrc;
        std::string attachmentLink;
        std::string attachmentType = "image";
        std::vector<ActionLinkData> listActionLinkData;
        std::string media;
        std::string ref;
        /// The post is made of its link alone.
        bool isFeedAnim = false;
    };

    /// Escapes the quotes of the title and appends the application's version to the picture's address.
    explicit FacebookStream(Content content);

    Value getPublishGraphPost() const;
    void addAttachmentLink(std::string link) { _content.attachmentLink = std::move(link); }

    const std::string& getAttachmentSrc() const { return _content.attachmentSrc; }
    const std::string& getAttachmentTitle() const { return _content.attachmentTitle; }
    const std::string& getAttachmentDescription() const { return _content.attachmentDescription; }
    const std::string& getMedia() const { return _content.media; }
    const std::string& getCode() const { return _content.code; }

private:
    Content _content;
};

}  // namespace ostrel
