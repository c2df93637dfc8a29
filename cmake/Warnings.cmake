# gt_options: the warning set and sanitizers every target of ours links.
add_library(gt_options INTERFACE)
target_compile_options(gt_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(GT_WERROR)
  target_compile_options(gt_options INTERFACE -Werror)
endif()
if(GT_SANITIZE)
  target_compile_options(gt_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(gt_options INTERFACE -fsanitize=address,undefined)
endif()
