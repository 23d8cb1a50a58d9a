// The internship-supervisor service: its contract, creation under the table's unique names in a company, the setters
// (references checked, 0 accepted where the table takes it), the owner batch, the deletion with its cascade in one
// transaction (undone whole when refused or when a write fails), and the right of access to internships for remote
// callers.
#include "planning/entites/ImplServiceZK_MaitreDeStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntreprisesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/schema/TableZK_Stages.h"

namespace korvo::tests {
namespace {

class ServiceMaitreDeStage : public EntreprisesServies {
 protected:
  ServiceMaitreDeStage() {
    Solvay = Entreprise("Solvay");
    UCB = Entreprise("UCB");
  }
  const TypeMaitreDeStage& Lu(uint32_t N) { return *Xi->XiMaitreDeStage->Contenu(N); }

  TRef<IServiceMaitreDeStage> Service{korvo::ServiceMaitreDeStage(*Liste)};
  uint32_t Solvay = 0, UCB = 0;
};

TEST_F(ServiceMaitreDeStage, ContratEtAccesseurs) {
  TXiMaitreDeStage* xi = Xi->XiMaitreDeStage;
  VerifierContrat<IServiceMaitreDeStage>(
      "{68487AD3-7ECE-4BA3-A119-D017D65BB2B0}",
      {"Creer", "Supprimer", "SupprimerTableau", "ModifierCivilite", "ModifierNom", "ModifierPrenoms", "ModifierEmail",
       "ModifierTelephoneFixe", "ModifierTelephonePortableIndicatif", "ModifierTelephonePortableNumero", "ModifierFax",
       "ModifierEntreprise", "ModifierFonction", "ModifierProprietaire", "ModifierProprietaireTableau"},
      {{"Creer", "ANumeroEntreprise", Xi->XiEntreprise},
       {"Creer", "ANumeroCree", xi},
       {"Supprimer", "ANumeroMaitreDeStage", xi},
       {"SupprimerTableau", "ATableauMaitresDeStage.Elements", xi},
       {"ModifierCivilite", "ANumeroCivilite", Xi->XiCivilite},
       {"ModifierFax", "ANumeroMaitreDeStage", xi},
       {"ModifierEntreprise", "ANumeroEntreprise", Xi->XiEntreprise},
       {"ModifierFonction", "ANumeroFonction", Xi->XiFonctionDansEntreprise},
       {"ModifierProprietaire", "ANumeroProprietaire", Xi->XiCopieUtilisateur},
       {"ModifierProprietaireTableau", "ATableauMaitreDeStage.Elements", xi},
       {"ModifierProprietaireTableau", "ANumeroProprietaire", Xi->XiCopieUtilisateur}});
  ASSERT_NE(dynamic_cast<TServiceMaitreDeStage*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceMaitreDeStage(*Xi).get(), Service.get());
}

// The names as given, untrimmed; the same names in the same company refused, in another company accepted; a
// supervisor outside any existing company refused by the table.
TEST_F(ServiceMaitreDeStage, Creation) {
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { Service->Creer(" Curie ", "Marie", Solvay, n); }), "");
  EXPECT_EQ(Lu(n).Nom, " Curie ");
  EXPECT_EQ(Lu(n).Prenoms, "Marie");
  EXPECT_EQ(Lu(n).NumeroEntreprise, Solvay);
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiMaitreDeStage,
      {{"mêmes noms, même entreprise", [&] { Service->Creer(" Curie ", "Marie", Solvay, cree); },
        "Exception: Erreur : création de l'article impossible"},
       {"entreprise absente", [&] { Service->Creer("Curie", "Marie", 4242, cree); },
        "Exception: Erreur de référencement"},
       {"sans entreprise", [&] { Service->Creer("Curie", "Marie", 0, cree); }, "Exception: Erreur de référencement"}});
  EXPECT_EQ(Refus([&] { Service->Creer(" Curie ", "Marie", UCB, cree); }), "");
  EXPECT_NE(cree, n);
}

