// Test doubles of the entity services the time-parameters service calls when the school year moves (public
// holidays, students, absences, homework, appraisals, grading services and periods): each call is recorded by name, a
// method named in Lever raises instead; deletions and dates are written as those services would. TEntitesTempsEssai
// holds one of each and puts them into a proxy list. Main thread only, as the base they write.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "PeriodeNotationEssai.h"
#include "ServiceEleveEssai.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "tables/ListeProxiesServicesInvocables.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {

// What the entity doubles were asked, and the methods that raise.
struct TJournalEntites {
  std::vector<std::string> Appels;
  std::set<std::string> Lever;
  void Appel(const std::string& AMethode) {
    Appels.push_back(AMethode);
    if (Lever.count(AMethode)) throw Exception("refusé : " + AMethode);
  }
};

class TEntiteEssai : public TObjetInterfacable {
 public:
  TEntiteEssai(TBaseXiZK& ABase, TJournalEntites& AJournal) : TObjetInterfacable(false), B(ABase), J(AJournal) {}

 protected:
  TBaseXiZK& B;
  TJournalEntites& J;
  // A method not called when the year moves: recorded, then refused.
  [[noreturn]] void Imprevu(const std::string& AMethode) {
    J.Appel(AMethode);
    throw Exception(AMethode + " : appel non prévu par ce double");
  }
};

class TJourFerieEssai : public TEntiteEssai, public virtual IServiceJourFerie {
  KORVO_INTERFACES(TEntiteEssai, IServiceJourFerie)
 public:
  using TEntiteEssai::TEntiteEssai;
  void SupprimerHorsDates(TDateTime, TDateTime) override { J.Appel("IServiceJourFerie.SupprimerHorsDates"); }
  // Not called when the year moves: recorded, then refused.
  void Ajouter(TDateTime, TDateTime, uint32_t&) override { Imprevu("IServiceJourFerie.Ajouter"); }
  void Supprimer(uint32_t) override { Imprevu("IServiceJourFerie.Supprimer"); }
  void SupprimerPeriode(TDateTime, TDateTime) override { Imprevu("IServiceJourFerie.SupprimerPeriode"); }
};

class TEleveTempsEssai : public TEntiteEssai, public TServiceEleveEssaiBase {
  KORVO_INTERFACES(TEntiteEssai, IServiceEleve)
 public:
  using TEntiteEssai::TEntiteEssai;
  TRef<IResultat> RetirerDeLaRessource(uint32_t, uint32_t, bool, TypeOptionOperationTableau) override {
    return nullptr;
  }
  void SupprimerPromotionsAffecteesHorsDate(TDateTime, TDateTime) override {
    J.Appel("IServiceEleve.SupprimerPromotionsAffecteesHorsDate");
  }
};

