// The display-panel service: its contract, a new panel's items and credentials, the moves of the item groups (with
// and without site management), the resources shown, the login changes, the settings batches, the deletion
// cascades, the right to manage panels from the network, and refused writes that leave the base as it was.
#include "planning/entites/ImplServiceZK_PanneauLumineux.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

class ServicePanneauLumineux : public EntitesServies {
 protected:
  uint32_t Panneau(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, n); });
    return n;
  }
  const TypeInfoAfficheePanneauLumineux& Info(uint32_t APanneau, TypeGenreAffichePanneau AGenre) {
    return *Xi->XiInfoAfficheePanneauLumineux->Contenu(
        Xi->XiInfoAfficheePanneauLumineux->ChercherNumero(APanneau, AGenre));
  }
  // The group level of each kind, kinds 0 to 16.
  std::vector<int32_t> Niveaux(uint32_t APanneau) {
    std::vector<int32_t> niveaux;
    for (int g = gap_Salle; g <= gap_Type; ++g)
      niveaux.push_back(Info(APanneau, static_cast<TypeGenreAffichePanneau>(g)).OrdreNiveau1);
    return niveaux;
  }
  const TypeAuthentifiant* Authentifiant(uint32_t APanneau) {
    const uint32_t a = Xi->XiAuthentifiant->ChercherParIndividu(APanneau, GAut_Net, GConnex_PanneauLumineux);
    return a == 0 ? nullptr : Xi->XiAuthentifiant->Contenu(a);
  }
  std::string Login(uint32_t APanneau) {
    const TypeAuthentifiant* a = Authentifiant(APanneau);
    return a ? a->Login.ValeurEnClair() : std::string("-");
  }
  void GestionDesSites(bool AActive) {
    AppelEnTransaction(*Xi, [&] { Xi->ParametresSite->SetGenreActivation(AActive ? ToutMoment : Aucune); });
  }
  // The text of the failure of a one-panel batch that stops at its first failure; empty when it succeeds.
  std::string RefusTableau(const std::function<TRef<IResultat>()>& AAppel) {
    return Refus([&] { std::ignore = AAppel(); });
  }
  TRef<IServicePanneauLumineux> Service{korvo::ServicePanneauLumineux(*Liste)};
};

TEST_F(ServicePanneauLumineux, ContratEtAccesseurs) {
  TXiPanneauLumineux* xi = Xi->XiPanneauLumineux;
  VerifierContrat<IServicePanneauLumineux>(
      "{63E2DB76-F054-4416-8E49-7702A0E83DC0}",
      {"Creer", "ModifierNom", "SupprimerTableau", "ModifierProprioTableau", "ModifierIdentifiantConnexion",
       "ModifierNomEtablissement", "ModifierNomPage", "ModifierJeuxCouleurPolice", "ModifierIntervalleDefilement",
       "ModifierNombrePlaceAffiche", "ModifierNatureCours", "ModifierTheme", "ModifierCoefPolice",
       "ModifierVisibiliteInfoAffiche", "ModifierOrdreInfoAffiche", "CreerRelationPanneauxRessource",
       "SupprimerRelationPanneauxRessource", "ModifierMemoAffiche", "ModifierPublication"},
      {{"Creer", "ANumeroCree", xi},
       {"ModifierNom", "ANumeroPanneauLumineux", xi},
       {"SupprimerTableau", "ATableauPanneauLumineux.Elements", xi},
       {"ModifierProprioTableau", "ATableauPanneauxLumineux.Elements", xi},
       {"ModifierProprioTableau", "ANumeroCopieUtilisateur", Xi->XiCopieUtilisateur},
       {"ModifierIdentifiantConnexion", "ANumeroPanneauLumineux", xi},
       {"ModifierOrdreInfoAffiche", "ATableauPanneauxLumineux.Elements", xi},
       {"CreerRelationPanneauxRessource", "ANumeroPanneauxLumineux", xi},
       {"CreerRelationPanneauxRessource", "ANumeroRessource", Xi->XiRessource},
       {"CreerRelationPanneauxRessource", "ANumeroCree", Xi->XiRelationPanneauLumineuxRessource},
       {"SupprimerRelationPanneauxRessource", "ATableauNumeroRessource.Elements", Xi->XiRessource},
       {"ModifierPublication", "ATableauPanneauxLumineux.Elements", xi}});
  ASSERT_NE(dynamic_cast<TServicePanneauLumineux*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServicePanneauLumineux(*Xi).get(), Service.get());
}

