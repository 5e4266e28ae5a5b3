# Every target of the project is built with the same strict warnings, and links its debug information compressed
# (the test programs hold most of the build folder otherwise).
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(DORVAN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# A fuzz build instruments every object it compiles, so that a fuzzer sees the branches of the libraries its reader
# lives in, and the precompiled headers are made with the very flags of the objects that start from them. clang warns
# of private fields the code keeps on purpose (a descriptor held open), which gcc does not.
if(DORVAN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -Wno-unused-private-field)
  add_link_options(-fsanitize=fuzzer-no-link,address,undefined)
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--compress-debug-sections=zlib)
