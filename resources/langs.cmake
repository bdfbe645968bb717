# LANGS: the language subtag registry (edition 2014-10-24) as record-jar text, written at build
# time from the JSON of the npm package language-subtag-registry@0.3.5 (scripts/setup.sh
# installs it) and embedded as the resource ":/folianto/LANGS".
set(_langs_json ${PROJECT_SOURCE_DIR}/node_modules/language-subtag-registry/data/json)
find_program(FOLIANTO_NODE NAMES node nodejs)
if(NOT FOLIANTO_NODE)
    message(FATAL_ERROR "node is needed to make the language table: run scripts/setup.sh")
endif()
if(NOT EXISTS ${_langs_json}/registry.json)
    message(FATAL_ERROR "${_langs_json}/registry.json is missing: run scripts/setup.sh")
endif()

set(_langs_out ${CMAKE_CURRENT_BINARY_DIR}/langs/LANGS)
add_custom_command(
    OUTPUT ${_langs_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/langs
    COMMAND ${FOLIANTO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/langs-generate.js ${_langs_json}
            ${_langs_out}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/langs-generate.js ${_langs_json}/registry.json
            ${_langs_json}/meta.json
    COMMENT "Writing the language subtag registry text"
    VERBATIM)

# An object library, so that the resource's initializer is always linked in.
add_library(folianto_langs OBJECT)
set_source_files_properties(${_langs_out} PROPERTIES QT_RESOURCE_ALIAS LANGS)
qt_add_resources(folianto_langs langs PREFIX /folianto BASE ${CMAKE_CURRENT_BINARY_DIR}/langs
                 OPTIONS --no-compress FILES ${_langs_out})
target_link_libraries(folianto_langs PUBLIC Qt6::Core)
