# Compile options shared by every target of the project.
add_library(zelvo_options INTERFACE)
target_compile_options(zelvo_options INTERFACE -Wall -Wextra -Wpedantic -ffunction-sections -fdata-sections)
# Asio's own (non-template) functions are compiled once, in Platform/AsioLibrary.cpp and, for TLS,
# TazuCore/network/AsioTlsLibrary.cpp, instead of again in every source that includes Asio. Every
# source sees the same Asio settings, so the precompiled headers built with them fit every target.
target_compile_definitions(zelvo_options INTERFACE BOOST_ASIO_NO_DEPRECATED BOOST_ASIO_SEPARATE_COMPILATION)
if(ZELVO_WERROR)
  target_compile_options(zelvo_options INTERFACE -Werror)
endif()
if(ZELVO_SANITIZE)
  target_compile_options(zelvo_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot place the function-type check in coroutine code ("Cannot represent a
    # difference across sections"); the other UndefinedBehaviorSanitizer checks stay.
    target_compile_options(zelvo_options INTERFACE -fno-sanitize=function)
  endif()
  target_link_options(zelvo_options INTERFACE -fsanitize=address,undefined)
  # The sanitizer build links a dozen large executables full of debug information; lld links
  # them in a fraction of the default linker's time. The shipped library keeps the default one.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" ZELVO_LINKS_WITH_LLD)
  if(ZELVO_LINKS_WITH_LLD)
    target_link_options(zelvo_options INTERFACE -fuse-ld=lld)
  endif()
endif()
# Includes are rooted at the repository root.
target_include_directories(zelvo_options INTERFACE ${PROJECT_SOURCE_DIR})

# zelvo_glob_sources(<var> <dir>): every .cpp below <dir>, re-globbed when files come and go.
function(zelvo_glob_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
