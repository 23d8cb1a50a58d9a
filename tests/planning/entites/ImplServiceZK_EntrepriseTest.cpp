// The company service: its contract, creation without a name check, the setters (references checked, 0 accepted),
// the owner batch, the deletion with its cascade in one transaction (undone whole when refused or when a write
// fails), and the right of access to internships for remote callers.
#include "planning/entites/ImplServiceZK_Entreprise.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntreprisesEssai.h"
#include "PersistanceEnEchecEssai.h"

namespace korvo::tests {
namespace {

class ServiceEntreprise : public EntreprisesServies {
 protected:
  TRef<IServiceEntreprise> Service{korvo::ServiceEntreprise(*Liste)};
  const TypeEntreprise& Lue(uint32_t N) { return *Xi->XiEntreprise->Contenu(N); }
};

TEST_F(ServiceEntreprise, ContratEtAccesseurs) {
  TXiEntreprise* xi = Xi->XiEntreprise;
  VerifierContrat<IServiceEntreprise>(
      "{3211DB19-9C77-4213-9246-52F2CF091A7B}",
      {"Creer",
       "Supprimer",
       "SupprimerTableau",
       "ModifierNom",
       "ModifierAdresse1",
       "ModifierAdresse2",
       "ModifierAdresse3",
       "ModifierAdresse4",
       "ModifierCodePostal",
       "ModifierVille",
       "ModifierPays",
       "ModifierProvince",
       "ModifierTelephoneFixe",
       "ModifierTelephonePortableIndicatif",
       "ModifierTelephonePortableNumero",
       "ModifierFax",
       "ModifierActivite",
       "ModifierAPE",
       "ModifierProprietaire",
       "ModifierProprietaireTableau",
       "ModifierCiviliteResponsable",
       "ModifierNomResponsable",
       "ModifierPrenomsResponsable",
       "ModifierFonctionResponsable",
       "ModifierEmailResponsable",
       "ModifierTelephoneFixeResponsable",
       "ModifierTelephonePortableIndicatifResponsable",
       "ModifierTelephonePortableNumeroResponsable",
       "ModifierFaxResponsable"},
      {{"Creer", "ANumeroCree", xi},
       {"Supprimer", "ANumeroEntreprise", xi},
       {"SupprimerTableau", "ATableauEntreprises.Elements", xi},
       {"ModifierNom", "ANumeroEntreprise", xi},
       {"ModifierVille", "ANumeroVille", Xi->XiLieu},
       {"ModifierPays", "ANumeroPays", Xi->XiPays},
       {"ModifierProvince", "ANumeroProvince", Xi->XiProvince},
       {"ModifierActivite", "ANumeroActivite", Xi->XiActiviteEntreprise},
       {"ModifierProprietaire", "ANumeroProprietaire", Xi->XiCopieUtilisateur},
       {"ModifierProprietaireTableau", "ATableauEntreprise.Elements", xi},
       {"ModifierProprietaireTableau", "ANumeroProprietaire", Xi->XiCopieUtilisateur},
       {"ModifierCiviliteResponsable", "ANumeroCiviliteResponsable", Xi->XiCivilite},
       {"ModifierFonctionResponsable", "ANumeroFonctionResponsable", Xi->XiFonctionDansEntreprise},
       {"ModifierFaxResponsable", "ANumeroEntreprise", xi}});
  ASSERT_NE(dynamic_cast<TServiceEntreprise*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceEntreprise(*Xi).get(), Service.get());
}

// Two companies of one name, and one without a name: each created, with the table's defaults (the connected user's
// copy as owner).
TEST_F(ServiceEntreprise, CreationSansControleDuNom) {
  const uint32_t a = Entreprise("Solvay"), b = Entreprise("Solvay"), c = Entreprise("");
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_NE(c, 0u);
  EXPECT_EQ(Lue(a).Nom, "Solvay");
  EXPECT_EQ(Lue(b).Nom, "Solvay");
  TypeEntreprise attendu;
  Xi->XiEntreprise->InitialiserArticle(attendu);
  attendu.Ident = Lue(c).Ident;
  EXPECT_EQ(Lue(c), attendu);
}

// Each text setter writes its field and nothing else; a missing company is refused.
TEST_F(ServiceEntreprise, ModificateursDeTexte) {
  const uint32_t n = Entreprise("Solvay");
  using M = void (IServiceEntreprise::*)(uint32_t, const std::string&);
  const struct {
    M Methode;
    std::function<std::string&(TypeEntreprise&)> Champ;
  } cas[] = {
      {&IServiceEntreprise::ModifierNom, [](TypeEntreprise& e) -> std::string& { return e.Nom; }},
      {&IServiceEntreprise::ModifierAdresse1, [](TypeEntreprise& e) -> std::string& { return e.Adresse.Adresse1; }},
      {&IServiceEntreprise::ModifierAdresse2, [](TypeEntreprise& e) -> std::string& { return e.Adresse.Adresse2; }},
      {&IServiceEntreprise::ModifierAdresse3, [](TypeEntreprise& e) -> std::string& { return e.Adresse.Adresse3; }},
      {&IServiceEntreprise::ModifierAdresse4, [](TypeEntreprise& e) -> std::string& { return e.Adresse.Adresse4; }},
      {&IServiceEntreprise::ModifierCodePostal, [](TypeEntreprise& e) -> std::string& { return e.Adresse.CodePostal; }},
      {&IServiceEntreprise::ModifierTelephoneFixe, [](TypeEntreprise& e) -> std::string& { return e.TelephoneFixe; }},
      {&IServiceEntreprise::ModifierTelephonePortableIndicatif,
       [](TypeEntreprise& e) -> std::string& { return e.TelephonePortable.Indicatif; }},
      {&IServiceEntreprise::ModifierTelephonePortableNumero,
       [](TypeEntreprise& e) -> std::string& { return e.TelephonePortable.Numero; }},
      {&IServiceEntreprise::ModifierFax, [](TypeEntreprise& e) -> std::string& { return e.Fax; }},
      {&IServiceEntreprise::ModifierAPE, [](TypeEntreprise& e) -> std::string& { return e.APE; }},
      {&IServiceEntreprise::ModifierNomResponsable,
       [](TypeEntreprise& e) -> std::string& { return e.Responsable.Nom; }},
      {&IServiceEntreprise::ModifierPrenomsResponsable,
       [](TypeEntreprise& e) -> std::string& { return e.Responsable.Prenoms; }},
      {&IServiceEntreprise::ModifierEmailResponsable,
       [](TypeEntreprise& e) -> std::string& { return e.Responsable.Email; }},
      {&IServiceEntreprise::ModifierTelephoneFixeResponsable,
       [](TypeEntreprise& e) -> std::string& { return e.Responsable.TelephoneFixe; }},
      {&IServiceEntreprise::ModifierTelephonePortableIndicatifResponsable,
       [](TypeEntreprise& e) -> std::string& { return e.Responsable.TelephonePortable.Indicatif; }},
      {&IServiceEntreprise::ModifierTelephonePortableNumeroResponsable,
       [](TypeEntreprise& e) -> std::string& { return e.Responsable.TelephonePortable.Numero; }},
      {&IServiceEntreprise::ModifierFaxResponsable,
       [](TypeEntreprise& e) -> std::string& { return e.Responsable.Fax; }},
  };
  int i = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(i);
    const std::string valeur = "v" + std::to_string(i++);
    TypeEntreprise attendu = Lue(n);
    c.Champ(attendu) = valeur;
    EXPECT_EQ(Refus([&] { (Service.get()->*c.Methode)(n, valeur); }), "");
    EXPECT_EQ(Lue(n), attendu);
    VerifierRefus(Xi->XiEntreprise, {{"entreprise absente", [&] { (Service.get()->*c.Methode)(4242, valeur); },
                                      "Exception: Article inexistant"}});
  }
}

// Each reference setter: a value of its table, then 0 (the field cleared); a missing value or company refused, the
// company as it was.
TEST_F(ServiceEntreprise, ModificateursDeReference) {
  const uint32_t n = Entreprise("Solvay");
  using M = void (IServiceEntreprise::*)(uint32_t, uint32_t);
  const struct {
    const char* Cas;
    M Methode;
    uint32_t Valeur;
    std::function<uint32_t(const TypeEntreprise&)> Champ;
  } cas[] = {
      {"ville", &IServiceEntreprise::ModifierVille, Ville, [](const TypeEntreprise& e) { return e.Adresse.Ville; }},
      {"pays", &IServiceEntreprise::ModifierPays, Pays, [](const TypeEntreprise& e) { return e.Adresse.NumeroPays; }},
      {"province", &IServiceEntreprise::ModifierProvince, Province,
       [](const TypeEntreprise& e) { return e.Adresse.NumeroProvince; }},
      {"activité", &IServiceEntreprise::ModifierActivite, Activite,
       [](const TypeEntreprise& e) { return e.NumeroActiviteEntreprise; }},
      {"propriétaire", &IServiceEntreprise::ModifierProprietaire, Copie,
       [](const TypeEntreprise& e) { return e.Proprietaire; }},
      {"civilité", &IServiceEntreprise::ModifierCiviliteResponsable, Civilite,
       [](const TypeEntreprise& e) { return e.Responsable.NumeroCivilite; }},
      {"fonction", &IServiceEntreprise::ModifierFonctionResponsable, Fonction,
       [](const TypeEntreprise& e) { return e.Responsable.NumeroFonction; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const auto appel = [&](uint32_t e, uint32_t v) { (Service.get()->*c.Methode)(e, v); };
    EXPECT_EQ(Refus([&] { appel(n, c.Valeur); }), "");
    EXPECT_EQ(c.Champ(Lue(n)), c.Valeur);
    VerifierRefus(Xi->XiEntreprise,
                  {{"valeur absente", [&] { appel(n, 4242); }, "Exception: Article inexistant"},
                   {"entreprise absente", [&] { appel(4242, c.Valeur); }, "Exception: Article inexistant"}});
    EXPECT_EQ(Refus([&] { appel(n, 0); }), "");
    EXPECT_EQ(c.Champ(Lue(n)), 0u);
  }
}

// The owner batch goes on past a missing company and lists it; under OOT_AnnulerSiErreur it is undone.
TEST_F(ServiceEntreprise, ProprietaireEnTableau) {
  const uint32_t a = Entreprise("Solvay"), b = Entreprise("UCB");
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->ModifierProprietaireTableau({a, 4242, b}, Copie, OOT_ContinuerSiErreur); }), "");
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{4242});
  EXPECT_EQ(Lue(a).Proprietaire, Copie);
  EXPECT_EQ(Lue(b).Proprietaire, Copie);
  VerifierRefus(Xi->XiEntreprise,
                {{"annulé",
                  [&] {
                    std::ignore = Service->ModifierProprietaireTableau({a, 4242}, 0, OOT_AnnulerSiErreur);
                  },
                  "TResultatBaseModificationTableauPartielle"}});
}

