// The teacher service: its registration after the resource service's, MulDiv, the first name, the bounds, the
// quota split and its weekly spreading (with and without the CFA option), the weekly quotas, the hourly costs per
// promotion, the CAS identifier, the reception flags, the remote rights and refused writes that leave the base as
// it was.
#include "planning/entites/ImplServiceZK_Professeur.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_StatutProfesseur.h"

namespace korvo::tests {
namespace {

// Counts the modifications reported by a table.
class TEcrituresComptees : public TObjetInterfacable, public virtual IPersistanceXi {
  KORVO_CLASSE(TEcrituresComptees, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPersistanceXi)
 public:
  TEcrituresComptees() : TObjetInterfacable(false) {}
  void ArticleCree(uint32_t) override { ++Ecritures; }
  void ArticleModifie(uint32_t) override { ++Ecritures; }
  void ArticleSupprime(uint32_t, uint32_t) override { ++Ecritures; }
  std::string NomTable() override { return "Ressource"; }
  int Ecritures = 0;
};

std::string NomClasse(const TRef<IResultat>& AResultat) {
  return AResultat ? std::string(dynamic_cast<TObjet*>(AResultat.get())->NomClasse()) : "";
}

class ServiceProfesseur : public EntitesServies {
 protected:
  ServiceProfesseur() {
    AppelEnTransaction(*Xi, [&] {
      Xi->ParametresStatutProfesseur->SetT3MinParDefaut(100);
      TypeStatutProfesseur s;
      Xi->XiStatutProfesseur->InitialiserArticle(s);
      s.Nom = "Certifié";
      s.Quotite = 1000;
      s.T1 = 600;
      s.T3 = 100;
      s.T2Forfait = 0;
      s.QuotiteHebdomadaire = 30;
      s.MaxT1ParSemaine = 18;
      s.MaxT1ParCycle = 36;
      s.DomaineApplication = TypeDomaine::Intervalle(1, 41);
      Statut = Xi->XiStatutProfesseur->CreerArticle(s);
      Classe = P->Ressource(korvo::Classe, "6A");
    });
    A = Creer("DUP", "Dupont", "Jean", 5200);
    B = Creer("MAR", "Martin", "Paul", 5200);
    AppelEnTransaction(*Xi, [&] { S->ModifierStatut(A, Statut, false); });
  }
  uint32_t Creer(const std::string& ACode, const std::string& ANom, const std::string& APrenom, int32_t AApport) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { S->Creer(ACode, ANom, APrenom, AApport, n); });
    return n;
  }
  const TypeRessource& Lu(uint32_t AProfesseur) { return *Xi->XiRessource->Contenu(AProfesseur); }
  // The 52 weekly quotas of the teacher (empty without quota article).
  std::vector<int32_t> Semaines(uint32_t AProfesseur) {
    const uint32_t q = Xi->XiQuotitesProfesseur->NumeroDeProfesseur(AProfesseur);
    if (q == 0) return {};
    const auto& v = Xi->XiQuotitesProfesseur->Contenu(q)->Quotites.FValeurs;
    return {v.begin(), v.end()};
  }
  static std::vector<int32_t> Valeurs(int32_t AValeur, int32_t APremiere = 1, int32_t ADerniere = 52) {
    std::vector<int32_t> v(52, 0);
    for (int32_t s = APremiere; s <= ADerniere; ++s) v[static_cast<size_t>(s - 1)] = AValeur;
    return v;
  }
  // (promotion, cost) of the teacher's cost relations.
  std::map<uint32_t, uint32_t> Couts(uint32_t AProfesseur) {
    std::map<uint32_t, uint32_t> r;
    for (uint32_t n : Xi->XiRelationCoutProfesseur->ListeRelationsDeProfesseur(AProfesseur))
      r[Xi->XiRelationCoutProfesseur->Contenu(n)->NumeroPromotion] =
          Xi->XiRelationCoutProfesseur->Contenu(n)->NumeroCout;
    return r;
  }
  std::string LoginCAS(uint32_t AProfesseur) {
    const uint32_t a = Xi->XiAuthentifiant->ChercherParIndividu(AProfesseur, GAut_CAS, GConnex_Professeur);
    return a == 0 ? "-" : Xi->XiAuthentifiant->Contenu(a)->Login.ValeurEnClair();
  }
  auto Etat() {
    return std::make_tuple(Articles(Xi->XiRessource), Articles(Xi->XiQuotitesProfesseur),
                           Articles(Xi->XiRelationCoutProfesseur), Articles(Xi->XiRelationProfesseurDiplome),
                           Articles(Xi->XiAuthentifiant), EmpreintePlanning(*Xi));
  }

