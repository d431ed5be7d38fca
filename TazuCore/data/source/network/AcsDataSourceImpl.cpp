/*
 * Packs a payment's ACS data into a form and passes it to the form client, whose awaitable goes
 * straight back to the caller.
 */
#include "TazuCore/data/source/network/AcsDataSourceImpl.h"

namespace tazu::core {

AcsDataSourceImpl::AcsDataSourceImpl(std::shared_ptr<const SimpleNetworkClient> simpleNetworkClient)
    : simpleNetworkClient_(std::move(simpleNetworkClient)) {}

boost::asio::awaitable<Response<std::string>> AcsDataSourceImpl::loadAcsPageContent(std::string paReq,
                                                                                    std::string acsUrl, std::string md,
                                                                                    std::string termUrl) {
    // The put order is the field order of the form and differs from the parameter order, so match
    // values to keys by name.
    OrderedMap<std::string, std::string> form;
    form.put("MD", std::move(md));
    form.put("TermUrl", std::move(termUrl));
    form.put("PaReq", std::move(paReq));
    return simpleNetworkClient_->submitForm(std::move(acsUrl), std::move(form));
}

}  // namespace tazu::core
