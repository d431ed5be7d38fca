/*
 * Copies an account to its serial struct and back, value for value; the initializer list in `from`
 * must follow the struct's member order.
 */
#include "TazuCore/domain/entities/customer/account/AccountSerial.h"

namespace tazu::core {

AccountSerial AccountSerial::from(const Account& account) {
    return {account.id,         account.number,      account.type,
            account.cardHolder, account.expiryMonth, account.expiryYear};
}

std::shared_ptr<const Account> AccountSerial::toAccount() const {
    return std::make_shared<const Account>(id, number, type, cardHolder, expiryMonth, expiryYear);
}

}  // namespace tazu::core
