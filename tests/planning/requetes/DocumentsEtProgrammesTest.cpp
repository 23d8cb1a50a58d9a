// Attached documents (lists, names, paths confined to their folder, sizes, ranks), programme services and contents
// (order numbers kept through the content service), and the diplomas of teachers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JournauxEssai.h"
#include "PlanningRequetesEssai.h"
#include "ServicesContenusEssai.h"
#include "planning/requetes/DocumentJoint.h"
#include "planning/requetes/ProgrammesEnseignement.h"
#include "planning/requetes/RelationProfesseurDiplome.h"
#include "planning/schema/CheminRelatif.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

class DocumentsEtProgrammes : public ::testing::Test {
 protected:
  DocumentsEtProgrammes() { maj->MettreAJour(0, static_cast<TBaseXi*>(p.Base.get())); }
  ~DocumentsEtProgrammes() override {
    services->Desinscrire();
    maj->MettreAJour(0, nullptr);
  }
  uint32_t Fichier(uint32_t AGenre, const std::string& AChemin, int64_t ATaille) {
    return p.Base->XiFichierExterne->CreerArticle({0, AGenre, AChemin, ATaille, "cs"});
  }
  // A document of the resource, its file filed where the table files it.
  uint32_t Document(uint32_t ARessource, const std::string& ANom, int64_t ATaille = 10) {
    const std::string chemin = p.Base->XiDocumentJoint->CheminRelatifRessource(ARessource, ANom);
    return p.Base->XiDocumentJoint->CreerArticle(
        {0, ARessource, Fichier(GenreFichierDocumentJoint, chemin, ATaille), "C:\\" + ANom});
  }
  uint32_t Contenu(uint32_t AProgramme, const std::string& ANom, int32_t AOrdre) {
    return p.Base->XiProgrammeContenu->CreerArticle({0, AProgramme, ANom, "", 1, AOrdre});
  }
  uint32_t Service(uint32_t AProgramme, uint32_t AMatiere, uint32_t AIdent, uint32_t ARessource) {
    return p.Base->XiRelationProgrammeRessource->CreerArticle({0, AProgramme, AMatiere, ARessource, AIdent});
  }
  std::vector<int32_t> Ordres(uint32_t AProgramme) {
    std::vector<int32_t> ordres;
    for (uint32_t c : ContenusDuProgramme(AProgramme)) ordres.push_back(NoOrdreContenu(c));
    std::sort(ordres.begin(), ordres.end());
    return ordres;
  }

  TPlanningRequetes p;
  TRef<TMajGlobalesTablesXiZK> maj{CreerRef<TMajGlobalesTablesXiZK>()};
  TProprio<TServicesContenusEssai> services{CreerProprio<TServicesContenusEssai>(*p.Base)};
  const uint32_t prof = p.P.Ressource(Professeur, "DUPONT");
  const uint32_t prof2 = p.P.Ressource(Professeur, "MARTIN");
  const uint32_t classe = p.P.Ressource(TypeGenreRessource::Classe, "6A");
  const uint32_t salle = p.P.Ressource(Salle, "S1");
};

TEST_F(DocumentsEtProgrammes, DocumentsOfAResource) {
  EXPECT_TRUE(TDocumentJoint::ListeDocumentsJointsDeRessource(prof).empty());
  EXPECT_EQ(TDocumentJoint::StrDocumentsJointsRessourceNumero(prof), "");
  const uint32_t a = Document(prof, "cours.pdf", 1234);
  const uint32_t b = Document(prof, "exercices.odt");
  Document(prof2, "autre.pdf");
  EXPECT_EQ(TDocumentJoint::ListeDocumentsJointsDeRessource(prof), (V{a, b}));
  EXPECT_EQ(TDocumentJoint::StrDocumentsJointsRessourceNumero(prof), "cours.pdf, exercices.odt");
  EXPECT_EQ(TDocumentJoint::StrNomDocument(a), "cours.pdf");
  EXPECT_EQ(TDocumentJoint::TailleFichier(a), 1234);
  const std::string chemin = p.Base->XiDocumentJoint->CheminRelatifRessource(prof, "cours.pdf");
  EXPECT_EQ(TDocumentJoint::CheminRelatifDocument(a, false), chemin);
  EXPECT_TRUE(TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(prof, "cours.pdf"));
  EXPECT_FALSE(TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(prof, "absent.pdf"));
  EXPECT_FALSE(TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(prof2, "cours.pdf"));
  // Ranks follow the external-file index (genre, path): the other teacher's folder may come first.
  const uint32_t rangA = TDocumentJoint::RangDocumentJoint(a), rangB = TDocumentJoint::RangDocumentJoint(b);
  EXPECT_GE(rangA, 1u);
  EXPECT_EQ(rangB, rangA + 1);
  EXPECT_THROW(TDocumentJoint::StrNomDocument(999), EExceptionArticleInexistant);
  EXPECT_THROW(TDocumentJoint::TailleFichier(999), EExceptionArticleInexistant);
}