class TAbsenceEssai : public TEntiteEssai, public virtual IServiceAbsenceEleve {
  KORVO_INTERFACES(TEntiteEssai, IServiceAbsenceEleve)
 public:
  using TEntiteEssai::TEntiteEssai;
  void Supprimer(uint32_t A) override {
    J.Appel("IServiceAbsenceEleve.Supprimer");
    B.XiAbsenceEleve->Supprimer(A);
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& A, TypeOptionOperationTableau) override {
    J.Appel("IServiceAbsenceEleve.SupprimerTableau");
    for (uint32_t n : A) B.XiAbsenceEleve->Supprimer(n);
    return nullptr;
  }
  // Not called when the year moves: recorded, then refused.
  void AjouterPeriode(uint32_t, uint32_t, int32_t, uint32_t, int32_t, bool, uint32_t) override {
    Imprevu("IServiceAbsenceEleve.AjouterPeriode");
  }
  void SupprimerPeriode(uint32_t, uint32_t, int32_t, uint32_t, int32_t) override {
    Imprevu("IServiceAbsenceEleve.SupprimerPeriode");
  }
  void ModifierReglement(uint32_t, bool) override { Imprevu("IServiceAbsenceEleve.ModifierReglement"); }
  TRef<IResultat> ModifierReglementTableau(const std::vector<uint32_t>&, bool, TypeOptionOperationTableau) override {
    Imprevu("IServiceAbsenceEleve.ModifierReglementTableau");
  }
  void ModifierMotif(uint32_t, uint32_t) override { Imprevu("IServiceAbsenceEleve.ModifierMotif"); }
  TRef<IResultat> ModifierMotifAbsenceTableau(const std::vector<uint32_t>&, uint32_t,
                                              TypeOptionOperationTableau) override {
    Imprevu("IServiceAbsenceEleve.ModifierMotifAbsenceTableau");
  }
  void ModifierLettreTypeEleve(uint32_t, uint32_t) override { Imprevu("IServiceAbsenceEleve.ModifierLettreTypeEleve"); }
  void ModifierLettreTypeResponsable(uint32_t, uint32_t) override {
    Imprevu("IServiceAbsenceEleve.ModifierLettreTypeResponsable");
  }
  void ModifierSMSTypeEleve(uint32_t, uint32_t) override { Imprevu("IServiceAbsenceEleve.ModifierSMSTypeEleve"); }
  void ModifierSMSTypeResponsable(uint32_t, uint32_t) override {
    Imprevu("IServiceAbsenceEleve.ModifierSMSTypeResponsable");
  }
  void ModifierCompteurLettresEnvoyees(uint32_t, int32_t) override {
    Imprevu("IServiceAbsenceEleve.ModifierCompteurLettresEnvoyees");
  }
  void ModifierCompteurSMSEnvoyes(uint32_t, int32_t) override {
    Imprevu("IServiceAbsenceEleve.ModifierCompteurSMSEnvoyes");
  }
  // The template services' detachments: the field written for each absence.
  TRef<IResultat> ModifierLettreTypeEleveTableau(const std::vector<uint32_t>& A, uint32_t N,
                                                 TypeOptionOperationTableau) override {
    J.Appel("IServiceAbsenceEleve.ModifierLettreTypeEleveTableau");
    return Ecrire(A, [N](TypeAbsenceEleve& a) { a.NumeroLettreTypeEleve = N; });
  }
  TRef<IResultat> ModifierLettreTypeResponsableTableau(const std::vector<uint32_t>& A, uint32_t N,
                                                       TypeOptionOperationTableau) override {
    J.Appel("IServiceAbsenceEleve.ModifierLettreTypeResponsableTableau");
    return Ecrire(A, [N](TypeAbsenceEleve& a) { a.NumeroLettreTypeResponsable = N; });
  }
  TRef<IResultat> ModifierSMSTypeEleveTableau(const std::vector<uint32_t>& A, uint32_t N,
                                              TypeOptionOperationTableau) override {
    J.Appel("IServiceAbsenceEleve.ModifierSMSTypeEleveTableau");
    return Ecrire(A, [N](TypeAbsenceEleve& a) { a.NumeroSMSTypeEleve = N; });
  }
  TRef<IResultat> ModifierSMSTypeResponsableTableau(const std::vector<uint32_t>& A, uint32_t N,
                                                    TypeOptionOperationTableau) override {
    J.Appel("IServiceAbsenceEleve.ModifierSMSTypeResponsableTableau");
    return Ecrire(A, [N](TypeAbsenceEleve& a) { a.NumeroSMSTypeResponsable = N; });
  }

 private:
  template <class F>
  TRef<IResultat> Ecrire(const std::vector<uint32_t>& A, F&& AModification) {
    for (uint32_t n : A) {
      TypeAbsenceEleve a = *B.XiAbsenceEleve->Contenu(n);
      AModification(a);
      B.XiAbsenceEleve->ModifierArticle(n, a);
    }
    return nullptr;
  }
};

