# UCNAMES: the Unicode character names table, made at build time from the installed
# unicode-data package by ucnamesgen and embedded as the resource ":/UCNAMES".
find_file(FOLIANTO_UNICODE_NAMESLIST NamesList.txt PATHS /usr/share/unicode NO_DEFAULT_PATH)
find_file(FOLIANTO_UNICODE_AGES DerivedAge.txt PATHS /usr/share/unicode NO_DEFAULT_PATH)
if(NOT FOLIANTO_UNICODE_NAMESLIST OR NOT FOLIANTO_UNICODE_AGES)
    message(FATAL_ERROR "NamesList.txt and DerivedAge.txt not found in /usr/share/unicode: "
                        "install the unicode-data package (scripts/setup.sh)")
endif()

add_executable(ucnamesgen ${CMAKE_CURRENT_LIST_DIR}/ucnamesgen.cpp)
set_target_properties(ucnamesgen PROPERTIES AUTOMOC OFF)

set(_ucnames_dir ${CMAKE_CURRENT_BINARY_DIR}/ucnames)
set(_ucnames ${_ucnames_dir}/UCNAMES)
add_custom_command(
    OUTPUT ${_ucnames}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_ucnames_dir}
    COMMAND ucnamesgen ${FOLIANTO_UNICODE_NAMESLIST} ${FOLIANTO_UNICODE_AGES} ${_ucnames}
    DEPENDS ucnamesgen ${FOLIANTO_UNICODE_NAMESLIST} ${FOLIANTO_UNICODE_AGES}
    COMMENT "Making the Unicode names table"
    VERBATIM)

# A static library with resources hands their initializer on as an object file to every
# executable that links it (so the linker cannot drop it); the library itself needs one source.
set(_ucnames_stub ${_ucnames_dir}/ucnames_stub.cpp)
file(CONFIGURE OUTPUT ${_ucnames_stub}
     CONTENT "// The names table is in this library's resources.\n")
add_library(folianto_ucnames STATIC ${_ucnames_stub})
target_link_libraries(folianto_ucnames PUBLIC Qt6::Core)
qt_add_resources(folianto_ucnames ucnames
    PREFIX /
    BASE ${_ucnames_dir}
    FILES ${_ucnames})