  // The pair removal reads the relations of the base in use.
  TBaseEnCours EnCours{*Xi};
  TRef<IServiceProfesseur> S{korvo::ServiceProfesseur(*Xi)};
  uint32_t Statut = 0, Classe = 0, A = 0, B = 0;
};

TEST(MulDiv, ArrondiEtRefus) {
  constexpr int32_t M = std::numeric_limits<int32_t>::max();
  const struct {
    int32_t A, B, C, Attendu;
  } cas[] = {
      {10, 3, 4, 8},  {-10, 3, 4, -8}, {10, -3, 4, -8}, {10, 3, -4, -8},       {-10, -3, 4, 8}, {7, 1, 2, 4},
      {-7, 1, 2, -4}, {1, 1, 3, 0},    {2, 1, 3, 1},    {-2, 1, 3, -1},        {5, 0, 7, 0},    {M, M, M, M},
      {M, 2, 2, M},   {5, 3, 0, -1},   {M, 2, 1, -1},   {65536, 65536, 1, -1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.A) + " " + std::to_string(c.B) + " " + std::to_string(c.C));
    EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Attendu);
  }
  // -1 as a true quotient is told apart from no quotient.
  EXPECT_EQ(MulDivExact(-1, 1, 1), std::optional<int32_t>(-1));
  EXPECT_EQ(MulDivExact(1, 1, 0), std::nullopt);
}

TEST_F(ServiceProfesseur, Enregistrement) {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceProfesseur>();
  ASSERT_EQ(info->GetNombreMethodes(), 3 + 61 + 54);
  const std::map<int32_t, std::string> places = {
      {63, "ModifierTelephoneTableau"}, {64, "Creer"},
      {65, "AjouterQuotites"},          {96, "ModifierQuotiteHebdomadaire"},
      {113, "ModifierIdentifiantCAS"},  {117, "SupprimerAffectationsCoutPromo"}};
  for (const auto& [indice, nom] : places) EXPECT_EQ(info->GetInfoMethodeDIndice(indice)->FNom, nom);
  const std::initializer_list<TypeDeclarationNumero> declarations = {
      {"Creer", "ANumeroCree", Xi->XiRessource},
      {"AjouterQuotites", "ANumeroCree", Xi->XiQuotitesProfesseur},
      {"ModifierCivilite", "ANumeroCivilite", Xi->XiCivilite},
      {"ModifierStatut", "ANumeroStatutProfesseur", Xi->XiStatutProfesseur},
      {"ModifierVille", "ANumeroVille", Xi->XiLieu},
      {"AffecterCoutPromoTableau", "ATableauCout.Elements", Xi->XiCoutHoraire},
      {"SupprimerDiplomePreferentielTableau", "ATableau.Elements", Xi->XiRessource},
      {"SupprimerAffectationsCoutPromo", "ANumeroRessource", Xi->XiRessource},
  };
  VerifierDeclarationsNumeros(info.get(), declarations);
  // A new teacher: grey, his contribution spread over the year in his quota article.
  EXPECT_EQ(Lu(B).Genre, Professeur);
  EXPECT_EQ(Lu(B).Couleur, static_cast<TColor>(0x808080));
  EXPECT_EQ(Lu(B).Prenom, "Paul");
  EXPECT_EQ(Semaines(B), Valeurs(100));
}

