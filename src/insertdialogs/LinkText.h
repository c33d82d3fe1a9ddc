#pragma once

#include <QString>

#include <array>

namespace insertdialogs {

// A kind of link and the prefix it writes into the link box.
struct LinkRoute {
    const char* name;
    const char* prefix;
};
inline constexpr std::array<LinkRoute, 6> kLinkRoutes{{{"Direct", ""},
                                                       {"World Wide Web", "http://"},
                                                       {"Email Address", "mailto:"},
                                                       {"FTP Server", "ftp://"},
                                                       {"Newsgroup", "news:"},
                                                       {"View Source", "view-source:http://"}}};
inline constexpr std::array<const char*, 5> kLinkTargets{"None", "_blank", "_self", "_parent",
                                                         "_top"};
// The target that writes no target attribute (compared exactly).
inline constexpr const char* kNoTarget = "None";

// The anchor, always in lower case; quotes in the link and target are written as &quot; so the
// attribute value stays whole.
QString anchorText(const QString& content, const QString& link, const QString& target);

// The route the hyperlink dialog writes for a picked file: for a new document (origin mark 2) the
// file's name alone; for a document from a file, the path with the document's folder taken off
// its start (the leading "/" stays); a file elsewhere keeps its full path.
QString linkFileRoute(const QString& file, int originMark, const QString& documentPath);

} // namespace insertdialogs
