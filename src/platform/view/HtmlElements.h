#pragma once

#include <litehtml.h>

class HtmlContainer;

// Elements the view draws itself (pictures with their alternative text, form controls); null for
// every other tag, which the engine makes.
std::shared_ptr<litehtml::element> createHtmlElement(const char* tag,
                                                     const litehtml::string_map& attributes,
                                                     const std::shared_ptr<litehtml::document>& doc,
                                                     HtmlContainer& container);
