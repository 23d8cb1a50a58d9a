#include "planning/requetes/RequetesVisuCours.h"

#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"
#include "planning/requetes/RequetesParametresTemps.h"
#include "planning/requetes/RequetesVisuIndividu.h"
#include "planning/requetes/RequetesVisuParametresTemps.h"
#include "planning/requetes/RequetesVisuProfesseur.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"

namespace korvo {

std::string TRequetesVisuCours::StrDureeCours(uint32_t ACours) const {
  const TypeCours* c = XiCours->Contenu(ACours);
  return c ? RequetesVisuParametresTemps->StrDureeDemiPlaces(static_cast<uint32_t>(2 * c->Duree)) : std::string();
}

std::string TRequetesVisuCours::StrCreateurCours(TypeGenreModifiant AGenre, uint32_t ACreateur,
                                                 TypeParametresAffichage AParametres) const {
  if (AGenre == dmRessource) {
    std::string texte = RequetesVisuProfesseur->StrProfesseur(ACreateur, AParametres, " - ");
    return texte.empty() ? LireChaine(RequetesVisuCours_RS_ProfesseurInconnu) : texte;
  }
  if (AGenre != dmUtilisateur) return {};
  const TypeCopieUtilisateur* copie = XiCopieUtilisateur->Contenu(ACreateur);
  if (!copie) return {};
  const TypeUtilisateur* utilisateur = UtilisateurDeCopie(*copie, BaseUtilisateurs);
  std::string texte;
  for (const std::string* partie : {utilisateur ? &utilisateur->Civilite : nullptr, &copie->Nom, &copie->Prenom})
    if (partie && !partie->empty()) texte += (texte.empty() ? "" : " ") + *partie;
  return texte;
}

std::string TRequetesVisuCours::StrDatesCours(uint32_t ACours, const TypeDomaine& ASemaines,
                                              std::string_view AFormatDate) const {
  TypeCours cours;
  XiCours->LireArticleExistant(ACours, cours);
  const TDateTime premiereDate = ParametresTemps->GetPremiereDate();
  if (cours.Place == ParametresTemps->GetPlacesParSemaine()) {
    const TypeDomaine& semaines = cours.DomaineCours.EstVide() ? cours.DomainePotentiel : cours.DomaineCours;
    const TJoursOuvres& jours = ParametresTemps->GetJoursOuvres();
    return TMethodesDomaineZK::ToStrDatesZK(semaines * ASemaines, premiereDate, jours.RecupererLePremierJourOuvre(),
                                            jours.RecupererLeDernierJourOuvre(), AFormatDate);
  }
  const int32_t jour = RequetesParametresTemps->PlaceDansLaGrilleEnJourZK(cours.Place);
  return TMethodesDomaineZK::ToStrDatesZK(cours.DomaineCours * ASemaines, premiereDate, jour, jour, AFormatDate);
}

}  // namespace korvo
