// The course service's test base: ten places a day, Monday to Friday, a subject, the course service with doubles of
// the booking-request, grouping, roll-call, cancelled-lesson and family services, of the per-course check (the real
// one behind it when a suite gives it) and of the operation journal; helpers that create resources, fixed courses and
// a family, lock weeks, run a batch and read courses, relations and a batch's failures back; the same with a user
// base and its connected user.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "BaseServicesEssai.h"
#include "CopiesUtilisateursEssai.h"
#include "DroitsProfilEssai.h"
#include "JournalOperationsCoursEssai.h"
#include "ServicesVoisinsEssai.h"
#include "bases/NetResultat.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/Type_MobiliteCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServicesVoisinsCours.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {

// The failed items of a batch's result and the texts of its results.
inline std::pair<std::vector<uint32_t>, std::vector<std::string>> Echecs(const TRef<IResultat>& R) {
  std::pair<std::vector<uint32_t>, std::vector<std::string>> r;
  if (auto* tableau = dynamic_cast<TResultatOperationTableau*>(R.get())) {
    r.first = tableau->GetEchecs();
    for (const auto& resultat : tableau->GetResultats()) r.second.push_back(resultat->GetTexte());
  }
  return r;
}

// The course placed at the first place of the week.
inline void Placer(TypeCours& c) {
  c.Etat = Pose;
  c.Place = 0;
}

// A week-change request on the year as displayed, cleared, then changed.
inline TypeParamModifExistenceCours Requete(const std::function<void(TypeParamModifExistenceCours&)>& AModification) {
  TypeParamModifExistenceCours P;
  P.Clear();
  P.PeriodeAffichage = DomaineAnneeComplete;
  AModification(P);
  return P;
}

struct TRequetesAvantBaseCours {
  TRequetesAvantBaseCours() { InitialiserRequetesPlanning(); }
};

// The booking-request double: records the rooms asked, answers one request per room, raises on demand.
class TDemandesEssai : public TObjetInterfacable, public virtual IServiceDemandeReservation {
  KORVO_CLASSE(TDemandesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceDemandeReservation)
 public:
  TDemandesEssai() : TObjetInterfacable(true) {}
  void CreerAvecCoursExistant(TypeDemandeurDemandeReservation, uint32_t, uint32_t ACours, uint32_t, uint32_t, uint32_t,
                              TypeEtatLorsDemande, const std::vector<uint32_t>& ASalles, const TDomaineDynArray&,
                              const std::vector<uint32_t>&, const std::string&,
                              std::vector<uint32_t>& ACrees) override {
    Cours = ACours;
    Salles = ASalles;
    if (Lever) throw Exception("demande refusée");
    for (size_t i = 0; i < ASalles.size(); ++i) ACrees.push_back(static_cast<uint32_t>(++FDemandes));
  }
  // Records the requests; refused requests no longer name their course.
  TRef<IResultat> ModifierEtatDemandeTableau(const std::vector<uint32_t>& ADemandes, TypeEtatDemandeReservation AEtat,
                                             uint32_t, bool, int32_t& ANombreCoursProbleme, bool,
                                             TypeOptionOperationTableau) override {
    ANombreCoursProbleme = 0;
    Etats.insert(Etats.end(), ADemandes.begin(), ADemandes.end());
    if (Refuser) return TRef<IResultat>(CreerRef<TResultatBaseModificationImpossible>());
    for (uint32_t n : ADemandes) {
      TypeDemandeReservation d = *Base->XiDemandeReservation->Contenu(n);
      d.EtatDemande = AEtat;
      d.NumeroCours = 0;
      Base->XiDemandeReservation->ModifierArticle(n, d);
    }
    return nullptr;
  }
  // Deletes them.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ADemandes, bool, TypeOptionOperationTableau) override {
    for (uint32_t n : ADemandes) Base->XiDemandeReservation->Supprimer(n);
    return nullptr;
  }
  // The operations the course service never calls.
  void CreerSansCourExistant(TypeDemandeurDemandeReservation, uint32_t, const TypeDomaine&, int32_t, uint32_t, uint32_t,
                             uint32_t, TColor, uint32_t, int32_t, int32_t, TypeEtatLorsDemande,
                             const std::vector<uint32_t>&, const TDomaineDynArray&, const std::vector<uint32_t>&,
                             const std::string&, uint32_t&, std::vector<uint32_t>&) override {
    Inattendu("CreerSansCourExistant");
  }
  TRef<IResultat> CreerRelationReservationHistoriqueCoursRessource(uint32_t, uint32_t, const TypeDomaine&,
                                                                   uint32_t&) override {
    Inattendu("CreerRelationReservationHistoriqueCoursRessource");
  }
  TRef<IResultat> AjouterDestinatairesTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                              const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    Inattendu("AjouterDestinatairesTableau");
  }
  TRef<IResultat> SupprimerDestinatairesTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                                const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    Inattendu("SupprimerDestinatairesTableau");
  }
  TRef<IResultat> CopierSallesDansCoursAssociePourTableau(const std::vector<uint32_t>&,
                                                          TypeOptionOperationTableau) override {
    Inattendu("CopierSallesDansCoursAssociePourTableau");
  }
  void SupprimerDemandeReservationDestinataire(uint32_t) override {
    Inattendu("SupprimerDemandeReservationDestinataire");
  }
  TRef<IResultat> ModifierMotifTransfertTableau(const std::vector<uint32_t>&, const std::string&,
                                                TypeOptionOperationTableau) override {
    Inattendu("ModifierMotifTransfertTableau");
  }
  TRef<IResultat> AjouterSalleDansCoursAssocie(uint32_t, uint32_t, const TypeDomaine&, bool) override {
    Inattendu("AjouterSalleDansCoursAssocie");
  }
  [[noreturn]] static void Inattendu(const std::string& AMethode) {
    throw Exception("appel inattendu du double : " + AMethode);
  }
  uint32_t Cours = 0;
  std::vector<uint32_t> Salles;
  bool Lever = false;
  TBaseXiZK* Base = nullptr;
  std::vector<uint32_t> Etats;
  bool Refuser = false;  // the state changes answer a failure

 private:
  int FDemandes = 0;
};

