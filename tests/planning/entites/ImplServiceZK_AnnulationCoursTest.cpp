// The cancelled-lesson service: its registration, the weeks taken off (locked weeks kept, relations too), the
// author's group or an administrator, the reason changed or left, the batches, and writes refused mid-way.
#include "planning/entites/ImplServiceZK_AnnulationCours.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BaseServicesEssai.h"
#include "ClientOctetsEssai.h"
#include "CopiesUtilisateursEssai.h"
#include "DeclarationsEssai.h"
#include "DroitsProfilEssai.h"
#include "EntitesGardeesEssai.h"
#include "JournauxEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

struct TRequetesAvantBase {
  TRequetesAvantBase() { InitialiserRequetesPlanning(); }
};

// A planning base with its queries and the service, a user base whose connected user is chosen by the test: two
// members of one group, one of another, an administrator, each with his copy in the planning base; two rooms and
// two reasons.
class AnnulationsCours : public DroitsProfil {
 protected:
  AnnulationsCours() {
    TSetupBaseXi::SetListeProxies(e.Xi.get(), &e.Liste);
    e.Xi->XiCopieUtilisateur->GestionUtilisateurConnecte = TRef<IGestionUtilisateurConnecte>(Connecte.get());
    const uint32_t g1 = Groupe(GA_Modif, {}), g2 = Groupe(GA_Modif, {});
    const uint32_t c1 = CopieGroupeEssai(*e.Xi, g1), c2 = CopieGroupeEssai(*e.Xi, g2);
    A = Membre(Utilisateur(g1), c1);
    B = Membre(Utilisateur(g1), c1);
    C = Membre(Utilisateur(g2), c2);
    Admin = Membre(Utilisateur(base.Groupes()->NumeroGroupeAdministration()), 0);
    AppelEnTransaction(*e.Xi, [&] {
      TConstructeurPlanning constructeur(*e.Xi);
      R1 = constructeur.Ressource(Salle, "S1");
      R2 = constructeur.Ressource(Salle, "S2");
      Matiere = constructeur.MatiereParDefaut;
      for (const char* libelle : {"Grève", "Sortie"}) {
        TypeMotifAnnulation m;
        m.Libelle = libelle;
        Motifs.push_back(e.Xi->XiMotifAnnulation->CreerArticle(m));
      }
    });
    Connecter(Utilisateurs[A]);
  }
  ~AnnulationsCours() override {
    e.Xi->XiCopieUtilisateur->GestionUtilisateurConnecte = nullptr;
    TSetupBaseXi::SetListeProxies(e.Xi.get(), nullptr);
    e.Liste.Vider();
  }
  // The user's copy in the group copy; the copy's number, the user kept by it.
  uint32_t Membre(uint32_t AUtilisateur, uint32_t ACopieGroupe) {
    TypeCopieUtilisateur copie;
    copie.NoOriginal = AUtilisateur;
    copie.Nom = "U" + std::to_string(AUtilisateur);
    copie.NoCopieGroupe = ACopieGroupe;
    uint32_t n = 0;
    AppelEnTransaction(*e.Xi, [&] { n = e.Xi->XiCopieUtilisateur->CreerArticle(copie); });
    Utilisateurs[n] = AUtilisateur;
    return n;
  }
  void ConnecterCopie(uint32_t ACopie) { Connecter(Utilisateurs[ACopie]); }
  // A cancellation on the weeks by the author, with a relation to S1 on its weeks and to S2 on weeks 5 to 10.
  uint32_t Annulation(const TypeDomaine& ASemaines, uint32_t AAuteur) {
    uint32_t n = 0;
    AppelEnTransaction(*e.Xi, [&] {
      TypeAnnulationCours a;
      a.DomaineAnnulation = ASemaines;
      a.Modifiant = AAuteur;
      a.NumeroMotifAnnulation = Motifs[0];
      a.NumeroMatiere = Matiere;
      a.NumeroPonderation = a.NumeroPonderationT2 = e.Xi->XiPonderation->NumeroPonderationParDefaut;
      a.NumeroTypologie = e.Xi->XiTypologieCours->NumeroTypologieParDefaut;
      n = e.Xi->XiAnnulationCours->CreerArticle(a);
      for (const auto& [ressource, semaines] :
           {std::pair{R1, ASemaines}, std::pair{R2, TypeDomaine::Intervalle(5, 10)}}) {
        TypeRelationAnnulationCoursRessource r;
        r.NumeroAnnulationCours = n;
        r.NumeroRessource = ressource;
        r.DomaineRelation = semaines;
        std::ignore = e.Xi->XiRelationAnnulationCoursRessource->CreerArticle(r);
      }
    });
    return n;
  }
  const TypeAnnulationCours* Lire(uint32_t AAnnulation) { return e.Xi->XiAnnulationCours->Contenu(AAnnulation); }
  // The weeks of the cancellation's relations, in table order.
  std::vector<std::string> Relations(uint32_t AAnnulation) {
    std::vector<std::string> r;
    for (uint32_t n : e.Xi->XiRelationAnnulationCoursRessource->ChercherNumeros(AAnnulation))
      r.push_back(e.Xi->XiRelationAnnulationCoursRessource->Contenu(n)->DomaineRelation.ToString());
    return r;
  }
  void Verrouiller(const TypeDomaine& ASemaines) {
    AppelEnTransaction(*e.Xi, [&] { e.Xi->ParametresTemps->SetDomaineVerrouillage(ASemaines); });
  }
  template <class F>
  std::string Refus(F&& AAppel) {
    return RefusEnTransaction(*e.Xi, std::forward<F>(AAppel));
  }
  uint64_t Empreinte() { return EmpreintePlanning(*e.Xi); }

