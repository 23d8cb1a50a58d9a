// The student's login, password and CAS identifier through the served student service: logins cleaned of blanks and
// unique, the minimum password length, passwords stored sealed, the CAS identifier set only once, the generated
// passwords, and the refusals that leave the credentials as they were.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "EntitesEssai.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"

namespace korvo::tests {
namespace {

class ServiceEleveAuthentifiants : public EntitesServies {
 protected:
  ServiceEleveAuthentifiants() {
    Connecter(Modification);
    A = Creer("Sand");
    B = Creer("Hugo");
  }
  uint32_t Creer(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Eleves->Creer(ANom, "P", TDateTime(40000.0), true, n); });
    return n;
  }
  // The minimum length of the students' passwords, as the web publication holds it.
  void LongueurMinimale(uint32_t ALongueur) {
    AppelEnTransaction(*Xi, [&] {
      auto& web = *Xi->XiPublicationSurInternet;
      if (Longueur == 0) {
        TypePublicationSurInternet espace;
        espace.Nom = "Espace";
        espace.Indice = HttpEspace_Enseignants;
        const uint32_t racine = web.IdentDeNumero(web.CreerArticle(espace));
        TypePublicationSurInternet longueur;
        longueur.IdentPere = racine;
        longueur.Nom = "LongueurMotDePasse";
        longueur.TypeVariable = TypeHttpCardinal;
        Longueur = web.CreerArticle(longueur);
      }
      TypePublicationSurInternet longueur = *web.Contenu(Longueur);
      longueur.Valeur = longueur.ValeurParDefaut = std::to_string(ALongueur);
      web.ModifierArticle(Longueur, longueur);
    });
    ASSERT_EQ(Xi->XiPublicationSurInternet->GetLongueurMotDePasse(), ALongueur);
  }
  // The student's credential of that genre (nullptr without one).
  const TypeAuthentifiant* Authentifiant(uint32_t AEleve, TypeGenreAuthentifiant AGenre = GAut_Net) {
    const uint32_t c = Xi->XiAuthentifiant->ChercherParIndividu(AEleve, AGenre, GConnex_Eleve);
    return c == 0 ? nullptr : Xi->XiAuthentifiant->Contenu(c);
  }
  static TypeMotDePasseChiffre MotDePasse(const std::string& AClair) {
    TypeMotDePasseChiffre m;
    m.Affecter(AClair);
    return m;
  }
  // A student without any credential.
  uint32_t SansAuthentifiant() {
    const uint32_t n = Creer("Seul");
    AppelEnTransaction(
        *Xi, [&] { Xi->XiAuthentifiant->Supprimer(Xi->XiAuthentifiant->ChercherParIndividuNet(n, GConnex_Eleve)); });
    return n;
  }

  TRef<IServiceEleve> Eleves{ServiceEleveDeListe(*Liste)};
  uint32_t A = 0, B = 0;
  uint32_t Longueur = 0;  // the setting's entry
};

