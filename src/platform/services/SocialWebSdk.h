/// The social network's library for web pages, and the script of the page that hosts the application.
#pragma once

#include <string>

#include "platform/services/SocialExtension.h"

namespace platform {

/// A request that failed has a null result.
using SocialCallback = Callback<void(const Value& result, const std::string& error)>;

/// Every operation answers in a later turn.
class SocialWebSdk : public Object {
public:
    virtual void init(const std::string& applicationId, const std::string& accessToken) = 0;

    /// The result is the list of rows.
    virtual void query(const std::string& query, SocialCallback callback) = 0;

    /// `queries` maps names to query texts; the result lists {name, fql_result_set}.
    virtual void multiQuery(const Value& queries, SocialCallback callback) = 0;

    virtual void graph(GraphMethod method, const std::string& path, const Value& parameters,
                       SocialCallback callback) = 0;
    virtual void dialog(const std::string& name, const Value& parameters, SocialCallback callback) = 0;
};

class HostPage : public Object {
public:
    /// Lets the page's script call the application.
    virtual void addCallback(const std::string& name, Callback<void(const Value& argument)> callback) = 0;

    /// Calls a function of the page's script.
    virtual void call(const std::string& function, const Value& argument = {}) = 0;
};

}  // namespace platform