  TRequetesAvantBase avant;
  TBaseServicesEssai e;
  TRef<TServiceAnnulationCours> Service{
      TServiceInvocable::CreerService<TServiceAnnulationCours>(&e.Liste, nullptr, e.Xi.get())};
  std::map<uint32_t, uint32_t> Utilisateurs;  // copy -> user
  uint32_t A = 0, B = 0, C = 0, Admin = 0, R1 = 0, R2 = 0, Matiere = 0;
  std::vector<uint32_t> Motifs;
};

TEST_F(AnnulationsCours, EnregistrementEtParametresDeclares) {
  EXPECT_TRUE(e.Liste.ProxyRecense(IServiceAnnulationCours::IID));
  EXPECT_EQ(korvo::ServiceAnnulationCours(e.Liste).get(), static_cast<IServiceAnnulationCours*>(Service.get()));
  EXPECT_EQ(korvo::ServiceAnnulationCours(*e.Xi).get(), static_cast<IServiceAnnulationCours*>(Service.get()));
  VerifierContrat<IServiceAnnulationCours>(
      "{AF93A5AB-E19B-4D96-BC15-DC98FAA87924}",
      {"ModifierMotif", "SupprimerLienCours", "ModifierMotifTableau", "Supprimer", "SupprimerTableau"},
      {
          {"ModifierMotif", "ANumeroAnnulationCours", e.Xi->XiAnnulationCours},
          {"ModifierMotif", "ANumeroMotif", e.Xi->XiMotifAnnulation},
          {"SupprimerLienCours", "ANumeroAnnulationCours", e.Xi->XiAnnulationCours},
          {"ModifierMotifTableau", "ATableauAnnulations.Elements", e.Xi->XiAnnulationCours},
          {"ModifierMotifTableau", "ANumeroMotif", e.Xi->XiMotifAnnulation},
          {"Supprimer", "ANumeroAnnulationCours", e.Xi->XiAnnulationCours},
          {"SupprimerTableau", "ATableauAnnulations.Elements", e.Xi->XiAnnulationCours},
      });
}