class TDevoirEssai : public TEntiteEssai, public virtual IServiceDevoir {
  KORVO_INTERFACES(TEntiteEssai, IServiceDevoir)
 public:
  using TEntiteEssai::TEntiteEssai;
  void Supprimer(uint32_t A, bool) override {
    J.Appel("IServiceDevoir.Supprimer");
    B.XiDevoir->Supprimer(A);
  }
  // Not called when the year moves: recorded, then refused.
  void CreerSimple(uint32_t, TDateTime, uint16_t, bool, bool, bool, const std::string&, uint16_t, bool, TDateTime,
                   uint32_t&) override {
    Imprevu("IServiceDevoir.CreerSimple");
  }
  void ModifierService(uint32_t, uint32_t) override { Imprevu("IServiceDevoir.ModifierService"); }
  void ModifierServiceSansVerification(uint32_t, uint32_t) override {
    Imprevu("IServiceDevoir.ModifierServiceSansVerification");
  }
  TRef<IResultat> ModifierServiceTableau(const std::vector<uint32_t>&, uint32_t, TypeOptionOperationTableau) override {
    Imprevu("IServiceDevoir.ModifierServiceTableau");
  }
  void ModifierDate(uint32_t, TDateTime) override { Imprevu("IServiceDevoir.ModifierDate"); }
  TRef<IResultat> ModifierDateTableau(const std::vector<uint32_t>&, TDateTime, TypeOptionOperationTableau) override {
    Imprevu("IServiceDevoir.ModifierDateTableau");
  }
  void ModifierDatePublication(uint32_t, TDateTime) override { Imprevu("IServiceDevoir.ModifierDatePublication"); }
  TRef<IResultat> ModifierDatePublicationTableau(const std::vector<uint32_t>&, TDateTime,
                                                 TypeOptionOperationTableau) override {
    Imprevu("IServiceDevoir.ModifierDatePublicationTableau");
  }
  void ModifierDateDevoirEtDatePublication(uint32_t, TDateTime, TDateTime) override {
    Imprevu("IServiceDevoir.ModifierDateDevoirEtDatePublication");
  }
  void ModifierCoefficient(uint32_t, uint16_t) override { Imprevu("IServiceDevoir.ModifierCoefficient"); }
  TRef<IResultat> ModifierCoefficientTableau(const std::vector<uint32_t>&, uint16_t,
                                             TypeOptionOperationTableau) override {
    Imprevu("IServiceDevoir.ModifierCoefficientTableau");
  }
  void ModifierCommentaire(uint32_t, const std::string&) override { Imprevu("IServiceDevoir.ModifierCommentaire"); }
  void ModifierBareme(uint32_t, uint16_t) override { Imprevu("IServiceDevoir.ModifierBareme"); }
  void ModifierRamenerSur20(uint32_t, bool) override { Imprevu("IServiceDevoir.ModifierRamenerSur20"); }
  void ModifierFacultatif(uint32_t, bool, bool) override { Imprevu("IServiceDevoir.ModifierFacultatif"); }
  TRef<IResultat> ModifierFacultatifTableau(const std::vector<uint32_t>&, bool, bool,
                                            TypeOptionOperationTableau) override {
    Imprevu("IServiceDevoir.ModifierFacultatifTableau");
  }
  void ModifierVerrouillage(uint32_t, bool) override { Imprevu("IServiceDevoir.ModifierVerrouillage"); }
  TRef<IResultat> ModifierVerrouillageTableau(const std::vector<uint32_t>&, bool, TypeOptionOperationTableau) override {
    Imprevu("IServiceDevoir.ModifierVerrouillageTableau");
  }
  void ModifierPeriode(uint32_t, uint32_t, const std::vector<uint32_t>&) override {
    Imprevu("IServiceDevoir.ModifierPeriode");
  }
  void AjouterPeriode(uint32_t, uint32_t, uint32_t) override { Imprevu("IServiceDevoir.AjouterPeriode"); }
  void EnleverPeriode(uint32_t, uint32_t, uint32_t) override { Imprevu("IServiceDevoir.EnleverPeriode"); }
  void ModifierParametrage(uint32_t, TDateTime, uint16_t, bool, bool, bool, const std::string&, uint16_t, bool,
                           TDateTime) override {
    Imprevu("IServiceDevoir.ModifierParametrage");
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    Imprevu("IServiceDevoir.SupprimerTableau");
  }
};

class TAppreciationEssai : public TEntiteEssai, public virtual IServiceAppreciation {
  KORVO_INTERFACES(TEntiteEssai, IServiceAppreciation)
 public:
  using TEntiteEssai::TEntiteEssai;
  void Supprimer(uint32_t A, bool) override {
    J.Appel("IServiceAppreciation.Supprimer");
    B.XiAppreciation->Supprimer(A);
  }
  // Not called when the year moves: recorded, then refused.
  void Creer(uint32_t, TypeGenreAppreciation, uint32_t, const std::string&, uint32_t&) override {
    Imprevu("IServiceAppreciation.Creer");
  }
  void ModifierIntitule(uint32_t, const std::string&) override { Imprevu("IServiceAppreciation.ModifierIntitule"); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    Imprevu("IServiceAppreciation.SupprimerTableau");
  }
};

