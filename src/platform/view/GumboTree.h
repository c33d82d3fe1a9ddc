#pragma once

#include <gumbo.h>

#include <type_traits>
#include <utility>
#include <vector>

class HtmlBuildGuard;

// Gumbo's parse of a page, read as the layout engine reads it (up to the first NUL byte).
//
// With a guard, the parse's memory and time are charged to it: some markup makes the parser
// take time and memory far beyond its size (thousands of unclosed formatting tags, a tag with
// thousands of attributes). When the guard stops the parse, HtmlBuildStopped leaves the
// constructor (through Gumbo's C frames, which hold nothing of their own but the memory taken
// from here) and every block the parser had is freed.
class GumboTree final {
public:
    // Without `faults`, the parser keeps no notes on the faults of the markup (the same tree).
    explicit GumboTree(const char* html, HtmlBuildGuard* guard = nullptr, bool faults = true);
    ~GumboTree();
    GumboTree(const GumboTree&) = delete;
    GumboTree& operator=(const GumboTree&) = delete;

    // Calls visit(const GumboNode&) or visit(const GumboNode&, int depth) for every node, in
    // document order; the document node has depth 0.
    template <class Visit> void forEachNode(Visit visit) const {
        std::vector<std::pair<const GumboNode*, int>> stack{{output_->document, 0}};
        while (!stack.empty()) {
            const auto [node, depth] = stack.back();
            stack.pop_back();
            if constexpr (std::is_invocable_v<Visit, const GumboNode&, int>)
                visit(*node, depth);
            else
                visit(*node);
            const GumboVector* children = nullptr;
            if (node->type == GUMBO_NODE_DOCUMENT)
                children = &node->v.document.children;
            else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE)
                children = &node->v.element.children;
            if (children)
                for (unsigned i = children->length; i-- > 0;)
                    stack.emplace_back(static_cast<const GumboNode*>(children->data[i]), depth + 1);
        }
    }

private:
    struct Block;
    static void* allocate(void* self, size_t size);
    static void deallocate(void* self, void* pointer);
    void freeAll();

    HtmlBuildGuard* guard_;
    GumboOptions options_;
    Block* blocks_ = nullptr; // every block the parser holds, newest first
    GumboOutput* output_ = nullptr;
};
