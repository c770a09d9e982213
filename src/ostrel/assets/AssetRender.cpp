/*
 * Reads the options from one element: a flag is set only by the exact text "true", so "1" leaves
 * it off.
 */
#include "ostrel/assets/AssetRender.h"

#include "ostrel/assets/AssetsSharedProperties.h"

namespace ostrel {

// With the default empty element, snap is "never" and the flags are off.
AssetRender::AssetRender(std::string_view kind, const Xml& element)
    : render(kind),
      snap(element.attribute("snap", "never")),
      smooth(element.attribute("smooth") == "true"),
      stabil(element.attribute("stabil") == "true"),
      optimFrames(element.attribute("optimFrames") == "true"),
      optimSize(element.attribute("optimSize") == "true"),
      removeAlphaBorder(element.attribute("removeAlphaBorder") == "true"),
      bmpTrans(AssetsSharedProperties::parseTrans(element)),
      bmpParseMode(element.findAttribute("parse_mode")) {}

}  // namespace ostrel