// A company with sent letters and SMS and two memberships: the letters and SMS keep its name without its number,
// the memberships go, the company goes; the other company keeps everything. Answered nil.
TEST_F(ServiceEntreprise, SuppressionEnCascade) {
  const uint32_t a = Entreprise("Solvay"), b = Entreprise("UCB");
  Suivre(GI_ResponsableEntreprise, GF_Entreprises, a, "Solvay");
  Suivre(GI_ResponsableEntreprise, GF_Entreprises, b, "UCB");
  ASSERT_EQ(Traces(GF_Entreprises, a), (std::vector<uint32_t>{a, b, a, a, b, b, 2}));
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->Supprimer(a); }), "");
  EXPECT_FALSE(r);
  EXPECT_FALSE(Xi->XiEntreprise->ArticleExiste(a));
  EXPECT_EQ(Traces(GF_Entreprises, a), (std::vector<uint32_t>{0, b, 0, 0, b, b, 0}));
  EXPECT_EQ(Xi->XiLettreEnvoyee->Contenu(Lettres[0])->NomDestinataire, "Solvay");
  EXPECT_EQ(Xi->XiSMSEnvoye->Contenu(SMS[0])->NomCible, "Solvay");
  EXPECT_EQ(Xi->XiRelationFamille->ListeRelationsDeElement(b, GF_Entreprises).size(), 2u);
}

