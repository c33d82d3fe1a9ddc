#pragma once

#include <QLatin1String>

// The widget with its component name, by which tests and the accessibility tree find it.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}
