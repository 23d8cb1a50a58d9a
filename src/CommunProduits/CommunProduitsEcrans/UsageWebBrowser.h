// The HTML view of the news window: TNavigateurHTML, a QTextBrowser that loads nothing (no remote, local or embedded
// resource; pictures come out empty), runs nothing, and hands a clicked link to the desktop's browser only when it
// is http or https ("file:" and any other scheme do nothing); TUsageWebBrowser shows a page or a body in it. Main
// thread only.
#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QTextBrowser>

#include <functional>
#include <string>

namespace korvo {

class TNavigateurHTML : public QTextBrowser {
 public:
  explicit TNavigateurHTML(QWidget* AOwner = nullptr);
  // Every resource refused: the page never reaches a file or the network.
  QVariant loadResource(int AType, const QUrl& ANom) override;
  // Resources asked for since the last page (for the tests).
  int RessourcesRefusees() const { return FRefusees; }
  // A clicked link: opened when http or https (answers whether it was handed to the opener).
  bool SuivreLien(const QUrl& AUrl);

 private:
  int FRefusees = 0;
};

class TUsageWebBrowser {
 public:
  TUsageWebBrowser() = delete;
  // The page shown as it stands.
  static void AfficherHTML(TNavigateurHTML& AWebBrowser, const std::string& AHTML);
  // The body in a page with its style (wrapped in a <style> element unless it is one) and background colour.
  static void AfficherBody(TNavigateurHTML& AWebBrowser, const std::string& ABody, const QColor& ABGColor,
                           const std::string& AStyle);
  // The colour of the browser's parent when it is a panel, else white.
  static void AfficherBody(TNavigateurHTML& AWebBrowser, const std::string& ABody, const std::string& AStyle);
  // The page of AfficherBody.
  static std::string PageBody(const std::string& ABody, const QColor& ABGColor, const std::string& AStyle);
};

}  // namespace korvo
