// The attached-document service over a served base whose files live in its temporary folder: its contracts, the file
// of a document, attachments to programme contents, renames, content changes, deletions in cascade, the names and
// owners refused before anything is written, a failed call that leaves the base as it was, and the remote guard.
#include "planning/entites/ImplServiceZK_DocumentJoint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "CopiesUtilisateursEssai.h"
#include "DeclarationsEssai.h"
#include "ProgrammesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class ServiceDocumentJoint : public ProgrammesServis {
 protected:
  ServiceDocumentJoint() {
    A = Programme(Prof, "A");
    K1 = Contenu(A, "K1");
    K2 = Contenu(A, "K2");
    K3 = Contenu(A, "K3");
  }
  std::vector<uint8_t> Lire(uint32_t ADocument) {
    std::vector<uint8_t> lu;
    AppelEnTransaction(*Xi, [&] {
      EXPECT_TRUE(Distant<IServiceDocumentJointServeur>()->RecupererDocumentJointClient(ADocument, lu));
    });
    return lu;
  }
  uint32_t A = 0, K1 = 0, K2 = 0, K3 = 0;
};

TEST_F(ServiceDocumentJoint, ContratsEtAccesseurs) {
  TXiDocumentJoint* documents = Xi->XiDocumentJoint;
  TXiProgrammeContenu* contenus = Xi->XiProgrammeContenu;
  VerifierContrat<IServiceDocumentJoint>("{D93BCA04-F7F0-4779-B58A-1E748E038616}",
                                         {"Creer", "Modifier", "ModifierNom", "AjouterAuProgrammeContenu",
                                          "EnleverAuProgrammeContenu", "SupprimerTableau"},
                                         {{"Creer", "ANumeroProfesseur", Xi->XiRessource},
                                          {"Creer", "ANumeroProgrammeContenu", contenus},
                                          {"Creer", "ANumeroCree", documents},
                                          {"Modifier", "ANumeroDocumentJoint", documents},
                                          {"ModifierNom", "ANumeroDocumentJoint", documents},
                                          {"AjouterAuProgrammeContenu", "ANumeroDocumentJoint", documents},
                                          {"AjouterAuProgrammeContenu", "ANumeroProgrammeContenu", contenus},
                                          {"EnleverAuProgrammeContenu", "ANumeroDocumentJoint", documents},
                                          {"EnleverAuProgrammeContenu", "ANumeroProgrammeContenu", contenus},
                                          {"SupprimerTableau", "ATableauDocumentJoints.Elements", documents}});
  VerifierContrat<IServiceDocumentJointServeur>("{54F83237-FA3C-4E4B-9712-B3F12DD57F6C}",
                                                {"RecupererDocumentJointClient"},
                                                {{"RecupererDocumentJointClient", "ANumeroDocumentJoint", documents}});
  EXPECT_EQ(InfoServiceInvocable<IServiceDocumentJointServeur>()
                ->GetInfoMethodeDeNom("RecupererDocumentJointClient")
                ->FAutorisationsSpeciales,
            12);
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceDocumentJoint>();
  for (int32_t i = 3; i < info->GetNombreMethodes(); ++i)
    EXPECT_EQ(info->GetInfoMethodeDIndice(i)->FAutorisationsSpeciales, 0) << info->GetInfoMethodeDIndice(i)->FNom;
  ASSERT_NE(dynamic_cast<TServiceDocumentJoint*>(Documents.get()), nullptr);
  EXPECT_EQ(korvo::ServiceDocumentJoint(*Xi).get(), Documents.get());
  EXPECT_EQ(ServiceDocumentJointServeur(*Xi).get(),
            static_cast<IServiceDocumentJointServeur*>(dynamic_cast<TServiceDocumentJoint*>(Documents.get())));
}

