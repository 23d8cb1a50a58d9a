// The teacher-status service: its contracts (the storage's among them), a new status's defaults, the weeks it
// applies to, the deletion that moves its teachers and keeps one default status, the deletion refused while no
// other status can take its teachers, the remote guard, and refused writes that leave the base as it was.
#include "planning/entites/ImplServiceZK_StatutProfesseur.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

class ServiceStatutProfesseur : public EntitesServies {
 protected:
  // Without the standard statuses, so that each test chooses the ratios: A 0.5, B 0.48 (the nearest to 0.4887),
  // C 1.
  ServiceStatutProfesseur() {
    AppelEnTransaction(*Xi, [&] {
      std::vector<uint32_t> standards;
      for (uint32_t n : Xi->XiStatutProfesseur->Numeros()) standards.push_back(n);
      for (uint32_t n : standards) Xi->XiStatutProfesseur->Supprimer(n);
    });
    A = Statut("A", 1500, 1000, 0);
    B = Statut("B", 1480, 1000, 0);
    C = Statut("C", 2000, 1000, 0);
  }
  uint32_t Statut(const std::string& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, AQuotite, AT1, AT3, n); });
    return n;
  }
  const TypeStatutProfesseur& Lu(uint32_t AStatut) { return *Xi->XiStatutProfesseur->Contenu(AStatut); }
  // A teacher of that status.
  uint32_t Enseignant(const std::string& ANom, uint32_t AStatut) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = P->Ressource(Professeur, ANom);
      TypeRessource r = *Xi->XiRessource->Contenu(n);
      r.NumeroStatut = AStatut;
      Xi->XiRessource->ModifierArticle(n, r);
    });
    return n;
  }
  std::vector<uint32_t> ParDefaut() {
    std::vector<uint32_t> statuts;
    for (uint32_t n : Xi->XiStatutProfesseur->Numeros())
      if (Lu(n).Defaut) statuts.push_back(n);
    return statuts;
  }
  TRef<IServiceStatutProfesseur> Service{korvo::ServiceStatutProfesseur(*Liste)};
  uint32_t A = 0, B = 0, C = 0;
};

TEST_F(ServiceStatutProfesseur, ContratsEtAccesseurs) {
  TXiStatutProfesseur* xi = Xi->XiStatutProfesseur;
  VerifierContrat<IServiceStatutProfesseur>(
      guids::IServiceStatutProfesseur,
      {"Creer", "ModifierNom", "ModifierQuotite", "ModifierT1", "ModifierT2Forfait", "ModifierT3", "ModifierDefaut",
       "ModifierMaxT1ParSemaine", "ModifierMaxT1ParCycle", "ModifierDomaineApplication",
       "ModifierDomaineApplicationTableau", "ModifierQuotiteHebdo", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroCree", xi},
       {"ModifierNom", "ANumeroStatutProfesseur", xi},
       {"ModifierDomaineApplication", "ANumeroStatutProfesseur", xi},
       {"ModifierDomaineApplicationTableau", "ATableauStatutsProf.Elements", xi},
       {"Supprimer", "ANumeroStatutProfesseur", xi},
       {"SupprimerTableau", "ATableauStatuts.Elements", xi}});
  EXPECT_EQ(IStockageStatutProfesseur::IID.EnChaine(), "{9D3E6A21-7B40-4C85-A2F9-0E61B7C3D548}");
  ASSERT_NE(dynamic_cast<TServiceStatutProfesseur*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceStatutProfesseur(*Xi).get(), Service.get());
  IStockageStatutProfesseur& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceStatutProfesseur();
  EXPECT_EQ(dynamic_cast<TServiceStatutProfesseur*>(&stockage), Service.get());
}

