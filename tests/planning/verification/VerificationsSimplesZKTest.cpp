// The correction classes' retry rule and the simple checks' edge cases on the generated evaluation planning; the
// own repairs' services are doubles acting on the tables.
#include "planning/verification/VerificationsSimplesZK.h"

#include <gtest/gtest.h>

#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/Type_OptionsMaquette.h"
#include "planning/verification/VerificateurBaseZK.h"
#include "planning/verification/Verification.h"

namespace korvo::tests {
namespace {

std::unique_ptr<TBaseXiZK> PlanningGenereSimples() {
  InitialiserVerification();
  InitialiserRequetesPlanning();
  std::unique_ptr<TBaseXiZK> base = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
  GenererPlanning(*base, TProfilPlanning::Evaluation());
  return base;
}

TRef<TVerificateurBaseZK> VerificateurSimples(TBaseXiZK& base) {
  return TRef<TVerificateurBaseZK>(Creer<TVerificateurBaseZK>(&base, uint8_t{4}, false).release());
}

std::string TexteSimples(IResultat* r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + e->GetTexte();
  return t;
}

uint32_t CreerMatiere(TBaseXiZK& base, const std::string& libelle) {
  TypeMatiere m;
  m.CodeMatiere = "ESSAI" + libelle;
  m.Libelle = libelle;
  return base.XiMatiere->CreerArticle(m);
}

// ---- Correction classes ----

// Refuses the subjects labelled "ERREUR".
template <class Base>
class TLibelleRefuse : public Base {
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const auto* m = static_cast<const TypeMatiere*>(this->FAcces->Contenu(numero));
    return m->Libelle == "ERREUR" ? this->GenerationErreurStandard("libellé refusé", numero) : nullptr;
  }
};

class TNeCorrigePas : public TLibelleRefuse<TVerificationArticleZKCorrectionModificationAvecNumero> {
  KORVO_CLASSE(TNeCorrigePas, TVerificationArticleZKCorrectionModificationAvecNumero)
 public:
  bool CorrigerArticleNumero(void*, uint32_t) override {
    ++Appels;
    return false;
  }
  int Appels = 0;
};

class TNeGueritPas : public TLibelleRefuse<TVerificationArticleZKCorrectionModification> {
  KORVO_CLASSE(TNeGueritPas, TVerificationArticleZKCorrectionModification)
 public:
  void CorrigerArticle(void* article) override { static_cast<TypeMatiere*>(article)->CouleurMatiere ^= 1; }
};

class TSupprime : public TLibelleRefuse<TVerificationArticleZKCorrectionSuppression> {
  KORVO_CLASSE(TSupprime, TVerificationArticleZKCorrectionSuppression)
};

// Counts its tests of one article (in a counter that outlives the verifier).
class TCompte : public TVerificationArticleZK {
  KORVO_CLASSE(TCompte, TVerificationArticleZK)
 public:
  TCompte(uint32_t suivi, int& tests) : Suivi(suivi), Tests(tests) {}
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    if (numero == Suivi) ++Tests;
    return nullptr;
  }
  uint32_t Suivi;
  int& Tests;
};

// Repairs the subjects with the check, then a counter; answers the report and the counter's tests.
template <class V>
std::pair<std::string, int> Reparer(TBaseXiZK& base, std::unique_ptr<V> verification, uint32_t numero) {
  std::vector<std::unique_ptr<TVerificationUnitaire>> verifications;
  verifications.push_back(std::move(verification));
  int tests = 0;
  verifications.push_back(std::make_unique<TCompte>(numero, tests));
  TRef<IResultat> liste;
  TVerificateurTable::CorrigerUnitaire<TVerificateurTable>(&base, CreerAccesArticles(base.XiMatiere),
                                                           std::move(verifications), liste);
  return {TexteSimples(liste.get()), tests};
}

TEST(CorrectionsZK, CorrectionImpossibleSupprimeAussitot) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereSimples();
  const uint32_t numero = CreerMatiere(*base, "ERREUR");
  auto [texte, tests] = Reparer(*base, std::make_unique<TNeCorrigePas>(), numero);
  EXPECT_FALSE(base->XiMatiere->Xi().ArticleExiste(numero));
  EXPECT_EQ(tests, 0);
  EXPECT_NE(texte.find("TNeCorrigePas>TXiMatiere>" + std::to_string(numero) +
                       "> libellé refusé\r\nSuppression article effectuée\u00A4"),
            std::string::npos)
      << texte;
}