TEST_F(ServiceEleveAuthentifiants, IdentifiantDeConnexion) {
  ASSERT_NE(Authentifiant(A), nullptr);
  ASSERT_EQ(Authentifiant(B)->Login.ValeurEnClair(), "Hugo");
  const uint32_t seul = SansAuthentifiant();
  struct Cas {
    const char* Nom;
    uint32_t Eleve;
    std::string Login;
    std::string Refus;
    std::string Stocke;  // A's login afterwards
  };
  const std::vector<Cas> cas = {
      {"blancs avant, entre et après", A, "  George \t Sand  ", "", "GeorgeSand"},
      {"le sien", A, "GeorgeSand", "", "GeorgeSand"},
      {"blancs seuls", A, "   ", "TResultatBaseModificationImpossible", "GeorgeSand"},
      {"celui d'un autre", A, "hugo", "TResultatBaseLoginDejaUtilise", "GeorgeSand"},
      {"sans identifiant", seul, "Seul", "Exception: ", "GeorgeSand"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string refus =
        Refus([&] { Eleves->ModifierIdentifiantConnexion(c.Eleve, TypeLoginChiffre::De(c.Login)); });
    EXPECT_EQ(refus.substr(0, c.Refus.size()), c.Refus);
    EXPECT_EQ(refus.empty(), c.Refus.empty());
    EXPECT_EQ(Authentifiant(A)->Login.ValeurEnClair(), c.Stocke);
    EXPECT_EQ(Authentifiant(B)->Login.ValeurEnClair(), "Hugo");
  }
  EXPECT_EQ(Authentifiant(seul), nullptr);
  // Without the right.
  Connecter(Consultation);
  EXPECT_EQ(Refus([&] { Eleves->ModifierIdentifiantConnexion(A, TypeLoginChiffre::De("Autre")); }),
            "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(Authentifiant(A)->Login.ValeurEnClair(), "GeorgeSand");
}

// The minimum length: 8 without the setting, else the setting; an accepted password is stored sealed.
TEST_F(ServiceEleveAuthentifiants, LongueurMinimaleEtScellement) {
  struct Cas {
    uint32_t Reglage;  // 0: unset
    std::string MotDePasse;
    bool Accepte;
  };
  const std::vector<Cas> cas = {{0, "abcdefg", false}, {0, "abcdéfgh", true}, {4, "abcde", true},
                                {6, "abcde", false},   {6, "", false},        {6, "abcdef", true}};
  uint32_t reglage = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Reglage) + " " + c.MotDePasse);
    if (c.Reglage != reglage) LongueurMinimale(reglage = c.Reglage);
    const TypeAuthentifiant avant = *Authentifiant(A);
    const std::string refus = Refus([&] { Eleves->ModifierMotDePasse(A, MotDePasse(c.MotDePasse), true); });
    if (!c.Accepte) {
      EXPECT_EQ(refus, "TResultatBaseModificationElementImpossible");
      EXPECT_EQ(*Authentifiant(A), avant);
      continue;
    }
    EXPECT_EQ(refus, "");
    EXPECT_EQ(Authentifiant(A)->MotDePasse.Forme(), FMP_Scelle);
    EXPECT_EQ(Authentifiant(A)->MotDePasse.ValeurEnClair(), c.MotDePasse);
    EXPECT_TRUE(Authentifiant(A)->MasquerMDP);
  }
  // Without a login credential; without the right.
  const uint32_t seul = SansAuthentifiant();
  EXPECT_EQ(Refus([&] { Eleves->ModifierMotDePasse(seul, MotDePasse("abcdefgh"), false); }),
            "TResultatBaseModificationImpossible");
  Connecter(Consultation);
  EXPECT_EQ(Refus([&] { Eleves->ModifierMotDePasse(A, MotDePasse("abcdefgh"), false); }),
            "TResultatBaseDroitsInsuffisants");
  // The batch: each student's own refusal among the failures.
  Connecter(Modification);
  TRef<IResultat> r;
  EXPECT_EQ(
      Refus([&] {
        r = Eleves->ModifierMotDePasseDuTableau({A, seul, B}, MotDePasse("azertyui"), false, OOT_ContinuerSiErreur);
      }),
      "");
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{seul});
  for (uint32_t n : {A, B}) EXPECT_EQ(Authentifiant(n)->MotDePasse.ValeurEnClair(), "azertyui");
}