TEST_F(ServiceProfesseur, Prenom) {
  uint32_t room = 0;
  AppelEnTransaction(*Xi, [&] { room = P->Ressource(Salle, "B12"); });
  // The stored first name again: nothing written, not even refused for a room.
  TEcrituresComptees ecritures;
  Xi->XiRessource->SetDelegue(&ecritures);
  EXPECT_EQ(Refus([&] { S->ModifierPrenom(A, "Jean"); }), "");
  EXPECT_EQ(Refus([&] { S->ModifierPrenom(room, Lu(room).Prenom); }), "");
  Xi->XiRessource->SetDelegue(nullptr);
  EXPECT_EQ(ecritures.Ecritures, 0);
  EXPECT_EQ(Refus([&] { S->ModifierPrenom(room, "X"); }), "TResultatBaseContexteIncorrect");
  // A under B's name and code: B's first name would make him B's double.
  AppelEnTransaction(*Xi, [&] {
    S->ModifierNom(A, "Martin");
    S->ModifierCode(A, "MAR");
  });
  const auto renomme = Etat();
  EXPECT_EQ(Refus([&] { S->ModifierPrenom(A, "Paul"); }), "TResultatBaseCreationImpossible");
  EXPECT_EQ(Etat(), renomme);
  EXPECT_EQ(Refus([&] { S->ModifierPrenom(A, "Pierre"); }), "");
  EXPECT_EQ(Lu(A).Prenom, "Pierre");
}

TEST_F(ServiceProfesseur, Bornes) {
  const int32_t jours = Xi->ParametresTemps->GetJoursOuvres().Count();
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    std::string Refus;
    std::function<int32_t()> Lu;
    int32_t Attendu;
  } cas[] = {
      {"apport", [&] { S->ModifierQuotiteService(A, 50000000); }, "", [&] { return Lu(A).QuotiteService; }, 50000000},
      {"apport+1", [&] { S->ModifierQuotiteService(A, 50000001); }, "TResultatBaseContexteIncorrect",
       [&] { return Lu(A).QuotiteService; }, 50000000},
      {"mensuelle", [&] { S->ModifierQuotiteMensuelle(A, 50000000); }, "", [&] { return Lu(A).QuotiteMensuelle; },
       50000000},
      {"mensuelle+1", [&] { S->ModifierQuotiteMensuelle(A, 50000001); }, "TResultatBaseContexteIncorrect",
       [&] { return Lu(A).QuotiteMensuelle; }, 50000000},
      {"T1 hebdo+1", [&] { S->ModifierQuotiteT1MaxHebdo(A, 50000001); }, "TResultatBaseContexteIncorrect",
       [&] { return Lu(A).QuotiteT1MaxHebdo; }, 18},
      {"T1 cycle", [&] { S->ModifierQuotiteT1MaxCycle(A, 40); }, "", [&] { return Lu(A).QuotiteT1MaxCycle; }, 40},
      {"jours par an", [&] { S->ModifierJoursParAnMaximum(A, 364); }, "", [&] { return Lu(A).JoursParAnMaximum; }, 364},
      {"jours par an+1", [&] { S->ModifierJoursParAnMaximum(A, 365); }, "TResultatBaseContexteIncorrect",
       [&] { return Lu(A).JoursParAnMaximum; }, 364},
      {"jours par semaine", [&] { S->ModifierJoursParSemaineMaximum(A, jours); }, "",
       [&] { return Lu(A).JoursParSemaineMaximum; }, jours},
      {"jours par semaine+1", [&] { S->ModifierJoursParSemaineMaximum(A, jours + 1); },
       "TResultatBaseContexteIncorrect", [&] { return Lu(A).JoursParSemaineMaximum; }, jours},
      {"demi-journées", [&] { S->ModifierDemiJoursParSemaineMaximum(A, 2 * jours); }, "",
       [&] { return Lu(A).DemiJoursParSemaineMaximum; }, 2 * jours},
      {"demi-journées+1", [&] { S->ModifierDemiJoursParSemaineMaximum(A, 2 * jours + 1); },
       "TResultatBaseContexteIncorrect", [&] { return Lu(A).DemiJoursParSemaineMaximum; }, 2 * jours},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), c.Refus);
    EXPECT_EQ(c.Lu(), c.Attendu);
  }
  // Another genre is refused, even within the bounds.
  uint32_t salle = 0;
  AppelEnTransaction(*Xi, [&] { salle = P->Ressource(Salle, "B12"); });
  EXPECT_EQ(Refus([&] { S->ModifierJoursParAnMaximum(salle, 10); }), "TResultatBaseContexteIncorrect");
  // The batch lists the refused element.
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = S->ModifierJoursParAnMaximumTableau({A, salle}, 200, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{salle});
  EXPECT_EQ(Lu(A).JoursParAnMaximum, 200);
}