class TServiceNotationEssai : public TEntiteEssai, public virtual IServiceServiceNotation {
  KORVO_INTERFACES(TEntiteEssai, IServiceServiceNotation)
 public:
  using TEntiteEssai::TEntiteEssai;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& A, TypeOptionOperationTableau) override {
    J.Appel("IServiceServiceNotation.SupprimerTableau");
    for (uint32_t n : A) B.XiServiceNotation->Supprimer(n);
    return nullptr;
  }
  // Not called when the year moves: recorded, then refused.
  void Creer(uint32_t, uint32_t, const std::vector<uint32_t>&, const std::vector<uint32_t>&, uint32_t&) override {
    Imprevu("IServiceServiceNotation.Creer");
  }
  TRef<IResultat> GenerationAutomatique(const std::vector<uint32_t>&, TypeOptionGenerationServicesNotation,
                                        TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.GenerationAutomatique");
  }
  void ModifierMatiere(uint32_t, uint32_t) override { Imprevu("IServiceServiceNotation.ModifierMatiere"); }
  TRef<IResultat> ModifierMatiereTableau(const std::vector<uint32_t>&, uint32_t, TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierMatiereTableau");
  }
  void ModifierModule(uint32_t, uint32_t, uint32_t) override { Imprevu("IServiceServiceNotation.ModifierModule"); }
  TRef<IResultat> ModifierModuleTableau(const std::vector<uint32_t>&, uint32_t, uint32_t,
                                        TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierModuleTableau");
  }
  void ModifierGenre(uint32_t, TypeGenreService) override { Imprevu("IServiceServiceNotation.ModifierGenre"); }
  void ModifierOrdre(uint32_t, uint32_t, uint32_t) override { Imprevu("IServiceServiceNotation.ModifierOrdre"); }
  void ModifierEstFacultatif(uint32_t, bool) override { Imprevu("IServiceServiceNotation.ModifierEstFacultatif"); }
  TRef<IResultat> ModifierEstFacultatifTableau(const std::vector<uint32_t>&, bool,
                                               TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierEstFacultatifTableau");
  }
  void ModifierEstCoordinateurDeRessource(uint32_t, uint32_t, bool) override {
    Imprevu("IServiceServiceNotation.ModifierEstCoordinateurDeRessource");
  }
  void ModifierPere(uint32_t, uint32_t) override { Imprevu("IServiceServiceNotation.ModifierPere"); }
  TRef<IResultat> ModifierPereTableau(const std::vector<uint32_t>&, uint32_t, TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierPereTableau");
  }
  void ModifierOptionsBulletin(uint32_t, const TypeOptionsAffichageServicesPourBulletin&,
                               const TypeOptionsAffichageServicesPourBulletin&) override {
    Imprevu("IServiceServiceNotation.ModifierOptionsBulletin");
  }
  TRef<IResultat> ModifierOptionsBulletinTableau(const std::vector<uint32_t>&,
                                                 const TypeOptionsAffichageServicesPourBulletin&,
                                                 const TypeOptionsAffichageServicesPourBulletin&,
                                                 TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierOptionsBulletinTableau");
  }
  void AjouterRessource(uint32_t, uint32_t, uint32_t&) override { Imprevu("IServiceServiceNotation.AjouterRessource"); }
  TRef<IResultat> AjouterRessourcesTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                           TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.AjouterRessourcesTableau");
  }
  void EnleverRessource(uint32_t, uint32_t) override { Imprevu("IServiceServiceNotation.EnleverRessource"); }
  TRef<IResultat> EnleverRessourcesTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                           TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.EnleverRessourcesTableau");
  }
  void AjouterPeriodeNotation(uint32_t, uint32_t, uint32_t&) override {
    Imprevu("IServiceServiceNotation.AjouterPeriodeNotation");
  }
  TRef<IResultat> AjouterPeriodesNotationTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                                 TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.AjouterPeriodesNotationTableau");
  }
  void EnleverPeriodeNotation(uint32_t, uint32_t) override {
    Imprevu("IServiceServiceNotation.EnleverPeriodeNotation");
  }
  TRef<IResultat> EnleverPeriodesNotationTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                                 TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.EnleverPeriodesNotationTableau");
  }
  void ModifierPeriodeActive(uint32_t, uint32_t, bool) override {
    Imprevu("IServiceServiceNotation.ModifierPeriodeActive");
  }
  TRef<IResultat> ModifierPeriodesActivesTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&, bool,
                                                 TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierPeriodesActivesTableau");
  }
  TRef<IResultat> ModifierMoyenneEliminatoireECTS(const std::vector<uint32_t>&, uint16_t,
                                                  TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierMoyenneEliminatoireECTS");
  }
  void ModifierMoyenneParSousMatiereDePeriodeNotation(uint32_t, uint32_t, bool) override {
    Imprevu("IServiceServiceNotation.ModifierMoyenneParSousMatiereDePeriodeNotation");
  }
  TRef<IResultat> ModifierMoyenneParSousMatiereDePeriodeNotationTableau(const std::vector<uint32_t>&, uint32_t, bool,
                                                                        TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierMoyenneParSousMatiereDePeriodeNotationTableau");
  }
  void ModifierAvecBonusDePeriodeNotation(uint32_t, uint32_t, bool) override {
    Imprevu("IServiceServiceNotation.ModifierAvecBonusDePeriodeNotation");
  }
  TRef<IResultat> ModifierAvecBonusDePeriodeNotationTableau(const std::vector<uint32_t>&, uint32_t, bool,
                                                            TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierAvecBonusDePeriodeNotationTableau");
  }
  void ModifierCoefficientDePeriodeNotation(uint32_t, uint32_t, uint16_t) override {
    Imprevu("IServiceServiceNotation.ModifierCoefficientDePeriodeNotation");
  }
  TRef<IResultat> ModifierCoefficientDePeriodeNotationTableau(const std::vector<uint32_t>&, uint32_t, uint16_t,
                                                              TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierCoefficientDePeriodeNotationTableau");
  }
  void ModifierArrondiEleveDePeriodeNotation(uint32_t, uint32_t, TypeArrondi) override {
    Imprevu("IServiceServiceNotation.ModifierArrondiEleveDePeriodeNotation");
  }
  TRef<IResultat> ModifierArrondiEleveDePeriodeNotationTableau(const std::vector<uint32_t>&, uint32_t, TypeArrondi,
                                                               TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierArrondiEleveDePeriodeNotationTableau");
  }
  void ModifierArrondiClasseDePeriodeNotation(uint32_t, uint32_t, TypeArrondi) override {
    Imprevu("IServiceServiceNotation.ModifierArrondiClasseDePeriodeNotation");
  }
  TRef<IResultat> ModifierArrondiClasseDePeriodeNotationTableau(const std::vector<uint32_t>&, uint32_t, TypeArrondi,
                                                                TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierArrondiClasseDePeriodeNotationTableau");
  }
  void ModifierCoefficientNoteHauteDePeriodeNotation(uint32_t, uint32_t, uint16_t) override {
    Imprevu("IServiceServiceNotation.ModifierCoefficientNoteHauteDePeriodeNotation");
  }
  TRef<IResultat> ModifierCoefficientNoteHauteDePeriodeNotationTableau(const std::vector<uint32_t>&, uint32_t, uint16_t,
                                                                       TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierCoefficientNoteHauteDePeriodeNotationTableau");
  }
  void ModifierCoefficientNoteBasseDePeriodeNotation(uint32_t, uint32_t, uint16_t) override {
    Imprevu("IServiceServiceNotation.ModifierCoefficientNoteBasseDePeriodeNotation");
  }
  TRef<IResultat> ModifierCoefficientNoteBasseDePeriodeNotationTableau(const std::vector<uint32_t>&, uint32_t, uint16_t,
                                                                       TypeOptionOperationTableau) override {
    Imprevu("IServiceServiceNotation.ModifierCoefficientNoteBasseDePeriodeNotationTableau");
  }
  void ModifierBonusMalusDElevePourPeriodeEtServiceNotation(uint32_t, uint32_t, uint32_t, uint16_t) override {
    Imprevu("IServiceServiceNotation.ModifierBonusMalusDElevePourPeriodeEtServiceNotation");
  }
  void Supprimer(uint32_t) override { Imprevu("IServiceServiceNotation.Supprimer"); }
};

