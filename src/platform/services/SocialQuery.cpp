/*
 * Runs a small SELECT language over tables that the caller supplies as a function. The text is cut
 * into tokens first; a QueryRun then reads them once from left to right with a single cursor,
 * filtering rows while it parses, without building a syntax tree. A nested SELECT recurses on the
 * same cursor. Whatever does not fit the grammar ends in fail, which throws a Refusal quoting the
 * whole query.
 */
#include "platform/services/SocialQuery.h"

#include <algorithm>
#include <set>

#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr std::string_view PUNCTUATION = "(),=";

// "uid IN('4',5)" becomes uid, IN, (, 4, comma, 5 and ). Quotes are dropped, so '4' and 4 compare
// alike.
std::vector<std::string> tokenise(std::string_view query) {
    std::vector<std::string> tokens;
    while (!(query = trim(query)).empty()) {
        const bool isSign = PUNCTUATION.find(query.front()) != std::string_view::npos;
        const std::string_view token = query.substr(0, isSign ? 1 : query.find_first_of("(),= "));
        tokens.push_back(replaceAll(token, "'", ""));
        query.remove_prefix(token.size());
    }
    return tokens;
}

/// Booleans compare as 1 and 0, everything else as its text.
std::string comparable(const Value& cell) {
    return cell.isBool() ? std::to_string(cell.toInt()) : cell.toText();
}

class QueryRun {
public:
    QueryRun(std::string_view query, std::string_view me, const SocialTables& tables)
        : _query(query), _me(me), _tables(tables), _tokens(tokenise(query)) {}

    Value::List run() {
        expect("SELECT");
        Value::List rows = select();
        // Words left over after a complete query make it malformed. A nested select skips this
        // check, since its closing bracket still follows.
        if (_next != _tokens.size()) fail();
        return rows;
    }

private:
    Value::List select() {
        std::vector<std::string> columns{take()};
        while (accept(",")) columns.push_back(take());
        expect("FROM");
        Value::List rows = _tables(take());
        expect("WHERE");
        do {
            const std::string column = take();
            const std::set<std::string> wanted = accept("=") ? std::set{operand()} : choices();
            // Each condition thins out the rows left by the one before, which is what AND means. A
            // true cell matches 1, not the word true.
            std::erase_if(rows, [&](const Value& row) { return !wanted.contains(comparable(row[column])); });
        } while (accept("AND"));

        // Columns are picked only after all conditions, so a condition may use a column that is
        // not selected.
        for (Value& row : rows) {
            Value selected;
            for (const std::string& column : columns) selected.set(column, row[column]);
            row = std::move(selected);
        }
        return rows;
    }

    std::set<std::string> choices() {
        expect("IN");
        expect("(");
        std::set<std::string> values;
        if (accept("SELECT")) {
            // Only the first entry of each inner row counts as a value.
            for (const Value& row : select()) values.insert(comparable(row.asMap().front().second));
        } else {
            do values.insert(operand());
            while (accept(","));
        }
        expect(")");
        return values;
    }

    std::string operand() {
        if (!accept("ME")) return take();
        expect("(");
        expect(")");
        return std::string(_me);
    }

    std::string take() {
        if (_next == _tokens.size()) fail();
        return _tokens[_next++];
    }

    // Moves the cursor only on a match, so alternatives can be tried in turn. The token is
    // upper-cased but the word is not: pass it in capitals.
    bool accept(std::string_view word) {
        const bool found = _next < _tokens.size() && toUpperCase(_tokens[_next]) == word;
        if (found) ++_next;
        return found;
    }

    void expect(std::string_view word) {
        if (!accept(word)) fail();
    }

    [[noreturn]] void fail() const { throw Refusal("malformed query: {}", _query); }

    std::string_view _query;
    std::string_view _me;
    const SocialTables& _tables;
    std::vector<std::string> _tokens;
    std::size_t _next = 0;
};

}  // namespace

Value runSocialQuery(std::string_view query, std::string_view me, const SocialTables& tables) {
    return QueryRun(query, me, tables).run();
}

}  // namespace platform
