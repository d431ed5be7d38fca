// Fuzz target of the REST answers: every input is read as each answer record of the provider's
// API, the way the data sources read a body, and what reads is converted into the domain model
// the way the repositories do. Nothing may crash; what reads must survive being written and read
// again unchanged.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "TazuCore/data/source/network/entities/analytics/error/ApiErrorEventResponse.h"
#include "TazuCore/data/source/network/entities/clarification/ApiSendClarificationFieldsResponse.h"
#include "TazuCore/data/source/network/entities/customer/account/ApiAccountRemoveResponse.h"
#include "TazuCore/data/source/network/entities/init/ApiInitResponse.h"
#include "TazuCore/data/source/network/entities/init/translation/ApiLinkMessage.h"
#include "TazuCore/data/source/network/entities/process/ApiNotificationResponse.h"
#include "TazuCore/data/source/network/entities/sale/ApiSaleResponse.h"
#include "TazuCore/data/source/network/entities/status/ApiStatusResponse.h"
#include "TazuCore/mappers/init/InitPaymentSavedAccountsMapper.h"
#include "TazuCore/mappers/init/InitResponseMapper.h"
#include "TazuCore/mappers/init/InitResponseTranslationsMapper.h"
#include "TazuCore/mappers/payment/PaymentMapper.h"
#include "TazuCore/mappers/sale/SaleResponseMapper.h"
#include "TazuCore/mappers/validator/ValidatorMapper.h"
#include "TazuCore/utils/json/Json.h"
#include "fuzz/FuzzChecks.h"

namespace {

using namespace tazu::core;
using fuzz::readAndRoundTrip;

// The session's reader and mappers, made once.
struct Readers {
    std::shared_ptr<const Json> json = std::make_shared<const Json>();
    std::shared_ptr<const PaymentMapper> payments =
        std::make_shared<const PaymentMapper>(json, std::make_shared<const ValidatorMapper>());
    InitResponseMapper init{payments, std::make_shared<const InitResponseTranslationsMapper>(json),
                            std::make_shared<const InitPaymentSavedAccountsMapper>()};
    SaleResponseMapper sale;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Readers readers;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Json& json = *readers.json;

    if (auto init = readAndRoundTrip<ApiInitResponse>(json, text); init.ok()) readers.init.transform(*init);
    if (auto sale = readAndRoundTrip<ApiSaleResponse>(json, text); sale.ok()) readers.sale.transform(*sale);
    if (auto status = readAndRoundTrip<ApiStatusResponse>(json, text); status.ok() && status->payment) {
        readers.payments->transform(*status->payment);
    }
    readAndRoundTrip<ApiSendClarificationFieldsResponse>(json, text);
    readAndRoundTrip<ApiAccountRemoveResponse>(json, text);
    readAndRoundTrip<ApiErrorEventResponse>(json, text);
    readAndRoundTrip<ApiNotificationResponse>(json, text);
    readAndRoundTrip<ApiLinkMessage>(json, text);
    return 0;
}
