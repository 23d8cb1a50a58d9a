// Test doubles of the services a resource's creation, copy and deletion call: each call is recorded by name with
// its arguments as text, a method named in Lever raises instead. The credential double writes the credential, the
// partition double creates and deletes partition records, the family double deletes the relations it is given, the
// student double deletes the student's relation to the resource, the document double the documents; the others
// only record (a call a double is not meant to receive is refused). Inscrire puts every double into a proxy list, the
// credential double among the base's storage services.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "PeriodeNotationEssai.h"
#include "PersonnelEssai.h"
#include "RessourceVoisineEssai.h"
#include "ServiceEleveEssai.h"
#include "VoisinEssai.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServiceZK_Professeur.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "planning/stockage/I_ServicesStockageZK.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {

class TAuthentifiantEssai : public TVoisinEssai, public virtual IStockageAuthentifiant {
  KORVO_INTERFACES(TVoisinEssai, IStockageAuthentifiant)
 public:
  using TVoisinEssai::TVoisinEssai;
  uint32_t Creer(uint32_t AIndividu, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                 const std::string& ALogin, const TypeMotDePasseChiffre& AMotDePasse) override {
    J.Appel("IServiceAuthentifiant.Creer", std::to_string(AIndividu) + " " + ALogin);
    TypeAuthentifiant a;
    B.XiAuthentifiant->InitialiserArticle(a);
    a.NumeroIndividu = AIndividu;
    a.GenreConnexion = AConnexion;
    a.GenreAuthentifiant = AGenre;
    a.Login = TypeLoginChiffre::De(ALogin);
    a.MotDePasse = AMotDePasse;
    return B.XiAuthentifiant->CreerArticle(a);
  }
  void ModifierMasquerMotDePasse(uint32_t, bool) override {
    J.Appel("IServiceAuthentifiant.ModifierMasquerMotDePasse");
  }
};

class TPartitionEssai : public TVoisinEssai, public virtual IServicePartition {
  KORVO_INTERFACES(TVoisinEssai, IServicePartition)
 public:
  using TVoisinEssai::TVoisinEssai;
  void Creer(const std::string& ANom, uint32_t AClasse, uint32_t& ANumeroCree) override {
    J.Appel("IServicePartition.Creer", "'" + ANom + "' " + std::to_string(AClasse));
    TypePartition p;
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    ANumeroCree = B.XiPartition->CreerArticle(p);
  }
  TRef<IResultat> CreerPourTableauClasse(const std::string&, const std::vector<uint32_t>&,
                                         TypeOptionOperationTableau) override {
    AppelImprevu("IServicePartition.CreerPourTableauClasse");
  }
  void ModifierNom(uint32_t, const std::string&) override { AppelImprevu("IServicePartition.ModifierNom"); }
  TRef<IResultat> ModifierNomPourTableauClasses(const std::vector<uint32_t>&, const std::string&, const std::string&,
                                                TypeOptionOperationTableau) override {
    AppelImprevu("IServicePartition.ModifierNomPourTableauClasses");
  }
  void Supprimer(uint32_t, bool) override { AppelImprevu("IServicePartition.Supprimer"); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& APartitions, bool ASurSuppressionPromotion,
                                   TypeOptionOperationTableau AOption) override {
    J.Appel("IServicePartition.SupprimerTableau",
            Liste(APartitions) + " " + std::to_string(ASurSuppressionPromotion) + " " + std::to_string(AOption));
    for (uint32_t p : APartitions) B.XiPartition->Supprimer(p);
    return nullptr;
  }
  TRef<IResultat> DupliquerDeLaPromotion(uint32_t ASource, uint32_t ACopie) override {
    J.Appel("IServicePartition.DupliquerDeLaPromotion", std::to_string(ASource) + " " + std::to_string(ACopie));
    return nullptr;
  }
};

