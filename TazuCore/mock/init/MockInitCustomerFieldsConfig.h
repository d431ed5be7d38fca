#pragma once

#include <array>
#include <string_view>

namespace tazu::core {

// Which mock "/init" answer is given: None the plain one, whose card method asks for no
// customer fields; All the one whose methods ask for customer fields of every input kind.
enum class MockInitCustomerFieldsConfig { None, All };

inline constexpr std::array<MockInitCustomerFieldsConfig, 2> kAllMockInitCustomerFieldsConfig{
    MockInitCustomerFieldsConfig::None,
    MockInitCustomerFieldsConfig::All,
};

// "NONE", "ALL".
std::string_view name(MockInitCustomerFieldsConfig config);

}  // namespace tazu::core
