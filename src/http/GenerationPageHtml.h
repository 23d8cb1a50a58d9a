// TGenerationPageHtml: the fixed pieces of the HTML pages the server composes (doctypes, page head, error page,
// versioned script and style tags of declared files, the script and body skeleton of a web-space page) and the start
// parameters handed to a page's script.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/Conteneurs/Listes.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(GenerationPageHtml, ErreurChargementPage,
         "Erreur sur le chargement de la page. Veuillez vider le cache de votre navigateur.");
KORVO_RS(GenerationPageHtml, JavascriptNonActive, "Java script non activé.\r\nVeuillez le réactiver.");
KORVO_RS(GenerationPageHtml, ImpressionEspace, "Pour imprimer, utilisez le bouton d'impression de votre espace");

enum class TypeDoctypeHttp : uint8_t { HTML_401_Transitionnal, XHTML_10_Transitionnal, XHTML_10_Strict, HTML_5 };

// The object of start parameters: 'name:value' items, written in a double-quoted attribute of the page.
struct TypeParametresStartHtml {
  TypeListeString FParametres;
  TypeListeString FCommentaireParametres;  // one line per item

  void Clear();
  // The value in single quotes, escaped so that it reaches the script unchanged through the attribute.
  void Add(const std::string& AName, std::string_view AValue, const std::string& AComment);
  void Add(const std::string& AName, const char* AValue, const std::string& AComment) {
    Add(AName, std::string_view(AValue), AComment);
  }
  void Add(const std::string& AName, const std::string& AValue, const std::string& AComment) {
    Add(AName, std::string_view(AValue), AComment);
  }
  void Add(const std::string& AName, bool AValue, const std::string& AComment);
  void Add(const std::string& AName, int32_t AValue, const std::string& AComment);

  // "{" + the items joined by "," + "}".
  std::string GetParametres() const;
  std::string GetCommentaireParametres() const;

 private:
  void Ajouter(const std::string& AName, const std::string& AValeurEcrite, const std::string& AComment);
};

class TGenerationPageHtml {
 public:
  TGenerationPageHtml() = delete;

  // Empty for a value outside the enumeration.
  static std::string GetDoctype(TypeDoctypeHttp ADoctype);
  static std::string GetEntete(const std::string& ATitle, const std::string& AMetaDescription,
                               const std::string& AMetaKeyWords, bool APourMobiles);
  // Title, message and name are inserted as given: the caller escapes them.
  static std::string GetPageErreur(const std::string& ATitre, const std::string& AMessage,
                                   const std::string& ANomEtablissement, bool APourENT);
  // The path segment that versions a file's URL: "E_" + space + "_C_" + checksum.
  static std::string GetPrefixeDeclarationTraductions(int32_t ANumeroEspace, const std::string& ACRC32);
  static std::string GetDeclarationFichierJs(int32_t ANumeroEspace, const std::string& ACRC32, const std::string& Url);
  static std::string GetDeclarationFichierCss(int32_t ANumeroEspace, const std::string& ACRC32, const std::string& Url,
                                              const std::string& AMedia);
  static std::string GetScriptEspaces(bool AAvecRedimensionnementCadre);
  static std::string GetBodyEspaces(const TypeParametresStartHtml& AParametresStartHtml, bool AAvecZoneImpression,
                                    bool AAvecZoneBloquer, bool AAvecXiTi, const std::string& AHtml);
};

}  // namespace korvo
