// Asio's own functions, compiled once for every library and program of the SDK (the build
// defines BOOST_ASIO_SEPARATE_COMPILATION everywhere).
#include <boost/asio/impl/src.hpp>
