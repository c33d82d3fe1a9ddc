/*
 * Supplies the element factory for the HTML container and returns a null pointer for every tag and
 * document.
 */
#include "platform/HtmlElements.h"

#include "platform/HtmlContainer.h"

std::shared_ptr<litehtml::element> createHtmlElement(const char*, const litehtml::string_map&,
                                                     const std::shared_ptr<litehtml::document>&,
                                                     HtmlContainer&) {
    return nullptr;
}
