// The curriculum and module services over a served base, with a recording double of the curriculum-subject service
// in the base's registry (it does the table work the tests look at: copying and deleting an element's subject rows,
// deleting listed rows), a few subjects, choice labels, curricula, modules and a family of both genres.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntitesEssai.h"
#include "ServicesVoisinsEssai.h"
#include "planning/entites/ServiceZK_Cursus.h"
#include "planning/entites/ServiceZK_MatiereCursus.h"
#include "planning/entites/ServiceZK_Module.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServiceBaseTransactionnel.h"
#include "planning/services/ServiceZK_Famille.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {

class TMatiereCursusEssai : public TVoisinEssai, public virtual IServiceMatiereCursus {
  KORVO_INTERFACES(TVoisinEssai, IServiceMatiereCursus)
 public:
  using TVoisinEssai::TVoisinEssai;

  void DupliquerLesMatieresDeLElementDuGenre(uint32_t ASource, TypeGenreApport AGenre, uint32_t ACopie) override {
    J.Appel("Dupliquer", Texte(AGenre, ASource) + " " + std::to_string(ACopie));
    for (uint32_t n : B.XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, ASource)) {
      TypeMatiereCursus ligne = *B.XiMatiereCursus->Contenu(n);
      ligne.Ident = 0;
      ligne.NumeroElement = ACopie;
      B.XiMatiereCursus->CreerArticle(ligne);
    }
  }
  void SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre, uint32_t AElement,
                                         TypeOptionOperationTableau) override {
    J.Appel("SupprimerApports", Texte(AGenre, AElement));
    for (uint32_t n : B.XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, AElement)) SupprimerLigne(n);
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ALignes, TypeOptionOperationTableau AOption) override {
    J.Appel("SupprimerTableau", Liste(ALignes));
    TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
    return TServiceBaseTransactionnel::OperationTableau(r.get(), B.XiMatiereCursus, ALignes, AOption,
                                                        [&](uint32_t n) { SupprimerLigne(n); });
  }

  void CreerLibelle(const std::string&, double, uint32_t&) override { AppelImprevu("CreerLibelle"); }
  void CreerPourLElementDuGenre(uint32_t, TypeGenreApport, uint32_t, TypeNatureApport, double, uint32_t,
                                uint32_t&) override {
    AppelImprevu("CreerPourLElementDuGenre");
  }
  TRef<IResultat> AjouterMatieresPourElementsDuGenre(const std::vector<uint32_t>&, TypeGenreApport,
                                                     const std::vector<uint32_t>&, TypeNatureApport, const std::string&,
                                                     double, TypeOptionOperationTableau) override {
    AppelImprevu("AjouterMatieresPourElementsDuGenre");
  }
  TRef<IResultat> ModifierMatieresDesLibelles(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                              TypeGenreApport, const std::vector<uint32_t>&,
                                              TypeOptionOperationTableau) override {
    AppelImprevu("ModifierMatieresDesLibelles");
  }
  void ModifierNatureEtECTS(uint32_t, TypeNatureApport, double) override { AppelImprevu("ModifierNatureEtECTS"); }
  void ModifierQuotite(uint32_t, uint32_t, int32_t, uint32_t&) override { AppelImprevu("ModifierQuotite"); }
  TRef<IResultat> ModifierQuotitesPourTableau(const std::vector<uint32_t>&, uint32_t, int32_t,
                                              TypeOptionOperationTableau) override {
    AppelImprevu("ModifierQuotitesPourTableau");
  }
  TRef<IResultat> ModifierTableauLibelles(const std::vector<uint32_t>&, const std::string&, TypeGenreApport,
                                          TypeOptionOperationTableau) override {
    AppelImprevu("ModifierTableauLibelles");
  }
  TRef<IResultat> ModifierNaturePourTableau(const std::vector<uint32_t>&, TypeNatureApport,
                                            TypeOptionOperationTableau) override {
    AppelImprevu("ModifierNaturePourTableau");
  }
  TRef<IResultat> ModifierECTSPourTableau(const std::vector<uint32_t>&, double, TypeOptionOperationTableau) override {
    AppelImprevu("ModifierECTSPourTableau");
  }
  TRef<IResultat> ModifierECTSPourTableauLibelles(const std::vector<uint32_t>&, double,
                                                  TypeOptionOperationTableau) override {
    AppelImprevu("ModifierECTSPourTableauLibelles");
  }
  void Supprimer(uint32_t) override { AppelImprevu("Supprimer"); }
  void SupprimerMatieresPourTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&, int32_t&,
                                    TypeOptionOperationTableau) override {
    AppelImprevu("SupprimerMatieresPourTableau");
  }
  void SupprimerApportDeLElementDuGenreEtMatiere(uint32_t, TypeGenreApport, uint32_t) override {
    AppelImprevu("SupprimerApportDeLElementDuGenreEtMatiere");
  }
  TRef<IResultat> SupprimerApportsDeLElementDuGenreEtTableauMatieres(const std::vector<uint32_t>&, uint32_t,
                                                                     TypeGenreApport,
                                                                     TypeOptionOperationTableau) override {
    AppelImprevu("SupprimerApportsDeLElementDuGenreEtTableauMatieres");
  }
  void EnleverApportCursus(uint32_t) override { AppelImprevu("EnleverApportCursus"); }
  TRef<IResultat> EnleverTableauApportsCursus(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    AppelImprevu("EnleverTableauApportsCursus");
  }

 private:
  static std::string Texte(TypeGenreApport AGenre, uint32_t AElement) {
    return std::string(AGenre == ApportCursus ? "cursus " : "module ") + std::to_string(AElement);
  }
  // The row with its contributions and their personalisations.
  void SupprimerLigne(uint32_t ALigne) {
    if (ALigne == 0 || !B.XiMatiereCursus->ArticleExiste(ALigne))
      throw EExceptionArticleInexistant(B.XiMatiereCursus, ALigne);
    for (uint32_t a : B.XiApportCursus->ChercherParNumeroMatiereCursus(ALigne)) {
      for (uint32_t p : B.XiPersonnalisationCursus->ChercherParNoApportCursus(a))
        B.XiPersonnalisationCursus->Supprimer(p);
      B.XiApportCursus->Supprimer(a);
    }
    B.XiMatiereCursus->Supprimer(ALigne);
  }
};

