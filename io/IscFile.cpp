/*
 * Each function ignores its arguments and returns a default-constructed result, so no file is
 * touched.
 */
#include "io/IscFile.h"
std::string FormatIsc(const float*, const float*, int) { return {}; }
IscResult ParseIsc(std::string_view, IscPositions&, const std::string&) { return {}; }
IscResult ReadIscFile(const std::filesystem::path&, IscPositions&) { return {}; }
IscResult WriteIscFile(const std::filesystem::path&, const float*, const float*, int) { return {}; }