// The grouping double: counts the deletions asked and refuses them (a grouping still used), or fails with a fault.
class TRegroupementsEssai : public TObjetInterfacable, public virtual IServiceRegroupementCours {
  KORVO_CLASSE(TRegroupementsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceRegroupementCours)
 public:
  TRegroupementsEssai() : TObjetInterfacable(true) {}
  void Creer(const std::string&, uint32_t&) override { throw Exception("IServiceRegroupementCours.Creer : non prévu"); }
  void Supprimer(uint32_t ANumero) override {
    Supprimes.push_back(ANumero);
    if (Defaillance) throw Exception("écriture impossible");
    DeclencherResultat<TResultatBaseSuppressionImpossible>();
  }
  std::vector<uint32_t> Supprimes;
  bool Defaillance = false;
};

// The roll-call double: deletes them; a creation raises.
class TAppelsEssai : public TObjetInterfacable, public virtual IServiceAppel {
  KORVO_CLASSE(TAppelsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceAppel)
 public:
  TAppelsEssai() : TObjetInterfacable(true) {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AAppels, TypeOptionOperationTableau) override {
    for (uint32_t n : AAppels) Base->XiAppel->Supprimer(n);
    return nullptr;
  }
  void Supprimer(uint32_t AAppel) override { Base->XiAppel->Supprimer(AAppel); }
  void CreerSurModele(TypeAppel&, uint32_t&) override { Imprevu("CreerSurModele"); }
  void Creer(uint32_t, uint32_t, uint32_t&) override { Imprevu("Creer"); }
  TBaseXiZK* Base = nullptr;

 private:
  [[noreturn]] static void Imprevu(const std::string& AMethode) {
    throw Exception("IServiceAppel." + AMethode + " : appel non prévu par ce double");
  }
};