// The quotas given, a weekly quota of 2100 over weeks 1 to 41, the rest from the table; then each setter.
TEST_F(ServiceStatutProfesseur, NouveauStatutEtChamps) {
  TypeStatutProfesseur attendu{A, "A", 1500, 1000, 0, 0, false, 2100, 0, 0, TypeDomaine::Intervalle(1, 41)};
  EXPECT_EQ(Lu(A), attendu);
  AppelEnTransaction(*Xi, [&] {
    Service->ModifierNom(A, "Agrégé");
    Service->ModifierQuotite(A, 1600);
    Service->ModifierT1(A, 900);
    Service->ModifierT2Forfait(A, 10);
    Service->ModifierT3(A, 20);
    Service->ModifierDefaut(A, true);
    Service->ModifierMaxT1ParSemaine(A, 30);
    Service->ModifierMaxT1ParCycle(A, 60);
    Service->ModifierQuotiteHebdo(A, 1800);
    Service->ModifierDomaineApplication(A, TypeDomaine::Intervalle(2, 30));
  });
  attendu = {A, "Agrégé", 1600, 900, 10, 20, true, 1800, 30, 60, TypeDomaine::Intervalle(2, 30)};
  EXPECT_EQ(Lu(A), attendu);
  // The flag of that status alone.
  AppelEnTransaction(*Xi, [&] { Service->ModifierDefaut(B, true); });
  EXPECT_EQ(ParDefaut(), (std::vector<uint32_t>{A, B}));
  EXPECT_EQ(Refus([&] { Service->ModifierT1(4242, 1); }), "Exception: Article inexistant");
}