// The 17 items in their six groups, those shown, and a login made from the name (2 appended when another panel
// has it) with a sealed password of 8 characters.
TEST_F(ServicePanneauLumineux, NouveauPanneau) {
  const uint32_t a = Panneau("Hall A"), b = Panneau("HallA");
  const struct {
    TypeGenreAffichePanneau Genre;
    int32_t Niveau1, Niveau2;
    bool Visible;
  } attendus[] = {{gap_Salle, 1, 1, true},
                  {gap_SalleCode, 1, 2, false},
                  {gap_SalleNom, 1, 3, true},
                  {gap_Matiere, 2, 1, true},
                  {gap_MatiereCouleur, 2, 2, false},
                  {gap_MatiereCode, 2, 3, false},
                  {gap_MatiereLibelle, 2, 4, true},
                  {gap_EnseignantNom, 3, 1, true},
                  {gap_EnseignantPrenom, 3, 2, false},
                  {gap_EnseignantCivilite, 3, 3, true},
                  {gap_Public, 4, 1, true},
                  {gap_PublicCouleur, 4, 2, false},
                  {gap_PublicCode, 4, 3, false},
                  {gap_PublicNom, 4, 4, true},
                  {gap_PublicPromotion, 4, 5, false},
                  {gap_Site, 5, 1, false},
                  {gap_Type, 6, 1, false}};
  for (uint32_t p : {a, b}) {
    EXPECT_EQ(Xi->XiInfoAfficheePanneauLumineux->ChercherParNumeroPanneauLumineux(p).size(), 17u);
    for (const auto& e : attendus) {
      SCOPED_TRACE(static_cast<int>(e.Genre));
      const TypeInfoAfficheePanneauLumineux& i = Info(p, e.Genre);
      EXPECT_EQ(i.OrdreNiveau1, e.Niveau1);
      EXPECT_EQ(i.OrdreNiveau2, e.Niveau2);
      EXPECT_EQ(i.Visible, e.Visible);
    }
    ASSERT_NE(Authentifiant(p), nullptr);
    EXPECT_EQ(Authentifiant(p)->MotDePasse.Forme(), FMP_Scelle);
    EXPECT_EQ(Authentifiant(p)->MotDePasse.ValeurEnClair().size(), 8u);
  }
  EXPECT_EQ(Xi->XiPanneauLumineux->Contenu(a)->Nom, "Hall A");
  EXPECT_EQ(Login(a), "HallA");
  EXPECT_EQ(Login(b), "HallA2");
  EXPECT_NE(Authentifiant(a)->MotDePasse.ValeurEnClair(), Authentifiant(b)->MotDePasse.ValeurEnClair());
}