// The cancelled-lesson double: unlinks them from their course.
class TAnnulationsEssai : public TObjetInterfacable, public virtual IServiceAnnulationCours {
  KORVO_CLASSE(TAnnulationsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceAnnulationCours)
 public:
  TAnnulationsEssai() : TObjetInterfacable(true) {}
  void ModifierMotif(uint32_t ANumero, uint32_t AMotif) override {
    TypeAnnulationCours a = *Base->XiAnnulationCours->Contenu(ANumero);
    a.NumeroMotifAnnulation = AMotif;
    Base->XiAnnulationCours->ModifierArticle(ANumero, a);
  }
  void ModifierMotifTableau(const std::vector<uint32_t>& ANumeros, uint32_t AMotif,
                            TypeOptionOperationTableau) override {
    for (uint32_t n : ANumeros) ModifierMotif(n, AMotif);
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ANumeros, const TypeDomaine& ADomaine,
                                   TypeOptionOperationTableau) override {
    for (uint32_t n : ANumeros) Supprimer(n, ADomaine);
    return nullptr;
  }
  void SupprimerLienCours(uint32_t ANumero) override {
    TypeAnnulationCours a = *Base->XiAnnulationCours->Contenu(ANumero);
    a.NumeroCours = 0;
    Base->XiAnnulationCours->ModifierArticle(ANumero, a);
  }
  // The weeks leave the cancelled lesson and its resource relations (kept even when emptied); with no week left, the
  // relations, then the cancelled lesson, are deleted.
  void Supprimer(uint32_t ANumero, const TypeDomaine& ADomaine) override {
    TypeAnnulationCours a = *Base->XiAnnulationCours->Contenu(ANumero);
    a.DomaineAnnulation = a.DomaineAnnulation - ADomaine;
    TXiRelationAnnulationCoursRessource& relations = *Base->XiRelationAnnulationCoursRessource;
    for (uint32_t n : relations.ChercherNumeros(ANumero)) {
      if (a.DomaineAnnulation.EstVide()) {
        relations.Supprimer(n);
        continue;
      }
      TypeRelationAnnulationCoursRessource r = *relations.Contenu(n);
      r.DomaineRelation = r.DomaineRelation * a.DomaineAnnulation;
      relations.ModifierArticle(n, r);
    }
    if (a.DomaineAnnulation.EstVide())
      Base->XiAnnulationCours->Supprimer(ANumero);
    else
      Base->XiAnnulationCours->ModifierArticle(ANumero, a);
  }
  TBaseXiZK* Base = nullptr;
};

// The doubles of the services the course service calls, on one base.
struct TVoisinsCoursEssai {
  explicit TVoisinsCoursEssai(TBaseXiZK& ABase) : Familles(ABase, AppelsVoisins) {
    Demandes->Base = Appels->Base = Annulations->Base = &ABase;
  }
  // Every double, under its interface, in the list.
  void Inscrire(TListeProxiesServicesInvocables& AListe) {
    for (const auto& [guid, service] :
         {std::pair<TGUID, IInterface*>{IServiceDemandeReservation::IID,
                                        static_cast<IServiceDemandeReservation*>(Demandes)},
          std::pair<TGUID, IInterface*>{IServiceRegroupementCours::IID,
                                        static_cast<IServiceRegroupementCours*>(Regroupements)},
          std::pair<TGUID, IInterface*>{IServiceAppel::IID, static_cast<IServiceAppel*>(Appels)},
          std::pair<TGUID, IInterface*>{IServiceAnnulationCours::IID,
                                        static_cast<IServiceAnnulationCours*>(Annulations)},
          std::pair<TGUID, IInterface*>{IServiceFamille::IID, static_cast<IServiceFamille*>(&Familles)}}) {
      TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceLocal>(guid, service));
      AListe.AjouterProxy(proxy.get());
    }
  }
  TDemandesEssai* Demandes{Creer<TDemandesEssai>().release()};
  TRegroupementsEssai* Regroupements{Creer<TRegroupementsEssai>().release()};
  TAppelsEssai* Appels{Creer<TAppelsEssai>().release()};
  TAnnulationsEssai* Annulations{Creer<TAnnulationsEssai>().release()};
  TAppelsVoisins AppelsVoisins;
  TFamilleEssai Familles;
};

