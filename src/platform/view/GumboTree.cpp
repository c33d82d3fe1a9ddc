/*
 * Parses an HTML string with Gumbo and routes every allocation of the parse through this object.
 * The object keeps all blocks in a list and reports their sizes to the optional guard. freeAll
 * releases whatever remains, after a failed parse or in the destructor.
 */
#include "platform/view/GumboTree.h"

#include "platform/view/HtmlBuildGuard.h"

#include <cstdlib>
#include <cstring>
#include <new>

// Each block the parser takes is listed, so that a parse stopped half-way frees all it had.
struct alignas(16) GumboTree::Block {
    Block* previous;
    Block* next;
    size_t size;
};

GumboTree::GumboTree(const char* html, HtmlBuildGuard* guard, bool faults)
    : guard_(guard), options_(kGumboDefaultOptions) {
    // With faults off, max_errors is 0, so the parser records no parse errors.
    if (!faults)
        options_.max_errors = 0;
    options_.allocator = &GumboTree::allocate;
    options_.deallocator = &GumboTree::deallocate;
    options_.userdata = this;
    try {
        // If an allocation throws mid-parse, there is no output to destroy, so freeAll releases
        // the blocks and the exception carries on.
        output_ = gumbo_parse_with_options(&options_, html, std::strlen(html));
    } catch (...) {
        freeAll();
        throw;
    }
}

GumboTree::~GumboTree() {
    guard_ = nullptr; // the build may be over: nothing is charged for letting go
    if (output_)
        gumbo_destroy_output(&options_, output_);
    freeAll();
}

void* GumboTree::allocate(void* self, size_t size) {
    auto* tree = static_cast<GumboTree*>(self);
    // The guard is charged before malloc and refunded if malloc fails.
    if (tree->guard_)
        tree->guard_->chargeParser(size + sizeof(Block));
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
    if (!block) {
        if (tree->guard_)
            tree->guard_->releaseParser(size + sizeof(Block));
        throw std::bad_alloc();
    }
    block->previous = nullptr;
    block->next = tree->blocks_;
    block->size = size;
    if (tree->blocks_)
        tree->blocks_->previous = block;
    tree->blocks_ = block;
    // sizeof(Block) is a multiple of 16, so the memory handed to the parser keeps the alignment
    // malloc gave.
    return block + 1;
}

void GumboTree::deallocate(void* self, void* pointer) {
    if (!pointer)
        return;
    auto* tree = static_cast<GumboTree*>(self);
    Block* block = static_cast<Block*>(pointer) - 1;
    if (block->previous)
        block->previous->next = block->next;
    else
        tree->blocks_ = block->next;
    if (block->next)
        block->next->previous = block->previous;
    if (tree->guard_)
        tree->guard_->releaseParser(block->size + sizeof(Block));
    std::free(block);
}

void GumboTree::freeAll() {
    while (blocks_) {
        Block* next = blocks_->next;
        if (guard_)
            guard_->releaseParser(blocks_->size + sizeof(Block));
        std::free(blocks_);
        blocks_ = next;
    }
}
