// The site service: its contract, a travel record each way between every two sites, the default site, the
// multi-site settings, the deletion that moves rooms and courses off the site (all or nothing), and the remote guard.
#include "planning/entites/ImplServiceZK_Site.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TrajetSite.h"

namespace korvo::tests {
namespace {

class ServiceSite : public EntitesServies {
 protected:
  // The default site, as a stored base gets it.
  ServiceSite() {
    AppelEnTransaction(*Xi, [&] {
      TypeSite s;
      Xi->XiSite->InitialiserArticle(s);
      s.Nom = "Principal";
      s.EstParDefaut = true;
      Principal = Xi->XiSite->CreerArticle(s);
    });
  }
  uint32_t Site(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, 0x00FF00, n); });
    return n;
  }
  // A room and a course on the site.
  std::pair<uint32_t, uint32_t> SalleEtCours(uint32_t ASite) {
    uint32_t salle = 0, cours = 0;
    AppelEnTransaction(*Xi, [&] {
      salle = P->Ressource(Salle, "B" + std::to_string(ASite));
      TypeRessource r = *Xi->XiRessource->Contenu(salle);
      r.NumeroSite = ASite;
      Xi->XiRessource->ModifierArticle(salle, r);
      cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
      TypeCours c = *Xi->XiCours->Contenu(cours);
      c.NumeroSite = ASite;
      Xi->XiCours->ModifierArticle(cours, c);
    });
    return {salle, cours};
  }
  // The ordered pairs of the travel records, each with its duration.
  std::set<std::tuple<uint32_t, uint32_t, int32_t>> Trajets() {
    std::set<std::tuple<uint32_t, uint32_t, int32_t>> t;
    for (const TypeTrajetSite& a : Articles(Xi->XiTrajetSite)) t.insert({a.NumeroSiteA, a.NumeroSiteB, a.DureeTrajet});
    return t;
  }
  auto Etat() { return std::make_tuple(EmpreintePlanning(*Xi), Articles(Xi->XiSite), Articles(Xi->XiTrajetSite)); }
  // The room and course services work on the base in use.
  TBaseEnCours EnCours{*Xi};
  TRef<IServiceSite> Service{korvo::ServiceSite(*Liste)};
  uint32_t Principal = 0;
};

TEST_F(ServiceSite, ContratEtAccesseurs) {
  VerifierContrat<IServiceSite>(
      guids::IServiceSite,
      {"Creer", "ModifierNom", "ModifierParDefaut", "ModifierCouleur", "ModifierDureeTrajet", "ModifierGenreActivation",
       "ModifierActivationPause", "ModifierPositionPause", "ModifierMaxChangements", "Supprimer"},
      {{"Creer", "ANumeroCree", Xi->XiSite},
       {"ModifierNom", "ANumeroSite", Xi->XiSite},
       {"ModifierParDefaut", "ANumeroSite", Xi->XiSite},
       {"ModifierCouleur", "ANumeroSite", Xi->XiSite},
       {"ModifierDureeTrajet", "ANumeroTrajetSite", Xi->XiTrajetSite},
       {"Supprimer", "ANumeroSite", Xi->XiSite}});
  ASSERT_NE(dynamic_cast<TServiceSite*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceSite(*Xi).get(), Service.get());
  EXPECT_EQ(Xi->XiSite->NumeroParDefaut(false), Principal);
}

