#include "ServeurGraphique/Ecrans/ReglesAPropos.h"

#include <cctype>

#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"

namespace korvo {

namespace {

const char* NomEdition(uint8_t AEdition) {
  switch (AEdition & 0x7F) {
    case 0:
      return "ZKMonoposte";
    case 1:
      return "ZKClient";
    case 2:
      return "ZKServeur";
    case 4:
      return "ZKNet";
    case 5:
      return "ZKControleur";
    case 6:
      return "ZKServiceWeb";
    default:
      return nullptr;
  }
}

bool CommencePar(std::string_view ATexte, std::string_view APrefixe) {
  if (ATexte.size() < APrefixe.size()) return false;
  for (size_t i = 0; i < APrefixe.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ATexte[i])) != APrefixe[i]) return false;
  return true;
}

// No control character nor space: a text the desktop could read as something else than one address.
bool SansBlanc(std::string_view ATexte) {
  for (unsigned char c : ATexte)
    if (c <= ' ' || c == 0x7F) return false;
  return !ATexte.empty();
}

}  // namespace

std::string NomLogoAccueil(uint8_t AEdition) {
  const char* nom = NomEdition(AEdition);
  return nom ? std::string("Accueil") + nom : std::string();
}

std::string NomLogoAPropos(uint8_t AEdition) {
  const char* nom = NomEdition(AEdition);
  return nom ? std::string("APropos_") + nom : std::string();
}

std::string LigneVersionAPropos(TypePaysDistribution APays) {
  std::string ligne = LireChaine(EcrPropo_RS_Version) + " " + LireChaine(EcrPropo_RS_Reseau);
  switch (APays) {
    case TypePaysDistribution::FRANCE:
      return ligne + " " + LireChaine(EcrPropo_RS_Francaise);
    case TypePaysDistribution::ANGLETERRE:
      return ligne + " " + LireChaine(EcrPropo_RS_Anglaise);
    case TypePaysDistribution::ITALIE:
      return ligne + " " + LireChaine(EcrPropo_RS_Italienne);
    default:
      return ligne;
  }
}

TCoordonneesEditeur LireCoordonneesEditeur(IPersistanceParametresApplicatif* AParametres) {
  TCoordonneesEditeur c;
  if (!AParametres) return c;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisModele = false;
  if (!AParametres->LireSectionParametres(SectionCoordonneesEditeur, section, version, depuisModele)) return c;
  for (TNoeudXml n = section.PremierEnfant(); n; n = n.Suivant()) {
    if (!n.EstElement()) continue;
    const std::string nom = n.Nom();
    std::string* champ = nom == "Societe"     ? &c.Societe
                         : nom == "Ville"     ? &c.Ville
                         : nom == "Telephone" ? &c.Telephone
                         : nom == "Fax"       ? &c.Fax
                         : nom == "SiteWeb"   ? &c.SiteWeb
                         : nom == "EMail"     ? &c.EMail
                                              : nullptr;
    if (champ && champ->empty()) *champ = n.Texte();
  }
  return c;
}

std::string CibleLienWeb(std::string_view ATexte) {
  if (!SansBlanc(ATexte)) return {};
  if (CommencePar(ATexte, "http://") || CommencePar(ATexte, "https://")) return std::string(ATexte);
  return {};
}

std::string CibleLienEMail(std::string_view ATexte) {
  if (!SansBlanc(ATexte) || ATexte.find('@') == std::string_view::npos || ATexte.find('?') != std::string_view::npos ||
      CommencePar(ATexte, "mailto:"))
    return {};
  return "mailto:" + std::string(ATexte);
}

}  // namespace korvo
