/*
 * Carries the id of the card to delete; with zero or a negative id the interactor frame reports an
 * error instead of running.
 */
#include "TazuCore/domain/interactors/card/remove/CardRemoveRequest.h"

#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

CardRemoveRequest::CardRemoveRequest(std::int64_t id) : id(id) {}

bool CardRemoveRequest::validate() const { return id > 0; }

std::string CardRemoveRequest::toString() const {
    return requestText::Builder("CardRemoveRequest").number("id", id).str();
}

}  // namespace tazu::core