// A group moved by a difference of levels swaps with the group there; each case on a new panel. Levels are given
// per group (room, subject, teacher, audience, site, type) afterwards; a refusal leaves them as they were.
TEST_F(ServicePanneauLumineux, DeplacementDesGroupes) {
  using Groupes = std::array<int32_t, 6>;
  constexpr Groupes initial{1, 2, 3, 4, 5, 6};
  const struct {
    const char* Nom;
    bool Sites;
    TypeGenreAffichePanneau Genre;
    int32_t Differentiel;
    std::string Refus;
    Groupes Apres;
  } cas[] = {
      {"pas une tête de groupe", true, gap_SalleCode, 1, "Contexte d'appel incorrect", initial},
      {"matières avant les salles", true, gap_Matiere, -1, "", {2, 1, 3, 4, 5, 6}},
      {"salles après les enseignants", true, gap_Salle, 2, "", {3, 2, 1, 4, 5, 6}},
      {"public sur le site, sites gérés", true, gap_Public, 1, "", {1, 2, 3, 5, 4, 6}},
      {"public par-dessus le site caché", false, gap_Public, 1, "", {1, 2, 3, 6, 5, 4}},
      {"type par-dessus le site caché", false, gap_Type, -1, "", {1, 2, 3, 6, 5, 4}},
      {"type avant le site, sites gérés", true, gap_Type, -1, "", {1, 2, 3, 4, 6, 5}},
      {"sans mouvement", false, gap_Site, 0, "", initial},
      {"avant le premier groupe", true, gap_Salle, -1, "Contexte d'appel incorrect", initial},
      {"après le dernier groupe", true, gap_Type, 1, "Contexte d'appel incorrect", initial},
      {"au niveau 17", true, gap_Salle, 16, "Contexte d'appel incorrect", initial},
      {"différentiel extrême", true, gap_Type, 2147483647, "Contexte d'appel incorrect", initial},
  };
  int numero = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    GestionDesSites(c.Sites);
    const uint32_t p = Panneau("P" + std::to_string(++numero));
    const auto avant = Articles(Xi->XiInfoAfficheePanneauLumineux);
    // Each panel on its own: a refused one fails alone, with its reason.
    TRef<IResultat> r;
    AppelEnTransaction(
        *Xi, [&] { r = Service->ModifierOrdreInfoAffiche({p}, c.Genre, c.Differentiel, OOT_ContinuerSiErreur); });
    std::string raison;
    if (r)
      for (const TRef<IResultat>& e : r->GetResultats()) raison += e->GetTexte();
    EXPECT_EQ(raison, c.Refus);
    EXPECT_EQ(TBilanTableau(r).Echecs, c.Refus.empty() ? std::vector<uint32_t>{} : std::vector<uint32_t>{p});
    if (!c.Refus.empty()) EXPECT_EQ(Articles(Xi->XiInfoAfficheePanneauLumineux), avant);
    std::vector<int32_t> attendus;
    for (int g = gap_Salle; g <= gap_Type; ++g)
      attendus.push_back(c.Apres[TServicePanneauLumineux::GroupeDe(static_cast<TypeGenreAffichePanneau>(g)) - 1]);
    EXPECT_EQ(Niveaux(p), attendus);
    // The position inside the group is kept.
    EXPECT_EQ(Info(p, gap_PublicNom).OrdreNiveau2, 4);
  }
}