class TFamilleEssai : public TVoisinEssai, public virtual IServiceFamille {
  KORVO_INTERFACES(TVoisinEssai, IServiceFamille)
 public:
  using TVoisinEssai::TVoisinEssai;
  void Creer(TypeGenresFamilles, const std::string&, uint32_t& ANumeroCree) override {
    J.Appel("IServiceFamille.Creer");
    ANumeroCree = 0;
  }
  void AjouterSousFamilleAElement(uint32_t ASousFamille, TypeGenreFamilles AGenre, uint32_t AArticle,
                                  uint32_t& ANumeroCree) override {
    J.Appel("IServiceFamille.AjouterSousFamilleAElement",
            std::to_string(ASousFamille) + " " + std::to_string(AGenre) + " " + std::to_string(AArticle));
    ANumeroCree = 0;
  }
  TRef<IResultat> AffecterSousFamillesElements(TypeGenreFamilles, uint32_t, const std::vector<uint32_t>&,
                                               const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                               TypeOptionOperationTableau) override {
    J.Appel("IServiceFamille.AffecterSousFamillesElements");
    return nullptr;
  }
  // Copies the relations of the old element for the new one.
  void DupliquerPourLElementDuGenre(uint32_t AAncien, TypeGenreFamilles AGenre, uint32_t ANouveau) override {
    J.Appel("IServiceFamille.DupliquerPourLElementDuGenre",
            std::to_string(AAncien) + " " + std::to_string(AGenre) + " " + std::to_string(ANouveau));
    for (uint32_t n : B.XiRelationFamille->ListeRelationsDeElement(AAncien, AGenre)) {
      TypeRelationFamille copie = *B.XiRelationFamille->Contenu(n);
      copie.Ident = 0;
      copie.NumeroElement = ANouveau;
      B.XiRelationFamille->CreerArticle(copie);
    }
  }
  void ModifierNom(uint32_t, const std::string&) override { J.Appel("IServiceFamille.ModifierNom"); }
  void ModifierPublication(uint32_t, bool) override { J.Appel("IServiceFamille.ModifierPublication"); }
  void ModifierProprietaire(uint32_t, uint32_t) override { J.Appel("IServiceFamille.ModifierProprietaire"); }
  TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& AFamilles, uint32_t,
                                              TypeOptionOperationTableau) override {
    J.Appel("IServiceFamille.ModifierProprietaireTableau", Liste(AFamilles));
    return nullptr;
  }
  void AjouterGenre(uint32_t, TypeGenreFamilles) override { J.Appel("IServiceFamille.AjouterGenre"); }
  TRef<IResultat> ModifierGenres(uint32_t, TypeGenresFamilles, TypeGenresFamilles,
                                 TypeOptionOperationTableau) override {
    J.Appel("IServiceFamille.ModifierGenres");
    return nullptr;
  }
  TRef<IResultat> ModifierGenresTableau(const std::vector<uint32_t>& AFamilles, TypeGenresFamilles, TypeGenresFamilles,
                                        TypeOptionOperationTableau) override {
    J.Appel("IServiceFamille.ModifierGenresTableau", Liste(AFamilles));
    return nullptr;
  }
  void Supprimer(uint32_t AFamille) override { J.Appel("IServiceFamille.Supprimer", std::to_string(AFamille)); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AFamilles, TypeOptionOperationTableau) override {
    J.Appel("IServiceFamille.SupprimerTableau", Liste(AFamilles));
    return nullptr;
  }
  TRef<IResultat> SupprimerTableauRelationsFamille(const std::vector<uint32_t>& ARelations,
                                                   TypeOptionOperationTableau) override {
    J.Appel("IServiceFamille.SupprimerTableauRelationsFamille", Liste(ARelations));
    for (uint32_t n : ARelations) B.XiRelationFamille->Supprimer(n);
    return nullptr;
  }
  void EnleverSousFamilleAElement(uint32_t, TypeGenreFamilles, uint32_t) override {
    J.Appel("IServiceFamille.EnleverSousFamilleAElement");
  }
  TRef<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenre, uint32_t AArticle,
                                                     TypeOptionOperationTableau) override {
    J.Appel("IServiceFamille.EnleverSousFamillesAElementDuGenre",
            std::to_string(AGenre) + " " + std::to_string(AArticle));
    return nullptr;
  }
  void EnleverGenre(uint32_t, TypeGenreFamilles) override { J.Appel("IServiceFamille.EnleverGenre"); }
};

