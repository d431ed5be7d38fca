/*
 * Describes the customer fields that come with a payment method in the "/init" answer, together
 * with the choices of a select field. A field holds its options as a list, and both records map
 * their members to JSON through their own key lists.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TazuCore/utils/json/JsonRecord.h"

namespace tazu::core {

// One choice of a select customer field.
struct ApiInitCustomerFieldOption {
    std::optional<std::string> name;
    std::optional<std::string> value;

    // Neither key is marked required, so an option lacking its name or value does not by itself
    // make the answer unreadable.
    static constexpr auto jsonSpec() {
        using R = ApiInitCustomerFieldOption;
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.ApiInitCustomerFieldOption",
            json::key<&R::name>("name"), json::key<&R::value>("value"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInitCustomerFieldOption)
};

// A customer field a payment method asks for. "name" must come and must not be null: without it
// the whole "/init" answer is unreadable.
struct ApiInitCustomerField {
    // A plain string, as a null is not accepted; in a record built by default it is the empty
    // string.
    std::string name;
    // The four flags have three states: true, false and not sent. Code that reads them has to
    // choose what a missing flag means.
    std::optional<bool> required;
    std::optional<bool> hidden;
    std::optional<bool> tokenize;
    std::optional<bool> verify;
    std::optional<std::string> type;
    std::optional<std::string> hint;
    std::optional<std::string> label;
    std::optional<std::string> placeholder;
    std::optional<std::string> validator;
    // A missing list and an empty list are different states.
    std::optional<std::vector<ApiInitCustomerFieldOption>> options;

    static constexpr auto jsonSpec() {
        using R = ApiInitCustomerField;
        // With these keys {"name":"email"} reads with the other fields empty, while
        // {"type":"text"} fails for want of a name.
        return json::record<R>(
            "com.corvanel.tazu.core.data.source.network.entities.init.ApiInitCustomerField",
            json::key<&R::name>("name").required(), json::key<&R::required>("required"),
            json::key<&R::hidden>("hidden"), json::key<&R::tokenize>("tokenize"), json::key<&R::verify>("verify"),
            json::key<&R::type>("type"), json::key<&R::hint>("hint"), json::key<&R::label>("label"),
            json::key<&R::placeholder>("placeholder"), json::key<&R::validator>("validator"),
            json::key<&R::options>("options"));
    }
    TAZU_JSON_VALUE_RECORD(ApiInitCustomerField)
};

}  // namespace tazu::core