// The per-course check that answers behind the double: none in the services' own suite (every course passes); the
// suite that runs the course service's tests again under the base verification gives the real one.
using TFabriqueVerificationReelle = std::unique_ptr<TVerificationCours> (*)(TBaseXiZK&);
inline TFabriqueVerificationReelle& FabriqueVerificationReelle() {
  static TFabriqueVerificationReelle fabrique = nullptr;
  return fabrique;
}

// The verification double: every course has a repair cause while Refuser is set; otherwise the real check's causes,
// when there is one.
class TVerificationEssai : public TVerificationCours {
  KORVO_CLASSE(TVerificationEssai, TVerificationCours)
 public:
  TVerificationEssai(bool* ARefuser, TBaseXiZK& ABase)
      : FRefuser(ARefuser), FReelle(FabriqueVerificationReelle() ? FabriqueVerificationReelle()(ABase) : nullptr) {}
  TypeCausesReparation CausesCours(uint32_t ACours) override {
    if (*FRefuser) return CauseReparation(CoursSansRessource);
    return FReelle ? FReelle->CausesCours(ACours) : 0;
  }

 private:
  bool* FRefuser;
  std::unique_ptr<TVerificationCours> FReelle;
};

// Ten places a day, Monday to Friday; a subject; the course service with its neighbours' doubles; the rights of the
// connected user readable by the domain routines.
struct TCoursEssai : TRequetesAvantBaseCours, TBaseServicesEssai, TVoisinsCoursEssai {
  TCoursEssai() : TVoisinsCoursEssai(*Xi) {
    InscrireDroitsUtilisateur();
    AppelEnTransaction(*Xi, [&] {
      Xi->ParametresTemps->SetPlacesParJour(10);
      Xi->ParametresTemps->SetJoursOuvres(0b111110);
    });
    // The default weighting and typology that courses refer to.
    AppelEnTransaction(*Xi, [&] { Constructeur = std::make_unique<TConstructeurPlanning>(*Xi); });
    Matiere = Constructeur->MatiereParDefaut;
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
    Inscrire(Liste);
    DefinirVerificationCours(*Xi, std::make_unique<TVerificationEssai>(&RefuserVerification, *Xi));
    auto journal = std::make_unique<TJournalOperationsCoursEssai>();
    Journal = journal.get();
    DefinirJournalOperationsCours(*Xi, std::move(journal));
  }
  ~TCoursEssai() {
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste.Vider();
  }
  uint32_t NouvelleMatiere(const std::string& ALibelle) {
    TypeMatiere m;
    Xi->XiMatiere->InitialiserArticle(m);
    m.Libelle = ALibelle;
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiMatiere->CreerArticle(m); });
    return n;
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom, int32_t ANombreSalles = 1) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Constructeur->Ressource(AGenre, ANom, 0, ANombreSalles); });
    return n;
  }
  // A multiple room of two rooms.
  uint32_t SalleMultiple(const std::string& ANom) {
    const uint32_t m = Ressource(Salle, ANom, 2);
    for (const char* s : {"s1", "s2"}) {
      const uint32_t salle = Ressource(Salle, ANom + s);
      AppelEnTransaction(*Xi, [&] { std::ignore = Constructeur->Lien(m, salle); });
    }
    return m;
  }
  // A fixed course on the weeks, each resource on its weeks.
  uint32_t Cours(const TypeDomaine& ADomaine, const std::vector<uint32_t>& ARessources,
                 const TDomaineDynArray& ADomaines) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      Service->Creer(Matiere, 2, ARessources, ADomaines, false, ADomaine, ADomaine, ADomaine.NombreSemaines(), false,
                     false, OptionOrdreCours(OOC_AutoriserCoursSansRessource), n);
    });
    return n;
  }
  // A parent on 1-10 with children on 1-5 and 6-10, each holding its weeks' count, written directly.
  std::vector<uint32_t> Famille() {
    std::vector<uint32_t> r;
    AppelEnTransaction(*Xi, [&] {
      TypeCours c = *Xi->XiCours->Contenu(Cours(TypeDomaine::Intervalle(1, 10), {}, {}));
      c.Ident = 0;
      c.ParenteCours = CoursPere;
      const uint32_t pere = Xi->XiCours->CreerArticle(c);
      r.push_back(pere);
      for (const TypeDomaine& d : {TypeDomaine::Intervalle(1, 5), TypeDomaine::Intervalle(6, 10)}) {
        c.ParenteCours = CoursFils;
        c.DomaineCours = c.DomainePotentiel = d;
        c.NombreSemaines = d.NombreSemaines();
        const uint32_t fils = Xi->XiCours->CreerArticle(c);
        r.push_back(fils);
        std::ignore = Service->CreerRelationParente(pere, fils);
      }
    });
    return r;
  }
  const TypeCours& Lire(uint32_t ACours) { return *Xi->XiCours->Contenu(ACours); }
  bool Existe(uint32_t ACours) { return Xi->XiCours->ArticleExiste(ACours); }
  void Verrouiller(const TypeDomaine& ASemaines) {
    AppelEnTransaction(*Xi, [&] { Xi->ParametresTemps->SetDomaineVerrouillage(ASemaines); });
  }
  // The result of a batch run in a call transaction; what it raises goes through.
  template <class F>
  TRef<IResultat> Resultat(F&& AAppel) {
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = AAppel(); });
    return r;
  }
  // The course's record changed and written directly.
  void Ecrire(uint32_t ACours, const std::function<void(TypeCours&)>& AModification) {
    AppelEnTransaction(*Xi, [&] {
      TypeCours c = Lire(ACours);
      AModification(c);
      Xi->XiCours->ModifierArticle(ACours, c);
    });
  }
  // (resource, weeks) of the course's relations, in table order.
  std::vector<std::pair<uint32_t, std::string>> Relations(uint32_t ACours) {
    std::vector<std::pair<uint32_t, std::string>> r;
    for (uint32_t n : Xi->XiRelationCours->ChercherParNumeroCours(ACours)) {
      const TypeRelationCours& rel = *Xi->XiRelationCours->Contenu(n);
      r.emplace_back(rel.NumeroRessource, rel.DomaineRelation.ToString());
    }
    return r;
  }
  template <class F>
  std::string Refus(F&& AAppel) {
    return RefusEnTransaction(*Xi, AAppel);
  }
  uint64_t Empreinte() { return EmpreintePlanning(*Xi); }

  TBaseEnCours EnCours{*Xi};
  TRef<TServiceCours> Service{TServiceInvocable::CreerService<TServiceCours>(&Liste, nullptr, Xi.get())};
  TJournalOperationsCoursEssai* Journal = nullptr;
  bool RefuserVerification = false;
  std::unique_ptr<TConstructeurPlanning> Constructeur;
  uint32_t Matiere = 0;
};

