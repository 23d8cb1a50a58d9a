#include "planning/services/RoutinesServicesRessource.h"

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Reglages/FonctionnaliteZK.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/services/ResultatBase.h"
#include "serialisation/Resultat.h"

namespace korvo {

namespace {

TRef<IServiceRessource> Service() {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base) throw Exception("Aucune base de planning en cours");
  TRef<IServiceRessource> service = ServiceDeBase<IServiceRessource>(*base);
  if (!service) throw Exception("Service des ressources absent");
  return service;
}

void Journaliser(std::string_view routine, uint32_t ressource) {
  JournaliserExceptionCourante("Base", std::string(routine) + " (ressource " + std::to_string(ressource) + ")");
}

// The call, true when it returns; false (journalled) on any exception.
template <class F>
bool Appeler(std::string_view routine, uint32_t ressource, F&& appel) {
  try {
    appel(*Service());
    return true;
  } catch (...) {
    Journaliser(routine, ressource);
    return false;
  }
}

}  // namespace

bool& RefusDroitsInsuffisants() {
  static bool refus = false;
  return refus;
}

bool RessourceModifier(uint32_t ARessource, TypeRessource& ARecord) {
  return Appeler("RessourceModifier", ARessource, [&](IServiceRessource& s) { s.Modifier(ARessource, ARecord); });
}

bool RessourceModifierNom(uint32_t ARessource, const std::string& ANom) {
  try {
    Service()->ModifierNom(ARessource, ANom);
    return true;
  } catch (const EResultat& e) {
    if (Supports<IResultatDroitsInsuffisant>(e.Resultat())) RefusDroitsInsuffisants() = true;
    Journaliser("RessourceModifierNom", ARessource);
  } catch (const Exception&) {
    Journaliser("RessourceModifierNom", ARessource);
  }
  return false;
}

bool RessourceModifierEffectifSaisi(uint32_t ARessource, int32_t AEffectif) {
  return Appeler("RessourceModifierEffectifSaisi", ARessource,
                 [&](IServiceRessource& s) { s.ModifierEffectifSaisi(ARessource, AEffectif); });
}

bool RessourceModifierIdentifiant(uint32_t ARessource, const std::string& AIdentifiant) {
  return Appeler("RessourceModifierIdentifiant", ARessource,
                 [&](IServiceRessource& s) { s.ModifierIdentifiant(ARessource, AIdentifiant); });
}

bool RessourceModifierLibelleLong(uint32_t ARessource, const std::string& ALibelle) {
  return Appeler("RessourceModifierLibelleLong", ARessource,
                 [&](IServiceRessource& s) { s.ModifierLibelleLong(ARessource, ALibelle); });
}

std::function<bool()>& SuiviPublicationObligatoire() {
  static std::function<bool()> obligatoire = [] { return TFonctionnaliteZK().GetObligationSuiviPublicationHTML(); };
  return obligatoire;
}

bool RessourceMettreAJourDomaineModifie(uint32_t ARessource, bool AAjout, const TypeDomaine& ADomaine) {
  if (AAjout && !(SuiviPublicationObligatoire() && SuiviPublicationObligatoire()())) return false;
  return Appeler("RessourceMettreAJourDomaineModifie", ARessource,
                 [&](IServiceRessource& s) { s.MettreAJourDomaineModifie(ARessource, AAjout, ADomaine); });
}

bool RessourceSupprimerTousLesLiens(uint32_t ARessource) {
  TRef<IResultat> resultat;
  if (!Appeler("RessourceSupprimerTousLesLiens", ARessource,
               [&](IServiceRessource& s) { resultat = s.SupprimerTousLesLiens(ARessource, OOT_ContinuerSiErreur); }))
    return false;
  return !resultat || !resultat->EstErreur();
}

namespace {
template <class F>
TypeResultatModificationDisponibilite Disponibilite(std::string_view routine, uint32_t ressource, F&& appel) {
  TypeResultatModificationDisponibilite issue = RMI_Erreur;
  if (!Appeler(routine, ressource, [&](IServiceRessource& s) { appel(s, issue); })) return RMI_Erreur;
  return issue;
}
}  // namespace

TypeResultatModificationDisponibilite RessourceAjouterUneDisponibilite(uint32_t ARessource,
                                                                       TypeGenreDisponibilite AGenre,
                                                                       const TypeDomaine& ADomaine,
                                                                       int32_t APremierJour, int32_t ADernierJour,
                                                                       int32_t APlaceJourDebut, int32_t APlaceJourFin) {
  return Disponibilite("RessourceAjouterUneDisponibilite", ARessource, [&](IServiceRessource& s, auto& issue) {
    std::ignore = s.AjouterUneDisponibilite(ARessource, AGenre, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                            APlaceJourFin, issue);
  });
}

TypeResultatModificationDisponibilite RessourceEnleverUneDisponibilite(uint32_t ARessource,
                                                                       TypeGenreDisponibilite AGenre,
                                                                       const TypeDomaine& ADomaine,
                                                                       int32_t APremierJour, int32_t ADernierJour,
                                                                       int32_t APlaceJourDebut, int32_t APlaceJourFin) {
  return Disponibilite("RessourceEnleverUneDisponibilite", ARessource, [&](IServiceRessource& s, auto& issue) {
    std::ignore = s.EnleverUneDisponibilite(ARessource, AGenre, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                            APlaceJourFin, issue);
  });
}

bool RessourceSupprimerTableau(const std::vector<uint32_t>& ARessources, std::vector<uint32_t>* ANonSupprimees) {
  if (ARessources.empty()) return true;
  TRef<IResultat> resultat;
  try {
    resultat = Service()->SupprimerTableau(ARessources, OOT_ContinuerSiErreur);
  } catch (...) {
    Journaliser("RessourceSupprimerTableau", ARessources.front());
    return false;
  }
  if (!resultat || !resultat->EstErreur()) return true;
  if (ANonSupprimees)
    if (TRef<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat)) {
      const std::vector<uint32_t> echecs = tableau->GetEchecs();
      ANonSupprimees->insert(ANonSupprimees->end(), echecs.begin(), echecs.end());
    }
  return false;
}

}  // namespace korvo
