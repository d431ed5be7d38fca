# Compile options shared by every target of the project.
add_library(zelvo_options INTERFACE)
target_compile_options(zelvo_options INTERFACE -Wall -Wextra -Wpedantic -ffunction-sections -fdata-sections)
if(ZELVO_WERROR)
  target_compile_options(zelvo_options INTERFACE -Werror)
endif()
if(ZELVO_SANITIZE)
  target_compile_options(zelvo_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(zelvo_options INTERFACE -fsanitize=address,undefined)
endif()
# Includes are rooted at the repository root.
target_include_directories(zelvo_options INTERFACE ${PROJECT_SOURCE_DIR})

# zelvo_glob_sources(<var> <dir>): every .cpp below <dir>, re-globbed when files come and go.
function(zelvo_glob_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
