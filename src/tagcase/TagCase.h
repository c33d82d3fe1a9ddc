#pragma once

#include <QString>

#include <span>
#include <string_view>

// Letter case of markup. Only ASCII letters are mapped, so a text never changes length.
namespace tagcase {

QString upperAscii(const QString& text);
QString lowerAscii(const QString& text);

// The tag and attribute words the tag conversions rewrite, lower case, in the order they are
// applied. Where one word holds another, the longer comes first.
std::span<const std::string_view> tagTokens();

// Tags to upper case: for each word of tagTokens() in turn, every exact lower-case occurrence
// (left to right, non-overlapping) becomes upper case. Mixed-case words stay as they are.
QString Convert(const QString& text);
// Tags to lower case: the same, turning every exact upper-case occurrence into lower case.
QString ConvertLower(const QString& text);

} // namespace tagcase