// Weeks 1 to 10, relations S1 on 1-10 and S2 on 5-10.
TEST_F(AnnulationsCours, SemainesRetirees) {
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 52);
  const struct {
    const char* Nom;
    TypeDomaine Verrou, Retirees;
    std::string Refus;
    bool Supprimee;
    TypeDomaine Reste;
    std::vector<std::string> Relations;
  } cas[] = {
      {"toutes, 3-4 verrouillées",
       TypeDomaine::Intervalle(3, 4),
       annee,
       "",
       false,
       TypeDomaine::Intervalle(3, 4),
       {TypeDomaine::Intervalle(3, 4).ToString(), TypeDomaine().ToString()}},
      {"1-5 sans verrou",
       {},
       TypeDomaine::Intervalle(1, 5),
       "",
       false,
       TypeDomaine::Intervalle(6, 10),
       {TypeDomaine::Intervalle(6, 10).ToString(), TypeDomaine::Intervalle(6, 10).ToString()}},
      {"verrouillées seules",
       TypeDomaine::Intervalle(3, 4),
       TypeDomaine::Intervalle(3, 4),
       "TResultatBaseSuppressionElementImpossible",
       false,
       TypeDomaine::Intervalle(1, 10),
       {}},
      {"hors de l'annulation",
       {},
       TypeDomaine::Intervalle(20, 30),
       "TResultatBaseSuppressionElementImpossible",
       false,
       TypeDomaine::Intervalle(1, 10),
       {}},
      {"au-delà de ses semaines", {}, TypeDomaine::Intervalle(1, 20), "", true, {}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Verrouiller(c.Verrou);
    const uint32_t n = Annulation(TypeDomaine::Intervalle(1, 10), A);
    const std::vector<std::string> avant = Relations(n);
    const uint64_t empreinte = Empreinte();
    EXPECT_EQ(Refus([&] { Service->Supprimer(n, c.Retirees); }), c.Refus);
    if (!c.Refus.empty()) {
      EXPECT_EQ(Empreinte(), empreinte);
      EXPECT_EQ(Relations(n), avant);
    }
    if (c.Supprimee) {
      EXPECT_FALSE(e.Xi->XiAnnulationCours->ArticleExiste(n));
      EXPECT_TRUE(Relations(n).empty());
      continue;
    }
    ASSERT_NE(Lire(n), nullptr);
    EXPECT_EQ(Lire(n)->DomaineAnnulation.ToString(), c.Reste.ToString());
    if (c.Refus.empty()) EXPECT_EQ(Relations(n), c.Relations);
  }
}

