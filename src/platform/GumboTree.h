#pragma once

#include <gumbo.h>

#include <vector>

// Gumbo's parse of a page, read as the layout engine reads it (up to the first NUL byte).
class GumboTree final {
public:
    explicit GumboTree(const char* html) : output_(gumbo_parse(html)) {}
    ~GumboTree() { gumbo_destroy_output(&kGumboDefaultOptions, output_); }
    GumboTree(const GumboTree&) = delete;
    GumboTree& operator=(const GumboTree&) = delete;

    // Calls visit(const GumboNode&) for every node, in document order.
    template <class Visit> void forEachNode(Visit visit) const {
        std::vector<const GumboNode*> stack{output_->document};
        while (!stack.empty()) {
            const GumboNode* node = stack.back();
            stack.pop_back();
            visit(*node);
            const GumboVector* children = nullptr;
            if (node->type == GUMBO_NODE_DOCUMENT)
                children = &node->v.document.children;
            else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE)
                children = &node->v.element.children;
            if (children)
                for (unsigned i = children->length; i-- > 0;)
                    stack.push_back(static_cast<const GumboNode*>(children->data[i]));
        }
    }

private:
    GumboOutput* output_;
};
