/*
 * Builds the page record; the shorter constructor delegates to the full one after deriving the
 * return URL from the ACS data.
 */
#include "TazuCore/domain/entities/threeDSecure/AcsPage.h"

#include <utility>

namespace tazu::core {

AcsPage::AcsPage(std::optional<std::string> content, std::exception_ptr error, std::optional<std::string> errorMessage,
                 std::shared_ptr<const Acs> acs)
    : AcsPage(std::move(content), std::move(error), std::move(errorMessage), acs,
              acs ? acs->termUrl : std::optional<std::string>()) {}

AcsPage::AcsPage(std::optional<std::string> content, std::exception_ptr error, std::optional<std::string> errorMessage,
                 std::shared_ptr<const Acs> acs, std::optional<std::string> returnUrl)
    : content(std::move(content)),
      error(std::move(error)),
      errorMessage(std::move(errorMessage)),
      acs(std::move(acs)),
      returnUrl(std::move(returnUrl)) {}

}  // namespace tazu::core