// The teacher service: the quota and cost building blocks a resource's creation and deletion call are recorded;
// any other call is refused.
class TProfesseurVoisinEssai : public TRessourceVoisineEssai, public virtual IServiceProfesseur {
  KORVO_INTERFACES(TRessourceVoisineEssai, IServiceProfesseur)
 public:
  using TRessourceVoisineEssai::TRessourceVoisineEssai;
  void AjouterQuotites(uint32_t AProfesseur, uint32_t& ANumeroCree) override {
    J.Appel("IServiceProfesseur.AjouterQuotites", std::to_string(AProfesseur));
    ANumeroCree = 0;
  }
  void EnleverQuotites(uint32_t AProfesseur) override {
    J.Appel("IServiceProfesseur.EnleverQuotites", std::to_string(AProfesseur));
  }
  TRef<IResultat> SupprimerAffectationsCoutPromo(uint32_t AProfesseur) override {
    J.Appel("IServiceProfesseur.SupprimerAffectationsCoutPromo", std::to_string(AProfesseur));
    return nullptr;
  }
  void Creer(const std::string&, const std::string&, const std::string&, int32_t, uint32_t&) override {
    AppelImprevu("IServiceProfesseur.Creer");
  }
  TRef<IResultat> AffecterMatieresEnseigneesPourTableau(const TTableau&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.AffecterMatieresEnseigneesPourTableau");
  }
  void ModifierCivilite(uint32_t, uint32_t) override { AppelImprevu("IServiceProfesseur.ModifierCivilite"); }
  TRef<IResultat> ModifierCiviliteDuTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.ModifierCiviliteDuTableau");
  }
  TRef<IResultat> AffecterPromotionsEnseigneesPourTableau(const TTableau&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.AffecterPromotionsEnseigneesPourTableau");
  }
  void ModifierPrenom(uint32_t, const std::string&) override { AppelImprevu("IServiceProfesseur.ModifierPrenom"); }
  void ModifierEmail(uint32_t, const std::string&) override { AppelImprevu("IServiceProfesseur.ModifierEmail"); }
  void ModifierNomJF(uint32_t, const std::string&) override { AppelImprevu("IServiceProfesseur.ModifierNomJF"); }
  void ModifierDate(uint32_t, TDateTime) override { AppelImprevu("IServiceProfesseur.ModifierDate"); }
  void ModifierAdresse1(uint32_t, const std::string&) override { AppelImprevu("IServiceProfesseur.ModifierAdresse1"); }
  void ModifierAdresse2(uint32_t, const std::string&) override { AppelImprevu("IServiceProfesseur.ModifierAdresse2"); }
  void ModifierAdresse3(uint32_t, const std::string&) override { AppelImprevu("IServiceProfesseur.ModifierAdresse3"); }
  void ModifierAdresse4(uint32_t, const std::string&) override { AppelImprevu("IServiceProfesseur.ModifierAdresse4"); }
  void ModifierCodePostal(uint32_t, const std::string&) override {
    AppelImprevu("IServiceProfesseur.ModifierCodePostal");
  }
  void ModifierVille(uint32_t, uint32_t) override { AppelImprevu("IServiceProfesseur.ModifierVille"); }
  void ModifierPays(uint32_t, uint32_t) override { AppelImprevu("IServiceProfesseur.ModifierPays"); }
  void ModifierProvince(uint32_t, uint32_t) override { AppelImprevu("IServiceProfesseur.ModifierProvince"); }
  void ModifierTelephonePortable(uint32_t, const std::string&) override {
    AppelImprevu("IServiceProfesseur.ModifierTelephonePortable");
  }
  void ModifierTelephonePortableIndicatif(uint32_t, const std::string&) override {
    AppelImprevu("IServiceProfesseur.ModifierTelephonePortableIndicatif");
  }
  TRef<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableau&, const std::string&,
                                                            TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.ModifierTelephonePortableIndicatifTableau");
  }
  void ModifierTelephoneFixe(uint32_t, const std::string&) override {
    AppelImprevu("IServiceProfesseur.ModifierTelephoneFixe");
  }
  TRef<IResultat> ModifierApportAnnuelDuTableau(const TTableau&, int32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.ModifierApportAnnuelDuTableau");
  }
  void ModifierQuotiteService(uint32_t, int32_t) override { AppelImprevu("IServiceProfesseur.ModifierQuotiteService"); }
  void ModifierNombreMoisDeTravail(uint32_t, int32_t) override {
    AppelImprevu("IServiceProfesseur.ModifierNombreMoisDeTravail");
  }
  void ModifierModeCalculHS(uint32_t, TypeModeCalculHS) override {
    AppelImprevu("IServiceProfesseur.ModifierModeCalculHS");
  }
  void ModifierQuotiteMensuelle(uint32_t, int32_t) override {
    AppelImprevu("IServiceProfesseur.ModifierQuotiteMensuelle");
  }
  void ModifierQuotiteT1(uint32_t, int32_t) override { AppelImprevu("IServiceProfesseur.ModifierQuotiteT1"); }
  void ModifierStatut(uint32_t, uint32_t, bool) override { AppelImprevu("IServiceProfesseur.ModifierStatut"); }
  void ModifierQuotiteT3(uint32_t, int32_t) override { AppelImprevu("IServiceProfesseur.ModifierQuotiteT3"); }
  void ModifierQuotiteT1MaxHebdo(uint32_t, int32_t) override {
    AppelImprevu("IServiceProfesseur.ModifierQuotiteT1MaxHebdo");
  }
  void ModifierQuotiteT1MaxCycle(uint32_t, int32_t) override {
    AppelImprevu("IServiceProfesseur.ModifierQuotiteT1MaxCycle");
  }
  void ModifierQuotiteHebdomadaire(uint32_t, uint32_t, const TypeDomaine&) override {
    AppelImprevu("IServiceProfesseur.ModifierQuotiteHebdomadaire");
  }
  void AffecterQuotites(uint32_t, uint32_t) override { AppelImprevu("IServiceProfesseur.AffecterQuotites"); }
  void ModifierJoursParAnMaximum(uint32_t, int32_t) override {
    AppelImprevu("IServiceProfesseur.ModifierJoursParAnMaximum");
  }
  TRef<IResultat> ModifierJoursParAnMaximumTableau(const TTableau&, int32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.ModifierJoursParAnMaximumTableau");
  }
  void ModifierJoursParSemaineMaximum(uint32_t, int32_t) override {
    AppelImprevu("IServiceProfesseur.ModifierJoursParSemaineMaximum");
  }
  TRef<IResultat> ModifierJoursParSemaineMaximumTableau(const TTableau&, int32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.ModifierJoursParSemaineMaximumTableau");
  }
  void ModifierDemiJoursParSemaineMaximum(uint32_t, int32_t) override {
    AppelImprevu("IServiceProfesseur.ModifierDemiJoursParSemaineMaximum");
  }
  TRef<IResultat> ModifierDemiJoursParSemaineMaximumTableau(const TTableau&, int32_t,
                                                            TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.ModifierDemiJoursParSemaineMaximumTableau");
  }
  TRef<IResultat> AjouterDiplomePreferentielTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.AjouterDiplomePreferentielTableau");
  }
  TRef<IResultat> ModifierReceptionSMS(uint32_t, bool) override {
    AppelImprevu("IServiceProfesseur.ModifierReceptionSMS");
  }
  TRef<IResultat> ModifierReceptionSMSTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.ModifierReceptionSMSTableau");
  }
  TRef<IResultat> ModifierReceptionEMAIL(uint32_t, bool) override {
    AppelImprevu("IServiceProfesseur.ModifierReceptionEMAIL");
  }
  TRef<IResultat> ModifierReceptionEMAILTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.ModifierReceptionEMAILTableau");
  }
  TRef<IResultat> SupprimerDiplomePreferentielTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.SupprimerDiplomePreferentielTableau");
  }
  TRef<IResultat> ModifierCoutParDefaut(uint32_t, uint32_t) override {
    AppelImprevu("IServiceProfesseur.ModifierCoutParDefaut");
  }
  TRef<IResultat> ModifierCoutParDefautTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.ModifierCoutParDefautTableau");
  }
  void ModifierIdentifiantCAS(uint32_t, const TypeLoginChiffre&) override {
    AppelImprevu("IServiceProfesseur.ModifierIdentifiantCAS");
  }
  TRef<IResultat> EffacerIdentifiantCASTableau(const TTableau&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.EffacerIdentifiantCASTableau");
  }
  TRef<IResultat> AffecterCoutPromo(uint32_t, const TTableau&, const TTableau&) override {
    AppelImprevu("IServiceProfesseur.AffecterCoutPromo");
  }
  TRef<IResultat> AffecterCoutPromoTableau(const TTableau&, const TTableau&, const TTableau&,
                                           TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProfesseur.AffecterCoutPromoTableau");
  }
};

