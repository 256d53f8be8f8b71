# ACE, as a static library. ./run fetches its source, and every build folder can share that one copy.
# We build with one version alone, Debian's 7.0.8+dfsg-2 (scripts/ace.sh), since our patches are made for it.
set(CASEMENT_ACE_VERSION 7.0.8)
set(CASEMENT_ACE_DIR ${PROJECT_SOURCE_DIR}/build/ace-source
    CACHE PATH "ACE ${CASEMENT_ACE_VERSION}'s source: the folder above ace/")
if(NOT EXISTS ${CASEMENT_ACE_DIR}/ace/ace.mpc)
    message(FATAL_ERROR "ACE's source is not in ${CASEMENT_ACE_DIR}. Use ./run build, or set CASEMENT_ACE_DIR.")
endif()
file(STRINGS ${CASEMENT_ACE_DIR}/ace/Version.h version REGEX "^#define ACE_VERSION ")
string(REGEX REPLACE "^#define ACE_VERSION \"(.*)\"$" "\\1" version "${version}")
if(NOT version STREQUAL CASEMENT_ACE_VERSION)
    message(FATAL_ERROR "${CASEMENT_ACE_DIR} holds ACE ${version}, but Casement builds with ACE "
        "${CASEMENT_ACE_VERSION} alone, for which its patches in cmake/ace/ are made.")
endif()

set(ace_sources)
foreach(project_file ace.mpc svcconf.mpb)
    file(READ ${CASEMENT_ACE_DIR}/ace/${project_file} text)
    string(REGEX MATCH "Source_Files[^}]*" text "${text}")
    string(REGEX MATCHALL "[A-Za-z0-9_]+\\.cpp" names "${text}")
    list(APPEND ace_sources ${names})
endforeach()
list(TRANSFORM ace_sources PREPEND ${CASEMENT_ACE_DIR}/ace/)

# Our changes to ACE are the patches in cmake/ace/. What they change is copied into this build folder and mended
# there, and the copies take the place of the originals; the shared source stays as Debian has it.
find_program(CASEMENT_PATCH patch)
if(NOT CASEMENT_PATCH)
    message(FATAL_ERROR "Mending ACE needs the patch program.")
endif()
set(mended ${CMAKE_CURRENT_BINARY_DIR}/ace-mended)
set(mending ${mended}.partial)
file(REMOVE_RECURSE ${mending})
file(GLOB patches CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ace/*.patch)
set(mended_files)
foreach(patch IN LISTS patches)
    file(STRINGS ${patch} changed REGEX "^\\+\\+\\+ b/")
    list(TRANSFORM changed REPLACE "^\\+\\+\\+ b/([^\t]*).*$" "\\1")
    foreach(file IN LISTS changed)
        if(NOT EXISTS ${mending}/${file})
            cmake_path(GET file PARENT_PATH folder)
            file(MAKE_DIRECTORY ${mending}/${folder} ${mended}/${folder})
            file(COPY_FILE ${CASEMENT_ACE_DIR}/${file} ${mending}/${file})
            list(APPEND mended_files ${file})
        endif()
    endforeach()
    execute_process(
        COMMAND ${CASEMENT_PATCH} --batch --forward --fuzz=0 --strip=1 --no-backup-if-mismatch --reject-file=-
            --input=${patch}
        WORKING_DIRECTORY ${mending} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        cmake_path(GET patch FILENAME name)
        message(FATAL_ERROR "cmake/ace/${name} does not apply to the ACE in ${CASEMENT_ACE_DIR}:\n${output}")
    endif()
endforeach()
foreach(file IN LISTS mended_files)
    # Rewritten only when it changes, so that configuring again rebuilds nothing.
    file(COPY_FILE ${mending}/${file} ${mended}/${file} ONLY_IF_DIFFERENT)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CASEMENT_ACE_DIR}/${file})
    if(${CASEMENT_ACE_DIR}/${file} IN_LIST ace_sources)
        list(REMOVE_ITEM ace_sources ${CASEMENT_ACE_DIR}/${file})
        list(APPEND ace_sources ${mended}/${file})
    endif()
endforeach()
file(REMOVE_RECURSE ${mending})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${patches})

add_library(ace STATIC EXCLUDE_FROM_ALL ${ace_sources})
# The mended copies come first, so that a mended header is the one that is read.
target_include_directories(ace SYSTEM PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${mended} ${CASEMENT_ACE_DIR})
# ACE, and whatever reads its headers, sees Windows as XP SP3 has it: ACE then leaves out inet_pton, inet_ntop,
# WSASendMsg and GetThreadId, which came with Vista. Both sides must agree, since the version shapes ACE's classes.
# The other plug-ins keep the headers' default, for records and constants that later Windows added.
target_compile_definitions(ace PUBLIC ACE_AS_STATIC_LIBS _WIN32_WINNT=0x0501 WINVER=0x0501)
# The run-time guards local statics with a lock that it allocates and never frees. ACE does not rely on it.
target_compile_options(ace PRIVATE -w -fno-sanitize=all -fno-threadsafe-statics)
target_link_libraries(ace PUBLIC ws2_32 iphlpapi mswsock)
