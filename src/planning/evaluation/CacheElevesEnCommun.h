// TCacheElevesEnCommun: the weeks in which some student attends resource A on week day J1 and resource B on day J2
// of the same week, which the placement engine asks for pairs of (resource, day) that are not linked outright. One
// per served planning base, registered in the base's registry of objects (CacheElevesEnCommunDeBase) and freed by
// the base. Answers are computed at the first question and kept in an in-memory table (empty ones too); a
// change of the students, part links or resources of the base drops the answers of the resources it names, a change
// of the student settings, of the first date of the year or of exclusive mode drops them all.
#pragma once

#include <cstdint>
#include <memory>

#include "planning/evaluation/EvenementsBaseServie.h"
#include "planning/requetes/AbonnementsBaseZK.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/SupJour.h"
#include "tables/IndexComparaison.h"
#include "tables/XiCourant.h"

namespace korvo {

class TRequetesZK;

struct TypeElevesEnCommun {
  uint32_t NumeroRessource1 = 0;
  TypeJourZK Jour1 = ZK_Bidon;
  uint32_t NumeroRessource2 = 0;
  TypeJourZK Jour2 = ZK_Bidon;
  TypeDomaine Domaine;  // the weeks with a student in the first resource on Jour1 and in the second on Jour2
  friend bool operator==(const TypeElevesEnCommun&, const TypeElevesEnCommun&) = default;
};

// An article is stored in the orientation of the question that created it; either orientation finds it.
// Main thread only.
class TXiElevesEnCommun : public TXiCourant<TypeElevesEnCommun> {
  KORVO_CLASSE(TXiElevesEnCommun, TXiCourant<TypeElevesEnCommun>)
 public:
  using TIndex = TIndexComparaison_<TypeElevesEnCommun>;
  TXiElevesEnCommun();
  ~TXiElevesEnCommun() override;
  // The answer of (R1, J1, R2, J2) in either orientation; 0 when none.
  uint32_t Chercher(uint32_t ARessource1, TypeJourZK AJour1, uint32_t ARessource2, TypeJourZK AJour2);
  // Drops every answer that names the resource on either side.
  void SupprimerReponsesDeRessource(uint32_t ARessource);

  TIndex* IndexSecondPremier = nullptr;  // (1) resource 2, day 2, resource 1, day 1; unique
  TIndex* IndexPremierSecond = nullptr;  // (2) resource 1, day 1, resource 2, day 2; unique
};

KORVO_RS(ElevesEnCommun, CalculEnCours, "Calcul en cours");

// Main thread only: events, questions and emptying all run there.
class TCacheElevesEnCommun : public TAbonnementsBaseZK {
  KORVO_CLASSE(TCacheElevesEnCommun, TAbonnementsBaseZK)
 public:
  // As the links cache: AGestionnaireEvenements and AGestEvenementsAppli may be null; nothing is computed here.
  TCacheElevesEnCommun(TInvocateurEvenementNetBase* AGestionnaireEvenements, TBaseXiZK& ABaseXiZK,
                       TGestionnaireInvocateursMultiples* AGestEvenementsAppli);
  ~TCacheElevesEnCommun() override;
  // Created and registered in the base; answers the cache (owned by the base).
  static TCacheElevesEnCommun* Creer(TInvocateurEvenementNetBase* AGestionnaireEvenements, TBaseXiZK& ABaseXiZK,
                                     TGestionnaireInvocateursMultiples* AGestEvenementsAppli);

  // The empty set without student management, when either resource is an option or missing; weeks 1 to 52 for a
  // resource and a day with themselves.
  TypeDomaine GetDomaineAvecEtudiantsEnCommun(uint32_t ANumeroRessource1, TypeJourZK AJour1, uint32_t ANumeroRessource2,
                                              TypeJourZK AJour2);
  // Empties the table (behind the wait window).
  void ActualiserTout();
  TXiElevesEnCommun& Reponses() const { return *FXiElevesEnCommun; }

 protected:
  void EvenementTable(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle) override;
  void EvenementParametres(TParametresBase* ABloc, const TypeCheminEvenement& AParties) override;

 private:
  void Calculer(uint32_t R1, TypeJourZK J1, uint32_t R2, TypeJourZK J2);
  void ChangementModeExclusif(bool AModeExclusif);
  void SupprimerReponses(uint32_t ARessource) { FXiElevesEnCommun->SupprimerReponsesDeRessource(ARessource); }

  std::unique_ptr<TXiElevesEnCommun> FXiElevesEnCommun;
  TBaseXiZK* FBaseXi;  // null once destruction has begun
  TRequetesZK& FRequetes;
  TRef<IInvocateurMultiple<TNotifChangementModeExclusif>> FModeExclusif;
  uint32_t FAncienNoRessource = 0;
};

// The students-in-common cache of the base; null when none was created.
TCacheElevesEnCommun* CacheElevesEnCommunDeBase(const TBaseXi& ABase);

}  // namespace korvo
