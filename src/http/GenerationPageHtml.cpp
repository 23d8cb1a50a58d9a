#include "http/GenerationPageHtml.h"

#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"

namespace korvo {

namespace {

constexpr std::string_view CRLF = "\r\n";

// A text in a single-quoted script string that sits in a double-quoted attribute: the backslash, the quote and the
// line terminators for the script, the ampersand and the double quote for the attribute.
std::string EchapperValeur(std::string_view AValeur) {
  std::string r;
  r.reserve(AValeur.size() + 8);
  for (size_t i = 0; i < AValeur.size(); ++i) {
    const char c = AValeur[i];
    switch (c) {
      case '\\':
        r += "\\\\";
        break;
      case '&':
        r += "&amp;";
        break;
      case '\'':
        r += "\\'";
        break;
      case '"':
        r += "&#34;";
        break;
      case '\r':
        r += "\\r";
        break;
      case '\n':
        r += "\\n";
        break;
      default:
        // U+2028 and U+2029 end a line in a script.
        if (c == '\xE2' && i + 2 < AValeur.size() && AValeur[i + 1] == '\x80' &&
            (AValeur[i + 2] == '\xA8' || AValeur[i + 2] == '\xA9')) {
          r += AValeur[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
          i += 2;
        } else {
          r += c;
        }
    }
  }
  return r;
}

}  // namespace

// ---- TypeParametresStartHtml ----

void TypeParametresStartHtml::Clear() {
  FParametres.Clear();
  FCommentaireParametres.Clear();
}

void TypeParametresStartHtml::Ajouter(const std::string& AName, const std::string& AValeurEcrite,
                                      const std::string& AComment) {
  FParametres.Append(AName + ":" + AValeurEcrite);
  FCommentaireParametres.Append(AName + " : " + AComment + std::string(CRLF));
}

void TypeParametresStartHtml::Add(const std::string& AName, std::string_view AValue, const std::string& AComment) {
  Ajouter(AName, "'" + EchapperValeur(AValue) + "'", AComment);
}

void TypeParametresStartHtml::Add(const std::string& AName, bool AValue, const std::string& AComment) {
  Ajouter(AName, AValue ? "true" : "false", AComment);
}

void TypeParametresStartHtml::Add(const std::string& AName, int32_t AValue, const std::string& AComment) {
  Ajouter(AName, std::to_string(AValue), AComment);
}

std::string TypeParametresStartHtml::GetParametres() const {
  std::string r = "{";
  for (int32_t i = 0; i < FParametres.Count(); ++i) {
    if (i > 0) r += ',';
    r += FParametres.GetVal(i);
  }
  return r + "}";
}

std::string TypeParametresStartHtml::GetCommentaireParametres() const {
  std::string r = "<!-- Commentaires debug : detail des parametres : " + std::string(CRLF);
  for (int32_t i = 0; i < FCommentaireParametres.Count(); ++i) r += FCommentaireParametres.GetVal(i);
  return r + "--!>" + std::string(CRLF);
}

// ---- TGenerationPageHtml ----

std::string TGenerationPageHtml::GetDoctype(TypeDoctypeHttp ADoctype) {
  std::string_view d;
  switch (ADoctype) {
    case TypeDoctypeHttp::HTML_401_Transitionnal:
      d = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">";
      break;
    case TypeDoctypeHttp::XHTML_10_Transitionnal:
      d = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">";
      break;
    case TypeDoctypeHttp::XHTML_10_Strict:
      d = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">";
      break;
    case TypeDoctypeHttp::HTML_5:
      d = "<!DOCTYPE html>";
      break;
    default:
      return {};
  }
  return std::string(d) + std::string(CRLF);
}

std::string TGenerationPageHtml::GetEntete(const std::string& ATitle, const std::string& AMetaDescription,
                                           const std::string& AMetaKeyWords, bool APourMobiles) {
  std::string r;
  const auto ligne = [&r](std::string_view texte) {
    r += texte;
    r += CRLF;
  };
  ligne(" <title>" + ATitle + "</title>");
  ligne(" <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />");
  ligne(" <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>");
  ligne(" <meta http-equiv=\"expires\" content=\"0\"/>");
  ligne(" <meta http-equiv=\"pragma\" content=\"no-cache\"/>");
  ligne(" <meta http-equiv=\"cache-control\" content=\"no-cache\"/>");
  ligne(" <meta name=\"description\" content=\"" + AMetaDescription + "\" />");
  ligne(" <meta name=\"keywords\" content=\"" + AMetaKeyWords + "\" />");
  ligne(" <meta name=\"robots\" content=\"index\" />");
  if (APourMobiles) {
    ligne(" <meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, width=device-width\" />");
    ligne(" <meta name=\"apple-mobile-web-app-capable\" content=\"yes\" />");
  }
  ligne(" <link rel=\"shortcut icon\" type=\"image/x-icon\" href=\"./images/favicon.ico\" />");
  ligne(" <link rel=\"apple-touch-icon\" href=\"./apple-touch-icon.png\" />");
  return r;
}

std::string TGenerationPageHtml::GetPageErreur(const std::string& ATitre, const std::string& AMessage,
                                               const std::string& ANomEtablissement, bool APourENT) {
  std::string r = GetDoctype(TypeDoctypeHttp::XHTML_10_Transitionnal);
  const auto ligne = [&r](std::string_view texte) {
    r += texte;
    r += CRLF;
  };
  ligne("<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\">");
  ligne(" <head>");
  ligne("  <style>");
  ligne("    head, body {width: 100%; height: 100%; margin: 0px 0px 0px 0px;}");
  ligne("   .texte {");
  ligne("font-family : Arial, Verdana, Geneva, Helvetica, sans-serif;");
  ligne("text-transform : none;");
  ligne("}");
  ligne("   .conteneur {");
  ligne("position:relative;");
  ligne("top:100px; border: 2px solid black;");
  ligne("border-radius: 8px; margin:auto; text-align: center;");
  ligne("min-width:200px; max-width:800px; width:50%; padding:10px;");
  ligne("}");
  ligne("  </style>");
  if (APourENT)
    ligne("<script type=\"text/javascript\">parent.document.getElementById(\"Cadres\").rows=\"0,*,0\"</script>");
  ligne(" </head>");
  ligne(" <body style=\"border: 0px; background-color: white\">");
  r += "<div style=\"height:100%\">";
  if (!ANomEtablissement.empty())
    ligne(
        "<div class=\"texte\" style=\"font-size:20px; padding:5px;\">"
        "<div style=\"position:absolute; top:5px; right:5px\">" +
        ANomEtablissement + "</div></div>");
  ligne("<div class=\"conteneur\"><div class=\"texte\" style=\"padding-bottom:5px;font-weight:bold;font-size:14px;\">" +
        ATitre + "</div>" + std::string(CRLF) + "<div class=\"texte\" style=\"font-size:12px;\">" + AMessage +
        "</div>" + std::string(CRLF) + "</div>");
  r += "</div>";
  ligne(" </body>");
  ligne("</html>");
  return r;
}

std::string TGenerationPageHtml::GetPrefixeDeclarationTraductions(int32_t ANumeroEspace, const std::string& ACRC32) {
  return "E_" + std::to_string(ANumeroEspace) + "_C_" + ACRC32;
}

std::string TGenerationPageHtml::GetDeclarationFichierJs(int32_t ANumeroEspace, const std::string& ACRC32,
                                                         const std::string& Url) {
  return "<script type=\"text/javascript\" src=\"" + GetPrefixeDeclarationTraductions(ANumeroEspace, ACRC32) + "/" +
         Url + "\"></script>" + std::string(CRLF);
}

std::string TGenerationPageHtml::GetDeclarationFichierCss(int32_t ANumeroEspace, const std::string& ACRC32,
                                                          const std::string& Url, const std::string& AMedia) {
  std::string r = "<link rel=\"stylesheet\" type=\"text/css\" href=\"" +
                  GetPrefixeDeclarationTraductions(ANumeroEspace, ACRC32) + "/" + Url + "\"";
  if (!AMedia.empty()) r += " media=\"" + AMedia + "\"";
  return r + "/>" + std::string(CRLF);
}

std::string TGenerationPageHtml::GetScriptEspaces(bool AAvecRedimensionnementCadre) {
  std::string r = " <script type=\"text/javascript\">" + std::string(CRLF);
  if (AAvecRedimensionnementCadre) r += "parent.document.getElementById(\"Cadres\").rows=\"0,*,0\"" + std::string(CRLF);
  r += "function messageErreur (e) {" + std::string(CRLF);
  r += "$.get(\"erreur/\" + e).error(function (){}); alert (\"" +
       LireChaine(GenerationPageHtml_RS_ErreurChargementPage) + "\")}" + std::string(CRLF);
  return r + " </script>" + std::string(CRLF);
}

std::string TGenerationPageHtml::GetBodyEspaces(const TypeParametresStartHtml& AParametresStartHtml,
                                                bool AAvecZoneImpression, bool AAvecZoneBloquer, bool AAvecXiTi,
                                                const std::string& AHtml) {
  std::string r;
  if (OptionsLibrairies().debug) r += AParametresStartHtml.GetCommentaireParametres();
  const auto ligne = [&r](std::string_view texte) {
    r += texte;
    r += CRLF;
  };
  ligne(" <body id=\"id_body\" onload=\"try { Start (" + AParametresStartHtml.GetParametres() +
        ") } catch (e) { messageErreur (e) } \">");
  ligne(" <noscript style=\"position: absolute; top: 100px\" class=\"Texte12 Gras Espace\">" +
        LireChaine(GenerationPageHtml_RS_JavascriptNonActive) + "</noscript>");
  if (AAvecZoneImpression)
    ligne("  <div id=\"zone_impression\" class=\"Masquer_Screen FondBlanc\" style=\"width:100%\">" +
          LireChaine(GenerationPageHtml_RS_ImpressionEspace) + "</div>");
  if (AAvecZoneBloquer)
    ligne(
        "  <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" style=\"display:none;\"><table "
        "class=\"Table\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td></td></tr></table></div>");
  if (AAvecXiTi)
    ligne("  <div id=\"xiti\" style=\"position: absolute; top: 0px; left: 0px; width: 1px; height: 1px\"></div>");
  ligne("  <div id=\"div\" class=\"NePasImprimer\" style=\"height:100%\"></div>");
  r += AHtml;
  ligne(" </body>");
  return r;
}

}  // namespace korvo
