set(CASEMENT_XTRAS_DIR ${PROJECT_BINARY_DIR}/xtras)

add_custom_target(xtras)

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
endfunction()