// Each text setter writes its field and nothing else; a missing supervisor is refused.
TEST_F(ServiceMaitreDeStage, ModificateursDeTexte) {
  const uint32_t n = Maitre("Curie", Solvay);
  using M = void (IServiceMaitreDeStage::*)(uint32_t, const std::string&);
  const struct {
    M Methode;
    std::function<std::string&(TypeMaitreDeStage&)> Champ;
  } cas[] = {
      {&IServiceMaitreDeStage::ModifierNom, [](TypeMaitreDeStage& m) -> std::string& { return m.Nom; }},
      {&IServiceMaitreDeStage::ModifierPrenoms, [](TypeMaitreDeStage& m) -> std::string& { return m.Prenoms; }},
      {&IServiceMaitreDeStage::ModifierEmail, [](TypeMaitreDeStage& m) -> std::string& { return m.Email; }},
      {&IServiceMaitreDeStage::ModifierTelephoneFixe,
       [](TypeMaitreDeStage& m) -> std::string& { return m.TelephoneFixe; }},
      {&IServiceMaitreDeStage::ModifierTelephonePortableIndicatif,
       [](TypeMaitreDeStage& m) -> std::string& { return m.TelephonePortable.Indicatif; }},
      {&IServiceMaitreDeStage::ModifierTelephonePortableNumero,
       [](TypeMaitreDeStage& m) -> std::string& { return m.TelephonePortable.Numero; }},
      {&IServiceMaitreDeStage::ModifierFax, [](TypeMaitreDeStage& m) -> std::string& { return m.Fax; }},
  };
  int i = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(i);
    const std::string valeur = " v" + std::to_string(i++);
    TypeMaitreDeStage attendu = Lu(n);
    c.Champ(attendu) = valeur;
    EXPECT_EQ(Refus([&] { (Service.get()->*c.Methode)(n, valeur); }), "");
    EXPECT_EQ(Lu(n), attendu);
    VerifierRefus(Xi->XiMaitreDeStage, {{"maître absent", [&] { (Service.get()->*c.Methode)(4242, valeur); },
                                         "Exception: Article inexistant"}});
  }
  // The names are the table's unique key in a company.
  const uint32_t pasteur = Maitre("Pasteur", Solvay), zola = Maitre("Zola", Solvay);
  ASSERT_EQ(Lu(pasteur).Prenoms, Lu(zola).Prenoms);
  VerifierRefus(Xi->XiMaitreDeStage, {{"mêmes noms", [&] { Service->ModifierNom(zola, "Pasteur"); },
                                       "Exception: Erreur : modification de l'article impossible"}});
}

// Each reference setter: a value of its table, then 0 where the table takes it; a missing value or supervisor
// refused, the supervisor as it was. A supervisor stays in a company: 0 passes the check and the table refuses it.
TEST_F(ServiceMaitreDeStage, ModificateursDeReference) {
  const uint32_t n = Maitre("Curie", Solvay);
  using M = void (IServiceMaitreDeStage::*)(uint32_t, uint32_t);
  const struct {
    const char* Cas;
    M Methode;
    uint32_t Valeur;
    std::function<uint32_t(const TypeMaitreDeStage&)> Champ;
    std::string RefusZero;
  } cas[] = {
      {"civilité", &IServiceMaitreDeStage::ModifierCivilite, Civilite,
       [](const TypeMaitreDeStage& m) { return m.NumeroCivilite; }, ""},
      {"fonction", &IServiceMaitreDeStage::ModifierFonction, Fonction,
       [](const TypeMaitreDeStage& m) { return m.NumeroFonction; }, ""},
      {"propriétaire", &IServiceMaitreDeStage::ModifierProprietaire, Copie,
       [](const TypeMaitreDeStage& m) { return m.Proprietaire; }, ""},
      {"entreprise", &IServiceMaitreDeStage::ModifierEntreprise, UCB,
       [](const TypeMaitreDeStage& m) { return m.NumeroEntreprise; }, "Exception: Erreur de référencement"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const auto appel = [&](uint32_t m, uint32_t v) { (Service.get()->*c.Methode)(m, v); };
    EXPECT_EQ(Refus([&] { appel(n, c.Valeur); }), "");
    EXPECT_EQ(c.Champ(Lu(n)), c.Valeur);
    VerifierRefus(Xi->XiMaitreDeStage,
                  {{"valeur absente", [&] { appel(n, 4242); }, "Exception: Article inexistant"},
                   {"maître absent", [&] { appel(4242, c.Valeur); }, "Exception: Article inexistant"}});
    const auto avant = Lu(n);
    EXPECT_EQ(Refus([&] { appel(n, 0); }), c.RefusZero);
    EXPECT_EQ(c.Champ(Lu(n)), c.RefusZero.empty() ? 0u : c.Champ(avant));
  }
}

// The owner batch goes on past a missing supervisor and lists it.
TEST_F(ServiceMaitreDeStage, ProprietaireEnTableau) {
  const uint32_t a = Maitre("Curie", Solvay), b = Maitre("Pasteur", UCB);
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->ModifierProprietaireTableau({a, 4242, b}, Copie, OOT_ContinuerSiErreur); }), "");
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{4242});
  EXPECT_EQ(Lu(a).Proprietaire, Copie);
  EXPECT_EQ(Lu(b).Proprietaire, Copie);
}

