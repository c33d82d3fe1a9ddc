/*
 * Activates the host's visible window, then gives keyboard focus to the active document's editor.
 */
#include "platform/editor/DocumentHost.h"

#include "platform/editor/PlusMemo.h"

#include <QWidget>

void ReturnToDocument(DocumentHost& host) {
    if (QWidget* window = host.Window(); window && window->isVisible())
        window->activateWindow();
    // With no document open, only the window is activated.
    if (TPlusMemo* memo = host.ActiveMemo())
        memo->SetFocus();
}
