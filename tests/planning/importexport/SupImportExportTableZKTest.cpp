#include "planning/importexport/SupImportExportTableZK.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/services/RoutinesServicesRessource.h"

namespace korvo::tests {
namespace {

// A table importer whose line work is a function; rows carry no column.
class TImportZKEssai : public TImportZK {
 public:
  TImportZKEssai() { Construire(); }
  void DeclarerChamps() override { TImportZK::DeclarerChamps(); }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  std::function<bool(int32_t)> Ligne;

 protected:
  bool ValiderLigne(int32_t ANumero, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    return Ligne ? Ligne(ANumero) : true;
  }
};

class TExportZKEssai : public TExportZK {
 public:
  TExportZKEssai() { Construire(); }
  void InitialiserExport(TCibleExport&) override {}
  bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override { return false; }
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string&) override { return {}; }
};

class TLignesVides : public TSourceImport {
 public:
  explicit TLignesVides(int32_t ANombre) : Nombre(ANombre) {}
  void InitialiserSource() override {}
  bool ProchainTupleImport() override { return ++Courant <= Nombre; }
  void ImporterTuple(TCorrespondanceImport&) override {}
  void InitialiserCorrespondance(TCorrespondanceImport&) override {}
  std::vector<std::string> GetEntreeCourante() const override { return {}; }
  int32_t GetNumeroEntreeCourante() const override { return Courant; }
  int32_t Nombre;
  int32_t Courant = 0;
};

std::string Rapport(const std::function<void(TImportZK&)>& ACompter) {
  TImportZKEssai import;
  TCorrespondanceImport correspondance;
  import.InitialiserImport(correspondance);
  ACompter(import);
  return import.RecupererRapportFinal();
}

TEST(SupImportExportTableZK, PhrasesDuRapport) {
  const auto& messages = MessagesRapportImportZK();
  ASSERT_EQ(messages.size(), 47u);
  std::set<std::string> cles;
  for (const auto& m : messages) cles.insert(m.Entite);
  EXPECT_EQ(cles.size(), 47u);
  EXPECT_EQ(messages.front().Entite, "Matiere");
  EXPECT_EQ(messages[37].Entite, "RespIgnore");
  EXPECT_EQ(messages.back().Entite, "ErrIdCAS");

  struct Cas {
    const char* Titre;
    std::function<void(TImportZK&)> Compter;
    std::string Attendu;
  };
  const Cas cas[] = {
      {"deux salles", [](TImportZK& i) { i.AjouterCreationEntite("Salle", true, 2); },
       "\r\n- 2 salles ont été ajoutées"},
      {"une salle", [](TImportZK& i) { i.AjouterCreationEntite("Salle", true, 1); }, "\r\n- Une salle a été ajoutée"},
      {"un parent ignoré, en secondaire",
       [](TImportZK& i) {
         i.AjouterModificationEntite("Eleve", true, 1);
         i.AjouterCreationEntite("RespIgnore", false, 1);
       },
       "\r\n- Une modification a été réalisée sur un étudiant\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n"
       "- Un parent a été ignoré"},
      {"un calendrier modifié: pas de phrase", [](TImportZK& i) { i.AjouterModificationEntite("Calendrier", true, 1); },
       "\r\n- "},
      {"une clé sans entrée", [](TImportZK& i) { i.AjouterCreationEntite("Inconnue", true, 1); }, "\r\n- "},
      {"erreurs CAS", [](TImportZK& i) { i.AjouterModificationEntite("ErrIdCAS", true, 3); },
       "\r\n- 3 erreurs en modification : Id CAS existe déjà"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Titre);
    EXPECT_EQ(Rapport(c.Compter), c.Attendu);
  }
  EXPECT_EQ(Rapport([](TImportZK& i) { i.AjouterCreationEntite("RespIgnore", false, 1); }).find("situation"),
            std::string::npos);
}

class TablesZK : public PlanningServi {};

TEST_F(TablesZK, LesBasesSeLientALaBaseEnService) {
  TImportZKEssai import;
  TExportZKEssai exporte;
  EXPECT_EQ(import.XiBase(), Xi.get());
  EXPECT_EQ(exporte.XiBase(), Xi.get());
  import.SetSurImportAutomatique(true);
  exporte.SetSurExportAutomatique(true);
  import.Construire();
  exporte.Construire();
  EXPECT_FALSE(import.SurImportAutomatique());
  EXPECT_FALSE(exporte.SurExportAutomatique());
}

TEST_F(TablesZK, EstAdministrateurDemandeAuServeur) {
  // One administration group per user base: the administrator joins the built-in one.
  const uint32_t admin = Utilisateur(base.Groupes()->NumeroGroupeAdministration());
  const uint32_t modif = UtilisateurTousDroits(GA_Modif);
  TImportZKEssai import;
  struct Cas {
    const char* Titre;
    uint32_t Utilisateur;
    bool Attendu;
  };
  for (const Cas& c :
       {Cas{"administrateur", admin, true}, Cas{"modification", modif, false}, Cas{"le serveur lui-même", 0, true}}) {
    SCOPED_TRACE(c.Titre);
    Connecter(c.Utilisateur);
    EXPECT_EQ(import.EstAdministrateur(), c.Attendu);
  }
  Connecter(0);
}

std::vector<std::string> NomsSalles(TBaseXiZK& AXi) {
  std::vector<std::string> noms;
  for (uint32_t n : AXi.XiRessource->Numeros())
    if (AXi.XiRessource->Contenu(n)->Genre == Salle) noms.push_back(AXi.XiRessource->Contenu(n)->Nom);
  return noms;
}

// A refused line, whether it answers false or raises on its third call, leaves the base and the report as they
// were, its ignored counts kept; the next line imports.
TEST_F(TablesZK, UneLigneRefuseeNeChangeRien) {
  for (bool leve : {true, false}) {
    SCOPED_TRACE(leve ? "lève" : "refuse");
    TImportZKEssai import;
    const auto sallesAvant = NomsSalles(*Xi);
    const uint64_t empreinte = EmpreintePlanning(*Xi);
    std::vector<int32_t> refusees;
    import.Ligne = [&](int32_t ANumero) { const std::string n = std::to_string(ANumero) + (leve ? "L" : "R");
    if (ANumero == 2) {
      EXPECT_NE(SalleCreer("C" + n, "Salle " + n, 0), 0u);
      import.AjouterCreationEntite("Salle", true, 1);
      return true;
    }
    EXPECT_NE(SalleCreer("A" + n, "Salle A" + n, 0), 0u);
    EXPECT_NE(SalleCreer("B" + n, "Salle B" + n, 0), 0u);
    import.AjouterCreationEntite("Salle", true, 2);
    import.AjouterCreationEntite("Mauvais NNI", false, 1);
    import.AjouterCreationEntite("Site", false, 1);
    if (leve) ServiceDeBase<IServiceRessource>(*Xi)->ModifierNom(999999, "x");
    return false;
  };
  TLignesVides source(2);
  TCorrespondanceImport correspondance;
  const int32_t acceptees =
      import.LancerImport(source, correspondance,
                          [&](TypeCodeValidationImportExport ACode, TObjet*, EExceptionImportExport*, int32_t ANumero,
                              const std::vector<std::string>&) {
                            if (ACode == CVIE_TupleRefuse) refusees.push_back(ANumero);
                          });
  EXPECT_EQ(acceptees, 1);
  EXPECT_EQ(refusees, std::vector<int32_t>{1});
  auto attendues = sallesAvant;
  attendues.push_back("Salle 2" + std::string(leve ? "L" : "R"));
  EXPECT_EQ(NomsSalles(*Xi), attendues);
  EXPECT_NE(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(import.RecupererRapportFinal(),
            "\r\n- Une salle a été ajoutée\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n"
            "- Un numéro national a été ignoré car il existe déjà");
}
}  // namespace

// Only the refused line: the digest as before.
TEST_F(TablesZK, LEmpreinteResteCelleDAvant) {
  TImportZKEssai import;
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  import.Ligne = [&](int32_t) { SalleCreer("X", "Salle X", 0);
  SalleCreer("Y", "Salle Y", 0);
  ServiceDeBase<IServiceRessource>(*Xi)->ModifierNom(999999, "x");
  return true;
};
TLignesVides source(1);
TCorrespondanceImport correspondance;
EXPECT_EQ(import.LancerImport(source, correspondance, {}), 0);
EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
EXPECT_EQ(import.RecupererRapportFinal(), "Aucune nouvelle donnée n'a été importée");
}  // namespace korvo::tests

TEST_F(TablesZK, LibellesDesStatuts) {
  auto* statuts = Xi->XiStatutProfesseur;
  uint32_t premier = 0;
  AppelEnTransaction(*Xi, [&] {
    TypeStatutProfesseur s;
    statuts->InitialiserArticle(s);
    s.Nom = "Certifié";
    premier = statuts->CreerArticle(s);
    s.Nom = "Agrégé";
    statuts->CreerArticle(s);
  });
  ASSERT_NE(premier, 0u);
  ASSERT_TRUE(statuts->Curseur()->Acceder(premier));
  EXPECT_EQ(LibelleStatutProfesseur(premier), statuts->Contenu(premier)->Nom);
  EXPECT_EQ(LibelleStatutProfesseur(987654), "");
  EXPECT_EQ(statuts->Curseur()->NumeroCourant(), premier);
  EXPECT_EQ(LibelleStatutProfesseurCourant(), statuts->Contenu(premier)->Nom);
}

}  // namespace
}  // namespace korvo::tests
