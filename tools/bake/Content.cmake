# The rules that turn content/ into two targets: `assets`, the folder of that name beside the programs, and
# `builtin_assets`, the library of what is compiled into the client.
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

# Bakes font/<code>/<face> for the languages that follow.
function(bake_font code face)
    list(TRANSFORM ARGN REPLACE ".+" "${content}/lan/\\0/*.xml" OUTPUT_VARIABLE patterns)
    file(GLOB languages ${patterns})
    set(stem ${assets}/font/${code}/${face})
    bake_step(COMMAND bake font ${stem} ${languages} DEPENDS bake ${languages} OUTPUT ${stem}.png ${stem}.xml)
    set(baked ${baked} ${stem}.xml PARENT_SCOPE)
endfunction()

bake_font(en myFonts_0 en de ru tr)
bake_font(zh-CN CN_FONT_0 zh-CN)
bake_font(zh-TW TW_FONT_0 zh-TW)

add_custom_target(assets ALL DEPENDS ${baked})

set(builtin ${work}/embedded)
set(embedded)

find_file(SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
file(GLOB sounds CONFIGURE_DEPENDS ${content}/sound/*.abc ${content}/sound/*.sh)
foreach(sound IN LISTS sounds)
    cmake_path(GET sound STEM name)
    bake_step(COMMAND ${CMAKE_CURRENT_LIST_DIR}/sound.sh ${sound} ${SOUNDFONT} ${builtin}/${name}.mp3
              DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sound.sh ${sound} OUTPUT ${builtin}/${name}.mp3)
    list(APPEND embedded ${builtin}/${name}.mp3)
endforeach()

render_sheets(artworks builtin)
foreach(name cloud startup)
    bake_step(COMMAND bake picture ${name} ${builtin}/${name}.png ${artworks}
              DEPENDS bake ${artworks} OUTPUT ${builtin}/${name}.png)
    list(APPEND embedded ${builtin}/${name}.png)
endforeach()

set(embedder ${PROJECT_SOURCE_DIR}/src/game/builtin/BuiltinAssets.cpp)
add_library(builtin_assets ${embedder})
target_link_libraries(builtin_assets PUBLIC project_options)
set_source_files_properties(${embedder} PROPERTIES OBJECT_DEPENDS "${embedded}" COMPILE_OPTIONS -Wa,-I${builtin})
