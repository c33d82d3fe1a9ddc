#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What kind of name the caret stands after, read from the text before it: the one decision the
// completion list is made from.
namespace completion {

// How the text begins: as markup (HTML, PHP pages) or as a style sheet.
enum class Syntax { Markup, Css };

enum class Place {
    None,          // text, comments, values, script: nothing is completed
    ElementName,   // after "<"
    EndTagName,    // after "</"
    AttributeName, // inside a start tag, where an attribute's name goes
    CssProperty,   // where a declaration begins: style="…", style sheets, <style> blocks
    PhpFunction,   // in PHP code, where a function's name may go
};

struct CaretContext {
    Place place = Place::None;
    std::string prefix;  // the part of the name typed before the caret
    std::string element; // AttributeName: the tag's element, as written
    // EndTagName: the elements open at the caret as written, innermost first (void ones too,
    // as only the libraries know them), at most kOpenElementsKept.
    std::vector<std::string> openElements;
};

// How much text before the caret is read: a keystroke costs the same on any page. Text further
// back is not looked at, so a comment or block that opened before it is not seen.
constexpr std::size_t kLookBack = 512 * 1024;
constexpr std::size_t kOpenElementsKept = 64;

// `before` is the document's text (UTF-8) that ends at the caret; only its last kLookBack bytes
// are read.
CaretContext caretContext(std::string_view before, Syntax syntax);

} // namespace completion
