# The libraries a consumer links, and what they have in common.
#
# Their headers are included as <dayrule/...>: once installed from <prefix>/include, and in the
# build tree (for add_subdirectory and FetchContent) from include/ in the binary directory, where
# dayrule/Dayrule and each of dayrule/platform's subsystem folders link to the source folders.
#
# The platform's public headers live in one folder per subsystem. Programs written against the
# flat layout of earlier releases (<dayrule/platform/Canvas.h>) keep building: every public
# header also has a one-line forwarding header at its old place, in the build tree and installed.
set(DAYRULE_BUILD_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
set(DAYRULE_PLATFORM_SUBSYSTEMS text pixels glyphs canvas components layout)
# The glyph engine's own parts (face matching, the face and glyph cache, blending) include
# FreeType and fontconfig and stay private.
set(DAYRULE_PRIVATE_PLATFORM_HEADERS FaceMatch.h GlyphCache.h GlyphBlend.h)
# A build folder made before the split holds dayrule/platform as a link to the source folder;
# the forwarding headers must not be written through it into the source tree.
if(IS_SYMLINK ${DAYRULE_BUILD_INCLUDE_DIR}/dayrule/platform)
  file(REMOVE ${DAYRULE_BUILD_INCLUDE_DIR}/dayrule/platform)
endif()
file(MAKE_DIRECTORY ${DAYRULE_BUILD_INCLUDE_DIR}/dayrule/platform)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Dayrule ${DAYRULE_BUILD_INCLUDE_DIR}/dayrule/Dayrule
     SYMBOLIC)
set(DAYRULE_PLATFORM_FORWARDS "")
foreach(sub ${DAYRULE_PLATFORM_SUBSYSTEMS})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/platform/${sub}
       ${DAYRULE_BUILD_INCLUDE_DIR}/dayrule/platform/${sub} SYMBOLIC)
  file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR}/platform/${sub}
       ${PROJECT_SOURCE_DIR}/platform/${sub}/*.h)
  foreach(header ${headers})
    if(NOT header IN_LIST DAYRULE_PRIVATE_PLATFORM_HEADERS)
      set(forward ${DAYRULE_BUILD_INCLUDE_DIR}/dayrule/platform/${header})
      file(CONFIGURE OUTPUT ${forward} CONTENT "#pragma once\n#include \"${sub}/${header}\"\n")
      list(APPEND DAYRULE_PLATFORM_FORWARDS ${forward})
    endif()
  endforeach()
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

# dayrule_plugin(<target> DESTINATION <folder under the prefix> LIBRARIES <libraries...>)
# A plugin that Qt loads at run time (the Designer plugin, the QML module) links the project's
# libraries privately. It is a shared module, so static libraries it links are built
# position-independent, and shared ones are found from its install folder through a relative run
# path.
function(dayrule_plugin target)
  cmake_parse_arguments(arg "" "DESTINATION" "LIBRARIES" ${ARGN})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  set_target_properties(${arg_LIBRARIES} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(NOT BUILD_SHARED_LIBS AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Nothing interposes on a static library's functions: the compiler may inline and call them
    # directly, as it does without position-independent code. With it, programs that link the
    # libraries run as before (ruler_bench's paints, property changes and text reading).
    foreach(library IN LISTS arg_LIBRARIES)
      target_compile_options(${library} PRIVATE -fno-semantic-interposition)
    endforeach()
  endif()
  # Built static, the plugin holds everything of ours; the run path Qt's own commands give it
  # would name folders it does not need.
  if(NOT BUILD_SHARED_LIBS)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
    return()
  endif()
  if(IS_ABSOLUTE "${arg_DESTINATION}" OR IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(rpath "${CMAKE_INSTALL_FULL_LIBDIR}")
  else()
    file(RELATIVE_PATH up "/${arg_DESTINATION}" "/${CMAKE_INSTALL_LIBDIR}")
    string(REGEX REPLACE "/$" "" up "${up}")
    set(rpath "$ORIGIN/${up}")
  endif()
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "${rpath}")
endfunction()