TEST_F(ServiceSite, TrajetsEntreChaqueCoupleDeSites) {
  ASSERT_EQ(Xi->XiSite->Numeros().Items().size(), 1u);
  const uint32_t nord = Site("Nord");
  EXPECT_EQ(Trajets(), (std::set<std::tuple<uint32_t, uint32_t, int32_t>>{{Principal, nord, 0}, {nord, Principal, 0}}));
  const uint32_t sud = Site("Sud");
  EXPECT_EQ(Xi->XiSite->Contenu(sud)->Couleur, 0x00FF00);
  EXPECT_FALSE(Xi->XiSite->Contenu(sud)->EstParDefaut);
  EXPECT_EQ(Trajets(), (std::set<std::tuple<uint32_t, uint32_t, int32_t>>{{Principal, nord, 0},
                                                                          {nord, Principal, 0},
                                                                          {Principal, sud, 0},
                                                                          {sud, Principal, 0},
                                                                          {nord, sud, 0},
                                                                          {sud, nord, 0}}));
  const uint32_t trajet = Xi->XiTrajetSite->Chercher(nord, sud);
  EXPECT_EQ(Refus([&] { Service->ModifierDureeTrajet(trajet, 25); }), "");
  EXPECT_EQ(Xi->XiTrajetSite->Contenu(trajet)->DureeTrajet, 25);
  EXPECT_EQ(Refus([&] { Service->ModifierNom(sud, "Sud-Est"); }), "");
  EXPECT_EQ(Refus([&] { Service->ModifierCouleur(sud, 0x0000FF); }), "");
  EXPECT_EQ(Xi->XiSite->Contenu(sud)->Nom, "Sud-Est");
  EXPECT_EQ(Xi->XiSite->Contenu(sud)->Couleur, 0x0000FF);
  // Refusals that change nothing.
  const auto avant = Etat();
  uint32_t cree = 0;
  for (const auto& [cas, appel, refus] : std::vector<std::tuple<const char*, std::function<void()>, std::string>>{
           {"nom pris", [&] { Service->Creer("Nord", 0, cree); },
            "Exception: Erreur : création de l'article impossible"},
           {"défaut redésigné", [&] { Service->ModifierParDefaut(Principal); },
            "TResultatBaseAffectationSiteParDefaut"},
           {"défaut supprimé", [&] { Service->Supprimer(Principal); }, "TResultatBaseArticleParDefaut"},
           {"site absent", [&] { Service->ModifierCouleur(999, 0); }, "Exception: Article inexistant"},
           {"trajet absent", [&] { Service->ModifierDureeTrajet(999, 5); }, "Exception: Article inexistant"}}) {
    SCOPED_TRACE(cas);
    EXPECT_EQ(Refus(appel), refus);
    EXPECT_EQ(Etat(), avant);
  }
}

TEST_F(ServiceSite, SiteParDefaut) {
  const uint32_t nord = Site("Nord");
  EXPECT_EQ(Refus([&] { Service->ModifierParDefaut(nord); }), "");
  EXPECT_EQ(Xi->XiSite->NumeroParDefaut(false), nord);
  EXPECT_FALSE(Xi->XiSite->Contenu(Principal)->EstParDefaut);
  EXPECT_EQ(Refus([&] { Service->Supprimer(Principal); }), "");
  EXPECT_FALSE(Xi->XiSite->ArticleExiste(Principal));
  EXPECT_TRUE(Trajets().empty());
}

