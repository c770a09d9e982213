/*
 * Settles a post's texts when it is built and turns them, on request, into the map of fields for a
 * graph call.
 */
#include "ostrel/viral/FacebookStream.h"

#include "ostrel/system/Config.h"
#include "platform/core/Text.h"

namespace ostrel {

FacebookStream::FacebookStream(Content content) : _content(std::move(content)) {
    _content.attachmentTitle = replaceAll(replaceAll(_content.attachmentTitle, "'", "&#39;"), "\"", "&#34;");
    // The suffix is added to an empty address too, so a post without a picture still holds "?" and
    // the version here.
    _content.attachmentSrc += "?" + Config::version();
}

Value FacebookStream::getPublishGraphPost() const {
    if (_content.isFeedAnim) return Value::map({{"link", _content.attachmentLink}});
    return Value::map({{"link", _content.attachmentLink},
                       {"picture", _content.attachmentSrc},
                       {"name", _content.attachmentTitle},
                       {"description", _content.attachmentDescription},
                       {"caption", _content.caption},
                       {"source", _content.media}});
}

}  // namespace ostrel
