#pragma once
// The web page viewer: the desktop's browser, opened on a page file. The program does not
// wait for it. Tests and the scenario runner may replace it with a handler of their own.

#include <filesystem>
#include <functional>

namespace quarvell {

// Returns false when no viewer could be started.
bool OpenInWebViewer(const std::filesystem::path& page);

using WebViewerHandler = std::function<bool(const std::filesystem::path& page)>;
// Replaces the viewer (nullptr restores the browser). Returns the previous handler.
WebViewerHandler SetWebViewerHandler(WebViewerHandler handler);

}  // namespace quarvell
