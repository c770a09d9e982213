/*
 * Reads a player's statistics from an XML element into maps and counters, updates them and writes
 * them back in the same shape. Product totals are held twice: `_products` is the running figure,
 * `_productsInit` the baseline last read or fixed. Since the factories add their recent output
 * again after a reading, the document gets the baseline for factory products; the running figure
 * would count that output twice.
 */
#include "vostrane/model/ProfileRecords.h"

#include "platform/core/Convert.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/Product.h"

namespace vostrane {
namespace {

ProfileRecords::Quizzs readQuizzs(const Xml& list) {
    ProfileRecords::Quizzs quizzs;
    // Only the exact text "1" means perfect; a missing attribute does not. If an id occurs twice,
    // the later element wins.
    for (const Xml& quiz : list.children("quizz")) quizzs[quiz.attribute("id")] = quiz.attribute("perfect") == "1";
    return quizzs;
}

void writeFlags(Xml list, std::string_view element, std::string_view flag, const ProfileRecords::Quizzs& flags) {
    for (const auto& [id, isSet] : flags) {
        list.append(element).setAttribute("id", id).setAttribute(flag, isSet ? "1" : "0");
    }
}

double quantityOf(const ProfileRecords::Products& products, std::string_view id) {
    const auto found = products.find(id);
    return found == products.end() ? 0 : found->second;
}

}  // namespace

ProfileRecords::ProfileRecords(const Xml& records, bool lite)
    : _lite(lite),
      _quizzs(readQuizzs(records.child("quizzs").child("normal"))),
      _quizzsLite(readQuizzs(records.child("quizzs").child("lite"))),
      _nbCodes(childInt(records, "nbCodes")),
      _nbSessions(childInt(records, "sessions")),
      _nbFields(childInt(records, "fields")),
      _totalTime(childInt(records, "totaltime")) {
    for (const Xml& success : records.child("successes").children("success")) {
        _successes[success.attribute("id")] = toNumber(success.attribute("displayed")) > 0;
    }
    for (const Xml& product : records.child("products").children("product")) {
        _products[product.attribute("id")] = product.number("nb", 0);
    }
    _productsInit = _products;
}

void ProfileRecords::writeTo(Xml records) const {
    appendNumber(records, "sessions", _nbSessions);
    Xml quizzs = records.append("quizzs");
    writeFlags(quizzs.append("normal"), "quizz", "perfect", _quizzs);
    writeFlags(quizzs.append("lite"), "quizz", "perfect", _quizzsLite);
    writeFlags(records.append("successes"), "success", "displayed", _successes);
    appendNumber(records, "nbCodes", _nbCodes);

    Xml products = records.append("products");
    for (const auto& [id, nb] : _products) {
        // With a baseline of 100 sugar and 5 made since, 100 is written. Beets are no factory
        // product, so their running figure is written in full.
        const double stored = productOfItem(id) ? quantityOf(_productsInit, id) : nb;
        products.append("product").setAttribute("id", id).setAttribute("nb", stored);
    }
    appendNumber(records, "fields", _nbFields);
    appendNumber(records, "totaltime", getGamingTime());
}

void ProfileRecords::addSuccess(std::string_view id, bool displayed) {
    _successes[std::string(id)] = displayed;
}

bool ProfileRecords::isSuccessAlreadyDisplayed(std::string_view id) const {
    const auto found = _successes.find(id);
    return found != _successes.end() && found->second;
}

void ProfileRecords::displaySuccess(std::string_view id) {
    if (hasSuccess(id)) addSuccess(id);
}

void ProfileRecords::addQuizz(std::string_view id, bool perfect) {
    (_lite ? _quizzsLite : _quizzs)[std::string(id)] = perfect;
}

int ProfileRecords::getNbCheckedQuizz() const {
    // Counts the normal quizzes only, in lite mode too.
    return static_cast<int>(std::ranges::count(_quizzs, true, &Quizzs::value_type::second));
}

void ProfileRecords::addSession() {
    _nbSessions = sum(_nbSessions, 1);
    // The total has to take in the session's seconds before they are reset, or they would be lost.
    _totalTime = getGamingTime();
    _gamingTime = 0;
}

void ProfileRecords::addProduct(std::string_view id, double nb, bool replace) {
    // From a baseline of 100, calls with `replace` for 5 and then 8 give 105 and then 108, since
    // each starts from the baseline. Without `replace` they would add up to 113.
    const double before = quantityOf(replace ? _productsInit : _products, id);
    _products[std::string(id)] = before + nb;
}

double ProfileRecords::getProduct(std::string_view id) const {
    return quantityOf(_products, id);
}

void ProfileRecords::fix(const Products& products) {
    // Products that the given figures leave out keep their running totals, which then become part
    // of the baseline as well.
    for (const auto& [id, nb] : products) _products[id] = nb;
    _productsInit = _products;
}

}  // namespace vostrane
