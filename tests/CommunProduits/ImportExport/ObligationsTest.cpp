#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "CommunProduits/ImportExport/ImportExport.h"
#include "ImportExportEssai.h"

namespace korvo {
namespace {

using essai::TEnregistreurHandler;
using essai::TImportEssai;

// A leaf whose value is given or not, counting the questions.
class TFeuille : public TChampImport {
 public:
  TFeuille(std::string ANom, bool AObligatoire, bool ADonnee = false)
      : TChampImport(std::move(ANom), AObligatoire), Donnee(ADonnee) {}
  bool ValeurEstRenseignee() const override {
    ++Questions;
    return Donnee;
  }
  bool Donnee;
  mutable int32_t Questions = 0;
};

using TSous = std::vector<std::unique_ptr<TChampImportExport>>;
template <class... T>
TSous SousChamps(std::unique_ptr<T>... AChamps) {
  TSous sous;
  (sous.push_back(std::move(AChamps)), ...);
  return sous;
}
std::unique_ptr<TFeuille> F(const char* ANom, bool AObligatoire, bool ADonnee = false) {
  return std::make_unique<TFeuille>(ANom, AObligatoire, ADonnee);
}
std::unique_ptr<TChampImportExport> G(const char* ANom, bool AObligatoire, TSous ASous) {
  return TChampImportExport::CreateComposite(ANom, AObligatoire, std::move(ASous));
}

struct TAppel {
  int32_t Code;
  std::string Champ;  // path of the sender
  int32_t Tuple;
  std::vector<std::string> Liste;
  friend bool operator==(const TAppel&, const TAppel&) = default;
  friend std::ostream& operator<<(std::ostream& o, const TAppel& a) {
    o << "{" << a.Code << ", " << a.Champ << ", " << a.Tuple << ", [";
    for (auto& l : a.Liste) o << l << " ";
    return o << "]}";
  }
};

std::vector<TAppel> Appels(const TEnregistreurHandler& AHandler) {
  std::vector<TAppel> appels;
  for (auto& a : AHandler.Appels) {
    auto* champ = dynamic_cast<TChampImportExport*>(a.Sender);
    appels.push_back({a.Code, champ ? champ->GetPath() : std::string(a.Sender->NomClasse()), a.Tuple, a.Liste});
  }
  return appels;
}

struct CasObligation {
  const char* Titre;
  std::function<std::unique_ptr<TChampImportExport>()> Arbre;
  const char* Feuille;  // the leaf whose dependencies are checked ("" for the obligation check of the tree)
  bool Resultat;
  std::vector<TAppel> Attendus;
};

TEST(Obligations, TableDesCas) {
  const CasObligation cas[] = {
      {"groupe facultatif au sommet jamais signalé",
       [] { return G("G", false, SousChamps(F("A", true), F("B", true))); },
       "",
       true,
       {}},
      {"groupe un-parmi obligatoire satisfait par un membre",
       [] { return G("G", true, SousChamps(F("A", false), F("B", false, true))); },
       "",
       true,
       {}},
      {"groupe un-parmi obligatoire vide signalé une fois",
       [] { return G("G", true, SousChamps(F("A", false), F("B", false))); },
       "",
       false,
       {{1, "G", 0, {}}}},
      {"groupe tous-ensemble : chaque manquant signalé",
       [] { return G("G", true, SousChamps(F("A", true), F("B", true), F("C", false, true))); },
       "",
       false,
       {{1, "G~A", 0, {}}, {1, "G~B", 0, {}}}},
      {"groupe un-parmi dont un membre est un groupe satisfait",
       [] { return G("G", true, SousChamps(F("A", false), G("H", false, SousChamps(F("X", true, true))))); },
       "",
       true,
       {}},
      {"feuille obligatoire au sommet vide", [] { return F("A", true); }, "", false, {{1, "A", 0, {}}}},
      {"dépendances : facultatif donné dans un groupe tous-ensemble",
       [] { return G("G", true, SousChamps(F("A", true), F("B", true), F("C", false, true))); },
       "G~C",
       false,
       {{2, "G~C", 7, {"G~A", "G~B"}}, {1, "G~C", 7, {}}}},
      {"dépendances : obligatoire vide dans un groupe obligatoire",
       [] { return G("G", true, SousChamps(F("A", true), F("B", true, true))); },
       "G~A",
       false,
       {{3, "G~A", 7, {}}, {1, "G~A", 7, {}}}},
      {"dépendances : obligatoire vide dans un groupe facultatif",
       [] { return G("G", false, SousChamps(F("A", true), F("B", true, true))); },
       "G~A",
       true,
       {}},
      {"dépendances : un-parmi obligatoire sans frère donné",
       [] { return G("G", true, SousChamps(F("A", false), F("B", false))); },
       "G~A",
       false,
       {{3, "G~A", 7, {}}, {1, "G~A", 7, {}}}},
      {"dépendances : un-parmi obligatoire avec un frère donné",
       [] { return G("G", true, SousChamps(F("A", false), F("B", false, true))); },
       "G~A",
       true,
       {}},
      {"dépendances : feuille au sommet", [] { return F("A", true); }, "A", true, {}},
      {"dépendances : ancêtre tous-ensemble incomplet",
       [] { return G("R", true, SousChamps(F("M", true), G("G", false, SousChamps(F("A", false, true))))); },
       "R~G~A",
       false,
       {{2, "R~G~A", 7, {"R~M"}}, {1, "R~G~A", 7, {}}}},
  };
  for (const CasObligation& c : cas) {
    SCOPED_TRACE(c.Titre);
    auto arbre = c.Arbre();
    TEnregistreurHandler handler;
    bool avec, sans;
    if (*c.Feuille == 0) {
      avec = arbre->ObligationsValeursValidees(handler.Handler());
      sans = arbre->ObligationsValeursValidees(nullptr);
    } else {
      std::string sousChemin = c.Feuille;
      size_t p = sousChemin.find('~');
      TChampImportExport* feuille =
          p == std::string::npos ? arbre.get() : arbre->GetSousChamp(sousChemin.substr(p + 1));
      ASSERT_NE(feuille, nullptr);
      avec = feuille->VerificationDependances(handler.Handler(), 7);
      sans = feuille->VerificationDependances(nullptr, 7);
    }
    EXPECT_EQ(avec, c.Resultat);
    EXPECT_EQ(sans, c.Resultat);
    EXPECT_EQ(Appels(handler), c.Attendus);
  }
}

TEST(Obligations, StrictementObligatoire) {
  auto arbre = G("R", false,
                 SousChamps(F("A", true), G("GO", true, SousChamps(F("B", true), F("C", false))),
                            G("GF", false, SousChamps(F("D", true)))));
  EXPECT_FALSE(arbre->EstStrictementObligatoire());                       // a group
  EXPECT_FALSE(arbre->GetSousChamp("A")->EstStrictementObligatoire());    // parent optional
  EXPECT_TRUE(arbre->GetSousChamp("GO~B")->EstStrictementObligatoire());  // parent mandatory
  EXPECT_FALSE(arbre->GetSousChamp("GO~C")->EstStrictementObligatoire());
  EXPECT_FALSE(arbre->GetSousChamp("GF~D")->EstStrictementObligatoire());
  TFeuille seule("S", true);
  EXPECT_TRUE(seule.EstStrictementObligatoire());
}

TEST(Obligations, SansHandlerArretAuPremierEchec) {
  TImportEssai import([](TImportEssai& i) {
    i.AjouterChamp(F("A", true));
    i.AjouterChamp(F("B", true));
  });
  auto* b = static_cast<TFeuille*>(import.GetChamp(1));
  EXPECT_FALSE(import.ValiderChampsObligatoires(nullptr, 3));
  EXPECT_EQ(b->Questions, 0);
  TEnregistreurHandler handler;
  EXPECT_FALSE(import.ValiderChampsObligatoires(handler.Handler(), 3));
  EXPECT_EQ(Appels(handler), (std::vector<TAppel>{{1, "A", 0, {}}, {1, "B", 0, {}}}));

  TCorrespondanceImport corresp;
  TEnregistreurHandler h2;
  EXPECT_FALSE(import.ValiderCorrespondance(corresp, nullptr));
  EXPECT_FALSE(import.ValiderCorrespondance(corresp, h2.Handler()));
  EXPECT_EQ(Appels(h2), (std::vector<TAppel>{{1, "A", 0, {}}, {1, "B", 0, {}}, {11, "TCorrespondanceImport", 0, {}}}));
  EXPECT_EQ(h2.Appels[2].Sender, &corresp);
  corresp.Associer("a", import.GetChamp(0));
  corresp.Associer("b", import.GetChamp(1));
  EXPECT_TRUE(import.ValiderCorrespondance(corresp, h2.Handler()));
}

TEST(Obligations, ChampsRequisEtManquants) {
  TImportEssai import([](TImportEssai& i) {
    i.AjouterChamp(F("N", true));
    i.AjouterChamp(F("OPT", false));
    i.AjouterChamp(G("UN", true, SousChamps(F("A", false), F("B", false))));
    i.AjouterChamp(G("TOUS", false, SousChamps(F("M", true), F("P", false))));
  });
  auto c = [&](const char* p) { return import.ChercherChampParPath(p); };
  TCorrespondanceImport corresp;
  EXPECT_TRUE(corresp.RequiertChamp(c("N")));
  EXPECT_TRUE(corresp.ChampEstManquant(c("N")));
  EXPECT_FALSE(corresp.RequiertChamp(c("OPT")));
  EXPECT_TRUE(corresp.RequiertChamp(c("UN~A")));
  EXPECT_TRUE(corresp.ChampEstManquant(c("UN~A")));
  EXPECT_FALSE(corresp.RequiertChamp(c("TOUS~M")));  // the optional group is not concerned
  corresp.Associer("n", c("N"));
  corresp.Associer("b", c("UN~B"));
  corresp.Associer("p", c("TOUS~P"));
  EXPECT_FALSE(corresp.ChampEstManquant(c("N")));
  EXPECT_FALSE(corresp.ChampEstManquant(c("UN~A")));  // one of the group is mapped
  EXPECT_TRUE(corresp.ConcerneChamp(c("TOUS")));
  EXPECT_TRUE(corresp.RequiertChamp(c("TOUS~M")));
  EXPECT_TRUE(corresp.ChampEstManquant(c("TOUS~M")));
  // The mapping screen marks it missing, but an optional group at the top never stops an import.
  EXPECT_TRUE(import.ValiderCorrespondance(corresp, nullptr));
  corresp.Associer("m", c("TOUS~M"));
  EXPECT_FALSE(corresp.ChampEstManquant(c("TOUS~M")));
  corresp.Associer("n", nullptr);
  EXPECT_FALSE(import.ValiderCorrespondance(corresp, nullptr));
}

// ---- Randomised cross-check against a direct reading of the rules

// A group is all-of when one of its direct members is mandatory, else one-of; an optional group at the top or in an
// all-of group needs nothing; a needed all-of group needs every member met; a needed one-of group needs one member
// present.
bool ToutEnsemble(const TChampImportExport* g) { return g->AUnFilsDirectObligatoire(); }
bool Necessaire(const TChampImportExport* g) {
  return g->EstObligatoire() || (g->PereComposite() && !ToutEnsemble(g->PereComposite()));
}
bool Satisfait(const TChampImportExport* f);
bool Present(const TChampImportExport* f) { return f->EstComposite() ? Satisfait(f) : f->ValeurEstRenseignee(); }
bool Satisfait(const TChampImportExport* f) {
  auto sous = f->GetListeSousChamps();
  if (!f->EstComposite()) return !f->EstObligatoire() || f->ValeurEstRenseignee();
  if (!Necessaire(f)) return true;
  if (ToutEnsemble(f)) return std::all_of(sous.begin(), sous.end(), Satisfait);
  return std::any_of(sous.begin(), sous.end(), Present);
}
std::vector<std::string> Signales(const TChampImportExport* f) {
  if (Satisfait(f)) return {};
  if (f->EstComposite() && ToutEnsemble(f)) {
    std::vector<std::string> r;
    for (auto* s : f->GetListeSousChamps())
      if (!Satisfait(s)) r.push_back(s->GetPath());
    return r;
  }
  return {f->GetPath()};
}

// Required values below a group: the mandatory members of an all-of group, one member of a mandatory one-of group.
bool Requises(const TChampImportExport* f, std::vector<std::string>& manquants) {
  auto* p = f->PereComposite();
  if (!f->EstComposite()) {
    bool compte = f->EstObligatoire() || (p && !ToutEnsemble(p));
    if (compte && !f->ValeurEstRenseignee()) manquants.push_back(f->GetPath());
    return !compte || f->ValeurEstRenseignee();
  }
  bool r = true;
  if (ToutEnsemble(f)) {
    for (auto* s : f->GetListeSousChamps())
      if (s->EstObligatoire()) r = Requises(s, manquants) && r;
    return r;
  }
  if (!f->EstObligatoire()) return true;
  for (auto* s : f->GetListeSousChamps())
    if (Requises(s, manquants)) return true;
  return false;
}

std::vector<int32_t> CodesDependances(const TChampImportExport* f, bool& resultat) {
  std::vector<int32_t> codes;
  resultat = true;
  if (f->EstComposite() || !f->PereComposite()) return codes;
  std::vector<const TChampImportExport*> ancetres;
  for (auto* a = f->PereComposite(); a; a = a->PereComposite()) ancetres.push_back(a);
  auto* p = ancetres[0];
  std::vector<std::string> m;
  bool donne = f->ValeurEstRenseignee();
  if (ToutEnsemble(p)) {
    if (f->EstObligatoire() && !donne) {
      if (p->EstObligatoire()) resultat = false, codes.push_back(3);
    } else if (!Requises(p, m)) {
      resultat = false, codes.push_back(2);
    }
  } else if (p->EstObligatoire() && !donne && !Requises(p, m)) {
    resultat = false, codes.push_back(3);
  }
  for (size_t i = 1; i < ancetres.size(); ++i) {
    resultat = Requises(ancetres[i], m);
    if (!resultat) codes.push_back(2);
  }
  if (!resultat && ancetres.back()->EstObligatoire()) codes.push_back(1);
  return codes;
}

std::unique_ptr<TChampImportExport> ArbreAleatoire(std::mt19937& alea, int32_t profondeur, int32_t& numero) {
  std::string nom = "C" + std::to_string(numero++);
  bool obligatoire = alea() % 2;
  if (profondeur == 0 || alea() % 3 == 0) return std::make_unique<TFeuille>(nom, obligatoire, alea() % 2);
  TSous sous;
  int32_t n = 1 + static_cast<int32_t>(alea() % 4);
  for (int32_t i = 0; i < n; ++i) sous.push_back(ArbreAleatoire(alea, profondeur - 1, numero));
  return TChampImportExport::CreateComposite(nom, obligatoire, std::move(sous));
}

void Feuilles(TChampImportExport* f, std::vector<TChampImportExport*>& liste) {
  if (!f->EstComposite()) liste.push_back(f);
  for (auto* s : f->GetListeSousChamps()) Feuilles(s, liste);
}

TEST(Obligations, RecoupementAleatoire) {
  std::mt19937 alea(20261217);
  int32_t dependances = 0;
  for (int32_t essai = 0; essai < 10000; ++essai) {
    int32_t numero = 0;
    auto arbre = ArbreAleatoire(alea, 3, numero);
    TEnregistreurHandler handler;
    ASSERT_EQ(arbre->ObligationsValeursValidees(handler.Handler()), Satisfait(arbre.get())) << essai;
    std::vector<std::string> signales;
    for (auto& a : handler.Appels) signales.push_back(static_cast<TChampImportExport*>(a.Sender)->GetPath());
    ASSERT_EQ(signales, Signales(arbre.get())) << essai;

    std::vector<TChampImportExport*> feuilles;
    Feuilles(arbre.get(), feuilles);
    for (auto* feuille : feuilles) {
      TEnregistreurHandler h;
      bool attendu = false;
      std::vector<int32_t> codes = CodesDependances(feuille, attendu);
      ASSERT_EQ(feuille->VerificationDependances(h.Handler(), 1), attendu) << essai << " " << feuille->GetPath();
      std::vector<int32_t> obtenus;
      for (auto& a : h.Appels) obtenus.push_back(a.Code);
      ASSERT_EQ(obtenus, codes) << essai << " " << feuille->GetPath();
      ++dependances;
    }
  }
  EXPECT_GT(dependances, 10000);
}

}  // namespace
}  // namespace korvo