// Refused (a supervisor names the company, the company is missing) or failing at a late write: the letters, SMS,
// memberships and companies as they were.
TEST_F(ServiceEntreprise, SuppressionRefuseeAnnuleeEntiere) {
  const uint32_t a = Entreprise("Solvay");
  Suivre(GI_ResponsableEntreprise, GF_Entreprises, a, "Solvay");
  const uint32_t maitre = Maitre("Curie", a);
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(a); }),
            "Exception: Tentative de suppression d'un article référencé");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(4242); }), "Exception: Article inexistant");
  EXPECT_EQ(Etat(), avant);
  AppelEnTransaction(*Xi, [&] { std::ignore = korvo::ServiceMaitreDeStage(*Liste)->Supprimer(maitre); });
  const auto sansMaitre = Etat();
  // A store refusing writes: the raise the step gives (the family batch's own for the memberships).
  const std::vector<std::pair<TXiClientServeur_*, std::string>> etapes = {
      {Xi->XiEntreprise, "Exception: écriture refusée"},
      {Xi->XiRelationFamille, "TResultatBaseSuppressionTableauPartielle"},
      {Xi->XiLettreEnvoyee, "Exception: écriture refusée"}};
  for (const auto& [table, attendu] : etapes) {
    SCOPED_TRACE(table->NomTable());
    TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
    const TRef<IPersistanceXi> magasin = table->GetDelegue();
    table->SetDelegue(refus.get());
    const std::string resultat = Refus([&] { std::ignore = Service->Supprimer(a); });
    table->SetDelegue(magasin.get());
    EXPECT_EQ(resultat, attendu);
    EXPECT_GT(refus->Ecritures, 0);
    EXPECT_EQ(Etat(), sansMaitre);
  }
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(a); }), "");
  EXPECT_FALSE(Xi->XiEntreprise->ArticleExiste(a));
}

