/*
 * Splits and sorts text, turns numbers into text and back, and encodes bytes as MD5 or Base64. The
 * functions keep no state, and the two number readers share trimBlanks() and report bad input by
 * returning false. parseNumber() checks the shape by hand before std::from_chars converts, because
 * the two accept different texts.
 */
#include "platform/text.hpp"

#include <md5.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace tv {

namespace {

std::string_view trimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Splitting "a,,b," at ',' gives "a", "" and "b"; an empty text gives no pieces.
std::vector<std::string> splitText(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::string current;
  for (const char c : text) {
    if (c == separator) {
      pieces.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  // Whatever follows the last separator is a piece unless it is empty.
  if (!current.empty()) pieces.push_back(std::move(current));
  return pieces;
}

void sortTexts(std::vector<std::string>& texts) {
  // std::string compares its characters as unsigned bytes.
  std::sort(texts.begin(), texts.end());
}

std::string numberText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // The largest double has 309 digits before the point, so sign, decimals and end mark fit.
  char buffer[400];
  if (value == std::floor(value)) {
    // Negative zero equals 0 and is replaced here, or it would print as "-0".
    std::snprintf(buffer, sizeof buffer, "%.0f", value == 0 ? 0.0 : value);
    return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  // A small negative such as -0.001 rounds to "-0.00" and loses its sign here.
  if (text == "-0.00") text = "0.00";
  return text;
}

bool parseNumber(std::string_view text, double& value) {
  text = trimBlanks(text);
  // A plain decimal: optional sign, digits with an optional fraction, optional exponent.
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // The conversion starts after the sign, because std::from_chars rejects a leading '+'; a '-' is
  // applied at the end.
  const std::size_t mantissaStart = i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  // Digits on both sides of the point count together, so ".5" and "5." pass while "." fails. "inf"
  // and "nan", which std::from_chars would take, stop here too.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (i != text.size()) return false;
  double parsed = 0;
  const char* first = text.data() + mantissaStart;
  const char* last = text.data() + text.size();
  const auto result = std::from_chars(first, last, parsed);
  if (result.ptr != last) return false;
  if (result.ec == std::errc::result_out_of_range) {
    // Too small reads as 0; too large is not a number we can hold.
    const bool negativeExponent =
        text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos;
    // "1e400" fails here, while "1e-400" goes on as 0.
    if (!negativeExponent) return false;
    parsed = 0;
  } else if (result.ec != std::errc()) {
    return false;
  }
  value = text[0] == '-' ? -parsed : parsed;
  return std::isfinite(value);
}

bool parseWholeNumber(std::string_view text, long long& value) {
  text = trimBlanks(text);
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    // std::from_chars takes a '-' itself, so without this check "+-5" would read as -5.
    if (!text.empty() && text[0] == '-') return false;
  }
  if (text.empty()) return false;
  long long parsed = 0;
  const char* last = text.data() + text.size();
  const auto result = std::from_chars(text.data(), last, parsed);
  if (result.ec != std::errc() || result.ptr != last) return false;
  value = parsed;
  return true;
}

std::string md5Hex(std::string_view utf8) {
  char hex[MD5_DIGEST_STRING_LENGTH];
  MD5Data(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size(), hex);
  return std::string(hex, MD5_DIGEST_LENGTH * 2);
}

std::string base64Encode(std::string_view bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The bytes go through unsigned char, or one above 127 could sign-extend and set the bits of
    // its neighbours.
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out.push_back(kAlphabet[v >> 18 & 63]);
    out.push_back(kAlphabet[v >> 12 & 63]);
    out.push_back(kAlphabet[v >> 6 & 63]);
    out.push_back(kAlphabet[v & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One byte left gives two characters and two '=', two bytes give three and one: "M" (77)
    // becomes indices 19 and 16, so "TQ==".
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out.push_back(kAlphabet[v >> 18 & 63]);
    out.push_back(kAlphabet[v >> 12 & 63]);
    out.push_back(rest == 2 ? kAlphabet[v >> 6 & 63] : '=');
    out.push_back('=');
  }
  return out;
}

}  // namespace tv