TEST_F(DocumentsEtProgrammes, NamesThatAreNotPlainFileNamesAreRefused) {
  for (const char* nom : {"../x", "..", "a/b", "a\\b", "/etc/passwd", "\\\\serveur\\x", "C:\\x", ""})
    EXPECT_THROW(TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(prof, nom), EExceptionNomFichierInvalide) << nom;
}

TEST_F(DocumentsEtProgrammes, StoredPathsLeadingOutOfTheirFolderAreRefused) {
  const uint32_t sain = p.Base->XiDocumentJoint->CreerArticle({0, prof, Fichier(1, "12\\a.pdf", 5), ""});
  const uint32_t remonte = p.Base->XiDocumentJoint->CreerArticle({0, prof, Fichier(1, "12\\..\\..\\a.pdf", 5), ""});
  const uint32_t absolu = p.Base->XiDocumentJoint->CreerArticle({0, prof, Fichier(1, "/etc/passwd", 5), ""});
  EXPECT_EQ(TDocumentJoint::CheminRelatifDocument(sain, false), "12\\a.pdf");
  for (const uint32_t d : {remonte, absolu}) {
    try {
      TDocumentJoint::CheminRelatifDocument(d, true);
      ADD_FAILURE() << d;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.Message()).find("Document joint " + std::to_string(d)), std::string::npos) << e.Message();
    }
  }
}

TEST_F(DocumentsEtProgrammes, MissingFileGivesEmptyAnswers) {
  const uint32_t fichier = Fichier(1, "x\\perdu.pdf", 99);
  const uint32_t d = p.Base->XiDocumentJoint->CreerArticle({0, prof, fichier, ""});
  p.Base->XiFichierExterne->SupprimerArticleLocal(fichier);
  EXPECT_EQ(TDocumentJoint::StrNomDocument(d), "");
  EXPECT_EQ(TDocumentJoint::CheminRelatifDocument(d, true), "");
  EXPECT_EQ(TDocumentJoint::TailleFichier(d), 0);
  EXPECT_EQ(TDocumentJoint::RangDocumentJoint(d), 0u);
}

TEST_F(DocumentsEtProgrammes, DocumentsOfAContent) {
  const uint32_t programme = p.Base->XiProgramme->CreerArticle({0, "Maths 6e", classe});
  const uint32_t c1 = Contenu(programme, "Fractions", 1), c2 = Contenu(programme, "Aires", 2);
  const uint32_t a = Document(prof, "a.pdf"), b = Document(prof, "b.pdf");
  p.Base->XiRelationDocumentJoint->CreerArticle({0, c1, b});
  p.Base->XiRelationDocumentJoint->CreerArticle({0, c1, a});
  EXPECT_EQ(DocumentsDuContenu(c1), (V{b, a}));
  EXPECT_TRUE(DocumentsDuContenu(c2).empty());
}

TEST_F(DocumentsEtProgrammes, ProgrammesAndServices) {
  const uint32_t maths = p.P.Matiere("Maths"), francais = p.P.Matiere("Français");
  const uint32_t pg1 = p.Base->XiProgramme->CreerArticle({0, "P1", classe});
  const uint32_t pg2 = p.Base->XiProgramme->CreerArticle({0, "P2", classe});
  const uint32_t pgAutre = p.Base->XiProgramme->CreerArticle({0, "P3", salle});
  Service(pg1, maths, 7, prof);
  Service(pg1, maths, 7, classe);
  Service(pg1, maths, 8, prof2);
  Service(pg2, maths, 3, prof);
  Service(pg2, maths, 3, classe);
  Service(pgAutre, maths, 1, prof);
  Service(pgAutre, maths, 1, classe);
  Service(pg1, francais, 9, prof2);
  EXPECT_EQ(RessourcesDuServiceDeProgramme(pg1, 7, maths, true), (V{prof}));
  EXPECT_EQ(RessourcesDuServiceDeProgramme(pg1, 7, maths, false), (V{classe}));
  EXPECT_TRUE(RessourcesDuServiceDeProgramme(pg1, 7, francais, true).empty());
  EXPECT_EQ(ProgrammesDeRessource(prof, true), (V{pg1, pg2, pgAutre}));
  EXPECT_TRUE(ProgrammesDeRessource(prof, false).empty());
  EXPECT_EQ(ProgrammesDeRessource(classe, false), (V{pg1, pg2, pgAutre}));
  EXPECT_TRUE(ProgrammesDeRessource(salle, true).empty());  // a room asked as a teacher
  EXPECT_TRUE(ProgrammesDeRessource(9999, false).empty());
  // Both programmes of the class have the service; the later one wins. The room's programme is not the class's.
  EXPECT_EQ(IdentServiceDeProgramme(classe, {prof}, maths, {classe}), 3u);
  EXPECT_EQ(IdentServiceDeProgramme(salle, {prof}, maths, {classe}), 1u);
  EXPECT_EQ(IdentServiceDeProgramme(classe, {prof2}, maths, {}), 8u);
  EXPECT_EQ(IdentServiceDeProgramme(classe, {prof, prof2}, maths, {classe}), 0u);
  EXPECT_EQ(IdentServiceDeProgramme(classe, {prof2}, francais, {}), 9u);
  EXPECT_EQ(RessourceDuProgramme(pgAutre), salle);
  EXPECT_EQ(RessourceDuProgramme(9999), 0u);
}