// A supervisor in two sub-families with sent letters and SMS: the letters and SMS keep the name without the number,
// both memberships go, the supervisor goes, answered nil; the other supervisor keeps everything.
TEST_F(ServiceMaitreDeStage, SuppressionEnCascade) {
  const uint32_t a = Maitre("Curie", Solvay), b = Maitre("Pasteur", Solvay);
  Suivre(GI_MaitreDeStage, GF_MaitresDeStage, a, "Curie");
  Suivre(GI_MaitreDeStage, GF_MaitresDeStage, b, "Pasteur");
  ASSERT_EQ(Traces(GF_MaitresDeStage, a), (std::vector<uint32_t>{a, b, a, a, b, b, 2}));
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->Supprimer(a); }), "");
  EXPECT_FALSE(r);
  EXPECT_FALSE(Xi->XiMaitreDeStage->ArticleExiste(a));
  EXPECT_EQ(Traces(GF_MaitresDeStage, a), (std::vector<uint32_t>{0, b, 0, 0, b, b, 0}));
  EXPECT_EQ(Xi->XiLettreEnvoyee->Contenu(Lettres[0])->NomDestinataire, "Curie");
  EXPECT_EQ(Xi->XiSMSEnvoye->Contenu(SMS[0])->NomCible, "Curie");
  EXPECT_EQ(Xi->XiRelationFamille->ListeRelationsDeElement(b, GF_MaitresDeStage).size(), 2u);
  // The company it was in may go now.
  AppelEnTransaction(*Xi, [&] { std::ignore = Service->Supprimer(b); });
  EXPECT_EQ(Refus([&] { std::ignore = korvo::ServiceEntreprise(*Liste)->Supprimer(Solvay); }), "");
}

// Refused (an internship names the supervisor, the supervisor is missing) or failing at a late write: the letters,
// SMS, memberships and supervisors as they were.
TEST_F(ServiceMaitreDeStage, SuppressionRefuseeAnnuleeEntiere) {
  const uint32_t a = Maitre("Curie", Solvay);
  Suivre(GI_MaitreDeStage, GF_MaitresDeStage, a, "Curie");
  uint32_t stage = 0;
  AppelEnTransaction(*Xi, [&] {
    TypeStage s;
    Xi->XiStage->InitialiserArticle(s);
    s.NumeroEtudiant = Eleve;
    s.NumeroMaitreDeStage = a;
    stage = Xi->XiStage->CreerArticle(s);
  });
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(a); }),
            "Exception: Tentative de suppression d'un article référencé");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(4242); }), "Exception: Article inexistant");
  EXPECT_EQ(Etat(), avant);
  AppelEnTransaction(*Xi, [&] { Xi->XiStage->Supprimer(stage); });
  const auto sansStage = Etat();
  for (TXiClientServeur_* table :
       {static_cast<TXiClientServeur_*>(Xi->XiMaitreDeStage), static_cast<TXiClientServeur_*>(Xi->XiSMSEnvoye)}) {
    SCOPED_TRACE(table->NomTable());
    TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
    const TRef<IPersistanceXi> magasin = table->GetDelegue();
    table->SetDelegue(refus.get());
    const std::string resultat = Refus([&] { std::ignore = Service->Supprimer(a); });
    table->SetDelegue(magasin.get());
    EXPECT_EQ(resultat, "Exception: écriture refusée");
    EXPECT_GT(refus->Ecritures, 0);
    EXPECT_EQ(Etat(), sansStage);
  }
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(a); }), "");
  EXPECT_FALSE(Xi->XiMaitreDeStage->ArticleExiste(a));
}

