// The internship-document service: its two contracts, a document's file under its internship's identifier, the
// content read back byte for byte, a second document of the same name, renames that keep the document, new contents,
// deletions (a file already gone accepted), names that are not plain file names, the external-file result of an
// altered file, the internship right of the network's callers, and the fault loop of a creation.
#include "planning/entites/ImplServiceZK_DocumentDeStage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "InjecteursFichiers.h"
#include "StagesEssai.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class ServiceDocumentDeStage : public StagesServis {
 protected:
  std::vector<uint8_t> Lire(uint32_t ADocument) {
    std::vector<uint8_t> lu;
    AppelEnTransaction(*Xi, [&] { EXPECT_TRUE(Serveur->RecupererDocumentDeStageClient(ADocument, lu)); });
    return lu;
  }
  std::string IdentStage() { return std::to_string(Xi->XiStage->Contenu(Stage)->Ident); }

  TRef<IServiceDocumentDeStageServeur> Serveur{ServiceDocumentDeStageServeur(*Liste)};
};

TEST_F(ServiceDocumentDeStage, ContratsEtAccesseurs) {
  TXiDocumentDeStage* xi = Xi->XiDocumentDeStage;
  VerifierContrat<IServiceDocumentDeStage>("{EAD4C607-D7FA-4D07-AF57-FDC9D6CCCEC3}",
                                           {"Creer", "Modifier", "ModifierNom", "SupprimerTableau"},
                                           {{"Creer", "ANumeroStage", Xi->XiStage},
                                            {"Creer", "ANumeroCree", xi},
                                            {"Modifier", "ANumeroDocumentDeStage", xi},
                                            {"ModifierNom", "ANumeroDocumentDeStage", xi},
                                            {"SupprimerTableau", "ATableauDocumentsDeStage.Elements", xi}});
  VerifierContrat<IServiceDocumentDeStageServeur>("{6158A47C-EF3C-488A-B370-076C7FCFC113}",
                                                  {"RecupererDocumentDeStageClient"},
                                                  {{"RecupererDocumentDeStageClient", "ANumeroDocumentDeStage", xi}});
  EXPECT_EQ(InfoServiceInvocable<IServiceDocumentDeStageServeur>()
                ->GetInfoMethodeDeNom("RecupererDocumentDeStageClient")
                ->FAutorisationsSpeciales,
            12);
  for (const char* m : {"Creer", "Modifier", "ModifierNom", "SupprimerTableau"})
    EXPECT_EQ(InfoServiceInvocable<IServiceDocumentDeStage>()->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales, 0);
  ASSERT_NE(dynamic_cast<TServiceDocumentDeStage*>(Documents.get()), nullptr);
  EXPECT_EQ(dynamic_cast<TServiceDocumentDeStage*>(Serveur.get()),
            dynamic_cast<TServiceDocumentDeStage*>(Documents.get()));
  EXPECT_EQ(korvo::ServiceDocumentDeStage(*Xi).get(), Documents.get());
  EXPECT_EQ(korvo::ServiceDocumentDeStageServeur(*Xi).get(), Serveur.get());
}

// The file of genre 9 at "<internship identifier>\<name>", its client path kept, its content read back from the
// network byte for byte; a second document of the same name for the internship writes nothing.
TEST_F(ServiceDocumentDeStage, CreationEtLecture) {
  Connecter(Modification);
  const std::string octets(
      "PDF\0\x01\xFF"
      "fin",
      9);
  uint32_t d = 0;
  AppelEnTransaction(*Xi, [&] {
    Distant<IServiceDocumentDeStage>()->Creer(Stage, "convention.pdf", "C:\\Stages\\convention.pdf", Octets(octets), d);
  });
  ASSERT_NE(d, 0u);
  const TypeDocumentDeStage& doc = *Xi->XiDocumentDeStage->Contenu(d);
  EXPECT_EQ(doc.NumeroStage, Stage);
  EXPECT_EQ(doc.PathOriginalSurClient, "C:\\Stages\\convention.pdf");
  EXPECT_EQ(FichierDe(d).Genre, GFE_DocumentDeStage);
  EXPECT_EQ(Xi->XiFichierExterne->GetNomFichier(doc.NumeroFichierExterne), "convention.pdf");
  EXPECT_EQ(Disque(), (std::map<std::string, std::string>{{IdentStage() + "/convention.pdf", octets}}));
  std::vector<uint8_t> lu;
  AppelEnTransaction(
      *Xi, [&] { EXPECT_TRUE(Distant<IServiceDocumentDeStageServeur>()->RecupererDocumentDeStageClient(d, lu)); });
  EXPECT_EQ(lu, Octets(octets));

  const auto avant = Etat();
  for (int fois = 0; fois < 2; ++fois) {
    uint32_t autre = 0;
    EXPECT_EQ(TexteRefus(*Xi, [&] { Documents->Creer(Stage, "convention.pdf", "", Octets("autre"), autre); }),
              "Cet article existe déjà");
    EXPECT_EQ(autre, 0u);
    EXPECT_EQ(Etat(), avant);
  }
}