// The weeks added, then those taken away; a status left without any week is not changed.
TEST_F(ServiceStatutProfesseur, DomaineApplicationTableau) {
  AppelEnTransaction(*Xi, [&] { Service->ModifierDomaineApplication(C, TypeDomaine::Intervalle(1, 5)); });
  const struct {
    const char* Nom;
    TypeDomaine Ajout, Retrait;
    TypeDomaine A, C;  // afterwards
  } cas[] = {
      {"semaines ajoutées",
       TypeDomaine::Intervalle(42, 44),
       {},
       TypeDomaine::Intervalle(1, 44),
       TypeDomaine::Intervalle(1, 5) + TypeDomaine::Intervalle(42, 44)},
      {"semaines enlevées",
       {},
       TypeDomaine::Intervalle(1, 3),
       TypeDomaine::Intervalle(4, 44),
       TypeDomaine::Intervalle(4, 5) + TypeDomaine::Intervalle(42, 44)},
      {"toutes enlevées",
       {},
       DomaineAnneeComplete,
       TypeDomaine::Intervalle(4, 44),
       TypeDomaine::Intervalle(4, 5) + TypeDomaine::Intervalle(42, 44)},
      {"C vidé, A gardé",
       {},
       TypeDomaine::Intervalle(4, 5) + TypeDomaine::Intervalle(42, 44),
       TypeDomaine::Intervalle(6, 41),
       TypeDomaine::Intervalle(4, 5) + TypeDomaine::Intervalle(42, 44)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TRef<IResultat> r;
    EXPECT_EQ(Refus([&] {
                r = Service->ModifierDomaineApplicationTableau({A, C}, c.Ajout, c.Retrait, OOT_AnnulerSiErreur);
              }),
              "");
    EXPECT_FALSE(r && r->EstErreur());
    EXPECT_EQ(Lu(A).DomaineApplication, c.A);
    EXPECT_EQ(Lu(C).DomaineApplication, c.C);
  }
  // The first failure ends the batch; what it did before stays done for an in-process caller that goes on.
  TRef<ITransactionBase> t = Xi->CreerTransaction(false);
  EXPECT_THROW(std::ignore = Service->ModifierDomaineApplicationTableau({A, 4242, C}, TypeDomaine::Intervalle(50, 50),
                                                                        {}, OOT_ContinuerSiErreur),
               Exception);
  t->Commit();
  EXPECT_TRUE(Lu(A).DomaineApplication.Contient(50));
  EXPECT_FALSE(Lu(C).DomaineApplication.Contient(50));
}

// The default status deleted: the remaining status nearest to 0.4887 is then the only default one, whatever other
// status had the flag; its teachers go to that status with its quotas. A status neither default nor held changes
// no other.
TEST_F(ServiceStatutProfesseur, SuppressionDeplaceLesProfesseursEtGardeUnDefaut) {
  AppelEnTransaction(*Xi, [&] {
    Service->ModifierDefaut(A, true);
    Service->ModifierDefaut(C, true);
  });
  const uint32_t hugo = Enseignant("Hugo", A), zola = Enseignant("Zola", A), sand = Enseignant("Sand", C);
  EXPECT_EQ(Refus([&] { Service->Supprimer(A); }), "");
  EXPECT_FALSE(Xi->XiStatutProfesseur->ArticleExiste(A));
  EXPECT_EQ(ParDefaut(), std::vector<uint32_t>{B});
  for (uint32_t p : {hugo, zola}) {
    EXPECT_EQ(Xi->XiRessource->Contenu(p)->NumeroStatut, B);
    EXPECT_EQ(Xi->XiRessource->Contenu(p)->QuotiteT1, 1000);
  }
  EXPECT_EQ(Xi->XiRessource->Contenu(sand)->NumeroStatut, C);
  // Neither default nor held: the others as they were.
  const auto avant = Articles(Xi->XiStatutProfesseur);
  const uint32_t d = Statut("D", 3000, 1000, 0);
  EXPECT_EQ(Refus([&] { std::ignore = Service->SupprimerTableau({d}, OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(Articles(Xi->XiStatutProfesseur), avant);
}

// The nearest status is the one deleted (or none is left) while it holds teachers: refused before any teacher
// moves, the base as it was.
TEST_F(ServiceStatutProfesseur, SuppressionRefuseeSansAutreStatutPourSesProfesseurs) {
  const uint32_t hugo = Enseignant("Hugo", B);
  const uint64_t avant = EmpreintePlanning(*Xi);
  EXPECT_EQ(Refus([&] { Service->Supprimer(B); }), "TResultatBaseAnnulationElementAffecteAAutreElement");
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  EXPECT_EQ(Xi->XiRessource->Contenu(hugo)->NumeroStatut, B);
  // Without teachers it goes; the teachers of C then go to A, the nearest left.
  const uint32_t zola = Enseignant("Zola", C);
  AppelEnTransaction(*Xi, [&] {
    TypeRessource r = *Xi->XiRessource->Contenu(hugo);
    r.NumeroStatut = C;
    Xi->XiRessource->ModifierArticle(hugo, r);
  });
  EXPECT_EQ(Refus([&] { Service->Supprimer(B); }), "");
  EXPECT_EQ(Refus([&] { Service->Supprimer(C); }), "");
  for (uint32_t p : {hugo, zola}) EXPECT_EQ(Xi->XiRessource->Contenu(p)->NumeroStatut, A);
  // A alone, with teachers, the nearest to itself.
  const uint64_t seul = EmpreintePlanning(*Xi);
  EXPECT_EQ(Refus([&] { Service->Supprimer(A); }), "TResultatBaseAnnulationElementAffecteAAutreElement");
  EXPECT_EQ(EmpreintePlanning(*Xi), seul);
}

TEST_F(ServiceStatutProfesseur, GardeDistante) {
  const auto avant = Articles(Xi->XiStatutProfesseur);
  Connecter(Consultation);
  uint32_t cree = 0;
  EXPECT_THROW(Distant<IServiceStatutProfesseur>()->Creer("D", 1, 1, 0, cree), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceStatutProfesseur>()->ModifierT1(A, 4), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceStatutProfesseur>()->Supprimer(C), EResultatAnnulation);
  EXPECT_EQ(Articles(Xi->XiStatutProfesseur), avant);
  Connecter(Modification);
  Distant<IServiceStatutProfesseur>()->ModifierT1(A, 4);
  EXPECT_EQ(Lu(A).T1, 4);
}

// A teacher's move refused in the middle of a deletion: the teachers, the status and the default as they were.
TEST_F(ServiceStatutProfesseur, EcrituresRefuseesLaissentLaBaseIntacte) {
  AppelEnTransaction(*Xi, [&] { Service->ModifierDefaut(C, true); });
  Enseignant("Hugo", C);
  Enseignant("Zola", C);
  const uint64_t avant = EmpreintePlanning(*Xi);
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  refus->Acceptees = 1;
  Xi->XiRessource->SetDelegue(refus.get());
  EXPECT_EQ(Refus([&] { Service->Supprimer(C); }), "Exception: écriture refusée");
  Xi->XiRessource->SetDelegue(nullptr);
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  // The deletion refused last, once the teachers moved and before the new default.
  Xi->XiStatutProfesseur->SetDelegue(refus.get());
  EXPECT_EQ(Refus([&] { Service->Supprimer(C); }), "Exception: écriture refusée");
  Xi->XiStatutProfesseur->SetDelegue(nullptr);
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  EXPECT_EQ(ParDefaut(), std::vector<uint32_t>{C});
}

}  // namespace
}  // namespace korvo::tests
