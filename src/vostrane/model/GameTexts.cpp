#include "vostrane/model/GameTexts.h"

#include "ostrel/lang/ALocalisationInterpreter.h"
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/utils/UtilsMath.h"
#include "ostrel/utils/UtilsString.h"

namespace vostrane {

std::string localise(std::string_view id) {
    return ExtendedLocale::text(id);
}

std::string localise(std::string_view id, const std::any& context) {
    // Only the current interpreter is applied to the text, so it is the one that must be given the context.
    const auto interpreter = ALocalisationInterpreter::getInstance();
    return interpreter ? interpreter->doInterpret(id, context) : localise(id);
}

std::string durationText(int seconds) {
    return UtilsString::durationToString(seconds, "hms", "hms");
}

std::string quantityText(double quantity, std::string_view unit) {
    // Output is summed second by second: without this, 3 t can come out as 2.9999999999999996 and be cut to 2.99.
    constexpr int RELIABLE_DECIMALS = 9;
    return UtilsString::roundString(UtilsMath::roundNumber(quantity, RELIABLE_DECIMALS)).append(unit);
}

}  // namespace vostrane
