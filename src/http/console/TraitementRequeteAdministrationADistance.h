// TTraitementRequeteAdministrationADistance: the start page of a web space: its style sheets and scripts, its
// translations and the start parameters handed to its main script.
#pragma once

#include <cstdint>
#include <string>

#include "http/DeclarationFichiersHttp.h"
#include "http/GestionnaireTraductionHttp.h"
#include "http/TraitementRequeteHttp.h"

namespace korvo {

class TAuthentificationConsole;

class TTraitementRequeteAdministrationADistance : public TTraitementRequeteHttp {
  KORVO_CLASSE(TTraitementRequeteAdministrationADistance, TTraitementRequeteHttp)
 public:
  // The declarations and the translations are borrowed.
  TTraitementRequeteAdministrationADistance(const std::string& ATitre, uint32_t aGenreEspace,
                                            TDeclarationFichiersHttp* ADeclarationFichiers,
                                            TGestionnaireTraductionHttp* AGestionnaireTraductions);
  void ComposerReponse(IConnexionHttp* aConnexion) override;
  // The page for a login profile (empty: none); with a token, the start parameter "jetonCsrf"; with a nonce, on
  // each script element.
  std::string ComposerPage(const std::string& aProfil, const std::string& aJetonCsrf = {},
                           const std::string& aNonce = {});
  // The sessions whose anti-forgery token the page hands over (borrowed; nil: none).
  void DefinirAuthentification(TAuthentificationConsole* aAuthentification) { FAuthentification = aAuthentification; }
  // The script of the body's onload attribute as the browser reads it, and its policy source ('sha256-...').
  static std::string SourceGestionnaireChargement(const std::string& aPage);

 private:
  std::string FTitre;
  uint32_t FGenreEspace;
  TDeclarationFichiersHttp* FDeclarationFichiers;
  TGestionnaireTraductionHttp* FGestionnaireTraductions;
  TAuthentificationConsole* FAuthentification = nullptr;
};

}  // namespace korvo