TEST_F(DocumentsEtProgrammes, ContentsAndTheirOrder) {
  const uint32_t programme = p.Base->XiProgramme->CreerArticle({0, "P", classe});
  const uint32_t vide = p.Base->XiProgramme->CreerArticle({0, "Vide", classe});
  EXPECT_EQ(ProchainNoOrdreContenu(vide), 1);
  EXPECT_TRUE(ContenusDuProgramme(0).empty());
  const uint32_t c3 = Contenu(programme, "C", 3), c1 = Contenu(programme, "A", 1);
  const uint32_t c4 = Contenu(programme, "D", 4), c2 = Contenu(programme, "B", 2);
  EXPECT_EQ(ContenusDuProgramme(programme), (V{c1, c2, c3, c4}));  // name order
  EXPECT_EQ(ContenuDuProgrammeParOrdre(programme, 3), c3);
  EXPECT_EQ(ContenuDuProgrammeParOrdre(programme, 5), 0u);
  EXPECT_EQ(ProgrammeDuContenu(c2), programme);
  EXPECT_EQ(ProchainNoOrdreContenu(programme), 5);

  // Contents below order 4 by ascending number, cursor put back; a true answer stops the walk.
  ASSERT_TRUE(p.Base->XiProgrammeContenu->Curseur()->Acceder(c4));
  std::vector<int32_t> vus;
  EXPECT_FALSE(PourContenusDuProgramme(
      programme, 4, [&](TBaseXiZK&, void*) { return vus.push_back(NoOrdreContenuCourant()), false; }, nullptr));
  EXPECT_EQ(vus, (std::vector<int32_t>{3, 1, 2}));
  EXPECT_TRUE(PourContenusDuProgramme(
      programme, 0, [&](TBaseXiZK&, void*) { return NoOrdreContenuCourant() == 1; }, nullptr));
  EXPECT_EQ(p.Base->XiProgrammeContenu->Curseur()->NumeroCourant(), c4);

  // Deleting order 2 then moving the later ones down gives 1, 2, 3.
  services->Inscrire();
  services->Reel = true;
  EXPECT_TRUE(SupprimerContenus({c2}));
  EXPECT_TRUE(DecalerContenusApres(programme, 2));
  EXPECT_EQ(Ordres(programme), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(services->Appels, (std::vector<std::string>{"SupprimerTableau " + std::to_string(c2) + " option 1",
                                                        "ModifierNoOrdre " + std::to_string(c3) + " 2",
                                                        "ModifierNoOrdre " + std::to_string(c4) + " 3"}));
}

TEST_F(DocumentsEtProgrammes, ContentServiceFailures) {
  services->Inscrire();
  EXPECT_TRUE(SupprimerContenus({}));
  EXPECT_TRUE(services->Appels.empty());
  services->Echouer = true;
  EXPECT_FALSE(SupprimerContenus({4, 5}));
  services->Echouer = false;
  services->Lever = "refus du service";
  TJournalCapture capture;
  EXPECT_FALSE(SupprimerContenus({4}));
  EXPECT_FALSE(ModifierNoOrdreContenu(4, 1));
  ASSERT_EQ(capture.journaux->Evenements.size(), 2u);
  EXPECT_NE(capture.journaux->Evenements[0].Information.find("SupprimerContenus"), std::string::npos);
  EXPECT_NE(capture.journaux->Evenements[1].Information.find("ModifierNoOrdreContenu"), std::string::npos);
  EXPECT_NE(capture.journaux->Evenements[1].Detail.find("refus du service"), std::string::npos);
}

TEST_F(DocumentsEtProgrammes, DiplomasOfTeachers) {
  const uint32_t bts = p.P.Ressource(Professeur, "BTS"), licence = p.P.Ressource(Professeur, "Licence");
  EXPECT_TRUE(TRelationProfesseurDiplome::ListeDiplome(prof).empty());
  p.Base->XiRelationProfesseurDiplome->CreerArticle({0, prof, licence});
  const uint32_t r = p.Base->XiRelationProfesseurDiplome->CreerArticle({0, prof, bts});
  p.Base->XiRelationProfesseurDiplome->CreerArticle({0, prof2, bts});
  EXPECT_EQ(TRelationProfesseurDiplome::ListeDiplome(prof), (V{bts, licence}));
  EXPECT_EQ(TRelationProfesseurDiplome::ListeProfesseur(bts), (V{prof, prof2}));
  EXPECT_EQ(TRelationProfesseurDiplome::GetNumeroRelationProfesseurDiplome(prof, bts), r);
  EXPECT_EQ(TRelationProfesseurDiplome::GetNumeroRelationProfesseurDiplome(bts, prof), 0u);
}

}  // namespace
}  // namespace korvo::tests