// Deletes a period with its resource relations; writes the dates.
class TPeriodeNotationEssai : public TEntiteEssai, public TPeriodeNotationEssaiBase {
  KORVO_INTERFACES(TEntiteEssai, IServicePeriodeNotation)
 public:
  using TEntiteEssai::TEntiteEssai;
  TRef<IResultat> EnleverRessourcesTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                           TypeOptionOperationTableau) override {
    return nullptr;
  }
  void Supprimer(uint32_t P, bool) override {
    J.Appel("IServicePeriodeNotation.Supprimer");
    for (uint32_t n : B.XiRelationRessourcePeriodeNotation->Numeros())
      if (B.XiRelationRessourcePeriodeNotation->Contenu(n)->NumeroPeriodeNotation == P)
        B.XiRelationRessourcePeriodeNotation->Supprimer(n);
    B.XiPeriodeNotation->Supprimer(P);
  }
  void ModifierDateDebut(uint32_t P, TDateTime D) override {
    Periode(P, [&](TypePeriodeNotation& p) { p.DateDebut = D; });
  }
  void ModifierDateFin(uint32_t P, TDateTime D) override {
    Periode(P, [&](TypePeriodeNotation& p) { p.DateFin = D; });
  }
  void ModifierDateDebutDeRessource(uint32_t P, uint32_t R, TDateTime D) override {
    Relation(P, R, [&](TypeRelationRessourcePeriodeNotation& r) { r.DateDebut = D; });
  }
  void ModifierDateFinDeRessource(uint32_t P, uint32_t R, TDateTime D) override {
    Relation(P, R, [&](TypeRelationRessourcePeriodeNotation& r) { r.DateFin = D; });
  }

 private:
  template <class F>
  void Periode(uint32_t P, F&& AModification) {
    TypePeriodeNotation p = *B.XiPeriodeNotation->Contenu(P);
    AModification(p);
    B.XiPeriodeNotation->ModifierArticle(P, p);
  }
  template <class F>
  void Relation(uint32_t P, uint32_t R, F&& AModification) {
    for (uint32_t n : B.XiRelationRessourcePeriodeNotation->Numeros()) {
      TypeRelationRessourcePeriodeNotation r = *B.XiRelationRessourcePeriodeNotation->Contenu(n);
      if (r.NumeroPeriodeNotation != P || r.NumeroRessource != R) continue;
      AModification(r);
      B.XiRelationRessourcePeriodeNotation->ModifierArticle(n, r);
    }
  }
};