// The services whose operations have no signature in common.
class TVoisinsDiversEssai : public TVoisinEssai,
                            public virtual IServiceRessourceCursus,
                            public TPeriodeNotationEssaiBase,
                            public TServiceEleveEssaiBase {
  KORVO_INTERFACES(TVoisinEssai, IServiceRessourceCursus, IServicePeriodeNotation, IServiceEleve)
 public:
  using TPeriodeNotationEssaiBase::Creer;
  using TServiceEleveEssaiBase::Creer;
  using TServiceEleveEssaiBase::Supprimer;
  using TVoisinEssai::TVoisinEssai;
  TRef<IResultat> AffecterLesCursusDeLaRessource(uint32_t ASource, uint32_t ADestination,
                                                 TypeOptionOperationTableau) override {
    J.Appel("IServiceRessourceCursus.AffecterLesCursusDeLaRessource",
            std::to_string(ASource) + " " + std::to_string(ADestination));
    return nullptr;
  }
  TRef<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ARessource, TypeOptionOperationTableau) override {
    J.Appel("IServiceRessourceCursus.EnleverTousLesCursusDeLaRessource", std::to_string(ARessource));
    return nullptr;
  }
  // The curricula's other operations are not called by the resource service: recorded, then refused.
  void AffecterUnCursusALaRessource(uint32_t, uint32_t, uint32_t, uint32_t&) override {
    AppelImprevu("IServiceRessourceCursus.AffecterUnCursusALaRessource");
  }
  TRef<IResultat> AffecterUnCursusAuxRessources(const std::vector<uint32_t>&, uint32_t, uint32_t,
                                                TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessourceCursus.AffecterUnCursusAuxRessources");
  }
  void AffecterLesNumerosCursusParPeriode(uint32_t, const std::vector<uint32_t>&,
                                          const std::vector<uint32_t>&) override {
    AppelImprevu("IServiceRessourceCursus.AffecterLesNumerosCursusParPeriode");
  }
  void PersonnaliserLeCursus(uint32_t, uint32_t, uint32_t, bool) override {
    AppelImprevu("IServiceRessourceCursus.PersonnaliserLeCursus");
  }
  TRef<IResultat> PersonnaliserTableauCursus(const std::vector<uint32_t>&, uint32_t, uint32_t, bool,
                                             TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessourceCursus.PersonnaliserTableauCursus");
  }
  TRef<IResultat> PersonnaliserCursusDeRessourcesEtTypeTableau(const std::vector<uint32_t>&, uint32_t, bool,
                                                               TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessourceCursus.PersonnaliserCursusDeRessourcesEtTypeTableau");
  }
  TRef<IResultat> EnleverCursusAuxRessourcesTableau(const std::vector<uint32_t>&, uint32_t,
                                                    TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessourceCursus.EnleverCursusAuxRessourcesTableau");
  }
  TRef<IResultat> EnleverTousLesCursusAuTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessourceCursus.EnleverTousLesCursusAuTableau");
  }
  TRef<IResultat> EnleverToutesLesPersonnalisationsDApportCursus(uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessourceCursus.EnleverToutesLesPersonnalisationsDApportCursus");
  }
  void ModifierCursusDeRessourcePourPeriode(uint32_t, uint32_t, uint32_t) override {
    AppelImprevu("IServiceRessourceCursus.ModifierCursusDeRessourcePourPeriode");
  }
  TRef<IResultat> EnleverRessourcesTableau(const std::vector<uint32_t>& APeriodes,
                                           const std::vector<uint32_t>& ARessources,
                                           TypeOptionOperationTableau) override {
    J.Appel("IServicePeriodeNotation.EnleverRessourcesTableau", Liste(APeriodes) + " " + Liste(ARessources));
    return nullptr;
  }
  void Supprimer(uint32_t APeriode, bool AAvecSupprRelRess) override {
    J.Appel("IServicePeriodeNotation.Supprimer", std::to_string(APeriode) + " " + std::to_string(AAvecSupprRelRess));
  }
  void ModifierDateDebut(uint32_t APeriode, TDateTime) override {
    J.Appel("IServicePeriodeNotation.ModifierDateDebut", std::to_string(APeriode));
  }
  void ModifierDateFin(uint32_t APeriode, TDateTime) override {
    J.Appel("IServicePeriodeNotation.ModifierDateFin", std::to_string(APeriode));
  }
  void ModifierDateDebutDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime) override {
    J.Appel("IServicePeriodeNotation.ModifierDateDebutDeRessource",
            std::to_string(APeriode) + " " + std::to_string(ARessource));
  }
  void ModifierDateFinDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime) override {
    J.Appel("IServicePeriodeNotation.ModifierDateFinDeRessource",
            std::to_string(APeriode) + " " + std::to_string(ARessource));
  }
  void SupprimerPromotionsAffecteesHorsDate(TDateTime, TDateTime) override {
    J.Appel("IServiceEleve.SupprimerPromotionsAffecteesHorsDate");
  }
  TRef<IResultat> RetirerDeLaRessource(uint32_t AEleve, uint32_t ARessource, bool AAvecSuppressionNote,
                                       TypeOptionOperationTableau) override {
    J.Appel("IServiceEleve.RetirerDeLaRessource",
            std::to_string(AEleve) + " " + std::to_string(ARessource) + " " + std::to_string(AAvecSuppressionNote));
    for (uint32_t n : B.XiRelationRessourceEleve->ListeRelationsDeRessource(ARessource))
      if (B.XiRelationRessourceEleve->Contenu(n)->NumeroEleve == AEleve) B.XiRelationRessourceEleve->Supprimer(n);
    return nullptr;
  }
};

