// Text helpers: split, sort, number formatting, MD5 and Base64.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv {

// Each separator closes the current piece; a trailing separator adds no empty piece.
std::vector<std::string> splitText(std::string_view text, char separator);
// Ascending by character code.
void sortTexts(std::vector<std::string>& texts);
// Whole numbers as their digits alone; other numbers as the runtime prints them.
std::string numberText(double value);
// Reads a decimal number; false when the text is not one.
bool parseNumber(std::string_view text, double& value);
bool parseWholeNumber(std::string_view text, long long& value);

std::string md5Hex(std::string_view utf8);  // 32 lowercase hexadecimal digits
std::string base64Encode(std::string_view bytes);

}  // namespace tv