// A document is a file of genre 1 under the owner's identifier, read back byte for byte from the network; content 0
// attaches it to nothing, another content attaches it there.
TEST_F(ServiceDocumentJoint, CreationEtLecture) {
  const std::string octets(
      "PDF\0\x01\xFF"
      "fin",
      9);
  uint32_t d = 0;
  Connecter(Modification);
  AppelEnTransaction(*Xi, [&] {
    Distant<IServiceDocumentJoint>()->Creer(Prof, "cours.pdf", "C:\\Docs\\cours.pdf", Octets(octets), 0, d);
  });
  ASSERT_NE(d, 0u);
  const TypeDocumentJoint& doc = *Xi->XiDocumentJoint->Contenu(d);
  EXPECT_EQ(doc.NumeroRessource, Prof);
  EXPECT_EQ(doc.PathOriginalSurClient, "C:\\Docs\\cours.pdf");
  EXPECT_EQ(Fichier(d).Genre, GFE_DocumentJoint);
  EXPECT_EQ(Xi->XiFichierExterne->GetNomFichier(doc.NumeroFichierExterne), "cours.pdf");
  EXPECT_TRUE(fs::is_regular_file(CheminDisque(Prof, "cours.pdf")));
  EXPECT_TRUE(Attaches(d).empty());
  EXPECT_EQ(Lire(d), Octets(octets));
  const uint32_t e = Document(Prof, "td.pdf", K2);
  EXPECT_EQ(Attaches(e), V{K2});
  // The same name for another owner is another file.
  const uint32_t f = Document(Prof2, "cours.pdf");
  EXPECT_TRUE(fs::is_regular_file(CheminDisque(Prof2, "cours.pdf")));
  EXPECT_NE(Fichier(f).CheminRelatif, Fichier(d).CheminRelatif);
}

