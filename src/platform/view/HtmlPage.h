#pragma once

#include "platform/view/HtmlContainer.h"
#include "platform/view/HtmlTextMap.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <unordered_map>

class HtmlBuildGuard;
class QPainter;

// A page built and laid out: its source, the engine's document drawn through its container, and
// the map between its rendered characters and the source. Built on any thread, then used by one.
struct HtmlPage {
    HtmlPage() = default;
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;
    ~HtmlPage();
    QString path;      // the file shown, empty for a text handed in
    QByteArray source; // UTF-8, CR LF line breaks
    QString refusal;   // why the page was not built (no document then): shown in its place
    std::unique_ptr<HtmlContainer> container; // outlives the document, which frees its fonts
    std::shared_ptr<litehtml::document> document;
    HtmlTextMap map;
    int layoutWidth = 0;
    // Each element's box united with its descendants' (document pixels), for drawing only what
    // a paint exposes.
    std::unordered_map<const litehtml::element*, QRect> extents;

    // Lays the page out for a viewport width (no work when the width is unchanged).
    void layout(int width, int height);
    int width() const;
    int height() const;
    QString title() const { return container ? container->title() : QString(); }
    // Draws the part of the page inside `clip` (document pixels) with a painter translated to
    // document coordinates.
    void draw(QPainter& painter, const QRect& clip);
    void measureExtents();
};

// Parses, styles and lays out `source` (UTF-8, CR LF line breaks); relative references resolve
// against the folder `base`. A page beyond the engine's limits, or one that runs out of the
// guard's time, comes back with a refusal and no document; null when the guard says the page
// is abandoned. Without a guard, a default one bounds the time.
std::unique_ptr<HtmlPage> buildHtmlPage(QByteArray source, const QString& base, int width,
                                        int height, HtmlBuildGuard* guard = nullptr);