TEST_F(AnnulationsCours, AuteurDuGroupeOuAdministrateur) {
  const uint32_t deB = Annulation(TypeDomaine::Intervalle(1, 4), B);
  const uint32_t deC = Annulation(TypeDomaine::Intervalle(1, 4), C);
  const uint64_t avant = Empreinte();
  EXPECT_EQ(Refus([&] { Service->Supprimer(deC, TypeDomaine::Intervalle(1, 52)); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(Empreinte(), avant);
  // A batch lists the refused one as failed and cancelled.
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] {
    r = Service->SupprimerTableau({deC, deB}, TypeDomaine::Intervalle(1, 52), OOT_ContinuerSiErreurRetourSucces);
  });
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(tableau->GetEchecs(), std::vector<uint32_t>{deC});
  EXPECT_EQ(tableau->GetAnnulations(), std::vector<uint32_t>{deC});
  EXPECT_EQ(tableau->GetTable(), e.Xi->XiAnnulationCours);
  EXPECT_FALSE(e.Xi->XiAnnulationCours->ArticleExiste(deB));
  ConnecterCopie(Admin);
  EXPECT_EQ(Refus([&] { Service->Supprimer(deC, TypeDomaine::Intervalle(1, 52)); }), "");
  EXPECT_FALSE(e.Xi->XiAnnulationCours->ArticleExiste(deC));
}

TEST_F(AnnulationsCours, MotifEtLienAuCours) {
  const uint32_t n = Annulation(TypeDomaine::Intervalle(1, 4), C);
  TRef<TPersistanceEnEchec> ecritures(korvo::CreerRef<TPersistanceEnEchec>());
  ecritures->Acceptees = 10;
  e.Xi->XiAnnulationCours->SetDelegue(ecritures.get());
  // The same reason writes nothing; cutting a link already cut writes it again. No group test for either.
  EXPECT_EQ(Refus([&] { Service->ModifierMotif(n, Motifs[0]); }), "");
  EXPECT_EQ(ecritures->Ecritures, 0);
  EXPECT_EQ(Refus([&] { Service->SupprimerLienCours(n); }), "");
  EXPECT_EQ(ecritures->Ecritures, 1);
  EXPECT_EQ(Refus([&] { Service->ModifierMotif(n, Motifs[1]); }), "");
  EXPECT_EQ(ecritures->Ecritures, 2);
  e.Xi->XiAnnulationCours->SetDelegue(nullptr);
  EXPECT_EQ(Lire(n)->NumeroMotifAnnulation, Motifs[1]);
  EXPECT_EQ(Lire(n)->NumeroCours, 0u);
  for (uint32_t absent : {0u, n + 100})
    EXPECT_EQ(Refus([&] { Service->ModifierMotif(absent, Motifs[1]); }), "Exception: Article inexistant");
}

// The batch answers nothing: a failure is journaled and the others go on, or under OOT_AnnulerSiErreur the call
// is undone.
TEST_F(AnnulationsCours, ModifierMotifTableauJournaliseSesEchecs) {
  const uint32_t n1 = Annulation(TypeDomaine::Intervalle(1, 4), A), n2 = Annulation(TypeDomaine::Intervalle(5, 8), A);
  const uint32_t absente = n2 + 100;
  {
    TJournalCapture capture;
    EXPECT_EQ(Refus([&] { Service->ModifierMotifTableau({n1, absente, n2}, Motifs[1], OOT_ContinuerSiErreur); }), "");
    ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
    EXPECT_NE(capture.journaux->Evenements[0].Information.find(std::to_string(absente)), std::string::npos);
  }
  EXPECT_EQ(Lire(n1)->NumeroMotifAnnulation, Motifs[1]);
  EXPECT_EQ(Lire(n2)->NumeroMotifAnnulation, Motifs[1]);
  TJournalCapture capture;
  EXPECT_EQ(Refus([&] {
              Service->ModifierMotifTableau({n1, absente, n2}, Motifs[0], OOT_AnnulerSiErreur);
            }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_TRUE(capture.journaux->Evenements.empty());
  EXPECT_EQ(Lire(n1)->NumeroMotifAnnulation, Motifs[1]);
}

// A refused write in the middle of a removal, and a failure in the middle of a batch: the base as it was.
TEST_F(AnnulationsCours, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t n1 = Annulation(TypeDomaine::Intervalle(1, 10), A), n2 = Annulation(TypeDomaine::Intervalle(1, 10), C);
  const uint64_t avant = Empreinte();
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  // The relations are written, then the cancellation is refused.
  e.Xi->XiAnnulationCours->SetDelegue(refus.get());
  EXPECT_EQ(Refus([&] { Service->Supprimer(n1, TypeDomaine::Intervalle(1, 5)); }), "Exception: écriture refusée");
  EXPECT_EQ(Refus([&] { Service->Supprimer(n1, TypeDomaine::Intervalle(1, 52)); }), "Exception: écriture refusée");
  e.Xi->XiAnnulationCours->SetDelegue(nullptr);
  EXPECT_EQ(Empreinte(), avant);
  // The first element removed, the second refused (another group): the whole call undone.
  EXPECT_EQ(Refus([&] {
              std::ignore = Service->SupprimerTableau({n1, n2}, TypeDomaine::Intervalle(1, 52), OOT_AnnulerSiErreur);
            }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_EQ(Empreinte(), avant);
  // Under OOT_ContinuerSiErreur each failed element's own transaction is undone.
  e.Xi->XiRelationAnnulationCoursRessource->SetDelegue(refus.get());
  ConnecterCopie(Admin);
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] {
              r = Service->SupprimerTableau({n1, n2}, TypeDomaine::Intervalle(1, 5), OOT_ContinuerSiErreur);
            }),
            "");
  e.Xi->XiRelationAnnulationCoursRessource->SetDelegue(nullptr);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(Empreinte(), avant);
}

// From the network: no remote guard, the service's own check answers a user of another group.
TEST_F(AnnulationsCours, AppelsDuClient) {
  const uint32_t deC = Annulation(TypeDomaine::Intervalle(1, 4), C), deB = Annulation(TypeDomaine::Intervalle(1, 4), B);
  TRef<IServiceAnnulationCours> client = ClientOctets<IServiceAnnulationCours>(&e.Liste);
  EXPECT_EQ(TexteRefus(*e.Xi, [&] { client->Supprimer(deC, TypeDomaine::Intervalle(1, 52)); }), "Droits insuffisants");
  EXPECT_EQ(TexteRefus(*e.Xi, [&] { client->ModifierMotif(deC, Motifs[1]); }), "");
  EXPECT_EQ(Lire(deC)->NumeroMotifAnnulation, Motifs[1]);
  EXPECT_EQ(TexteRefus(*e.Xi, [&] { client->Supprimer(deB, TypeDomaine::Intervalle(3, 52)); }), "");
  EXPECT_EQ(Lire(deB)->DomaineAnnulation.ToString(), TypeDomaine::Intervalle(1, 2).ToString());
}

}  // namespace
}  // namespace korvo::tests