TEST_F(ServiceEleveAuthentifiants, IdentifiantCAS) {
  const auto cas = [&](uint32_t AEleve, const std::string& ALogin) {
    return Refus([&] { Eleves->ModifierIdentifiantCAS(AEleve, TypeLoginChiffre::De(ALogin)); });
  };
  const auto login = [&](uint32_t AEleve) {
    const TypeAuthentifiant* c = Authentifiant(AEleve, GAut_CAS);
    return c ? c->Login.ValeurEnClair() : std::string("-");
  };
  EXPECT_EQ(cas(A, " jean.sand "), "");
  EXPECT_EQ(login(A), "jean.sand");
  EXPECT_TRUE(Authentifiant(A, GAut_CAS)->MotDePasse.EstVide());
  // The same again: nothing; another one: refused until cleared.
  EXPECT_EQ(cas(A, "jean.sand"), "");
  EXPECT_EQ(cas(A, "george.sand"), "TResultatBaseIdentifiantCASDejaAffecte");
  EXPECT_EQ(login(A), "jean.sand");
  // Held by another student: nothing for B.
  EXPECT_EQ(cas(B, "jean.sand"), "");
  EXPECT_EQ(login(B), "-");
  // Cleared, then set anew; the login credential stays.
  EXPECT_EQ(cas(A, "  "), "");
  EXPECT_EQ(login(A), "-");
  EXPECT_EQ(cas(A, "george.sand"), "");
  EXPECT_EQ(login(A), "george.sand");
  EXPECT_NE(Authentifiant(A), nullptr);
  // Nothing to clear: nothing happens.
  EXPECT_EQ(cas(B, ""), "");
  Connecter(Consultation);
  EXPECT_EQ(cas(A, ""), "TResultatBaseDroitsInsuffisants");
  Connecter(Modification);
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Eleves->EffacerIdentifiantCASTableau({A, B}, OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(login(A), "-");
  EXPECT_NE(Authentifiant(A), nullptr);
}

// One password per student, of the length asked, sealed; a length below the minimum or above 64 refused.
TEST_F(ServiceEleveAuthentifiants, MotsDePasseGeneres) {
  const std::string alphabet = "ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz";
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Eleves->GenererAutomatiquementMotDePasseTableau({A, B}, 12, OOT_AnnulerSiErreur); }), "");
  EXPECT_FALSE(r);
  std::set<std::string> vus;
  for (uint32_t n : {A, B}) {
    const TypeMotDePasseChiffre& m = Authentifiant(n)->MotDePasse;
    EXPECT_EQ(m.Forme(), FMP_Scelle);
    const std::string clair = m.ValeurEnClair();
    EXPECT_EQ(clair.size(), 12u);
    EXPECT_EQ(std::set<char>(clair.begin(), clair.end()).size(), 12u);
    for (char c : clair) EXPECT_NE(alphabet.find(c), std::string::npos) << c;
    EXPECT_FALSE(Authentifiant(n)->MasquerMDP);
    vus.insert(clair);
  }
  EXPECT_EQ(vus.size(), 2u);
  const TypeAuthentifiant avant = *Authentifiant(A);
  for (int32_t longueur : {0, 7, 65, -1}) {
    SCOPED_TRACE(longueur);
    EXPECT_EQ(Refus([&] { r = Eleves->GenererAutomatiquementMotDePasseTableau({A}, longueur, OOT_ContinuerSiErreur); }),
              "");
    EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{A});
    EXPECT_EQ(*Authentifiant(A), avant);
  }
  // 64 passes; the setting lowers the minimum.
  EXPECT_EQ(Refus([&] { r = Eleves->GenererAutomatiquementMotDePasseTableau({A}, 64, OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(Authentifiant(A)->MotDePasse.ValeurEnClair().size(), 64u);
  LongueurMinimale(5);
  EXPECT_EQ(Refus([&] { r = Eleves->GenererAutomatiquementMotDePasseTableau({A}, 5, OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(Authentifiant(A)->MotDePasse.ValeurEnClair().size(), 5u);
  const TypeAuthentifiant cinq = *Authentifiant(A);
  Connecter(Consultation);
  EXPECT_EQ(Refus([&] { r = Eleves->GenererAutomatiquementMotDePasseTableau({A}, 8, OOT_AnnulerSiErreur); }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_EQ(*Authentifiant(A), cinq);
}

}  // namespace
}  // namespace korvo::tests
