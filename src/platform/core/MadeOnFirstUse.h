#pragma once

#include <functional>
#include <utility>

// A child widget made the first time it is used, by a maker given once. Most of a window's
// dialogs are never opened in a session; making them all at start-up was a quarter of it.
// The widget is owned by the Qt parent its maker gives it.
template <class T> class MadeOnFirstUse {
public:
    void setMaker(std::function<T*()> maker) { maker_ = std::move(maker); }
    T* get() const {
        if (!made_)
            made_ = maker_();
        return made_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    std::function<T*()> maker_;
    mutable T* made_ = nullptr;
};