// A rename changes the file's path only: the number, the client path and the content stay; a new content replaces
// the file and its row's size, and sets the client path.
TEST_F(ServiceDocumentDeStage, RenommageEtContenu) {
  const uint32_t d = Document(Stage, "convention.pdf");
  const uint32_t fichier = Xi->XiDocumentDeStage->Contenu(d)->NumeroFichierExterne;
  AppelEnTransaction(*Xi, [&] { Documents->ModifierNom(d, "convention signée.pdf"); });
  ASSERT_TRUE(Xi->XiDocumentDeStage->ArticleExiste(d));
  EXPECT_EQ(Xi->XiDocumentDeStage->Contenu(d)->NumeroFichierExterne, fichier);
  EXPECT_EQ(Xi->XiDocumentDeStage->Contenu(d)->PathOriginalSurClient, "C:\\convention.pdf");
  EXPECT_EQ(Xi->XiFichierExterne->GetNomFichier(fichier), "convention signée.pdf");
  EXPECT_EQ(Disque(), (std::map<std::string, std::string>{{IdentStage() + "/convention signée.pdf", "convention"}}));
  AppelEnTransaction(*Xi, [&] { Documents->Modifier(d, "D:\\v2.pdf", Octets("version 2")); });
  EXPECT_EQ(Xi->XiDocumentDeStage->Contenu(d)->PathOriginalSurClient, "D:\\v2.pdf");
  EXPECT_EQ(FichierDe(d).Taille, 9);
  EXPECT_EQ(Lire(d), Octets("version 2"));
}

// Each document with its row and its file; a file already gone from the disk still deleted; a missing number
// listed as failed.
TEST_F(ServiceDocumentDeStage, Suppressions) {
  const uint32_t a = Document(Stage, "a.pdf"), b = Document(Stage, "b.pdf"), c = Document(Stage, "c.pdf");
  const uint32_t fb = Xi->XiDocumentDeStage->Contenu(b)->NumeroFichierExterne;
  fs::remove(CheminDe(b));
  const uint32_t absent = c + 100;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Documents->SupprimerTableau({a, b, absent}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{absent});
  EXPECT_FALSE(Xi->XiDocumentDeStage->ArticleExiste(a));
  EXPECT_FALSE(Xi->XiDocumentDeStage->ArticleExiste(b));
  EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(fb));
  EXPECT_EQ(Disque(), (std::map<std::string, std::string>{{IdentStage() + "/c.pdf", "convention"}}));
  EXPECT_EQ(Articles(Xi->XiFichierExterne).size(), 1u);
}

