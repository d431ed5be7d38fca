// Asio's TLS functions, compiled once (see Platform/AsioLibrary.cpp); they need OpenSSL, which
// only the core's transport links.
#include <boost/asio/ssl/impl/src.hpp>