// The TDs: the flag outside teaching only records its arguments; any other operation is refused.
class TTDEssai : public TRessourceVoisineEssai, public virtual IServiceTD {
  KORVO_INTERFACES(TRessourceVoisineEssai, IServiceTD)
 public:
  using TRessourceVoisineEssai::TRessourceVoisineEssai;
  void Creer(const std::string&, const std::string&, TColor, uint32_t, bool, uint32_t, uint32_t&) override {
    AppelImprevu("IServiceTD.Creer");
  }
  TRef<IResultat> CreerPourTableauPartition(const std::string&, const std::string&, TColor, const TTableau&, bool,
                                            uint32_t, TypeOptionOperationTableau, TTableau&) override {
    AppelImprevu("IServiceTD.CreerPourTableauPartition");
  }
  void ModifierHorsEnseignement(uint32_t ARessource, bool AHors) override {
    J.Appel("IServiceTD.ModifierHorsEnseignement", std::to_string(ARessource) + " " + std::to_string(AHors));
  }
  TRef<IResultat> ModifierHorsEnseignementTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceTD.ModifierHorsEnseignementTableau");
  }
};

// The rooms: the detachment of a group's rooms is recorded; the other room operations are refused.
class TSalleVoisineEssai : public TRessourceVoisineEssai, public virtual IServiceSalle {
  KORVO_INTERFACES(TRessourceVoisineEssai, IServiceSalle)
 public:
  using TRessourceVoisineEssai::TRessourceVoisineEssai;
  void DissocierLesSallesDuGroupe(uint32_t ASalle) override {
    J.Appel("IServiceSalle.DissocierLesSallesDuGroupe", std::to_string(ASalle));
  }
  void Creer(const std::string&, const std::string&, uint32_t, uint32_t&) override {
    AppelImprevu("IServiceSalle.Creer");
  }
  TRef<IResultat> ModifierNBSalleDuTableau(const TTableau&, int32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceSalle.ModifierNBSalleDuTableau");
  }
  void ModifierNombreSalles(uint32_t, int32_t) override { AppelImprevu("IServiceSalle.ModifierNombreSalles"); }
  void ModifierSite(uint32_t, uint32_t) override { AppelImprevu("IServiceSalle.ModifierSite"); }
  TRef<IResultat> ModifierSiteDuTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceSalle.ModifierSiteDuTableau");
  }
  void ModifierGroupeDeSalleDuTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceSalle.ModifierGroupeDeSalleDuTableau");
  }
  TRef<IResultat> ModifierAccessibleALaReservationTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceSalle.ModifierAccessibleALaReservationTableau");
  }
};