// A missing company and a refused one among the batch: the others go, both listed; the refused one keeps its
// letters, SMS and memberships.
TEST_F(ServiceEntreprise, SuppressionEnTableau) {
  const uint32_t a = Entreprise("Solvay"), b = Entreprise("UCB"), refusee = Entreprise("Bayer");
  Suivre(GI_ResponsableEntreprise, GF_Entreprises, refusee, "Bayer");
  Maitre("Curie", refusee);
  const std::vector<uint32_t> traces = Traces(GF_Entreprises, refusee);
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->SupprimerTableau({a, 4242, refusee, b}, OOT_ContinuerSiErreur); }), "");
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, (std::vector<uint32_t>{4242, refusee}));
  EXPECT_EQ(Xi->XiEntreprise->Nombre(), 1u);
  EXPECT_TRUE(Xi->XiEntreprise->ArticleExiste(refusee));
  EXPECT_EQ(Traces(GF_Entreprises, refusee), traces);
}

// From the network: without the right of access to internships every operation is refused and nothing written, a
// batch lists every element; with it, the operations go through.
TEST_F(ServiceEntreprise, DroitAccesStages) {
  const uint32_t a = Entreprise("Solvay");
  Connecter(SansStages);
  TRef<IServiceEntreprise> distant = Distant<IServiceEntreprise>();
  const auto avant = Etat();
  uint32_t cree = 0;
  const std::vector<std::pair<const char*, std::function<void()>>> appels = {
      {"Creer", [&] { distant->Creer("Bayer", cree); }},
      {"ModifierNom", [&] { distant->ModifierNom(a, "Bayer"); }},
      {"ModifierVille", [&] { distant->ModifierVille(a, Ville); }},
      {"ModifierFaxResponsable", [&] { distant->ModifierFaxResponsable(a, "01"); }},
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
  distant = Distant<IServiceEntreprise>();
  EXPECT_EQ(Refus([&] { distant->ModifierNom(a, "Bayer"); }), "");
  EXPECT_EQ(Lue(a).Nom, "Bayer");
  EXPECT_EQ(Refus([&] { std::ignore = distant->Supprimer(a); }), "");
  EXPECT_FALSE(Xi->XiEntreprise->ArticleExiste(a));
}

}  // namespace
}  // namespace korvo::tests