TEST(CorrectionsZK, ModificationSansEffetPuisSuppression) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereSimples();
  const uint32_t numero = CreerMatiere(*base, "ERREUR");
  auto [texte, tests] = Reparer(*base, std::make_unique<TNeGueritPas>(), numero);
  EXPECT_FALSE(base->XiMatiere->Xi().ArticleExiste(numero));
  EXPECT_NE(texte.find("TNeGueritPas>TXiMatiere>" + std::to_string(numero) +
                       "> libellé refusé\r\nModification article effectuée\r\nlibellé refusé\r\nSuppression article "
                       "effectuée\u00A4"),
            std::string::npos)
      << texte;
  // Deleted: the table's next check never sees it.
  EXPECT_EQ(tests, 0);
}

TEST(CorrectionsZK, ApresSuppressionAucuneAutreVerification) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereSimples();
  const uint32_t numero = CreerMatiere(*base, "ERREUR");
  const uint32_t saine = CreerMatiere(*base, "SAINE");
  auto [texte, tests] = Reparer(*base, std::make_unique<TSupprime>(), numero);
  EXPECT_FALSE(base->XiMatiere->Xi().ArticleExiste(numero));
  EXPECT_NE(texte.find("libellé refusé\r\nSuppression article effectuée"), std::string::npos) << texte;
  EXPECT_EQ(tests, 0);
  // A sound article is seen by every check.
  auto [texte2, tests2] = Reparer(*base, std::make_unique<TSupprime>(), saine);
  EXPECT_EQ(tests2, 1);
  EXPECT_TRUE(base->XiMatiere->Xi().ArticleExiste(saine));
}

// ---- Edge cases of the simple checks ----

TEST(VerificationsSimplesZK, DestinataireDeLettreSelonSonGenre) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereSimples();
  TRef<TVerificateurBaseZK> verificateur = VerificateurSimples(*base);
  const uint32_t eleve = *base->XiEleve->begin();
  struct TCas {
    int32_t Genre;
    uint32_t Destinataire;
    bool Signale;
  };
  const TCas cas[] = {{9, 999999, false}, {-1, 999999, false}, {6, 999999, false}, {1, 999999, true},
                      {1, eleve, false},  {1, 0, false},       {0, 999999, true},  {5, 999999, true}};
  TRef<IOptionsVerificationRapports> rapport = CreerOptionsVerification(OV_Complete);
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Genre) + "/" + std::to_string(c.Destinataire));
    TypeLettreEnvoyeeCP lettre;
    lettre._GenreDestinataire = c.Genre;
    lettre.NumeroDestinataire = c.Destinataire;
    const uint32_t numero = base->XiLettreEnvoyee->CreerArticleLocal(lettre);
    ASSERT_NE(numero, 0u);
    TRef<IErreur> constats =
        verificateur->GetVerificateurTable(base->XiLettreEnvoyee)->VerifierSpecifiques(rapport.get(), {});
    const std::string texte = constats ? constats->GetTexte() : "";
    EXPECT_EQ(texte.find("TVerificateurDestinataireDeLettreEnvoyee>TXiLettreEnvoyee>" + std::to_string(numero) +
                         "> NumeroDestinataire incorrect\u00A4") != std::string::npos,
              c.Signale)
        << texte;
    base->XiLettreEnvoyee->SupprimerArticleLocal(numero);
  }
}

