# cmake -DFOLDER=<folder> -DNAMES=<name>,<name>,... -DOUTPUT=<file.cpp> -P Embed.cmake
# Compiles the interface texts pinned in FOLDER/<name>.txt into the family's tests, which run where the
# sources may not be.
string(REPLACE "," ";" names "${NAMES}")
set(entries "")
foreach(name IN LISTS names)
    if(name STREQUAL "")
        continue()
    endif()
    file(READ ${FOLDER}/${name}.txt content HEX)
    # Every byte as an escape, so that nothing in a file can end the literal or change what it means.
    string(REGEX REPLACE "(..)" "\\\\x\\1" content "${content}")
    string(APPEND entries "        {\"${name}\", \"${content}\"},\n")
endforeach()
file(WRITE ${OUTPUT} "// Written by the build from tests/family/interface.
#include \"tests/family/Pinned.h\"

namespace casement::tests {

const std::map<std::string, std::string, std::less<>>& pinnedTexts() {
    static const std::map<std::string, std::string, std::less<>> texts = {
${entries}    };
    return texts;
}

} // namespace casement::tests
")
