# The libraries a consumer links, and what they have in common.
#
# Their headers are included as <dayrule/...>: once installed from <prefix>/include, and in the
# build tree (for add_subdirectory and FetchContent) from include/ in the binary directory, where
# dayrule/Dayrule and dayrule/platform link to the source folders.
set(DAYRULE_BUILD_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${DAYRULE_BUILD_INCLUDE_DIR}/dayrule)
foreach(folder Dayrule platform)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${DAYRULE_BUILD_INCLUDE_DIR}/dayrule/${folder}
       SYMBOLIC)
endforeach()

# dayrule_library(<target> EXPORT_NAME <name> OUTPUT_NAME <file name>)
# Gives the target its exported name Dayrule::<name> (also as an alias in the build tree), its
# file name and, built shared, its version, soname and a run path that finds the sibling
# libraries next to it once installed. Every symbol is exported (the compiler's default
# visibility).
function(dayrule_library target)
  cmake_parse_arguments(arg "" "EXPORT_NAME;OUTPUT_NAME" "" ${ARGN})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${arg_EXPORT_NAME}
    OUTPUT_NAME ${arg_OUTPUT_NAME}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN")
  add_library(Dayrule::${arg_EXPORT_NAME} ALIAS ${target})
endfunction()
