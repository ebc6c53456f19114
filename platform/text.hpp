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
// Whole numbers as their digits alone ("12", "-3"); other numbers with two
// decimals ("0.50", "2.35"), as the runtime prints a real.
std::string numberText(double value);
// Reads a plain decimal number (sign, digits, fraction, exponent; blanks around
// it are ignored); false, leaving `value` alone, when the text is not one.
bool parseNumber(std::string_view text, double& value);
// The same for whole numbers of digits with an optional sign.
bool parseWholeNumber(std::string_view text, long long& value);

std::string md5Hex(std::string_view utf8);  // 32 lowercase hexadecimal digits
std::string base64Encode(std::string_view bytes);

}  // namespace tv
