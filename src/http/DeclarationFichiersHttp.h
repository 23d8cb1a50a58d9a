// TDeclarationFichiersHttp: the declared web files as the HTTP server serves them: bundles of scripts and style
// sheets, the "use strict" prefix of scripts, and the loading preamble and tags of a web space's files. Main thread
// only, the cache of built bundles included; the bytes a served bundle shares may be read from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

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
  // A bundle read from the program's own resources is built once per space and strict mode, then served from those
  // bytes (shared, never copied) until the declarations reload or the test hook lays resources; a bundle with a
  // member from anywhere else (disk, a test's resource) is built, and its members checked, at every call.
  std::unique_ptr<TStream> GetStreamFichier(std::string_view ANomFichier, uint8_t AEspace) override;
  // A bundle's check text is derived from its members' for the space (kept until the declarations reload).
  std::string GetCRC32Fichier(TInfosPublicationFichierEspaces* AFichier, uint8_t AEspace) override;
  // The names (no folder, cut at the first ".") of the space's scripts that are not bundles.
  TypeEnsembleString GetListeFichiersJs(uint32_t aGenreEspace);
  // The loading preamble and the tags of the space's published scripts and style sheets.
  std::string ComposeCssEtScriptDEspace(uint32_t aGenreEspace, int32_t AEtatMessageChargement);

 private:
  // GetListeFichiers without the reload (entries held by the caller stay valid).
  std::unique_ptr<TListeFichiersServeurHttp> ListerFichiers(TFiltreFichiersServeurHttp& aFiltre, bool AVerifierPublie);
  // The members of a bundle for a space, in declaration order.
  std::vector<TInfosPublicationFichierEspaces*> MembresRegroupement(
      const TInfosPublicationFichierEspaces& ARegroupement, uint8_t AEspace);
  // A bundle's text; AIntegres: every member is the program's own resource.
  std::string TexteRegroupement(const TInfosPublicationFichierEspaces& ARegroupement, uint8_t AEspace, bool& AIntegres);
  // The space's script and style tags and how many of them show their loading.
  std::pair<std::string, int32_t> BalisesEspace(uint32_t aGenreEspace);
  // The served bytes of a bundle (the strict prefix included when AStrict), built or taken from the cache.
  std::unique_ptr<TStream> Regroupement(const TInfosPublicationFichierEspaces& ARegroupement, uint8_t AEspace,
                                        bool AStrict);

  // Bundles built from built-in resources only, by bundle, space and strict mode; valid for the generations noted.
  std::map<std::tuple<std::string, uint8_t, bool>, std::shared_ptr<const std::vector<uint8_t>>> FRegroupements;
  uint64_t FGenerationRegroupements = 0;
  uint64_t FGenerationRessourcesRegroupements = 0;
  // The script and style tags of the start pages by space, with their count, for the declarations' generation and
  // the bundling options noted.
  std::map<uint32_t, std::pair<std::string, int32_t>> FBalisesEspaces;
  std::tuple<uint64_t, bool, bool> FEtatBalisesEspaces{0, false, false};
  // Bundles' check texts by bundle and space, for the declarations' generation noted.
  std::map<std::pair<std::string, uint8_t>, std::string> FCRCRegroupements;
  uint64_t FGenerationCRCRegroupements = 0;
};

}  // namespace korvo