// One double of each entity service, on one base and one journal.
struct TEntitesTempsEssai {
  TEntitesTempsEssai(TBaseXiZK& ABase, TJournalEntites& AJournal)
      : JoursFeries(ABase, AJournal),
        Eleves(ABase, AJournal),
        Absences(ABase, AJournal),
        Devoirs(ABase, AJournal),
        Appreciations(ABase, AJournal),
        ServicesNotation(ABase, AJournal),
        Periodes(ABase, AJournal) {}
  // Each double becomes the list's service of its interface (a local proxy).
  void Inscrire(TListeProxiesServicesInvocables& AListe) {
    for (const auto& [guid, service] :
         {std::pair<TGUID, IInterface*>{IServiceJourFerie::IID, static_cast<IServiceJourFerie*>(&JoursFeries)},
          std::pair<TGUID, IInterface*>{IServiceEleve::IID, static_cast<IServiceEleve*>(&Eleves)},
          std::pair<TGUID, IInterface*>{IServiceAbsenceEleve::IID, static_cast<IServiceAbsenceEleve*>(&Absences)},
          std::pair<TGUID, IInterface*>{IServiceDevoir::IID, static_cast<IServiceDevoir*>(&Devoirs)},
          std::pair<TGUID, IInterface*>{IServiceAppreciation::IID, static_cast<IServiceAppreciation*>(&Appreciations)},
          std::pair<TGUID, IInterface*>{IServiceServiceNotation::IID,
                                        static_cast<IServiceServiceNotation*>(&ServicesNotation)},
          std::pair<TGUID, IInterface*>{IServicePeriodeNotation::IID,
                                        static_cast<IServicePeriodeNotation*>(&Periodes)}}) {
      TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceLocal>(guid, service));
      AListe.AjouterProxy(proxy.get());
    }
  }
  TJourFerieEssai JoursFeries;
  TEleveTempsEssai Eleves;
  TAbsenceEssai Absences;
  TDevoirEssai Devoirs;
  TAppreciationEssai Appreciations;
  TServiceNotationEssai ServicesNotation;
  TPeriodeNotationEssai Periodes;
};

}  // namespace korvo::tests
