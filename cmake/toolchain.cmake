# Compiler, linker and the flags that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys some temporaries inside co_await twice, which "
                      "corrupts memory. Build with clang 19: ./run.sh, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_AUTOGEN_PARALLEL 4)
# moc has no use for the standard library's headers, and reading them takes half of its time.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/|/clang/")

# One code model for libraries and programs lets them share a precompiled header.
add_compile_options(-fPIC -Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # libstdc++ 12 sets this warning off by itself, inside std::stable_sort.
  add_compile_options(-Wno-deprecated-declarations)
  add_link_options(-fuse-ld=lld)
  # The program's tens of thousands of relocations take a fraction of the pages in this form, and the loader reads
  # them all at every start.
  add_link_options(-Wl,-z,pack-relative-relocs)
  # Names the program's code, so that what a run keeps on disk from its painting is never read by another build.
  add_link_options(-Wl,--build-id=fast)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
      ${CCACHE_PROGRAM})
endif()

if(KESHARO_TESTS)
  add_compile_options(-Werror -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
