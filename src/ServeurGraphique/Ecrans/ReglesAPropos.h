// The rules of the about box and the product logos, without Qt: the picture names by edition code, the version
// line by country, the maker's contact block read from the application parameters (empty by default), and the
// targets a link of the box may hand to the desktop (http, https and mailto only).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"

namespace korvo {

class IPersistanceParametresApplicatif;

KORVO_RS(EcrPropo, Version, "Version");
KORVO_RS(EcrPropo, Reseau, "réseau");
KORVO_RS(EcrPropo, Francaise, "française");
KORVO_RS(EcrPropo, Anglaise, "anglaise");
KORVO_RS(EcrPropo, Italienne, "italienne");
KORVO_RS(EcrPropo, Titre, "A propos");
KORVO_RS(EcrPropo, Commentaires, "Pour toute information, veuillez contacter :");
KORVO_RS(EcrPropo, SiteWeb, "Site web :");
KORVO_RS(EcrPropo, EMail, "E-mail :");
KORVO_RS(EcrPropo, Fermer, "Fermer");

// The section of the application parameters that holds the contact block.
inline constexpr const char* SectionCoordonneesEditeur = "CoordonneesEditeur";

// The resource name of the edition's picture (the low 7 bits of AEdition); empty for an unknown code.
std::string NomLogoAccueil(uint8_t AEdition);
std::string NomLogoAPropos(uint8_t AEdition);

// "Version réseau", followed by "française", "anglaise" or "italienne" for those countries.
std::string LigneVersionAPropos(TypePaysDistribution APays);

struct TCoordonneesEditeur {
  std::string Societe, Ville, Telephone, Fax, SiteWeb, EMail;
};
// The elements Societe, Ville, Telephone, Fax, SiteWeb and EMail of the section; empty texts without it.
TCoordonneesEditeur LireCoordonneesEditeur(IPersistanceParametresApplicatif* AParametres);

// The URL the desktop is asked to open for a link's text: the web address as it stands when it is http or https,
// "mailto:" + the address for the e-mail label; empty (nothing opened) for any other text.
std::string CibleLienWeb(std::string_view ATexte);
std::string CibleLienEMail(std::string_view ATexte);

}  // namespace korvo
