# GNU libiconv, as a static library that every plug-in links. ./run fetches its source, and every build
# folder can share that one copy. Another build of it takes its place through CASEMENT_ICONV_DIR: a GNU
# libiconv source tree after ./configure (include/iconv.h, lib/iconv.c), or one installed for 32-bit
# MinGW (include/iconv.h, lib/libiconv.a).
enable_language(C)

set(CASEMENT_ICONV_DIR ${PROJECT_SOURCE_DIR}/build/iconv-source CACHE PATH
    "GNU libiconv: a folder with include/iconv.h, and lib/iconv.c to compile or lib/libiconv.a to link")
if(NOT EXISTS ${CASEMENT_ICONV_DIR}/include/iconv.h)
    message(FATAL_ERROR "GNU libiconv is not in ${CASEMENT_ICONV_DIR}. Use ./run build, or set CASEMENT_ICONV_DIR.")
endif()

if(EXISTS ${CASEMENT_ICONV_DIR}/lib/iconv.c)
    add_library(iconv STATIC EXCLUDE_FROM_ALL ${CASEMENT_ICONV_DIR}/lib/iconv.c)
    # What configure would find for 32-bit Windows. A configured tree's own lib/config.h comes first.
    # Without WORDS_LITTLEENDIAN, "wchar_t" would be big-endian UTF-16.
    file(CONFIGURE OUTPUT iconv-config/config.h CONTENT [[
#define ICONV_CONST const
#define WORDS_LITTLEENDIAN 1
]])
    # Ours, in the framework: the system's code page as "CP" and its number.
    file(CONFIGURE OUTPUT iconv-config/localcharset.h CONTENT [[
extern const char* locale_charset(void);
]])
    target_include_directories(iconv PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/iconv-config ${CASEMENT_ICONV_DIR}/lib
        ${CASEMENT_ICONV_DIR}/include)
    # libiconv turns the DOS code pages on for Windows by itself. We add all of its other optional sets, as
    # its --enable-extra-encodings does: more of Japanese and Chinese, and a few of other systems'.
    target_compile_definitions(iconv PRIVATE ENABLE_EXTRA=1)
    # Its tables are most of its size, and the size of every plug-in matters more than its speed.
    target_compile_options(iconv PRIVATE -Os -w -fno-sanitize=all)
elseif(EXISTS ${CASEMENT_ICONV_DIR}/lib/libiconv.a)
    add_library(iconv STATIC IMPORTED)
    set_target_properties(iconv PROPERTIES IMPORTED_LOCATION ${CASEMENT_ICONV_DIR}/lib/libiconv.a)
else()
    message(FATAL_ERROR "${CASEMENT_ICONV_DIR} has neither lib/iconv.c nor lib/libiconv.a.")
endif()
target_include_directories(iconv SYSTEM INTERFACE ${CASEMENT_ICONV_DIR}/include)