// The course base with a user base and its connected user.
class ServiceCoursDroits : public DroitsProfil {
 protected:
  ServiceCoursDroits() {
    e.Xi->XiCopieUtilisateur->GestionUtilisateurConnecte = TRef<IGestionUtilisateurConnecte>(Connecte.get());
  }
  ~ServiceCoursDroits() override { e.Xi->XiCopieUtilisateur->GestionUtilisateurConnecte = nullptr; }
  uint32_t CopieGroupe(uint32_t AGroupe) { return CopieGroupeEssai(*e.Xi, AGroupe); }
  uint32_t CopieUtilisateur(uint32_t AUtilisateur) { return CopieUtilisateurEssai(*e.Xi, AUtilisateur); }
  // A room protected for its owner (a copy other than the connected user's).
  uint32_t SalleProtegee(const std::string& ANom, uint32_t AProprietaire) {
    const uint32_t s = e.Ressource(Salle, ANom);
    AppelEnTransaction(*e.Xi, [&] {
      TypeRessource r = *e.Xi->XiRessource->Contenu(s);
      r.Protection = AccesProtege;
      r.Proprietaire = AProprietaire;
      e.Xi->XiRessource->ModifierArticle(s, r);
    });
    return s;
  }
  size_t Protections(uint32_t ACours) { return e.Xi->XiProtectionCours->ChercherParNumeroCours(ACours).size(); }
  TCoursEssai e;
};

}  // namespace korvo::tests
