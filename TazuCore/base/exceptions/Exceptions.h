#pragma once

// Every failure record of the core.
#include "TazuCore/base/exceptions/KeepingExceptions.h"
#include "TazuCore/base/exceptions/NetworkExceptions.h"
#include "TazuCore/base/exceptions/PaymentExceptions.h"
#include "TazuCore/base/exceptions/ServerExceptions.h"
#include "TazuCore/base/exceptions/SessionNotInitializedException.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/base/exceptions/Throwable.h"
