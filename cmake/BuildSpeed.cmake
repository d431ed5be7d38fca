# How long a cold build takes.
#
# The sanitizer build (preset "asan") compiles without optimisation: -O1 took two fifths more
# compile time, and the tests ran no faster for it, since their time goes to Qt, the web engine
# and waits on local servers rather than to our code.

# Precompiled headers. Most of a cold build is spent parsing the same standard library, Asio,
# nlohmann json and GoogleTest headers again in every source; each list below is parsed once per
# target instead. Keep a list to headers that most of its target's sources include anyway: a
# header listed here is loaded by every source of the target, used or not.
set(ZELVO_PCH_CORE
  <algorithm> <array> <atomic> <chrono> <cstddef> <cstdint> <deque> <exception> <functional> <map>
  <memory> <mutex> <optional> <stdexcept> <string> <string_view> <type_traits> <utility> <variant>
  <vector>
  <boost/asio/any_io_executor.hpp> <boost/asio/awaitable.hpp> <boost/asio/co_spawn.hpp>
  <boost/asio/io_context.hpp> <boost/asio/post.hpp> <boost/asio/steady_timer.hpp>
  <boost/asio/this_coro.hpp> <boost/asio/use_awaitable.hpp>
  <nlohmann/json.hpp>)
set(ZELVO_PCH_TESTS ${ZELVO_PCH_CORE} <gmock/gmock.h> <gtest/gtest.h>)
# The Qt tests parse Qt Quick's headers in every source on top of those.
set(ZELVO_PCH_QT_TESTS ${ZELVO_PCH_TESTS}
  <QCoreApplication> <QGuiApplication> <QObject> <QPointer> <QString> <QStringList> <QUrl> <QVariant>
  <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow> <QSignalSpy> <QTest>)

# ccache caches sources that use a precompiled header only when it may ignore the header's
# defines and time macros.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Unity builds: a target's sources are compiled in batches, one translation unit each, so the
# inline code they share (the standard library, the JSON codecs, GoogleTest's assertions) is
# generated once per batch instead of once per source. A name in a source's anonymous namespace
# is then seen by the other sources of its batch: give such names to one file only. At -O0 with
# the sanitizers most of a batch's time goes to generating the code of the templates its sources
# instantiate, and sources of one area instantiate the same ones: thirty-two core tests a batch
# compiled in 82 % of the CPU time of two batches of sixteen. Larger batches rebuild more after
# an edit: ZELVO_UNITY_BUILD=OFF is for editing.
option(ZELVO_UNITY_BUILD "Compile the libraries and the tests in batches of sources" ON)
function(zelvo_unity_build target)
  if(ZELVO_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # g++ takes a source included into a batch for a header: its types in anonymous namespaces
      # and coroutine frames then draw a linkage warning that does not apply to a source. Batched,
      # g++ 12 also inlines Asio's coroutine frame allocation into more callers and takes its
      # aligned new and sized delete for a mismatched pair (the sanitizer build checks real pairs
      # at run time).
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage -Wno-mismatched-new-delete)
    endif()
  endif()
endfunction()
