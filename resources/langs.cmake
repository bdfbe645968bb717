# LANGS: the language subtag registry (edition 2014-10-24) as record-jar text, embedded as the
# resource ":/folianto/LANGS". The text is committed in langs/LANGS; it was made by
# langs/langs-generate.js from the npm package pinned in langs/package-lock.json, and
# scripts/remake-langs.sh remakes it (and fails when it differs) for a change of edition.
# The build itself needs neither Node.js nor npm.
set(_langs ${CMAKE_CURRENT_SOURCE_DIR}/langs/LANGS)

# An object library, so that the resource's initializer is always linked in.
add_library(folianto_langs OBJECT)
set_source_files_properties(${_langs} PROPERTIES QT_RESOURCE_ALIAS LANGS)
qt_add_resources(folianto_langs langs PREFIX /folianto BASE ${CMAKE_CURRENT_SOURCE_DIR}/langs
                 OPTIONS --no-compress FILES ${_langs})
target_link_libraries(folianto_langs PUBLIC Qt6::Core)
