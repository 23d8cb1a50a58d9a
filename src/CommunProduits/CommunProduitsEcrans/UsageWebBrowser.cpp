#include "CommunProduits/CommunProduitsEcrans/UsageWebBrowser.h"

#include <QtCore/QUrl>
#include <QtWidgets/QFrame>

#include "CommunProduits/InfosDynamiques/MenusInfosDynamiques.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

TNavigateurHTML::TNavigateurHTML(QWidget* AOwner) : QTextBrowser(AOwner) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setUndoRedoEnabled(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& AUrl) { SuivreLien(AUrl); });
}

QVariant TNavigateurHTML::loadResource(int, const QUrl&) {
  ++FRefusees;
  return {};
}

bool TNavigateurHTML::SuivreLien(const QUrl& AUrl) {
  return OuvrirUrlInfosDynamiques(AUrl.toString(QUrl::FullyEncoded).toStdString());
}

void TUsageWebBrowser::AfficherHTML(TNavigateurHTML& AWebBrowser, const std::string& AHTML) {
  AWebBrowser.setHtml(QString::fromStdString(AHTML));
}

std::string TUsageWebBrowser::PageBody(const std::string& ABody, const QColor& ABGColor, const std::string& AStyle) {
  std::string style = Rogner(AStyle);
  if (!style.empty() && EnMinusculesAscii(style.substr(0, 6)) != "<style")
    style = "  <style type=\"text/css\">\r\n" + style + "\r\n  </style>\r\n";
  return Format(
      "<html style=\"border:none\"><head>\r\n  <meta http-equiv=\"content-type\" content=\"application/xhtml+xml; "
      "charset=UTF-8\"/>\r\n  %0:s</head><body scroll=\"no\" bgcolor=\"%2:s\"> %1:s </body></html>\r\n",
      {style, ABody, ABGColor.name(QColor::HexRgb).toUpper().toStdString()});
}

void TUsageWebBrowser::AfficherBody(TNavigateurHTML& AWebBrowser, const std::string& ABody, const QColor& ABGColor,
                                    const std::string& AStyle) {
  AfficherHTML(AWebBrowser, PageBody(ABody, ABGColor, AStyle));
}

void TUsageWebBrowser::AfficherBody(TNavigateurHTML& AWebBrowser, const std::string& ABody, const std::string& AStyle) {
  QColor couleur = Qt::white;
  if (const auto* panneau = qobject_cast<const QFrame*>(AWebBrowser.parentWidget());
      panneau != nullptr && qobject_cast<const QAbstractScrollArea*>(panneau) == nullptr)
    couleur = panneau->palette().color(panneau->backgroundRole());
  AfficherBody(AWebBrowser, ABody, couleur, AStyle);
}

}  // namespace korvo