// Names that are not plain file names, missing numbers, and an altered or missing file when read.
TEST_F(ServiceDocumentDeStage, Refus) {
  const uint32_t d = Document(Stage, "a.pdf");
  Document(Stage, "b.pdf");
  const uint32_t absent = d + 100, stageAbsent = Stage + 100;
  const auto avant = Etat();
  uint32_t cree = 0;
  const auto creer = [&](std::string ANom, uint32_t AStage = 0) {
    return [=, this, &cree] { Documents->Creer(AStage ? AStage : Stage, ANom, "", Octets("x"), cree); };
  };
  VerifierRefus(
      Xi->XiDocumentDeStage,
      {{"remontée", creer("../x"), "TResultatBaseContexteIncorrect"},
       {"dossier", creer("a/b"), "TResultatBaseContexteIncorrect"},
       {"dossier windows", creer("a\\b"), "TResultatBaseContexteIncorrect"},
       {"point point", creer(".."), "TResultatBaseContexteIncorrect"},
       {"vide", creer(""), "TResultatBaseContexteIncorrect"},
       {"stage inexistant", creer("x.pdf", stageAbsent), "Exception: Article inexistant"},
       {"renommage en remontée", [&] { Documents->ModifierNom(d, "../x"); }, "TResultatBaseContexteIncorrect"},
       {"renommage sur un autre document", [&] { Documents->ModifierNom(d, "b.pdf"); },
        "TResultatBaseModificationImpossible"},
       {"renommage inexistant", [&] { Documents->ModifierNom(absent, "x"); }, "Exception: Article inexistant"},
       {"contenu inexistant", [&] { Documents->Modifier(absent, "", Octets("x")); }, "Exception: Article inexistant"}});
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Etat(), avant);
  std::vector<uint8_t> lu;
  EXPECT_EQ(Refus([&] { Serveur->RecupererDocumentDeStageClient(absent, lu); }), "Exception: Article inexistant");
  { std::ofstream(CheminDe(d), std::ios::binary | std::ios::trunc) << "convantion"; }  // same size
  EXPECT_EQ(Refus([&] { Serveur->RecupererDocumentDeStageClient(d, lu); }), "TResultatFichierExterne");
  fs::remove(CheminDe(d));
  EXPECT_EQ(Refus([&] { Serveur->RecupererDocumentDeStageClient(d, lu); }), "TResultatFichierExterne");
  EXPECT_TRUE(lu.empty());
}

// A write that fails at any point of a creation leaves no row and no file, until the creation goes through.
TEST_F(ServiceDocumentDeStage, PannesDeLaCreation) {
  Document(Stage, "a.pdf");
  const auto avant = Etat();
  int refus = 0;
  for (int appel = 1;; ++appel) {
    ASSERT_LT(appel, 200);
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    bool panne = false, refuse = false;
    uint32_t cree = 0;
    {
      TPanneAppel injecteur(appel);
      try {
        Documents->Creer(Stage, "b.pdf", "", Octets("rapport"), cree);
      } catch (const std::exception&) {
        refuse = true;
      }
      panne = injecteur.PanneSurvenue();
    }
    if (!panne) {
      ASSERT_FALSE(refuse);
      t->Commit();
      break;
    }
    refus += refuse;
    if (refuse) EXPECT_EQ(Etat(), avant) << "appel " << appel;
    t->Rollback();
    EXPECT_EQ(Etat(), avant) << "appel " << appel;
  }
  EXPECT_GT(refus, 0);
  EXPECT_EQ(Disque().size(), 2u);
}

// From the network, changes and reads need the internship right, changes also a group that may modify the base:
// refused without, nothing written or read.
TEST_F(ServiceDocumentDeStage, DroitDesAppelsDistants) {
  const uint32_t d = Document(Stage, "a.pdf");
  const auto avant = Etat();
  uint32_t cree = 0;
  std::vector<uint8_t> lu;
  Connecter(SansStages);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceDocumentDeStage>()->Creer(Stage, "b.pdf", "", Octets("x"), cree); }},
      {"contenu", [&] { Distant<IServiceDocumentDeStage>()->Modifier(d, "", Octets("x")); }},
      {"nom", [&] { Distant<IServiceDocumentDeStage>()->ModifierNom(d, "b.pdf"); }},
      {"lecture", [&] { Distant<IServiceDocumentDeStageServeur>()->RecupererDocumentDeStageClient(d, lu); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  VerifierTousRefuses(Distant<IServiceDocumentDeStage>()->SupprimerTableau({d}, OOT_ContinuerSiErreur), {d});
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(lu.empty());
  // A consultation group with the internship right reads, and changes nothing.
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), std::string(c.Cas) == "lecture" ? "" : "Droits insuffisants");
  }
  EXPECT_EQ(lu, Octets("convention"));
  EXPECT_EQ(Etat(), avant);
  Connecter(Modification);
  AppelEnTransaction(*Xi, [&] { Distant<IServiceDocumentDeStage>()->ModifierNom(d, "b.pdf"); });
  EXPECT_EQ(Xi->XiFichierExterne->GetNomFichier(Xi->XiDocumentDeStage->Contenu(d)->NumeroFichierExterne), "b.pdf");
}

}  // namespace
}  // namespace korvo::tests