class TProgrammeEssai : public TVoisinEssai, public virtual IServiceProgramme {
  KORVO_INTERFACES(TVoisinEssai, IServiceProgramme)
 public:
  using TVoisinEssai::TVoisinEssai;
  void EnleverLeServiceAssocie(uint32_t AProgramme) override {
    J.Appel("IServiceProgramme.EnleverLeServiceAssocie", std::to_string(AProgramme));
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AProgrammes, TypeOptionOperationTableau) override {
    J.Appel("IServiceProgramme.SupprimerTableau", Liste(AProgrammes));
    return nullptr;
  }
  void Creer(uint32_t, const std::string&, uint32_t&) override { AppelImprevu("IServiceProgramme.Creer"); }
  TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>&, std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    AppelImprevu("IServiceProgramme.DupliquerTableau");
  }
  void ModifierNom(uint32_t, const std::string&) override { AppelImprevu("IServiceProgramme.ModifierNom"); }
  void AssocierUnService(uint32_t, const std::vector<uint32_t>&, const std::vector<uint32_t>&, uint32_t) override {
    AppelImprevu("IServiceProgramme.AssocierUnService");
  }
  void EnleverLeServiceAssocieI(uint32_t) override { AppelImprevu("IServiceProgramme.EnleverLeServiceAssocieI"); }
};