// The double outlives the registry that holds it.
struct TDoubleMatieresCursus {
  TAppelsVoisins Appels;
  std::unique_ptr<TMatiereCursusEssai> Matieres;
};

class CursusServis : protected TDoubleMatieresCursus, public EntitesServies {
 protected:
  CursusServis() {
    Matieres = std::make_unique<TMatiereCursusEssai>(*Xi, Appels);
    Liste->AjouterProxy(
        TRef<IProxyServiceInvocable>(CreerRef<TProxyServiceLocal>(IServiceMatiereCursus::IID,
                                                                  static_cast<IServiceMatiereCursus*>(Matieres.get())))
            .get());
    AppelEnTransaction(*Xi, [&] {
      Maths = P->Matiere("Maths");
      Physique = P->Matiere("Physique");
      Chimie = P->Matiere("Chimie");
      ClasseA = P->Ressource(korvo::Classe, "1A");
    });
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      korvo::ServiceFamille(*Liste)->Creer(GenresFamilles({GF_Cursus, GF_Modules}), "Domaines", n);
      korvo::ServiceSousFamille(*Liste)->Creer("Sciences", n, SousFamille);
    });
  }

  uint32_t Cursus(const std::string& ALibelle, const std::string& ACode = {}) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiCursus->CreerArticle(TypeCursus{0, ALibelle, ACode, 0}); });
    return n;
  }
  uint32_t Module(const std::string& ALibelle, const std::string& ACode = {}) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiModule->CreerArticle(TypeModule{0, ALibelle, ACode, 0}); });
    return n;
  }
  // A choice label row of that text (several rows may share a text).
  uint32_t Libelle(const std::string& ATexte) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = Xi->XiLibelleMatiereCursus->CreerArticle(TypeLibelleMatiereCursus{0, ATexte, 0});
    });
    return n;
  }
  // The subject in the element, elective under ALibelle when given.
  uint32_t Ligne(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement, uint32_t ALibelle = 0) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeMatiereCursus m;
      Xi->XiMatiereCursus->InitialiserArticle(m);
      m.NumeroMatiere = AMatiere;
      m.GenreApport = AGenre;
      m.NumeroElement = AElement;
      m.Nature = ALibelle != 0 ? NA_AuChoix : NA_Obligatoire;
      m.NumeroLibelle = ALibelle;
      n = Xi->XiMatiereCursus->CreerArticle(m);
    });
    return n;
  }
  // The curriculum includes the module (written directly, no label test).
  uint32_t Inclure(uint32_t ACursus, uint32_t AModule) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = Xi->XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, ACursus, AModule});
    });
    return n;
  }
  // The element joins the sub-family.
  void Ranger(TypeGenreFamilles AGenre, uint32_t AElement) {
    uint32_t n = 0;
    AppelEnTransaction(
        *Xi, [&] { korvo::ServiceFamille(*Liste)->AjouterSousFamilleAElement(SousFamille, AGenre, AElement, n); });
  }
  // The sub-families of the element for that genre.
  std::vector<uint32_t> Familles(TypeGenreFamilles AGenre, uint32_t AElement) {
    std::vector<uint32_t> r;
    for (uint32_t n : Xi->XiRelationFamille->ListeRelationsDeElement(AElement, AGenre))
      r.push_back(Xi->XiRelationFamille->Contenu(n)->NumeroSousFamille);
    return r;
  }
  // The subjects of the element's rows, in row order.
  std::vector<uint32_t> MatieresDe(TypeGenreApport AGenre, uint32_t AElement) {
    std::vector<uint32_t> r;
    for (uint32_t n : Xi->XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, AElement))
      r.push_back(Xi->XiMatiereCursus->Contenu(n)->NumeroMatiere);
    return r;
  }

  TRef<IServiceCursus> ServiceC{korvo::ServiceCursus(*Liste)};
  TRef<IServiceModule> ServiceM{korvo::ServiceModule(*Liste)};
  uint32_t Maths = 0, Physique = 0, Chimie = 0, ClasseA = 0, SousFamille = 0;
};

using V = std::vector<uint32_t>;

}  // namespace korvo::tests
