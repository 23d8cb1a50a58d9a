// TCacheLiens: the one object through which the server asks whether two classes, parts or options are linked. One
// per served planning base, registered in the base's registry of objects (CacheLiensDeBase) and freed by the base.
// It owns the computed-links table, forwards every question to it and keeps it right as the base changes: student
// relations, part-links rows and resources invalidate what they touch; the two student settings, the first date of
// the year, the end of reading the base and every change of exclusive mode recompute it in full.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "planning/evaluation/EvenementsBaseServie.h"
#include "planning/evaluation/LiensCalcules.h"
#include "planning/requetes/AbonnementsBaseZK.h"

namespace korvo {

// Main thread only: events, questions and recomputations all run there. Exceptions of a full recomputation reach
// the notifier.
class TCacheLiens : public TAbonnementsBaseZK {
  KORVO_CLASSE(TCacheLiens, TAbonnementsBaseZK)
 public:
  // Registers itself in the base, which owns it from then on. AGestionnaireEvenements (the stored base's events)
  // and AGestEvenementsAppli (exclusive-mode changes) may be null. Nothing is computed here.
  TCacheLiens(TInvocateurEvenementNetBase* AGestionnaireEvenements, TBaseXiZK& ABaseXiZK,
              TGestionnaireInvocateursMultiples* AGestEvenementsAppli);
  ~TCacheLiens() override;
  // Created and registered in the base; answers the cache (owned by the base).
  static TCacheLiens* Creer(TInvocateurEvenementNetBase* AGestionnaireEvenements, TBaseXiZK& ABaseXiZK,
                            TGestionnaireInvocateursMultiples* AGestEvenementsAppli);

  void ActualiserTout() { FXiLiensCalcules->RecalculerTout(); }

  // ---- Questions (see TXiLiensCalcules) ----
  bool IlExisteUnLienAutoEntreLesRessources(uint32_t A, uint32_t B) {
    return FXiLiensCalcules->IlExisteUnLienAutoEntreLesRessources(A, B);
  }
  bool IlExisteUnLienAutoEntreLesRessourcesDansDomaine(uint32_t A, uint32_t B, const TypeDomaine& ADomaine) {
    return FXiLiensCalcules->IlExisteUnLienAutoEntreLesRessourcesDansDomaine(A, B, ADomaine);
  }
  bool IlExisteUnLienAutoEntreLesRessourcesALaDate(uint32_t A, uint32_t B, TDateTime ADate) {
    return FXiLiensCalcules->IlExisteUnLienAutoEntreLesRessourcesALaDate(A, B, ADate);
  }
  bool IlExisteUnLienManuelEntreLesRessources(uint32_t A, uint32_t B) {
    return FXiLiensCalcules->IlExisteUnLienManuelEntreLesRessources(A, B);
  }
  bool LesRessourcesSuivantesSontLiees(uint32_t A, uint32_t B) {
    return FXiLiensCalcules->LesRessourcesSuivantesSontLiees(A, B);
  }
  bool LesRessourcesSuivantesSontLiees(uint32_t A, uint32_t B, bool& AObligatoire) {
    return FXiLiensCalcules->LesRessourcesSuivantesSontLiees(A, B, AObligatoire);
  }
  TIntervalDatetimeDynArray DatesValiditeDuLienAuto(uint32_t A, uint32_t B) {
    return FXiLiensCalcules->DatesValiditeDuLienAuto(A, B);
  }
  TIntervalDatetimeDynArray GetIntervallesPartiesLiees(uint32_t A, uint32_t B) {
    return FXiLiensCalcules->GetIntervallesPartiesLiees(A, B);
  }
  TypeDomaine GetDomainePartiesLiees(uint32_t A, uint32_t B) { return FXiLiensCalcules->GetDomainePartiesLiees(A, B); }
  std::vector<uint32_t> ListeRessourcesLieesDeRessourceNumero(uint32_t A, bool AUniquementDansDiplome,
                                                              bool AUniquementHorsDiplome) {
    return FXiLiensCalcules->ListeRessourcesLieesDeRessourceNumero(A, AUniquementDansDiplome, AUniquementHorsDiplome);
  }
  std::vector<uint32_t> ListeRessourcesLieesDeRessourceDansIntervalles(uint32_t A,
                                                                       const TIntervalDatetimeDynArray& AIntervalles,
                                                                       bool AUniquementDansDiplome,
                                                                       bool AUniquementHorsDiplome) {
    return FXiLiensCalcules->ListeRessourcesLieesDeRessourceDansIntervalles(A, AIntervalles, AUniquementDansDiplome,
                                                                            AUniquementHorsDiplome);
  }
  TypeListeCardinalArrayOfInterval ListeRessourcesIntervallesDatesLiensDeRessource(
      uint32_t A, const TIntervalDatetimeDynArray& AIntervalles, bool AUniquementDansDiplome,
      bool AUniquementHorsDiplome) {
    return FXiLiensCalcules->ListeRessourcesIntervallesDatesLiensDeRessource(A, AIntervalles, AUniquementDansDiplome,
                                                                             AUniquementHorsDiplome);
  }
  std::vector<uint32_t> NumerosArticlesLiensAutos() { return FXiLiensCalcules->NumerosArticlesLiensAutos(); }
  std::vector<uint32_t> NumerosArticlesLiensCalcules() { return FXiLiensCalcules->NumerosArticlesLiensCalcules(); }
  std::vector<uint32_t> NumerosArticlesLiensCalculesDeRessourceNumero(const std::vector<uint32_t>& ARessources,
                                                                      bool AUniquementLiensAuto) {
    return FXiLiensCalcules->NumerosArticlesLiensCalculesDeRessourceNumero(ARessources, AUniquementLiensAuto);
  }