TEST(VerificationsSimplesZK, IndisponibiliteDixQuatreDevientQuatreQuatre) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereSimples();
  TRef<TVerificateurBaseZK> verificateur = VerificateurSimples(*base);
  TypeDisponibiliteCours indispo;
  indispo.NumeroCours = *base->XiCours->begin();
  indispo.PlaceDebut = 10;
  indispo.PlaceFin = 4;
  indispo.DomaineDisponibilite = TypeDomaine::Intervalle(1, 5);
  const uint32_t numero = base->XiDisponibiliteCours->CreerArticleLocal(indispo);
  TRef<IOptionsVerificationRapports> reparation = CreerOptionsVerification(OV_Complete | OV_Reparer);
  TRef<IErreur> constats =
      verificateur->GetVerificateurTable(base->XiDisponibiliteCours)->VerifierSpecifiques(reparation.get(), {});
  ASSERT_TRUE(constats);
  EXPECT_NE(constats->GetTexte().find("Problème de place de fin avec indispo cours n° " + std::to_string(numero)),
            std::string::npos);
  const TypeDisponibiliteCours* repare = base->XiDisponibiliteCours->Contenu(numero);
  ASSERT_TRUE(repare);
  EXPECT_EQ(repare->PlaceDebut, 4);
  EXPECT_EQ(repare->PlaceFin, 4);
  EXPECT_TRUE(repare->DomaineDisponibilite == TypeDomaine::Intervalle(1, 5));
}

TEST(VerificationsSimplesZK, MaquetteSansAbsencesPerdLOption) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereSimples();
  TRef<TVerificateurBaseZK> verificateur = VerificateurSimples(*base);
  TypeMaquetteBulletin maquette;
  maquette.Libelle = "Essai options";
  maquette.OptionsAffichageVieScolaire =
      static_cast<uint8_t>(OptionMaquette(TOVSRB_AfficherHeuresCoursObligatoireManques));
  const uint32_t numero = base->XiMaquetteBulletin->CreerArticleLocal(maquette);
  ASSERT_NE(numero, 0u);
  TRef<IOptionsVerificationRapports> reparation = CreerOptionsVerification(OV_Complete | OV_Reparer);
  TRef<IErreur> constats =
      verificateur->GetVerificateurTable(base->XiMaquetteBulletin)->VerifierSpecifiques(reparation.get(), {});
  ASSERT_TRUE(constats);
  EXPECT_NE(constats->GetTexte().find("Problème avec les options de la maquette\r\nModification article effectuée"),
            std::string::npos)
      << constats->GetTexte();
  ASSERT_TRUE(base->XiMaquetteBulletin->Xi().ArticleExiste(numero));
  EXPECT_EQ(base->XiMaquetteBulletin->Contenu(numero)->OptionsAffichageVieScolaire, 0);
}

// The services' doubles: they act on the tables and note each call.
class TServicesDoublesSimples : public TServicesReparationsZK {
 public:
  TServicesDoublesSimples(TBaseXiZK& base, std::vector<std::string>& appels) : FBase(base), FAppels(appels) {}
  void ModifierCiviliteEleve(uint32_t eleve, uint32_t civilite) override {
    FAppels.push_back("eleve " + std::to_string(eleve));
    TypeEleve e = *FBase.XiEleve->Contenu(eleve);
    e.NumeroCivilite = civilite;
    FBase.XiEleve->Modifier(eleve, e);
  }
  void ModifierCiviliteResponsable(uint32_t r, uint32_t) override { FAppels.push_back("responsable"); }
  void ModifierCiviliteProfesseur(uint32_t p, uint32_t) override { FAppels.push_back("professeur"); }
  void SupprimerCivilite(uint32_t civilite) override {
    FAppels.push_back("suppression civilite");
    FBase.XiCivilite->Supprimer(civilite);
  }
  void ModifierGenreEtablissement(uint32_t, uint32_t) override {}
  void SupprimerGenreEtablissement(uint32_t) override {}
  void SupprimerMatiere(uint32_t) override {
    FAppels.push_back("suppression matiere");
    throw Exception("matière référencée");
  }
  void ModifierLibelleMatiere(uint32_t matiere, const std::string& libelle) override {
    FAppels.push_back("libelle " + libelle);
    TypeMatiere m = *FBase.XiMatiere->Contenu(matiere);
    m.Libelle = libelle;
    FBase.XiMatiere->Modifier(matiere, m);
  }

 private:
  TBaseXiZK& FBase;
  std::vector<std::string>& FAppels;
};

class VerificationsServicesZK : public ::testing::Test {
 protected:
  void SetUp() override {
    FAncienne = FabriqueServicesReparationsZK();
    FabriqueServicesReparationsZK() = [this](TBaseXiZK& base) {
      return std::make_unique<TServicesDoublesSimples>(base, Appels);
    };
  }
  void TearDown() override { FabriqueServicesReparationsZK() = FAncienne; }
  std::vector<std::string> Appels;
  TFabriqueServicesReparationsZK FAncienne;
};