// A pair linked once; the unlinking of the pairs asked for, others kept.
TEST_F(ServicePanneauLumineux, RessourcesAffichees) {
  const uint32_t p = Panneau("Hall");
  uint32_t salle = 0, prof = 0;
  AppelEnTransaction(*Xi, [&] {
    salle = P->Ressource(Salle, "B12");
    prof = P->Ressource(Professeur, "Hugo");
  });
  uint32_t premier = 0, second = 77, autre = 0;
  AppelEnTransaction(*Xi, [&] {
    Service->CreerRelationPanneauxRessource(p, salle, premier);
    Service->CreerRelationPanneauxRessource(p, salle, second);
    Service->CreerRelationPanneauxRessource(p, prof, autre);
  });
  EXPECT_NE(premier, 0u);
  EXPECT_EQ(second, 77u);
  EXPECT_EQ(Xi->XiRelationPanneauLumineuxRessource->ChercherParNumeroPanneauLumineux(p),
            (std::vector<uint32_t>{premier, autre}));
  EXPECT_EQ(
      RefusTableau([&] { return Service->SupprimerRelationPanneauxRessource({p}, {salle}, OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(Xi->XiRelationPanneauLumineuxRessource->ChercherParNumeroPanneauLumineux(p), std::vector<uint32_t>{autre});
}

TEST_F(ServicePanneauLumineux, IdentifiantDeConnexion) {
  const uint32_t a = Panneau("Hall"), b = Panneau("Cour");
  const struct {
    const char* Nom;
    uint32_t Panneau;
    std::string Login;
    std::string Refus;
    std::string Stocke;  // a's login afterwards
  } cas[] = {
      {"blancs enlevés", a, "  Ecran \t Hall ", "", "EcranHall"},
      {"le sien", a, "EcranHall", "", "EcranHall"},
      {"blancs seuls", a, "   ", "TResultatBaseModificationImpossible", "EcranHall"},
      {"celui d'un autre panneau", a, "cour", "TResultatBaseLoginDejaUtilise", "EcranHall"},
      {"panneau inexistant", 4242, "X", "Exception: Article inexistant", "EcranHall"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Refus([&] { Service->ModifierIdentifiantConnexion(c.Panneau, TypeLoginChiffre::De(c.Login)); }), c.Refus);
    EXPECT_EQ(Login(a), c.Stocke);
    EXPECT_EQ(Login(b), "Cour");
  }
  // The name changes, the login stays.
  AppelEnTransaction(*Xi, [&] { Service->ModifierNom(a, "Entrée"); });
  EXPECT_EQ(Xi->XiPanneauLumineux->Contenu(a)->Nom, "Entrée");
  EXPECT_EQ(Login(a), "EcranHall");
}

// Each setting batch sets its field on every panel; a missing panel fails alone under OOT_ContinuerSiErreur.
TEST_F(ServicePanneauLumineux, Reglages) {
  const uint32_t a = Panneau("Hall"), b = Panneau("Cour");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    const std::vector<uint32_t> p{a, b};
    std::ignore = Service->ModifierNomEtablissement(p, "Lycée", OOT_AnnulerSiErreur);
    std::ignore = Service->ModifierNomPage(p, "Accueil", OOT_AnnulerSiErreur);
    std::ignore = Service->ModifierJeuxCouleurPolice(p, jcp_TexteFonceFondClair, OOT_AnnulerSiErreur);
    std::ignore = Service->ModifierIntervalleDefilement(p, 30, OOT_AnnulerSiErreur);
    std::ignore = Service->ModifierNombrePlaceAffiche(p, 8, OOT_AnnulerSiErreur);
    std::ignore = Service->ModifierNatureCours(p, 3, OOT_AnnulerSiErreur);
    std::ignore = Service->ModifierTheme(p, Azur, OOT_AnnulerSiErreur);
    std::ignore = Service->ModifierCoefPolice(p, 150, OOT_AnnulerSiErreur);
    std::ignore = Service->ModifierMemoAffiche(p, true, OOT_AnnulerSiErreur);
    std::ignore = Service->ModifierVisibiliteInfoAffiche(p, gap_Site, true, OOT_AnnulerSiErreur);
    r = Service->ModifierPublication({a, 4242, b}, false, OOT_ContinuerSiErreur);
  });
  for (uint32_t p : {a, b}) {
    TypePanneauLumineux attendu = *Xi->XiPanneauLumineux->Contenu(p);
    attendu.NomEtablissement = "Lycée";
    attendu.NomPage = "Accueil";
    attendu.JeuxPolice = jcp_TexteFonceFondClair;
    attendu.IntervalleDefilement = 30;
    attendu.NombreHeureAffiche = 8;
    attendu.NaturedesCours = 3;
    attendu.Theme = Azur;
    attendu.CoefPolice = 150;
    attendu.MemoAffiche = true;
    attendu.EstPublie = false;
    EXPECT_EQ(*Xi->XiPanneauLumineux->Contenu(p), attendu);
    EXPECT_TRUE(Info(p, gap_Site).Visible);
  }
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{4242});
}

// The deletion takes the panel's items, resource links and credentials; another panel keeps its own.
TEST_F(ServicePanneauLumineux, Suppression) {
  const uint32_t a = Panneau("Hall"), b = Panneau("Cour");
  uint32_t salle = 0, lien = 0;
  AppelEnTransaction(*Xi, [&] {
    salle = P->Ressource(Salle, "B12");
    Service->CreerRelationPanneauxRessource(a, salle, lien);
    Service->CreerRelationPanneauxRessource(b, salle, lien);
  });
  EXPECT_EQ(RefusTableau([&] { return Service->SupprimerTableau({a}, OOT_AnnulerSiErreur); }), "");
  EXPECT_FALSE(Xi->XiPanneauLumineux->ArticleExiste(a));
  EXPECT_TRUE(Xi->XiInfoAfficheePanneauLumineux->ChercherParNumeroPanneauLumineux(a).empty());
  EXPECT_TRUE(Xi->XiRelationPanneauLumineuxRessource->ChercherParNumeroPanneauLumineux(a).empty());
  EXPECT_TRUE(Xi->XiAuthentifiant->ChercherParNumeroIndividuEtGenreConnexion(a, GConnex_PanneauLumineux).empty());
  EXPECT_EQ(Xi->XiInfoAfficheePanneauLumineux->ChercherParNumeroPanneauLumineux(b).size(), 17u);
  EXPECT_EQ(Xi->XiRelationPanneauLumineuxRessource->ChercherParNumeroPanneauLumineux(b).size(), 1u);
  EXPECT_EQ(Login(b), "Cour");
}

// From the network: a consultation profile is refused every change before anything changes; a user who may modify
// the base with every right manages panels.
TEST_F(ServicePanneauLumineux, DroitGererPanneaux) {
  const uint32_t a = Panneau("Hall");
  uint32_t salle = 0;
  AppelEnTransaction(*Xi, [&] { salle = P->Ressource(Salle, "B12"); });
  const uint64_t avant = EmpreintePlanning(*Xi);
  Connecter(Consultation);
  uint32_t cree = 0;
  const std::function<void()> appels[] = {
      [&] { Distant<IServicePanneauLumineux>()->Creer("Cour", cree); },
      [&] { Distant<IServicePanneauLumineux>()->ModifierNom(a, "Cour"); },
      [&] { Distant<IServicePanneauLumineux>()->ModifierIdentifiantConnexion(a, TypeLoginChiffre::De("x")); },
      [&] { Distant<IServicePanneauLumineux>()->CreerRelationPanneauxRessource(a, salle, cree); },
  };
  for (const auto& appel : appels) EXPECT_EQ(Refus(appel), "TResultatBaseDroitsInsuffisants");
  VerifierTousRefuses(Distant<IServicePanneauLumineux>()->ModifierTheme({a}, Azur, OOT_ContinuerSiErreur), {a});
  VerifierTousRefuses(Distant<IServicePanneauLumineux>()->SupprimerTableau({a}, OOT_ContinuerSiErreur), {a});
  VerifierTousRefuses(
      Distant<IServicePanneauLumineux>()->ModifierOrdreInfoAffiche({a}, gap_Matiere, -1, OOT_ContinuerSiErreur), {a});
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  Connecter(Modification);
  Distant<IServicePanneauLumineux>()->Creer("Cour", cree);
  EXPECT_EQ(Login(cree), "Cour");
  std::ignore = Distant<IServicePanneauLumineux>()->ModifierTheme({a}, Azur, OOT_AnnulerSiErreur);
  EXPECT_EQ(Xi->XiPanneauLumineux->Contenu(a)->Theme, Azur);
}

// A write the store refuses in the middle of a creation, a group move or a deletion leaves the base as it was.
TEST_F(ServicePanneauLumineux, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t a = Panneau("Hall");
  const uint64_t avant = EmpreintePlanning(*Xi);
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  // The panel and its items made, its credential refused.
  Xi->XiAuthentifiant->SetDelegue(refus.get());
  uint32_t cree = 0;
  EXPECT_EQ(Refus([&] { Service->Creer("Cour", cree); }), "Exception: écriture refusée");
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  // The items and links gone, the credential refused.
  EXPECT_EQ(RefusTableau([&] { return Service->SupprimerTableau({a}, OOT_AnnulerSiErreur); }),
            "TResultatBaseSuppressionTableauPartielle");
  Xi->XiAuthentifiant->SetDelegue(nullptr);
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  // The swap refused once both groups left their levels.
  refus->Acceptees = 5;
  Xi->XiInfoAfficheePanneauLumineux->SetDelegue(refus.get());
  EXPECT_EQ(RefusTableau([&] { return Service->ModifierOrdreInfoAffiche({a}, gap_Matiere, -1, OOT_AnnulerSiErreur); }),
            "TResultatBaseModificationTableauPartielle");
  Xi->XiInfoAfficheePanneauLumineux->SetDelegue(nullptr);
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  EXPECT_EQ(Niveaux(a)[gap_Matiere], 2);
}

}  // namespace
}  // namespace korvo::tests
