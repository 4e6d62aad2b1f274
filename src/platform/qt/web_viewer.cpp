/*
 * Opens a page file as a local file URL through the desktop services. When a handler is installed
 * through SetWebViewerHandler, that handler alone decides the result.
 */
#include "platform/qt/web_viewer.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace quarvell {
namespace {
WebViewerHandler& Handler() {
  static WebViewerHandler handler;
  return handler;
}
}  // namespace

bool OpenInWebViewer(const std::filesystem::path& page) {
  if (Handler()) return Handler()(page);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())));
}

WebViewerHandler SetWebViewerHandler(WebViewerHandler handler) {
  WebViewerHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

}  // namespace quarvell
