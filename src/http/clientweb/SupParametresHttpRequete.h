// TParametresHttpRequete: what every web-client request carries once decoded (its XML root, the user's space, tab
// and genre, the resource looked at). Filled by the service that decodes the request; one per request.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "serialisation/HttpChaine.h"

namespace korvo {

// How the timetable is shown in the web client.
enum TypeHttpAffichageVesk : uint8_t {
  HttpAffichageVesk_EnGrille,
  HttpAffichageVesk_EnListe,
  HttpAffichageVesk_EnPlanning,
  HttpAffichageVesk_EnListeDeroulante
};
inline constexpr TypeHttpAffichageVesk DernierHttpAffichageVesk = HttpAffichageVesk_EnListeDeroulante;
inline constexpr TypeHttpEspace DernierHttpEspace = HttpMobile_Accueil;
inline constexpr TypeHttpOngletInternet DernierHttpOngletInternet = OngletSallesAOuvrirDetail;
inline constexpr TypeHttpRessourceInternet DernierHttpRessourceInternet = RessourceInternetGroupe;

class TParametresHttpRequete {
 public:
  virtual ~TParametresHttpRequete() = default;

  // The request document's root; handlers read their XML data from its children.
  TNoeudXml NoeudParametres;
  TypeHttpEspace GenreEspace = HttpEspace_Enseignants;
  TypeHttpOngletInternet Onglet = OngletInternetMesDonnees;
  TypeHttpOngletInternet SousOnglet = OngletInternetMesDonnees;
  // The user's article in the table of its genre.
  uint32_t NumeroUtilisateur = 0;
  TypeHttpRessourceInternet GenreUtilisateur = RessourceInternetAucune;
  // The resource looked at, 0 when none.
  uint32_t NumeroRecherche = 0;
  TypeHttpRessourceInternet GenreRecherche = RessourceInternetAucune;
  TypeHttpAffichageVesk GenreAffichageVesk = HttpAffichageVesk_EnGrille;
};

}  // namespace korvo