TEST_F(ServiceSite, SuppressionDeplaceSallesEtCours) {
  const uint32_t nord = Site("Nord"), sud = Site("Sud");
  const auto [salle, cours] = SalleEtCours(nord);
  const auto [salleSud, coursSud] = SalleEtCours(sud);
  EXPECT_EQ(Refus([&] { Service->Supprimer(nord); }), "");
  EXPECT_FALSE(Xi->XiSite->ArticleExiste(nord));
  EXPECT_EQ(Xi->XiRessource->Contenu(salle)->NumeroSite, Principal);
  EXPECT_EQ(Xi->XiCours->Contenu(cours)->NumeroSite, 0u);
  EXPECT_EQ(Xi->XiRessource->Contenu(salleSud)->NumeroSite, sud);
  EXPECT_EQ(Xi->XiCours->Contenu(coursSud)->NumeroSite, sud);
  EXPECT_EQ(Trajets(), (std::set<std::tuple<uint32_t, uint32_t, int32_t>>{{Principal, sud, 0}, {sud, Principal, 0}}));
  // A site with nothing on it: only the site and its travel records go.
  const uint32_t est = Site("Est");
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  EXPECT_EQ(Refus([&] { Service->Supprimer(est); }), "");
  EXPECT_EQ(Trajets(), (std::set<std::tuple<uint32_t, uint32_t, int32_t>>{{Principal, sud, 0}, {sud, Principal, 0}}));
  EXPECT_NE(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(Xi->XiRessource->Contenu(salleSud)->NumeroSite, sud);
}

// Rooms on the site and no default site: the room service refuses site 0 and the whole deletion is undone.
TEST_F(ServiceSite, SuppressionSansSiteParDefautAnnulee) {
  const uint32_t nord = Site("Nord");
  SalleEtCours(nord);
  AppelEnTransaction(*Xi, [&] {
    TypeSite s = *Xi->XiSite->Contenu(Principal);
    s.EstParDefaut = false;
    Xi->XiSite->ModifierArticle(Principal, s);
  });
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] { Service->Supprimer(nord); }), "TResultatBaseModificationTableauPartielle");
  EXPECT_EQ(Etat(), avant);
  // No default site to take the flag from: nothing changes either.
  EXPECT_EQ(Refus([&] { Service->ModifierParDefaut(nord); }), "Exception: Article inexistant");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ServiceSite, Parametres) {
  const TypeParametresSite initial = Xi->ParametresSite->Valeurs();
  AppelEnTransaction(*Xi, [&] {
    Service->ModifierGenreActivation(SurPauses);
    Service->ModifierActivationPause(gpsPause2, true);
    Service->ModifierPositionPause(gpsPause3, 7);
    Service->ModifierMaxChangements(grsEleve, 3);
  });
  TypeParametresSite attendu = initial;
  attendu.GenreActivation = SurPauses;
  attendu.ActivationPause[gpsPause2] = true;
  attendu.PositionPause[gpsPause3] = 7;
  attendu.MaxChangements[grsEleve] = 3;
  EXPECT_EQ(Xi->ParametresSite->Valeurs(), attendu);
  // The same kind again writes nothing; another kind is written once.
  int32_t ecritures = 0;
  const TypeCallbackNotification compter(this, [&](TPublisher*, const TypeCheminEvenement&, void*) { ++ecritures; });
  ASSERT_TRUE(Xi->Publisher().GestionAbonnementParametreBase(true, Xi->ParametresSite, cNotifApresModification,
                                                             "AGENREACTIVATION", compter));
  EXPECT_EQ(Refus([&] { Service->ModifierGenreActivation(SurPauses); }), "");
  EXPECT_EQ(ecritures, 0);
  EXPECT_EQ(Xi->ParametresSite->Valeurs(), attendu);
  EXPECT_EQ(Refus([&] { Service->ModifierGenreActivation(ToutMoment); }), "");
  EXPECT_EQ(ecritures, 1);
  EXPECT_EQ(Xi->ParametresSite->GetGenreActivation(), ToutMoment);
  EXPECT_TRUE(Xi->Publisher().GestionAbonnementParametreBase(false, Xi->ParametresSite, cNotifApresModification,
                                                             "AGENREACTIVATION", compter));
}

TEST_F(ServiceSite, GardeDistante) {
  const uint32_t nord = Site("Nord");
  SalleEtCours(nord);
  const auto avant = Etat();
  const TypeParametresSite parametres = Xi->ParametresSite->Valeurs();
  Connecter(Consultation);
  uint32_t cree = 0;
  for (const auto& [cas, appel] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"création", [&] { Distant<IServiceSite>()->Creer("Sud", 0, cree); }},
           {"défaut", [&] { Distant<IServiceSite>()->ModifierParDefaut(nord); }},
           {"activation", [&] { Distant<IServiceSite>()->ModifierGenreActivation(ToutMoment); }},
           {"changements", [&] { Distant<IServiceSite>()->ModifierMaxChangements(grsProfesseur, 4); }},
           {"suppression", [&] { Distant<IServiceSite>()->Supprimer(nord); }}}) {
    SCOPED_TRACE(cas);
    EXPECT_THROW(appel(), EResultatAnnulation);
    EXPECT_EQ(Etat(), avant);
    EXPECT_EQ(Xi->ParametresSite->Valeurs(), parametres);
  }
  Connecter(Modification);
  Distant<IServiceSite>()->Creer("Sud", 0, cree);
  EXPECT_EQ(Xi->XiSite->GetNom(cree), "Sud");
}

}  // namespace
}  // namespace korvo::tests
