set(CASEMENT_XTRAS_DIR ${PROJECT_BINARY_DIR}/xtras)

# The Lingo names of the plug-ins that this build makes, a line each, beside their folder. The demo, the tests
# and the benchmarks take the family from here, so that a file left in the folder by an older build is not
# counted among it.
set(CASEMENT_XTRAS_LIST ${PROJECT_BINARY_DIR}/xtras.txt)

add_custom_target(xtras)

# Written once every folder has added its plug-ins.
file(GENERATE OUTPUT ${CASEMENT_XTRAS_LIST}
    CONTENT "$<JOIN:$<TARGET_PROPERTY:xtras,CASEMENT_XTRAS>,\n>\n")

# add_xtra(<Lingo name> [<library>...])
# Builds <Lingo name>.x32 from the sources in the folder of that name.
function(add_xtra name)
    file(GLOB sources CONFIGURE_DEPENDS ${name}/*.cpp)
    add_library(${name} MODULE ${sources} ${PROJECT_SOURCE_DIR}/framework/Exports.def)
    target_link_libraries(${name} PRIVATE ${ARGN} casement_framework)
    target_link_options(${name} PRIVATE $<$<CONFIG:Release>:-s>)
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        SUFFIX .x32
        LIBRARY_OUTPUT_DIRECTORY ${CASEMENT_XTRAS_DIR})
    add_dependencies(xtras ${name})
    set_property(TARGET xtras APPEND PROPERTY CASEMENT_XTRAS ${name})
endfunction()
