// TInformationApplicationZK: the application information of every server-side role of Zekora (version 11.0.5.6,
// year 2013, product 4), its edition labels and its folders: under the XDG folders, "Korvo", the product, the
// application kind, then "TOUTES VERSIONS" or the version's folder, and the country code when asked.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"

namespace korvo {

KORVO_RS(ImplInformationApplicationZK, EditionMonoposte, "%s Monoposte");
KORVO_RS(ImplInformationApplicationZK, EditionClient, "Client %s");
KORVO_RS(ImplInformationApplicationZK, EditionServeur, "Serveur %s");
KORVO_RS(ImplInformationApplicationZK, EditionNet, "%s.net");
KORVO_RS(ImplInformationApplicationZK, EditionControleur, "Contrôleur %s");
KORVO_RS(ImplInformationApplicationZK, EditionServiceWeb, "Service web %s");

inline constexpr const char* NomProduitZK = "Zekora";
inline constexpr const char* LibelleAnneeZK = "2013";
inline constexpr uint8_t NumeroProduitZK = 4;
// The application kind text of the data server and of the launcher.
inline constexpr const char* TexteGenreApplicationServeur = "SERVEUR";
// The folder roots of the folder operation beyond the two data roots.
inline constexpr const char* DossierEditeur = "Korvo";
inline constexpr const char* DossierToutesVersions = "TOUTES VERSIONS";

// The label of an edition kind (0 to 6) for a product name; empty for kind 3 and any other kind.
std::string LibelleEdition(uint8_t AGenreEdition, const std::string& ANomProduit);

class TInformationApplicationZK : public TInformationApplication {
  KORVO_CLASSE(TInformationApplicationZK, TInformationApplication)
 public:
  TInformationApplicationZK(std::string ATexteGenreApplication, bool ALecteur, uint8_t AGenreEdition);

  std::string LibelleEditionDuGenre(uint8_t AGenre) override;
  // Root 0 DossierDonneesCommunes, 1 DossierDonneesUtilisateur, 2 DossierTemporaireSysteme; any other root the
  // program's folder, without the levels. Depth 0 "Korvo", 1 the product, 2 the application kind, 3 "TOUTES
  // VERSIONS", 4 "VERSION 11-0 (2013)"; OptionRepertoirePays appends the country code; OptionRepertoireCreer creates
  // the folder with its parents; then the file name when one is given, else a final delimiter.
  std::string GetRepertoire(int32_t racine, int32_t profondeur, uint32_t options,
                            const std::string& nomFichier = {}) override;
};

}  // namespace korvo
