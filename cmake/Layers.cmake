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
function(add_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;USES;PACKAGES" ${ARGN})
    sources_below(sources ${layer_FOLDERS})
    add_library(${name} ${sources})
    target_link_libraries(${name} PUBLIC project_options ${layer_USES})
    target_packages(${name} ${layer_PACKAGES})
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
endfunction()
