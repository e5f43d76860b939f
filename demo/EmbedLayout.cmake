# Turns a stored layout into a C++ source file that holds it as a raw string literal, so the
# program carries its window layouts and reads none from disk.
#   cmake -DINPUT=<file.layout> -DOUTPUT=<file.cpp> -DFUNCTION=<name> -P EmbedLayout.cmake
file(READ "${INPUT}" text)
set(delimiter "layout")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the sequence )${delimiter}\" and cannot be embedded")
endif()
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
  "// Generated from ${name} at build time; edit that file instead.\n"
  "#include <string_view>\n\n"
  "std::string_view ${FUNCTION}() {\n"
  "    static constexpr std::string_view text = R\"${delimiter}(${text})${delimiter}\";\n"
  "    return text;\n"
  "}\n")
