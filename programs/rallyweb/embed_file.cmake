# cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DNAME=identifier -P embed_file.cmake
# Writes a source file holding the input's bytes as
#   std::string_view rally::web::embedded::NAME()
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
file(WRITE ${OUTPUT}.new
  "// Made by embed_file.cmake from ${INPUT}.\n"
  "#include <string_view>\n"
  "namespace rally::web::embedded {\n"
  "namespace { constexpr char kBytes[] = {${bytes} '\\0'}; }\n"
  "std::string_view ${NAME}() { return {kBytes, ${size}}; }\n"
  "}\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