TEST_F(ServiceProfesseur, RepartitionDesQuotites) {
  // The status split: T3 = 5200 × 100 / 1000, T1 = (5200 - 520) × 600 / 900, T2 = T1 × (1000-600-100) / 600.
  EXPECT_EQ(Lu(A).QuotiteT1, 600);
  EXPECT_EQ(Lu(A).QuotiteT1MaxHebdo, 18);
  EXPECT_EQ(Refus([&] { S->ModifierQuotiteService(A, 5200); }), "");
  EXPECT_EQ(std::make_tuple(Lu(A).QuotiteT3, Lu(A).QuotiteT1, Lu(A).QuotiteT2), std::make_tuple(520, 3120, 1560));
  EXPECT_EQ(Refus([&] { S->ModifierQuotiteT1(A, 1000); }), "");
  EXPECT_EQ(std::make_tuple(Lu(A).QuotiteT1, Lu(A).QuotiteT2, Lu(A).QuotiteT3), std::make_tuple(1000, 500, 3700));
  EXPECT_EQ(Refus([&] { S->ModifierQuotiteT3(A, 700); }), "");
  EXPECT_EQ(std::make_tuple(Lu(A).QuotiteT3, Lu(A).QuotiteT1, Lu(A).QuotiteT2), std::make_tuple(700, 3000, 1500));

  // Without the CFA option, spread / 52 over the weeks already positive, or over the year.
  const struct {
    const char* Cas;
    bool CFA;
    TypeDomaine Positives;  // the weeks left positive before
    int32_t Apport;
    std::vector<int32_t> Attendu;
  } cas[] = {
      {"semaines positives", false, TypeDomaine::Intervalle(1, 29), 5200, Valeurs(100, 1, 29)},
      {"aucune semaine positive", false, DomaineVide, 1040, Valeurs(20)},
      {"CFA, apport précédent non nul", true, DomaineAnneeComplete, 4100, Valeurs(7)},
      {"CFA, apport précédent nul", true, DomaineAnneeComplete, 0, Valeurs(7)},
      {"CFA, depuis 0", true, TypeDomaine::Intervalle(1, 41), 4100, Valeurs(100, 1, 41)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    AppelEnTransaction(*Xi, [&] {
      Xi->ParametresConfiguration->SetCFAActive(c.CFA);
      S->ModifierQuotiteHebdomadaire(A, 0, DomaineAnneeComplete - c.Positives);
      S->ModifierQuotiteHebdomadaire(A, 7, c.Positives);
    });
    EXPECT_EQ(Refus([&] { S->ModifierQuotiteService(A, c.Apport); }), "");
    EXPECT_EQ(Lu(A).QuotiteService, c.Apport);
    EXPECT_EQ(Semaines(A), c.Attendu);
  }
}

TEST_F(ServiceProfesseur, QuotitesHebdomadaires) {
  // Without quota article: created; the stray bits of the filter name no week.
  AppelEnTransaction(*Xi, [&] { S->EnleverQuotites(A); });
  EXPECT_TRUE(Semaines(A).empty());
  EXPECT_EQ(Refus([&] { S->ModifierQuotiteHebdomadaire(A, 9, TypeDomaine::DepuisValeur(~0ull)); }), "");
  EXPECT_EQ(Semaines(A), Valeurs(9));
  EXPECT_EQ(Refus([&] { S->ModifierQuotiteHebdomadaire(A, 50000001, TypeDomaine::Semaine(3)); }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Semaines(A), Valeurs(9));
  // The status's weekly quota on its weeks, 0 elsewhere.
  EXPECT_EQ(Refus([&] { S->ModifierStatut(A, Statut, true); }), "");
  EXPECT_EQ(Semaines(A), Valeurs(30, 1, 41));
  EXPECT_THROW(AppelEnTransaction(*Xi, [&] { S->ModifierStatut(A, 9999, true); }), EExceptionArticleInexistant);
  // The stored contribution, not the one announced, is spread by an in-process call.
  AppelEnTransaction(*Xi, [&] { S->AffecterQuotites(A, 1); });
  EXPECT_EQ(Semaines(A), Valeurs(Lu(A).QuotiteService / 52, 1, 41));
}

TEST_F(ServiceProfesseur, CoutsParPromotion) {
  uint32_t c1 = 0, c2 = 0, autre = 0;
  AppelEnTransaction(*Xi, [&] {
    c1 = Xi->XiCoutHoraire->CreerArticle(TypeCoutHoraire{0, 40});
    c2 = Xi->XiCoutHoraire->CreerArticle(TypeCoutHoraire{0, 55});
    autre = P->Ressource(korvo::Classe, "6B");
    const uint32_t cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
    P->Affecter(cours, A);
    P->Affecter(cours, Classe);
  });
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = S->ModifierCoutParDefaut(A, c1); }), "");
  EXPECT_EQ(Lu(A).CoutHoraireDefaut, c1);
  const struct {
    const char* Cas;
    std::vector<uint32_t> Promotions, Couts;
    std::map<uint32_t, uint32_t> Attendu;
  } cas[] = {
      {"enseignée, 0, non enseignée", {Classe, 0, autre}, {c2, c2, c2}, {{0, c2}, {Classe, c2}}},
      {"le coût par défaut enlève la relation", {Classe}, {c1}, {{0, c2}}},
      {"un coût inconnu aussi", {0}, {9999}, {}},
      {"le coût 0 n'en crée pas", {Classe}, {0}, {}},
      {"créée à nouveau", {Classe}, {c2}, {{Classe, c2}}},
      {"le coût 0 l'enlève", {Classe}, {0}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus([&] { r = S->AffecterCoutPromo(A, c.Promotions, c.Couts); }), "");
    EXPECT_EQ(Couts(A), c.Attendu);
  }
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] { r = S->AffecterCoutPromo(A, {Classe, 0}, {c2}); }), "TResultatBaseModificationImpossible");
  EXPECT_EQ(Refus([&] { r = S->AffecterCoutPromo(Classe, {0}, {c2}); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Etat(), avant);
  // The new default cost takes the relations that named it away.
  EXPECT_EQ(Refus([&] { r = S->ModifierCoutParDefaut(A, c2); }), "");
  EXPECT_TRUE(Couts(A).empty());
  AppelEnTransaction(*Xi, [&] { r = S->AffecterCoutPromo(A, {0}, {c1}); });
  AppelEnTransaction(*Xi, [&] { r = S->SupprimerAffectationsCoutPromo(A); });
  EXPECT_TRUE(Couts(A).empty());
}

TEST_F(ServiceProfesseur, DiplomesPreferentiels) {
  uint32_t salle = 0;
  AppelEnTransaction(*Xi, [&] {
    salle = P->Ressource(Salle, "B12");
    const uint32_t cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
    P->Affecter(cours, A);
    P->Affecter(cours, Classe);
  });
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = S->AjouterDiplomePreferentielTableau({A}, Classe, OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(Refus([&] { r = S->AjouterDiplomePreferentielTableau({A, salle}, Classe, OOT_ContinuerSiErreur); }), "");
  // Each teacher recorded under the resource table; twice the same pair makes one relation.
  TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{salle});
  EXPECT_EQ(Xi->XiRelationProfesseurDiplome->Nombre(), 1u);
  EXPECT_EQ(Refus([&] { r = S->AjouterDiplomePreferentielTableau({A}, salle, OOT_AnnulerSiErreur); }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_EQ(Refus([&] { r = S->SupprimerDiplomePreferentielTableau({A}, Classe, OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(Xi->XiRelationProfesseurDiplome->Nombre(), 0u);
  // The promotions he teaches become his diplomas.
  EXPECT_EQ(Refus([&] { r = S->AffecterPromotionsEnseigneesPourTableau({A, B}, OOT_AnnulerSiErreur); }), "");
  ASSERT_EQ(Xi->XiRelationProfesseurDiplome->Nombre(), 1u);
  EXPECT_EQ(Articles(Xi->XiRelationProfesseurDiplome)[0].NumeroDiplome, Classe);
}

TEST_F(ServiceProfesseur, IdentifiantCAS) {
  uint32_t salle = 0;
  AppelEnTransaction(*Xi, [&] { salle = P->Ressource(Salle, "B12"); });
  const struct {
    const char* Cas;
    uint32_t Professeur;
    std::string Login, Refus, LoginA, LoginB;
  } cas[] = {
      {"espaces enlevés", A, " j d ", "", "jd", "-"},
      {"tenu par un autre : ignoré", B, "jd", "", "jd", "-"},
      {"déjà renseigné", A, "xx", "TResultatBaseIdentifiantCASDejaAffecte", "jd", "-"},
      {"le même, déjà renseigné", A, "jd", "TResultatBaseIdentifiantCASDejaAffecte", "jd", "-"},
      {"effacé", A, "", "", "-", "-"},
      {"pas un professeur", salle, "zz", "TResultatBaseDroitsInsuffisants", "-", "-"},
      {"libre à nouveau", B, "jd", "", "-", "jd"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus([&] { S->ModifierIdentifiantCAS(c.Professeur, TypeLoginChiffre::De(c.Login)); }), c.Refus);
    EXPECT_EQ(LoginCAS(A), c.LoginA);
    EXPECT_EQ(LoginCAS(B), c.LoginB);
  }
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = S->EffacerIdentifiantCASTableau({A, B}, OOT_AnnulerSiErreur); });
  EXPECT_EQ(LoginCAS(B), "-");
}

TEST_F(ServiceProfesseur, Reception) {
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = S->ModifierReceptionSMS(A, true); });
  EXPECT_EQ(NomClasse(r), "TResultatBaseSMSimpossibleSansNoTelephone");
  EXPECT_FALSE(Lu(A).AvecReceptionSMS);
  AppelEnTransaction(*Xi, [&] { r = S->ModifierReceptionEMAIL(A, true); });
  EXPECT_EQ(NomClasse(r), "TResultatBaseReceptionEmailimpossibleSansEmail");
  AppelEnTransaction(*Xi, [&] {
    S->ModifierTelephonePortable(A, "0600000000");
    S->ModifierEmail(A, "jean@exemple.fr");
  });
  AppelEnTransaction(*Xi, [&] { r = S->ModifierReceptionSMSTableau({A, B}, true, OOT_ContinuerSiErreur); });
  TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{B});
  EXPECT_TRUE(Lu(A).AvecReceptionSMS);
  EXPECT_FALSE(Lu(B).AvecReceptionSMS);
  AppelEnTransaction(*Xi, [&] { r = S->ModifierReceptionEMAILTableau({A}, true, OOT_AnnulerSiErreur); });
  EXPECT_TRUE(Lu(A).AvecReceptionEMAIL);
}

// From the network: a consultation profile changes nothing, the building blocks included; a user who may modify
// the base passes the building blocks' guard, and AffecterQuotites only with the stored contribution.
TEST_F(ServiceProfesseur, DroitsDistants) {
  const auto avant = Etat();
  const struct {
    const char* Cas;
    std::function<void(IServiceProfesseur&)> Appel;
  } cas[] = {
      {"prénom", [&](IServiceProfesseur& s) { s.ModifierPrenom(A, "Luc"); }},
      {"apport", [&](IServiceProfesseur& s) { s.ModifierQuotiteService(A, 100); }},
      {"statut", [&](IServiceProfesseur& s) { s.ModifierStatut(A, Statut, true); }},
      {"identifiant CAS", [&](IServiceProfesseur& s) { s.ModifierIdentifiantCAS(A, TypeLoginChiffre::De("jd")); }},
      {"ajout de quotités",
       [&](IServiceProfesseur& s) {
         uint32_t q = 0;
         s.AjouterQuotites(A, q);
       }},
      {"quotité hebdomadaire",
       [&](IServiceProfesseur& s) { s.ModifierQuotiteHebdomadaire(A, 3, DomaineAnneeComplete); }},
      {"répartition", [&](IServiceProfesseur& s) { s.AffecterQuotites(A, 5200); }},
      {"retrait des quotités", [&](IServiceProfesseur& s) { s.EnleverQuotites(A); }},
      {"coûts enlevés", [&](IServiceProfesseur& s) { std::ignore = s.SupprimerAffectationsCoutPromo(A); }},
      {"réception", [&](IServiceProfesseur& s) { std::ignore = s.ModifierReceptionSMS(A, false); }},
  };
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    try {
      c.Appel(*Distant<IServiceProfesseur>());
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Droits insuffisants");
    }
    EXPECT_EQ(Etat(), avant);
  }
  Connecter(Modification);
  try {
    Distant<IServiceProfesseur>()->AffecterQuotites(A, 1);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Contexte d'appel incorrect");
  }
  EXPECT_EQ(Etat(), avant);
  Distant<IServiceProfesseur>()->ModifierQuotiteHebdomadaire(A, 3, DomaineAnneeComplete);
  EXPECT_EQ(Semaines(A), Valeurs(3));
  Distant<IServiceProfesseur>()->AffecterQuotites(A, static_cast<uint32_t>(Lu(A).QuotiteService));
  EXPECT_EQ(Semaines(A), Valeurs(Lu(A).QuotiteService / 52));
  Distant<IServiceProfesseur>()->EnleverQuotites(A);
  EXPECT_TRUE(Semaines(A).empty());
}

// A refused write, or a quota MulDiv cannot compute, leaves the base as it was.
TEST_F(ServiceProfesseur, EcrituresRefuseesLaissentLaBaseIntacte) {
  const auto avant = Etat();
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  Xi->XiQuotitesProfesseur->SetDelegue(refus.get());
  EXPECT_EQ(Refus([&] { S->ModifierQuotiteService(A, 2600); }), "Exception: écriture refusée");
  EXPECT_EQ(Refus([&] { S->ModifierStatut(A, Statut, true); }), "Exception: écriture refusée");
  Xi->XiQuotitesProfesseur->SetDelegue(nullptr);
  EXPECT_EQ(Etat(), avant);
  // A status of no quota: T3 would divide by 0.
  uint32_t vide = 0;
  AppelEnTransaction(*Xi, [&] {
    TypeStatutProfesseur s;
    Xi->XiStatutProfesseur->InitialiserArticle(s);
    s.Nom = "Vide";
    s.Quotite = 0;
    vide = Xi->XiStatutProfesseur->CreerArticle(s);
    S->ModifierStatut(B, vide, false);
  });
  const auto apres = Etat();
  EXPECT_EQ(Refus([&] { S->ModifierQuotiteService(B, 2600); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Refus([&] { S->ModifierQuotiteT3(B, 10); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Etat(), apres);
}

}  // namespace
}  // namespace korvo::tests
