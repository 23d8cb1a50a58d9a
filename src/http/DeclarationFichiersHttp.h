// TDeclarationFichiersHttp: the declared web files as the HTTP server serves them: bundles of scripts and style
// sheets, the "use strict" prefix of scripts, and the loading preamble and tags of a web space's files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/Conteneurs/Ensembles.h"
#include "http/DeclarationFichiersInternet.h"
#include "http/FiltreFichiersServeurHttp.h"
#include "http/ListeFichiersServeurHttp.h"

namespace korvo {

KORVO_RS(DeclarationFichiersHttp, MessageVeuillezPatienter, "Veuillez patienter...");
KORVO_RS(DeclarationFichiersHttp, MessageChargementSources, "chargement...");
KORVO_RS(DeclarationFichiersHttp, MessageParametres, "récupération des paramètres d'affichage");

class TDeclarationFichiersHttp : public TDeclarationFichiersInternet {
  KORVO_CLASSE(TDeclarationFichiersHttp, TDeclarationFichiersInternet)
 public:
  using TDeclarationFichiersInternet::TDeclarationFichiersInternet;

  // The entries that pass the filter (published ones only when AVerifierPublie), in the filter's list.
  std::unique_ptr<TListeFichiersServeurHttp> GetListeFichiers(TFiltreFichiersServeurHttp& aFiltre,
                                                              bool AVerifierPublie);
  std::unique_ptr<TStream> GetStreamFichierRegroupe(std::string_view ANom, uint8_t AEspace) override;
  std::unique_ptr<TStream> GetStreamFichier(std::string_view ANomFichier, uint8_t AEspace) override;
  // A bundle's check text is derived from its members' for the space.
  std::string GetCRC32Fichier(TInfosPublicationFichierEspaces* AFichier, uint8_t AEspace) override;
  // The names (no folder, cut at the first ".") of the space's scripts that are not bundles.
  TypeEnsembleString GetListeFichiersJs(uint32_t aGenreEspace);
  // The loading preamble and the tags of the space's published scripts and style sheets.
  std::string ComposeCssEtScriptDEspace(uint32_t aGenreEspace, int32_t AEtatMessageChargement);

 private:
  // The members of a bundle for a space, in declaration order.
  std::vector<TInfosPublicationFichierEspaces*> MembresRegroupement(
      const TInfosPublicationFichierEspaces& ARegroupement, uint8_t AEspace);
};

}  // namespace korvo