  // ---- The table as it stands (nothing computed first) ----
  // Copies the link article of that number; false (the record emptied) when there is none.
  bool TryGetLienCalcule(uint32_t ANumeroLienCalcule, TypeLienCalcule& ALienCalcule) const {
    return FXiLiensCalcules->LireArticle(ANumeroLienCalcule, ALienCalcule);
  }
  // Unless AUniquementLiensAuto, the pair's manual link when there is one; else its automatic link; 0 when none.
  uint32_t NumeroArticleLienCalculeDeRessourcesNumero(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                      bool AUniquementLiensAuto);
  TXiLiensCalcules& Liens() const { return *FXiLiensCalcules; }

 protected:
  void EvenementTable(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle) override;
  void EvenementParametres(TParametresBase* ABloc, const TypeCheminEvenement& AParties) override;
  void EvenementBase(TypeEvenementNetBase AEvenement) override;

 private:
  void ChangementModeExclusif(bool AModeExclusif);
  void EvenementRelationEleve(TypeOperation AOperation, uint32_t AArticle);
  void EvenementLienPartie(TypeOperation AOperation, uint32_t AArticle);
  void EvenementRessource(TypeOperation AOperation, uint32_t AArticle);
  // The classes and parts of a student are computed again at their next question (their links with the resource
  // of a changed relation may appear or go).
  void OublierRessourcesDeEleve(uint32_t AEleve);

  std::unique_ptr<TXiLiensCalcules> FXiLiensCalcules;
  TBaseXiZK* FBaseXi;  // null once destruction has begun
  TRef<IInvocateurMultiple<TNotifChangementModeExclusif>> FModeExclusif;
  uint32_t FAncienNoRessource = 0;
  uint32_t FAncienEleve = 0;
  // The pair of a part-links row being modified or deleted.
  uint32_t FNumeroRessource1 = 0;
  uint32_t FNumeroRessource2 = 0;
};

// The links cache of the base; null when none was created.
TCacheLiens* CacheLiensDeBase(const TBaseXi& ABase);

}  // namespace korvo