// A missing supervisor and a refused one among the batch: the others go, both listed; the refused one keeps its
// letters, SMS and memberships.
TEST_F(ServiceMaitreDeStage, SuppressionEnTableau) {
  const uint32_t a = Maitre("Curie", Solvay), b = Maitre("Pasteur", UCB), refuse = Maitre("Zola", UCB);
  Suivre(GI_MaitreDeStage, GF_MaitresDeStage, refuse, "Zola");
  AppelEnTransaction(*Xi, [&] {
    TypeStage s;
    Xi->XiStage->InitialiserArticle(s);
    s.NumeroEtudiant = Eleve;
    s.NumeroMaitreDeStage = refuse;
    Xi->XiStage->CreerArticle(s);
  });
  const std::vector<uint32_t> traces = Traces(GF_MaitresDeStage, refuse);
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->SupprimerTableau({a, 4242, refuse, b}, OOT_ContinuerSiErreur); }), "");
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, (std::vector<uint32_t>{4242, refuse}));
  EXPECT_EQ(Xi->XiMaitreDeStage->Nombre(), 1u);
  EXPECT_TRUE(Xi->XiMaitreDeStage->ArticleExiste(refuse));
  EXPECT_EQ(Traces(GF_MaitresDeStage, refuse), traces);
}

// From the network: without the right of access to internships every operation is refused and nothing written, a
// batch lists every element; with it, the operations go through.
TEST_F(ServiceMaitreDeStage, DroitAccesStages) {
  const uint32_t a = Maitre("Curie", Solvay);
  Connecter(SansStages);
  TRef<IServiceMaitreDeStage> distant = Distant<IServiceMaitreDeStage>();
  const auto avant = Etat();
  uint32_t cree = 0;
  const std::vector<std::pair<const char*, std::function<void()>>> appels = {
      {"Creer", [&] { distant->Creer("Pasteur", "Louis", Solvay, cree); }},
      {"ModifierNom", [&] { distant->ModifierNom(a, "Pasteur"); }},
      {"ModifierEntreprise", [&] { distant->ModifierEntreprise(a, UCB); }},
      {"Supprimer", [&] { std::ignore = distant->Supprimer(a); }}};
  for (const auto& [nom, appel] : appels) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(Refus(appel), "TResultatBaseDroitsInsuffisants");
    EXPECT_EQ(Etat(), avant);
  }
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = distant->SupprimerTableau({a}, OOT_ContinuerSiErreur); }), "");
  VerifierTousRefuses(r, {a});
  EXPECT_EQ(Refus([&] { r = distant->ModifierProprietaireTableau({a}, Copie, OOT_ContinuerSiErreur); }), "");
  VerifierTousRefuses(r, {a});
  EXPECT_EQ(Etat(), avant);

  Connecter(Modification);
  distant = Distant<IServiceMaitreDeStage>();
  EXPECT_EQ(Refus([&] { distant->ModifierEntreprise(a, UCB); }), "");
  EXPECT_EQ(Lu(a).NumeroEntreprise, UCB);
  EXPECT_EQ(Refus([&] { std::ignore = distant->Supprimer(a); }), "");
  EXPECT_FALSE(Xi->XiMaitreDeStage->ArticleExiste(a));
}

}  // namespace
}  // namespace korvo::tests
