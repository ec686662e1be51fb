# Turns the demo script into a C++ source file, so --autoplay needs no file at run time.
# -DINPUT=script -DOUTPUT=file.cpp
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
     "// Generated from autoplay.script by EmbedScript.cmake; edit the script, not this file.\n"
     "#include \"platform/desktop/AutoplayScript.h\"\n\n"
     "namespace desktop {\n\n"
     "namespace {\n"
     "// Bytes, not a string literal: any text the script holds stays as it is.\n"
     "constexpr char kText[] = {\n    ${bytes}'\\0'};\n"
     "}  // namespace\n\n"
     "std::string_view autoplayScript() { return {kText, sizeof kText - 1}; }\n\n"
     "}  // namespace desktop\n")
# Only a changed script touches the output, so nothing relinks for nothing.
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
