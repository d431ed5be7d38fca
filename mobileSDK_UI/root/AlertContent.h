#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mobileSDK_UI/root/AlertModel.h"

namespace mobileSDK_UI {

// One button of a shown alert. `action` runs after the alert was removed from the state; it
// may be empty.
struct AlertButton {
    std::string label;
    bool isCancel = false;
    std::function<void()> action;
};

// What the root view shows for an alert: texts as they are, without a further lookup.
struct AlertContent {
    std::string title;
    std::optional<std::string> message;
    std::vector<AlertButton> buttons;
};

// Error alerts are titled with the error code's raw value; the close warning's texts follow
// the payment's language code.
AlertContent alertContent(const std::optional<AlertModel>& model, const std::optional<std::string>& languageCode);

}  // namespace mobileSDK_UI