class TDocumentJointEssai : public TVoisinEssai, public virtual IServiceDocumentJoint {
  KORVO_INTERFACES(TVoisinEssai, IServiceDocumentJoint)
 public:
  using TVoisinEssai::TVoisinEssai;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ADocuments, TypeOptionOperationTableau) override {
    J.Appel("IServiceDocumentJoint.SupprimerTableau", Liste(ADocuments));
    for (uint32_t n : ADocuments) B.XiDocumentJoint->Supprimer(n);
    return nullptr;
  }
  void Creer(uint32_t, const std::string&, const std::string&, const std::vector<uint8_t>&, uint32_t,
             uint32_t&) override {
    AppelImprevu("IServiceDocumentJoint.Creer");
  }
  void Modifier(uint32_t, const std::string&, const std::vector<uint8_t>&) override {
    AppelImprevu("IServiceDocumentJoint.Modifier");
  }
  void ModifierNom(uint32_t, const std::string&) override { AppelImprevu("IServiceDocumentJoint.ModifierNom"); }
  void AjouterAuProgrammeContenu(uint32_t ADocument, uint32_t AContenu) override {
    J.Appel("IServiceDocumentJoint.AjouterAuProgrammeContenu",
            std::to_string(ADocument) + " " + std::to_string(AContenu));
  }
  void EnleverAuProgrammeContenu(uint32_t ADocument, uint32_t AContenu) override {
    J.Appel("IServiceDocumentJoint.EnleverAuProgrammeContenu",
            std::to_string(ADocument) + " " + std::to_string(AContenu));
  }
};

// The staff: the rooms' removal records its members and rooms; any other operation raises.
class TPersonnelVoisinEssai : public TVoisinEssai, public TPersonnelEssaiBase {
  KORVO_INTERFACES(TVoisinEssai, IServicePersonnel)
 public:
  using TVoisinEssai::TVoisinEssai;
  void EnleverLesSallesAssocieesPourTableau(const std::vector<uint32_t>& APersonnels,
                                            const std::vector<uint32_t>& ASalles, TypeOptionOperationTableau) override {
    J.Appel("IServicePersonnel.EnleverLesSallesAssocieesPourTableau", Liste(APersonnels) + " " + Liste(ASalles));
  }
};

// The sent letters and SMS: every operation only records its name (the detachment with its genre and number).
class TLettresEssai : public TVoisinEssai, public virtual IServiceLettreEnvoyee {
  KORVO_INTERFACES(TVoisinEssai, IServiceLettreEnvoyee)
 public:
  using TVoisinEssai::TVoisinEssai;
  TRef<IResultat> ModifierLettreType(uint32_t, uint32_t) override { return Noter("ModifierLettreType"); }
  TRef<IResultat> ModifierLettreTypeTableau(const std::vector<uint32_t>&, uint32_t,
                                            TypeOptionOperationTableau) override {
    return Noter("ModifierLettreTypeTableau");
  }
  TRef<IResultat> ModifierDateEnvoi(uint32_t, TDateTime) override { return Noter("ModifierDateEnvoi"); }
  TRef<IResultat> ModifierMedia(uint32_t, TypeMediaLettreEnvoyee) override { return Noter("ModifierMedia"); }
  TRef<IResultat> ModifierMediaTableau(const std::vector<uint32_t>&, TypeMediaLettreEnvoyee,
                                       TypeOptionOperationTableau) override {
    return Noter("ModifierMediaTableau");
  }
  TRef<IResultat> ChangeModeSuppressionFichierExterne(bool, bool& AOnPrecedent) override {
    AOnPrecedent = true;
    return Noter("ChangeModeSuppressionFichierExterne");
  }
  TRef<IResultat> SupprimerToutesAvant(TDateTime, TypeOptionOperationTableau) override {
    return Noter("SupprimerToutesAvant");
  }
  TRef<IResultat> Supprimer(uint32_t) override { return Noter("Supprimer"); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    return Noter("SupprimerTableau");
  }
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { return Noter("SupprimerToutes"); }
  TRef<IResultat> Creer(const std::string&, const std::vector<uint8_t>&, TypeGenreIndividu, const std::string&,
                        uint32_t, TypeGenreIndividu, const std::string&, const std::string&, uint32_t,
                        TypeCategorieMessage, TDateTime, const std::string&, uint32_t, uint32_t, TypeMediaLettreEnvoyee,
                        uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    return Noter("Creer");
  }
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenre, uint32_t ANumero) override {
    J.Appel("IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire",
            std::to_string(AGenre) + " " + std::to_string(ANumero));
  }

 private:
  TRef<IResultat> Noter(const std::string& AMethode) {
    J.Appel("IServiceLettreEnvoyee." + AMethode);
    return nullptr;
  }
};

