# ACE, as a static library. ./run fetches its source, and every build folder can share that one copy.
set(CASEMENT_ACE_DIR ${PROJECT_SOURCE_DIR}/build/ace-source CACHE PATH "ACE 7.0's source: the folder above ace/")
if(NOT EXISTS ${CASEMENT_ACE_DIR}/ace/ace.mpc)
    message(FATAL_ERROR "ACE's source is not in ${CASEMENT_ACE_DIR}. Use ./run build, or set CASEMENT_ACE_DIR.")
endif()

set(ace_sources)
foreach(project_file ace.mpc svcconf.mpb)
    file(READ ${CASEMENT_ACE_DIR}/ace/${project_file} text)
    string(REGEX MATCH "Source_Files[^}]*" text "${text}")
    string(REGEX MATCHALL "[A-Za-z0-9_]+\\.cpp" names "${text}")
    list(APPEND ace_sources ${names})
endforeach()
list(TRANSFORM ace_sources PREPEND ${CASEMENT_ACE_DIR}/ace/)

# Each ACE::fini leaves one thread-local slot allocated, and a process has only 1088 for all its modules.
# So we compile a copy of the file concerned, in which the slot's owner frees it.
file(READ ${CASEMENT_ACE_DIR}/ace/OS_NS_Thread.cpp original)
string(REGEX REPLACE "(ACE_TSS_Cleanup::~ACE_TSS_Cleanup [(a-z)]+\n{)"
    "\\1 if (in_use_ != ACE_OS::NULL_key) ::TlsFree (in_use_);" mended "${original}")
if(mended STREQUAL original)
    message(FATAL_ERROR "This ACE differs from the 7.0.8 that cmake/Ace.cmake knows how to mend.")
endif()
file(CONFIGURE OUTPUT OS_NS_Thread.cpp CONTENT "@mended@" @ONLY)
list(REMOVE_ITEM ace_sources ${CASEMENT_ACE_DIR}/ace/OS_NS_Thread.cpp)
list(APPEND ace_sources ${CMAKE_CURRENT_BINARY_DIR}/OS_NS_Thread.cpp)

add_library(ace STATIC EXCLUDE_FROM_ALL ${ace_sources})
target_include_directories(ace SYSTEM PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CASEMENT_ACE_DIR})
target_compile_definitions(ace PUBLIC ACE_AS_STATIC_LIBS)
# The run-time guards local statics with a lock that it allocates and never frees. ACE does not rely on it.
target_compile_options(ace PRIVATE -w -fno-sanitize=all -fno-threadsafe-statics)
target_link_libraries(ace PUBLIC ws2_32 iphlpapi mswsock)
