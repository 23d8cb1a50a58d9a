#include "planning/services/RoutinesServicesRessource.h"

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Reglages/FonctionnaliteZK.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServiceClasse.h"
#include "planning/services/ServiceZK_Groupe.h"
#include "planning/services/ServiceZK_Option.h"
#include "planning/services/ServiceZK_Professeur.h"
#include "planning/services/ServiceZK_Salle.h"
#include "planning/services/ServiceZK_TD.h"
#include "serialisation/Resultat.h"

namespace korvo {

namespace {

TBaseXiZK& BaseEnCours() {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base) throw Exception("Aucune base de planning en cours");
  return *base;
}

template <class I = IServiceRessource>
TRef<I> Service() {
  TRef<I> service = ServiceDeBase<I>(BaseEnCours());
  if (!service) throw Exception("Service des ressources absent");
  return service;
}

void Journaliser(std::string_view routine, uint32_t ressource) {
  JournaliserExceptionCourante("Base", std::string(routine) + " (ressource " + std::to_string(ressource) + ")");
}

// The call, true when it returns; false (journalled) on any exception.
template <class I = IServiceRessource, class F>
bool Appeler(std::string_view routine, uint32_t ressource, F&& appel) {
  try {
    appel(*Service<I>());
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

bool RessourceAjouterLien(uint32_t ARessource1, uint32_t ARessource2, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  if (!Appeler("RessourceAjouterLien", ARessource1,
               [&](IServiceRessource& s) { s.AjouterLien(ARessource1, ARessource2, ANumeroCree); }))
    return false;
  const TBaseXiZK* base = GetBaseXiZK();
  return ANumeroCree != 0 && base && base->XiLiensPartie->Contenu(ANumeroCree);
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

namespace {

// The creation, its number; the resource table's cursor on it. 0 (journalled) on any exception.
template <class I, class F>
uint32_t AppelerCreation(std::string_view routine, F&& appel) {
  uint32_t numero = 0;
  try {
    appel(*Service<I>(), numero);
    if (numero != 0) BaseEnCours().XiRessource->Curseur()->Acceder(numero);
    return numero;
  } catch (...) {
    Journaliser(routine, numero);
    return 0;
  }
}

// A call answering a result: true when none comes back or it reports no failure; its text handed back.
template <class I, class F>
bool AppelerAvecResultat(std::string_view routine, uint32_t ressource, std::string& texte, F&& appel) {
  texte.clear();
  TRef<IResultat> resultat;
  if (!Appeler<I>(routine, ressource, [&](I& s) { resultat = appel(s); })) return false;
  if (!resultat) return true;
  texte = resultat->GetTexte();
  return !resultat->EstErreur();
}

}  // namespace

uint32_t ClasseCreer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur) {
  return AppelerCreation<IServiceClasse>(
      "ClasseCreer", [&](IServiceClasse& s, uint32_t& n) { s.Creer(ACode, ANom, AEffectif, ACouleur, n); });
}

uint32_t GroupeCreer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur) {
  return AppelerCreation<IServiceGroupe>(
      "GroupeCreer", [&](IServiceGroupe& s, uint32_t& n) { s.Creer(ACode, ANom, AEffectif, ACouleur, n); });
}

uint32_t OptionCreer(const std::string& ACode, const std::string& ANom, TColor ACouleur, uint32_t APartition,
                     uint32_t AEffectif) {
  return AppelerCreation<IServiceOption>(
      "OptionCreer", [&](IServiceOption& s, uint32_t& n) { s.Creer(ACode, ANom, ACouleur, APartition, AEffectif, n); });
}

uint32_t ProfesseurCreer(const std::string& ACode, const std::string& ANom, const std::string& APrenom,
                         int32_t AApportAnnuel) {
  return AppelerCreation<IServiceProfesseur>(
      "ProfesseurCreer", [&](IServiceProfesseur& s, uint32_t& n) { s.Creer(ACode, ANom, APrenom, AApportAnnuel, n); });
}

uint32_t SalleCreer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif) {
  return AppelerCreation<IServiceSalle>("SalleCreer",
                                        [&](IServiceSalle& s, uint32_t& n) { s.Creer(ACode, ANom, AEffectif, n); });
}

uint32_t TDCreer(const std::string& ACode, const std::string& ANom, TColor ACouleur, uint32_t APartition,
                 bool ACreerRelationsTDs, uint32_t AEffectif) {
  return AppelerCreation<IServiceTD>("TDCreer", [&](IServiceTD& s, uint32_t& n) {
    s.Creer(ACode, ANom, ACouleur, APartition, ACreerRelationsTDs, AEffectif, n);
  });
}

bool ProfesseurModifierMotDePasse(uint32_t ARessource, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquer) {
  return Appeler<IServiceProfesseur>("ProfesseurModifierMotDePasse", ARessource, [&](IServiceProfesseur& s) {
    s.ModifierMotDePasse(ARessource, AMotDePasse, AMasquer);
  });
}

bool ProfesseurModifierIdentifiantConnexion(uint32_t ARessource, const TypeLoginChiffre& AIdentifiant) {
  return Appeler<IServiceProfesseur>("ProfesseurModifierIdentifiantConnexion", ARessource, [&](IServiceProfesseur& s) {
    s.ModifierIdentifiantConnexion(ARessource, AIdentifiant);
  });
}

bool ProfesseurModifierEmail(uint32_t ARessource, const std::string& AEmail) {
  return Appeler<IServiceProfesseur>("ProfesseurModifierEmail", ARessource,
                                     [&](IServiceProfesseur& s) { s.ModifierEmail(ARessource, AEmail); });
}

bool ProfesseurModifierTelephonePortable(uint32_t ARessource, const std::string& ATelephone) {
  return Appeler<IServiceProfesseur>("ProfesseurModifierTelephonePortable", ARessource, [&](IServiceProfesseur& s) {
    s.ModifierTelephonePortable(ARessource, ATelephone);
  });
}

bool ProfesseurModifierTelephonePortableIndicatif(uint32_t ARessource, const std::string& AIndicatif) {
  return Appeler<IServiceProfesseur>(
      "ProfesseurModifierTelephonePortableIndicatif", ARessource,
      [&](IServiceProfesseur& s) { s.ModifierTelephonePortableIndicatif(ARessource, AIndicatif); });
}

bool ProfesseurModifierIdentifiantCAS(uint32_t ARessource, const TypeLoginChiffre& AIdentifiantCAS) {
  return Appeler<IServiceProfesseur>("ProfesseurModifierIdentifiantCAS", ARessource, [&](IServiceProfesseur& s) {
    s.ModifierIdentifiantCAS(ARessource, AIdentifiantCAS);
  });
}

bool ProfesseurModifierReceptionSMS(uint32_t ARessource, bool AReception, std::string& ATexte) {
  return AppelerAvecResultat<IServiceProfesseur>(
      "ProfesseurModifierReceptionSMS", ARessource, ATexte,
      [&](IServiceProfesseur& s) { return s.ModifierReceptionSMS(ARessource, AReception); });
}

bool ProfesseurModifierReceptionEMAIL(uint32_t ARessource, bool AReception, std::string& ATexte) {
  return AppelerAvecResultat<IServiceProfesseur>(
      "ProfesseurModifierReceptionEMAIL", ARessource, ATexte,
      [&](IServiceProfesseur& s) { return s.ModifierReceptionEMAIL(ARessource, AReception); });
}

bool SalleModifierSite(uint32_t ARessource, uint32_t ASite) {
  return Appeler<IServiceSalle>("SalleModifierSite", ARessource,
                                [&](IServiceSalle& s) { s.ModifierSite(ARessource, ASite); });
}

bool GroupeAjouterComposante(uint32_t ARessource, uint32_t AGroupe) {
  return Appeler<IServiceGroupe>("GroupeAjouterComposante", ARessource,
                                 [&](IServiceGroupe& s) { s.AjouterComposante(ARessource, AGroupe); });
}

}  // namespace korvo
