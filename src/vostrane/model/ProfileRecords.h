/// A player's statistics: the records element of the profile document.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Xml.h"
#include "vostrane/model/ServerTime.h"

namespace vostrane {

class ProfileRecords {
public:
    static constexpr std::string_view PRODUCT_BETTERAVES = "betterave";

    /// Quiz id to whether every answer was right.
    using Quizzs = std::map<std::string, bool, std::less<>>;
    /// Product id to the quantity ever made.
    using Products = std::map<std::string, double, std::less<>>;

    explicit ProfileRecords(const Xml& records = {}, bool lite = false);

    /// What the factories have made since the last `fix` is left out: they add it again when the document is read.
    void writeTo(Xml records) const;

    void addSuccess(std::string_view id, bool displayed = true);
    bool hasSuccess(std::string_view id) const { return _successes.contains(id); }
    bool isSuccessAlreadyDisplayed(std::string_view id) const;

    /// Does nothing for an achievement that is not earned.
    void displaySuccess(std::string_view id);

    /// These two go by the lite quizzes in lite mode.
    void addQuizz(std::string_view id, bool perfect);
    bool hasQuizz(std::string_view id) const { return (_lite ? _quizzsLite : _quizzs).contains(id); }

    /// The number of perfect quizzes.
    int getNbCheckedQuizz() const;
    const Quizzs& getQuizzs() const { return _quizzs; }

    void addCode() { _nbCodes = sum(_nbCodes, 1); }
    int getNbCheckedCode() const { return _nbCodes; }

    /// Counts a new session; the gaming time of the last one joins the total.
    void addSession();
    int getNbSessions() const { return _nbSessions; }

    void addField() { _nbFields = sum(_nbFields, 1); }
    int getNbFields() const { return _nbFields; }

    /// Sets the seconds played in this session.
    void updateGamingTime(int seconds) { _gamingTime = seconds; }
    /// Takes the total of records read from a document, whose second starts this session's count anew.
    void takeGamingTime(const ProfileRecords& stored) {
        _totalTime = stored.getGamingTime();
        _gamingTime = 0;
    }
    int getGamingTime() const { return sum(_totalTime, _gamingTime); }

    /// With `replace`, `nb` is all that was made since the records were read or fixed.
    void addProduct(std::string_view id, double nb, bool replace = false);
    double getProduct(std::string_view id) const;
    const Products& getProducts() const { return _products; }

    /// Takes the server's figures, which become the new baseline.
    void fix(const Products& products);

private:
    bool _lite;
    Quizzs _quizzs;
    Quizzs _quizzsLite;
    /// Achievement id to whether its popup has been shown.
    std::map<std::string, bool, std::less<>> _successes;
    int _nbCodes;
    int _nbSessions;
    int _nbFields;
    int _totalTime;
    int _gamingTime = 0;
    Products _products;
    Products _productsInit;
};

}  // namespace vostrane
