# Links installed libraries, named as pkg-config knows them, to one target only.
function(target_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${package} name)
        if(NOT TARGET PkgConfig::${name})
            pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${name})
    endforeach()
endfunction()

# Sets `result` to every source file below the given folders.
function(sources_below result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# One library for each layer: the sources below FOLDERS, which may call only the layers in USES and the installed
# PACKAGES. The test preset builds the layers as shared libraries, so there a call into any other fails to link.
# ALSO_INCLUDES names what else below src/ its files may include.
function(add_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;USES;PACKAGES;ALSO_INCLUDES" ${ARGN})
    sources_below(sources ${layer_FOLDERS})
    add_library(${name} ${sources})
    target_link_libraries(${name} PUBLIC project_options ${layer_USES})
    target_packages(${name} ${layer_PACKAGES})
    target_link_options(${name} PRIVATE LINKER:--no-undefined)

    # The linker does not see a use of inline code, so a test lists the includes that reach into any other layer.
    file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    list(TRANSFORM layer_FOLDERS PREPEND ${here}/ OUTPUT_VARIABLE reach)
    list(APPEND reach ${layer_ALSO_INCLUDES})
    foreach(used IN LISTS layer_USES)
        get_property(further GLOBAL PROPERTY REACH_OF_${used})
        list(APPEND reach ${further})
    endforeach()
    set_property(GLOBAL PROPERTY REACH_OF_${name} ${reach})
    list(JOIN reach | allowed)
    add_test(NAME Layers.${name} COMMAND grep -rnP "^#include \"(?!(${allowed})/)" ${layer_FOLDERS}
             WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(Layers.${name} PROPERTIES PASS_REGULAR_EXPRESSION "^\n?$")
endfunction()
