# The rules that turn content/ into the target `assets`: the folder of that name beside the programs.
set(content ${PROJECT_SOURCE_DIR}/content)
set(assets ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)
set(work ${CMAKE_CURRENT_BINARY_DIR}/work)

# One step: the COMMANDs make OUTPUT from DEPENDS, in a folder that is made for it.
function(bake_step)
    cmake_parse_arguments(PARSE_ARGV 0 step "" "" "OUTPUT")
    list(GET step_OUTPUT 0 first)
    cmake_path(GET first PARENT_PATH folder)
    cmake_path(GET first FILENAME name)
    add_custom_command(COMMAND ${CMAKE_COMMAND} -E make_directory ${folder} ${ARGN} COMMENT "Baking ${name}" VERBATIM)
endfunction()

# Renders each sheet of art/<folder> on its own, and sets `result` to the files that hold their artworks.
function(render_sheets result folder)
    file(GLOB sheets CONFIGURE_DEPENDS ${content}/art/${folder}/*.svg)
    set(rendered)
    foreach(sheet IN LISTS sheets)
        cmake_path(GET sheet STEM name)
        set(artworks ${work}/${folder}/${name}.artworks)
        bake_step(COMMAND bake sheet ${sheet} ${artworks} DEPENDS bake ${sheet} DEPFILE ${artworks}.d OUTPUT ${artworks})
        list(APPEND rendered ${artworks})
    endforeach()
    set(${result} ${rendered} PARENT_SCOPE)
endfunction()

set(baked)

foreach(atlas farm ui)
    render_sheets(artworks ${atlas})
    set(stem ${assets}/textures/${atlas})
    bake_step(COMMAND bake atlas ${stem} ${artworks} DEPENDS bake ${artworks} OUTPUT ${stem}.png ${stem}.xml)
    list(APPEND baked ${stem}.xml)
endforeach()

file(GLOB texts CONFIGURE_DEPENDS RELATIVE ${content} ${content}/game.xml ${content}/lan/*/*.xml)
foreach(text IN LISTS texts)
    string(REGEX REPLACE "^game" "xml/game" copy ${text})
    bake_step(COMMAND ${CMAKE_COMMAND} -E copy ${content}/${text} ${assets}/${copy}
              DEPENDS ${content}/${text} OUTPUT ${assets}/${copy})
    list(APPEND baked ${assets}/${copy})
endforeach()

add_custom_target(assets ALL DEPENDS ${baked})