class TSMSEssai : public TVoisinEssai, public virtual IServiceSMSEnvoye {
  KORVO_INTERFACES(TVoisinEssai, IServiceSMSEnvoye)
 public:
  using TVoisinEssai::TVoisinEssai;
  TRef<IResultat> ModifierSMSType(uint32_t, uint32_t) override { return Noter("ModifierSMSType"); }
  TRef<IResultat> ModifierSMSTypeTableau(const std::vector<uint32_t>&, uint32_t, TypeOptionOperationTableau) override {
    return Noter("ModifierSMSTypeTableau");
  }
  TRef<IResultat> ModifierEtat(uint32_t, int32_t, const std::string&, double) override { return Noter("ModifierEtat"); }
  TRef<IResultat> Supprimer(uint32_t) override { return Noter("Supprimer"); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    return Noter("SupprimerTableau");
  }
  TRef<IResultat> SupprimerTous(TypeOptionOperationTableau) override { return Noter("SupprimerTous"); }
  TRef<IResultat> Creer(const std::string&, TDateTime, TypeGenreIndividu, const std::string&, const std::string&,
                        uint32_t, TypeGenreIndividu, const std::string&, const std::string&, uint32_t,
                        const std::string&, uint32_t, const std::string&, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    return Noter("Creer");
  }
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenre, uint32_t ANumero) override {
    J.Appel("IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire",
            std::to_string(AGenre) + " " + std::to_string(ANumero));
  }

 private:
  TRef<IResultat> Noter(const std::string& AMethode) {
    J.Appel("IServiceSMSEnvoye." + AMethode);
    return nullptr;
  }
};

struct TServicesVoisinsEssai {
  TServicesVoisinsEssai(TBaseXiZK& ABase)
      : Base(ABase),
        Authentifiant(ABase, J),
        Partition(ABase, J),
        Famille(ABase, J),
        Divers(ABase, J),
        TD(ABase, J),
        Salles(ABase, J),
        Professeur(ABase, J),
        Personnel(ABase, J),
        Programme(ABase, J),
        Documents(ABase, J),
        Lettres(ABase, J),
        SMS(ABase, J) {}

  // The credential double is the base's storage-facing one until then.
  ~TServicesVoisinsEssai() {
    if (AuthentifiantInscrit) TServicesStockageZK::DeLaBase(&Base).SetServiceAuthentifiant(nullptr);
  }

  // Every double, under its interfaces, in the list (the credential double among the base's storage services).
  void Inscrire(TListeProxiesServicesInvocables& AListe) {
    const auto inscrire = [&](const TGUID& AGuid, IInterface* AService) {
      TRef<IProxyServiceInvocable> proxy(korvo::CreerRef<TProxyServiceLocal>(AGuid, AService));
      AListe.AjouterProxy(proxy.get());
    };
    TServicesStockageZK::DeLaBase(&Base).SetServiceAuthentifiant(
        TRef<IStockageAuthentifiant>(static_cast<IStockageAuthentifiant*>(&Authentifiant)));
    AuthentifiantInscrit = true;
    inscrire(IServicePartition::IID, static_cast<IServicePartition*>(&Partition));
    inscrire(IServiceFamille::IID, static_cast<IServiceFamille*>(&Famille));
    for (const TGUID& g : {IServiceRessourceCursus::IID, IServicePeriodeNotation::IID, IServiceEleve::IID})
      inscrire(g, static_cast<IServiceRessourceCursus*>(&Divers));
    inscrire(IServiceTD::IID, static_cast<IServiceTD*>(&TD));
    inscrire(IServiceSalle::IID, static_cast<IServiceSalle*>(&Salles));
    inscrire(IServiceProfesseur::IID, static_cast<IServiceProfesseur*>(&Professeur));
    inscrire(IServicePersonnel::IID, static_cast<IServicePersonnel*>(&Personnel));
    inscrire(IServiceProgramme::IID, static_cast<IServiceProgramme*>(&Programme));
    inscrire(IServiceDocumentJoint::IID, static_cast<IServiceDocumentJoint*>(&Documents));
    inscrire(IServiceLettreEnvoyee::IID, static_cast<IServiceLettreEnvoyee*>(&Lettres));
    inscrire(IServiceSMSEnvoye::IID, static_cast<IServiceSMSEnvoye*>(&SMS));
  }

  TBaseXiZK& Base;
  bool AuthentifiantInscrit = false;
  TAppelsVoisins J;
  TAuthentifiantEssai Authentifiant;
  TPartitionEssai Partition;
  TFamilleEssai Famille;
  TVoisinsDiversEssai Divers;
  TTDEssai TD;
  TSalleVoisineEssai Salles;
  TProfesseurVoisinEssai Professeur;
  TPersonnelVoisinEssai Personnel;
  TProgrammeEssai Programme;
  TDocumentJointEssai Documents;
  TLettresEssai Lettres;
  TSMSEssai SMS;
};

}  // namespace korvo::tests