TEST_F(ServiceDocumentJoint, Attachements) {
  const uint32_t d = Document(Prof, "cours.pdf", K1);
  AppelEnTransaction(*Xi, [&] { Documents->AjouterAuProgrammeContenu(d, K3); });
  EXPECT_EQ(Attaches(d), (V{K1, K3}));
  EXPECT_EQ(TexteRefus(*Xi, [&] { Documents->AjouterAuProgrammeContenu(d, K1); }), "Cet article existe déjà");
  AppelEnTransaction(*Xi, [&] { Documents->EnleverAuProgrammeContenu(d, K1); });
  EXPECT_EQ(Attaches(d), V{K3});
  VerifierRefus(
      Xi->XiRelationDocumentJoint,
      {{"attachement absent", [&] { Documents->EnleverAuProgrammeContenu(d, K1); }, "TResultatBaseArticleInexistant"},
       {"document absent", [&] { Documents->AjouterAuProgrammeContenu(d + 100, K1); }, "Exception: Article inexistant"},
       {"contenu absent", [&] { Documents->AjouterAuProgrammeContenu(d, K3 + 100); }, "Exception: Article inexistant"},
       {"contenu 0", [&] { Documents->EnleverAuProgrammeContenu(d, 0); }, "Exception: Article inexistant"},
       {"renommage d'un document absent", [&] { Documents->ModifierNom(d + 100, "x"); },
        "Exception: Article inexistant"},
       {"contenu d'un document absent", [&] { Documents->Modifier(d + 100, "", Octets("x")); },
        "Exception: Article inexistant"}});
  std::vector<uint8_t> lu;
  EXPECT_EQ(Refus([&] { std::ignore = Documents->SupprimerTableau({d + 100}, OOT_AnnulerSiErreur); }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_EQ(
      Refus([&] { std::ignore = ServiceDocumentJointServeur(*Liste)->RecupererDocumentJointClient(d + 100, lu); }),
      "Exception: Article inexistant");
}

// A renamed document keeps its number, record and attachments; its file follows the name. A new content replaces
// the file's and the original path.
TEST_F(ServiceDocumentJoint, RenommageEtContenu) {
  Connecter(Modification);
  const uint32_t d = Document(Prof, "cours.pdf", K1, "v1");
  const TypeDocumentJoint avant = *Xi->XiDocumentJoint->Contenu(d);
  AppelEnTransaction(*Xi, [&] { Documents->ModifierNom(d, "chapitre 1.pdf"); });
  EXPECT_EQ(*Xi->XiDocumentJoint->Contenu(d), avant);
  EXPECT_EQ(Attaches(d), V{K1});
  EXPECT_EQ(Xi->XiFichierExterne->GetNomFichier(avant.NumeroFichierExterne), "chapitre 1.pdf");
  EXPECT_FALSE(fs::exists(CheminDisque(Prof, "cours.pdf")));
  EXPECT_TRUE(fs::is_regular_file(CheminDisque(Prof, "chapitre 1.pdf")));
  AppelEnTransaction(*Xi, [&] { Documents->Modifier(d, "D:\\chapitre 1.pdf", Octets("version 2")); });
  EXPECT_EQ(Xi->XiDocumentJoint->Contenu(d)->PathOriginalSurClient, "D:\\chapitre 1.pdf");
  EXPECT_EQ(Fichier(d).Taille, 9);
  EXPECT_EQ(Lire(d), Octets("version 2"));
}

// A document attached to three contents goes with its three attachments and its file; a file already missing from
// the disk does not keep its document.
TEST_F(ServiceDocumentJoint, Suppressions) {
  const uint32_t d = Document(Prof, "cours.pdf", K1), e = Document(Prof, "td.pdf");
  AppelEnTransaction(*Xi, [&] {
    Documents->AjouterAuProgrammeContenu(d, K2);
    Documents->AjouterAuProgrammeContenu(d, K3);
    Documents->AjouterAuProgrammeContenu(e, K3);
  });
  const uint32_t fd = Xi->XiDocumentJoint->Contenu(d)->NumeroFichierExterne;
  const uint32_t fe = Xi->XiDocumentJoint->Contenu(e)->NumeroFichierExterne;
  fs::remove(CheminDisque(Prof, "td.pdf"));
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Documents->SupprimerTableau({d, e}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(r, nullptr);
  for (uint32_t n : {d, e}) EXPECT_FALSE(Xi->XiDocumentJoint->ArticleExiste(n));
  EXPECT_TRUE(Xi->XiRelationDocumentJoint->Numeros().Items().empty());
  for (uint32_t f : {fd, fe}) EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(f));
  EXPECT_FALSE(fs::exists(CheminDisque(Prof, "cours.pdf")));
  EXPECT_EQ(Plan(A), (std::vector<std::string>{"1:K1", "2:K2", "3:K3"}));
}

// A name that is not a plain file name, a name the owner already uses and a protected owner write nothing; a call
// that fails after its file was written (a missing content) leaves the base and the disk as they were.
TEST_F(ServiceDocumentJoint, RefusSansEcriture) {
  const uint32_t d = Document(Prof, "cours.pdf");
  Document(Prof, "td.pdf");
  // A room protected for another user than the connected one.
  const uint32_t autre = CopieUtilisateurEssai(*Xi, Utilisateur(Groupe(GA_Modif, {})));
  std::ignore = CopieUtilisateurEssai(*Xi, Modification);
  uint32_t salle = 0;
  AppelEnTransaction(*Xi, [&] {
    salle = P->Ressource(Salle, "S1");
    TypeRessource r = *Xi->XiRessource->Contenu(salle);
    r.Protection = AccesProtege;
    r.Proprietaire = autre;
    Xi->XiRessource->ModifierArticle(salle, r);
  });
  Connecter(Modification);
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  const auto fichiers = Articles(Xi->XiFichierExterne);
  uint32_t n = 0;
  const auto creer = [&](uint32_t ARessource, std::string ANom, uint32_t AContenu = 0) {
    return [=, this, &n] { Documents->Creer(ARessource, ANom, "", Octets("x"), AContenu, n); };
  };
  const auto renommer = [&](std::string ANom) { return [=, this] { Documents->ModifierNom(d, ANom); }; };
  VerifierRefus(Xi->XiDocumentJoint, {{"remontée", creer(Prof, "../x"), "TResultatBaseContexteIncorrect"},
                                      {"point point", creer(Prof, ".."), "TResultatBaseContexteIncorrect"},
                                      {"vide", creer(Prof, ""), "TResultatBaseContexteIncorrect"},
                                      {"dossier", creer(Prof, "a/b"), "TResultatBaseContexteIncorrect"},
                                      {"dossier windows", creer(Prof, "a\\b"), "TResultatBaseContexteIncorrect"},
                                      {"renommage en remontée", renommer("../x"), "TResultatBaseContexteIncorrect"},
                                      {"renommage en dossier", renommer("a\\b"), "TResultatBaseContexteIncorrect"},
                                      {"propriétaire absent", creer(999, "x"), "Exception: Article inexistant"},
                                      {"propriétaire protégé", creer(salle, "x"), "TResultatBaseArticleProtege"}});
  // Refused by the external files: a name the owner already uses.
  EXPECT_NE(Refus(creer(Prof, "cours.pdf")), "");
  EXPECT_NE(Refus(renommer("td.pdf")), "");
  // The file written, then the content found missing: everything undone.
  EXPECT_EQ(Refus(creer(Prof, "nouveau.pdf", K3 + 100)), "Exception: Article inexistant");
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(fs::exists(CheminDisque(Prof, "nouveau.pdf")));
  EXPECT_FALSE(fs::exists(CheminDisque(Prof, "x")));
  EXPECT_EQ(Articles(Xi->XiFichierExterne), fichiers);
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(Xi->XiFichierExterne->GetNomFichier(Xi->XiDocumentJoint->Contenu(d)->NumeroFichierExterne), "cours.pdf");
}

// From the network, a consultation user is refused every change before anything is written; the content is open to
// every planning client.
TEST_F(ServiceDocumentJoint, GardeDistante) {
  const uint32_t d = Document(Prof, "cours.pdf", K1, "texte");
  const auto documents = Articles(Xi->XiDocumentJoint);
  const auto relations = Articles(Xi->XiRelationDocumentJoint);
  const auto fichiers = Articles(Xi->XiFichierExterne);
  Connecter(Consultation);
  uint32_t n = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceDocumentJoint>()->Creer(Prof, "td.pdf", "", Octets("x"), K1, n); }},
      {"contenu", [&] { Distant<IServiceDocumentJoint>()->Modifier(d, "", Octets("x")); }},
      {"nom", [&] { Distant<IServiceDocumentJoint>()->ModifierNom(d, "td.pdf"); }},
      {"attachement", [&] { Distant<IServiceDocumentJoint>()->AjouterAuProgrammeContenu(d, K2); }},
      {"détachement", [&] { Distant<IServiceDocumentJoint>()->EnleverAuProgrammeContenu(d, K1); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Distant<IServiceDocumentJoint>()->SupprimerTableau({d}, OOT_ContinuerSiErreur); });
  VerifierTousRefuses(r, V{d});
  EXPECT_EQ(Articles(Xi->XiDocumentJoint), documents);
  EXPECT_EQ(Articles(Xi->XiRelationDocumentJoint), relations);
  EXPECT_EQ(Articles(Xi->XiFichierExterne), fichiers);
  EXPECT_EQ(Lire(d), Octets("texte"));
  // A file changed on disk behind the base's back is not handed out.
  { std::ofstream(CheminDisque(Prof, "cours.pdf"), std::ios::binary | std::ios::trunc) << "texta"; }
  std::vector<uint8_t> lu;
  EXPECT_EQ(Refus([&] { std::ignore = Distant<IServiceDocumentJointServeur>()->RecupererDocumentJointClient(d, lu); }),
            "TResultatFichierExterne");
}

}  // namespace
}  // namespace korvo::tests