TEST_F(VerificationsServicesZK, CiviliteVideRetireeDesElevesPuisSupprimee) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereSimples();
  TRef<TVerificateurBaseZK> verificateur = VerificateurSimples(*base);
  TypeCivilite vide;
  const uint32_t civilite = base->XiCivilite->CreerArticleLocal(vide);
  ASSERT_NE(civilite, 0u);
  std::vector<uint32_t> eleves;
  for (uint32_t e : *base->XiEleve) {
    if (eleves.size() == 3) break;
    TypeEleve eleve = *base->XiEleve->Contenu(e);
    eleve.NumeroCivilite = civilite;
    ASSERT_TRUE(base->XiEleve->EcrireArticle(e, eleve));
    eleves.push_back(e);
  }
  ASSERT_EQ(eleves.size(), 3u);
  TRef<IOptionsVerificationRapports> reparation = CreerOptionsVerification(OV_Complete | OV_Reparer);
  TRef<IErreur> constats =
      verificateur->GetVerificateurTable(base->XiCivilite)->VerifierSpecifiques(reparation.get(), {});
  ASSERT_TRUE(constats);
  EXPECT_NE(constats->GetTexte().find("La civilité n°" + std::to_string(civilite) + " a un libellé vide."),
            std::string::npos);
  for (uint32_t e : eleves) EXPECT_EQ(base->XiEleve->Contenu(e)->NumeroCivilite, 0u);
  EXPECT_FALSE(base->XiCivilite->Xi().ArticleExiste(civilite));
  EXPECT_EQ(Appels,
            (std::vector<std::string>{"eleve " + std::to_string(eleves[0]), "eleve " + std::to_string(eleves[1]),
                                      "eleve " + std::to_string(eleves[2]), "suppression civilite"}));
}

TEST_F(VerificationsServicesZK, MatiereVideReferenceeRenommee) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereSimples();
  TRef<TVerificateurBaseZK> verificateur = VerificateurSimples(*base);
  uint32_t matiere = 0;
  for (uint32_t m : *base->XiMatiere)
    if (base->XiMatiere->EstReference(m)) {
      matiere = m;
      break;
    }
  ASSERT_NE(matiere, 0u);
  TypeMatiere m = *base->XiMatiere->Contenu(matiere);
  m.Libelle.clear();
  ASSERT_TRUE(base->XiMatiere->EcrireArticle(matiere, m));
  TRef<IOptionsVerificationRapports> reparation = CreerOptionsVerification(OV_Complete | OV_Reparer);
  TRef<IErreur> constats =
      verificateur->GetVerificateurTable(base->XiMatiere)->VerifierSpecifiques(reparation.get(), {});
  ASSERT_TRUE(constats);
  EXPECT_NE(constats->GetTexte().find("La matière n°" + std::to_string(matiere) + " a un libellé vide."),
            std::string::npos);
  EXPECT_EQ(base->XiMatiere->Contenu(matiere)->Libelle, "#####A Renommer#####");
  EXPECT_EQ(Appels, (std::vector<std::string>{"suppression matiere", "libelle #####A Renommer#####"}));
}

// Without the services no series provides yet, an own repair is reported as an exception on correction.
TEST(VerificationsSimplesZK, ServiceAbsentSignaleSurCorrection) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereSimples();
  TRef<TVerificateurBaseZK> verificateur = VerificateurSimples(*base);
  TypeCivilite vide;
  const uint32_t civilite = base->XiCivilite->CreerArticleLocal(vide);
  TRef<IOptionsVerificationRapports> reparation = CreerOptionsVerification(OV_Complete | OV_Reparer);
  TRef<IErreur> constats =
      verificateur->GetVerificateurTable(base->XiCivilite)->VerifierSpecifiques(reparation.get(), {});
  ASSERT_TRUE(constats);
  EXPECT_NE(constats->GetTexte().find("EXCEPTION SUR CORRECTION VÉRIFICATEUR : Service indisponible pour la "
                                      "réparation : IServiceCivilite"),
            std::string::npos)
      << constats->GetTexte();
  EXPECT_TRUE(base->XiCivilite->Xi().ArticleExiste(civilite));
}

}  // namespace
}  // namespace korvo::tests
