// TServicesStockageZK: the services a planning base lends its storage adapters (default rows, migrations of older
// bases), kept among the planning base's objects. A service not given is replaced by one that changes the tables
// through their checked paths. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TBaseXiZK;
class TBaseXiUTI;

class TServicesStockageZK : public TObjet {
  KORVO_CLASSE(TServicesStockageZK, TObjet)
 public:
  explicit TServicesStockageZK(TBaseXiZK* baseXiZK);
  ~TServicesStockageZK() override;
  // The services of that planning base, registered there the first time.
  static TServicesStockageZK& DeLaBase(TBaseXiZK* baseXiZK);

  // Given services (nil: the tables' own).
  void SetServiceCalendrier(TRef<IStockageCalendrier> service) { FCalendrier = std::move(service); }
  void SetServicePeriode(TRef<IStockagePeriode> service) { FPeriode = std::move(service); }
  void SetServiceAuthentifiant(TRef<IStockageAuthentifiant> service) { FAuthentifiant = std::move(service); }
  void SetServiceStatutProfesseur(TRef<IStockageStatutProfesseur> service) { FStatutProfesseur = std::move(service); }
  void SetServiceSousFamille(TRef<IStockageSousFamille> service) { FSousFamille = std::move(service); }
  void SetServiceTypologieCours(TRef<IStockageTypologieCours> service) { FTypologieCours = std::move(service); }
  void SetServiceFamille(TRef<IStockageFamille> service) { FFamille = std::move(service); }
  void SetServiceMotifAbsence(TRef<IStockageMotifAbsence> service) { FMotifAbsence = std::move(service); }
  void SetServiceEleve(TRef<IServicePhotoEleve> service) { FEleve = std::move(service); }
  void SetServiceSMSType(TRef<IStockageSMSType> service) { FSMSType = std::move(service); }
  void SetServiceRessource(TRef<IServiceLibelleLongRessource> service) { FRessource = std::move(service); }
  void SetServicePublicationSurInternet(TRef<IStockagePublicationSurInternet> service) {
    FPublication = std::move(service);
  }
  void SetServiceMaquetteBulletin(TRef<IStockageMaquetteBulletin> service) { FMaquetteBulletin = std::move(service); }
  void SetServiceMaquetteReleve(TRef<IStockageMaquetteReleve> service) { FMaquetteReleve = std::move(service); }
  void SetServiceAvantageEnNature(TRef<IStockageAvantageEnNature> service) { FAvantageEnNature = std::move(service); }
  // Without it no pending external-file operation is undone or forgotten.
  void SetServiceRetourArriereFichierExterne(TRef<IRetourArriereFichierExterne> service) {
    FRetourArriereFichierExterne = std::move(service);
  }
  // Without it no example grading calendar is made.
  void SetServiceCalendrierNotation(TRef<IStockageCalendrierNotation> service) {
    FCalendrierNotation = std::move(service);
  }
  // Without it no letter template is provided with the base.
  void SetServiceLettreType(TRef<IStockageLettreType> service) { FLettreType = std::move(service); }
  // Without it the synchronisations with the user base do nothing.
  void SetServiceAdministreUtilisateur(TRef<IServiceAdministreUtilisateur> service) {
    FAdministre = std::move(service);
  }
  // The synchronisations with the user base that reading the tables asks for. They run at once by default; a
  // served base defers them until its reading is over, to run them then as changes of its own (written to its file
  // and sent to its client copies).
  enum class TypeSynchronisationLecture : uint8_t { Personnel, CopieGroupeUtilisateur, CopieUtilisateur };
  struct TypeSynchronisationDifferee {
    TypeSynchronisationLecture Genre;
    TypeVersion Version;
  };
  void SetSynchronisationsDifferees(bool differer) { FDiffererSynchronisations = differer; }
  [[nodiscard]] bool SynchronisationsDifferees() const { return FDiffererSynchronisations; }
  // Kept in order, once each.
  void DiffererSynchronisation(TypeSynchronisationDifferee synchronisation);
  std::vector<TypeSynchronisationDifferee> PrendreSynchronisationsDifferees() { return std::exchange(FDifferees, {}); }
  // The user base the user copies stand for (not owned); the registered user base when none was given.
  void SetBaseUtilisateurs(TBaseXiUTI* base) { FBaseUtilisateurs = base; }
  // While hidden, the tables read and write as in a process without user base: the user copies' links to it are 0.
  void SetBaseUtilisateursMasquee(bool masquee) { FBaseUtilisateursMasquee = masquee; }

  IStockageCalendrier& ServiceCalendrier();
  IStockagePeriode& ServicePeriode();
  IStockageAuthentifiant& ServiceAuthentifiant();
  IStockageStatutProfesseur& ServiceStatutProfesseur();
  IStockageSousFamille& ServiceSousFamille();
  IStockageTypologieCours& ServiceTypologieCours();
  IStockageFamille& ServiceFamille();
  IStockageMotifAbsence& ServiceMotifAbsence();
  IServicePhotoEleve& ServiceEleve();
  IStockageSMSType& ServiceSMSType();
  IStockagePublicationSurInternet& ServicePublicationSurInternet();
  IServiceLibelleLongRessource& ServiceRessource();
  IStockageMaquetteBulletin& ServiceMaquetteBulletin();
  IStockageMaquetteReleve& ServiceMaquetteReleve();
  IStockageAvantageEnNature& ServiceAvantageEnNature();
  // Nil when none was given.
  IServiceAdministreUtilisateur* ServiceAdministreUtilisateur() { return FAdministre.get(); }
  IRetourArriereFichierExterne* ServiceRetourArriereFichierExterne() { return FRetourArriereFichierExterne.get(); }
  IStockageCalendrierNotation* ServiceCalendrierNotation() { return FCalendrierNotation.get(); }
  IStockageLettreType* ServiceLettreType() { return FLettreType.get(); }
  TBaseXiUTI* BaseUtilisateurs();

 private:
  TBaseXiZK* FBaseXiZK;
  TRef<IStockageCalendrier> FCalendrier;
  TRef<IStockagePeriode> FPeriode;
  TRef<IStockageAuthentifiant> FAuthentifiant;
  TRef<IStockageStatutProfesseur> FStatutProfesseur;
  TRef<IStockageSousFamille> FSousFamille;
  TRef<IStockageTypologieCours> FTypologieCours;
  TRef<IStockageFamille> FFamille;
  TRef<IStockageMotifAbsence> FMotifAbsence;
  TRef<IServicePhotoEleve> FEleve;
  TRef<IStockageSMSType> FSMSType;
  TRef<IStockagePublicationSurInternet> FPublication;
  TRef<IServiceLibelleLongRessource> FRessource;
  TRef<IStockageMaquetteBulletin> FMaquetteBulletin;
  TRef<IStockageMaquetteReleve> FMaquetteReleve;
  TRef<IStockageCalendrierNotation> FCalendrierNotation;
  TRef<IStockageAvantageEnNature> FAvantageEnNature;
  TRef<IServiceAdministreUtilisateur> FAdministre;
  TRef<IStockageLettreType> FLettreType;
  TRef<IRetourArriereFichierExterne> FRetourArriereFichierExterne;
  TBaseXiUTI* FBaseUtilisateurs = nullptr;
  bool FBaseUtilisateursMasquee = false;
  bool FDiffererSynchronisations = false;
  std::vector<TypeSynchronisationDifferee> FDifferees;
  TRef<IInterface> FTables;  // the replacement services, made when first needed
};

}  // namespace korvo
