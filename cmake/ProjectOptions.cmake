# Settings that every target of the project links through `showcase_options`.
add_library(showcase_options INTERFACE)

if(MSVC)
  target_compile_options(showcase_options INTERFACE /W4 /WX /utf-8)
else()
  target_compile_options(showcase_options INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Werror)
endif()

if(SHOWCASE_SANITIZE)
  target_compile_options(showcase_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(showcase_options INTERFACE -fsanitize=address,undefined)
endif()

# The programs' whole cost is process start: a static executable skips the dynamic
# loader's binding of libstdc++, and on Windows it needs no runtime DLL beside it.
# The sanitizer runtimes need dynamic linking, so that build stays dynamic.
add_library(showcase_program_options INTERFACE)
target_link_libraries(showcase_program_options INTERFACE showcase_options)
if(NOT SHOWCASE_SANITIZE AND NOT MSVC)
  target_link_options(showcase_program_options INTERFACE -static)
endif()
