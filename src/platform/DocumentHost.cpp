/*
 * Returns focus to the document by activating its visible window and then focusing the active
 * editor.
 */
#include "platform/DocumentHost.h"

#include "platform/PlusMemo.h"

#include <QWidget>

void ReturnToDocument(DocumentHost& host) {
    if (QWidget* window = host.Window(); window && window->isVisible())
        window->activateWindow();
    if (TPlusMemo* memo = host.ActiveMemo())
        memo->SetFocus();
}
