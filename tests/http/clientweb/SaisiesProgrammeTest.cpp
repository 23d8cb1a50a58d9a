// The curriculum entry through the data-entry service on a served planning: uploaded documents (found, missing,
// too large, badly named) and their provisional numbers, contents attaching them, a deleted curriculum whose
// children are still handled, and the secretariat's refusal of a resource that is no teacher.
#include "http/clientweb/SupHttpSaisiesProgramme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "JournauxEssai.h"
#include "SaisiesServiesEssai.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "serveur/DictionnaireFlux.h"

namespace korvo::tests {
namespace {

class SaisiesProgramme : public SaisiesServies {
 protected:
  SaisiesProgramme() {
    AppelEnTransaction(*Xi, [&] { Prof = P->Ressource(Professeur, "Prof"); });
    // The documents' files beside the base, as the data server has them.
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
  }
  void Flux(const std::string& ACle, size_t ATaille, uint8_t AOctet = 7) {
    auto f = std::make_unique<TFluxSerialisable>();
    const std::vector<uint8_t> octets(ATaille, AOctet);
    f->Write(octets.data(), static_cast<int64_t>(octets.size()));
    Dictionnaire.SetFlux(ACle, std::move(f));
  }
  static TNoeudXml Element(TNoeudXml APere, const char* ANom, int AEtat, const std::string& AN, const std::string& AL) {
    TNoeudXml n = TXmlUtilitaire::AjouterNoeud(APere, ANom);
    n.SetAttribut("E", std::to_string(AEtat));
    n.SetAttribut("N", AN);
    if (!AL.empty()) n.SetAttribut("L", AL);
    return n;
  }
  static void Fichier(TNoeudXml ARacine, const std::string& AN, const std::string& AL, const std::string& AId) {
    TXmlUtilitaireProduit::CreerString(Element(ARacine, "Fichier", 1, AN, AL), "IDFichier", AId);
  }
  std::string SaisirProf(const TRemplir& ARemplir) {
    return Saisir(HttpSaisieClientLeger_Programme, HttpEspace_Enseignants, RessourceInternetEnseignants, Prof, ARemplir,
                  &Dictionnaire);
  }
  std::string N(TXiClientServeur_* ATable, uint32_t ANumero) { return std::to_string(ATable->IdentDeNumero(ANumero)); }

  uint32_t Prof = 0;
  TDictionnaireFlux Dictionnaire;
  // The documents' files are kept beside the planning base in use.
  TBaseEnCours EnCours{*Xi};
};

TEST_F(SaisiesProgramme, DocumentsEnvoyesEtContenuQuiLesJoint) {
  Flux("f1", 1000);
  Flux("gros", (size_t{21} << 20));
  Flux("chemin", 10);
  TJournalCapture journal;
  EXPECT_EQ(SaisirProf([&](TNoeudXml r) {
              Fichier(r, "-1", "cours.pdf", "f1");
              Fichier(r, "-2", "absent.pdf", "inconnu");
              Fichier(r, "-3", "gros.pdf", "gros");
              Fichier(r, "-4", "../evasion.pdf", "chemin");
              TNoeudXml p = Element(r, "Programme", 1, "-10", "Algèbre");
              TNoeudXml c = Element(p, "Contenu", 1, "-11", "Chapitre 1");
              TXmlUtilitaireProduit::CreerString(c, "Descriptif", "Les ensembles");
              TXmlUtilitaireProduit::CreerCardinal(c, "NbrSeances", 3);
              Element(c, "DocumentJoint", 1, "-1", "");
            }),
            R"({"Reponse":{"listeEchecsPJ":["absent.pdf","gros.pdf","../evasion.pdf"]}})");
  // One document, for the teacher, attached to the new content.
  ASSERT_EQ(Xi->XiDocumentJoint->Numeros().Items().size(), 1u);
  const uint32_t document = Xi->XiDocumentJoint->Numeros().Items()[0];
  EXPECT_EQ(Xi->XiDocumentJoint->Contenu(document)->NumeroRessource, Prof);
  ASSERT_EQ(Xi->XiProgrammeContenu->Numeros().Items().size(), 1u);
  const uint32_t contenu = Xi->XiProgrammeContenu->Numeros().Items()[0];
  EXPECT_EQ(Xi->XiProgrammeContenu->Contenu(contenu)->Description, "Les ensembles");
  EXPECT_EQ(Xi->XiProgrammeContenu->Contenu(contenu)->NbSeance, 3);
  ASSERT_EQ(Xi->XiRelationDocumentJoint->Numeros().Items().size(), 1u);
  const TypeRelationDocumentJoint& lien =
      *Xi->XiRelationDocumentJoint->Contenu(Xi->XiRelationDocumentJoint->Numeros().Items()[0]);
  EXPECT_EQ(lien.NumeroDocumentJoint, document);
  EXPECT_EQ(lien.NumeroProgrammeContenu, contenu);
  // The refused uploads each left one journal line (the missing stream is the client's answer only); the stored
  // file holds the bytes sent.
  EXPECT_EQ(journal.journaux->Evenements.size(), 2u);
  const uint32_t fichier = Xi->XiDocumentJoint->Contenu(document)->NumeroFichierExterne;
  const std::filesystem::path chemin =
      std::filesystem::path(Xi->XiFichierExterne->GetRepertoireRacine(GFE_DocumentJoint)) /
      std::to_string(Xi->XiRessource->Contenu(Prof)->Ident) / "cours.pdf";
  EXPECT_EQ(Xi->XiFichierExterne->Contenu(fichier)->Taille, 1000);
  EXPECT_EQ(std::filesystem::file_size(chemin), 1000u);
}

TEST_F(SaisiesProgramme, ProgrammeSupprimeEtSesEnfants) {
  uint32_t programme = 0, contenu = 0;
  AppelEnTransaction(*Xi, [&] {
    ServiceProgramme(*Xi)->Creer(Prof, "Géométrie", programme);
    ServiceProgrammeContenu(*Xi)->Creer(programme, "Triangles", contenu);
  });
  TJournalCapture journal;
  EXPECT_EQ(SaisirProf([&](TNoeudXml r) {
              TNoeudXml p = Element(r, "Programme", 3, N(Xi->XiProgramme, programme), "");
              Element(p, "Contenu", 2, N(Xi->XiProgrammeContenu, contenu), "Cercles");
            }),
            kSucces);
  EXPECT_FALSE(Xi->XiProgramme->ArticleExiste(programme));
  EXPECT_FALSE(Xi->XiProgrammeContenu->ArticleExiste(contenu));
  // The content's rename was still tried, and failed on its own.
  EXPECT_EQ(journal.journaux->Evenements.size(), 1u);
}

TEST_F(SaisiesProgramme, SecretariatEtEspaces) {
  uint32_t classe = 0;
  AppelEnTransaction(*Xi, [&] { classe = P->Ressource(Classe, "6A"); });
  THttpSaisieProgramme saisie(Xi.get(), Service->Utilitaires(), Service->XmlDonnee());
  TXmlUtilitaireDonnee doc;
  TNoeudXml racine = doc.CreerRacine("Saisies");
  const struct {
    TypeHttpEspace Espace;
    TypeHttpRessourceInternet Genre;
    uint32_t Recherche;
    const char* Message;
  } cas[] = {{HttpEspace_Secretariat, RessourceInternetDiplomes, classe, "Genre ressource internet incorrect !"},
             {HttpEspace_Secretariat, RessourceInternetEnseignants, classe, "Genre ressource internet incorrect !"},
             {HttpEspace_Etudiants, RessourceInternetEnseignants, Prof, "Genre espace incorrect !"},
             {HttpEspace_Secretariat, RessourceInternetEnseignants, Prof, ""}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Message);
    TParametresHttpSaisie p(nullptr);
    p.NoeudParametres = racine;
    p.GenreEspace = c.Espace;
    p.GenreRecherche = c.Genre;
    p.NumeroRecherche = c.Recherche;
    std::string message;
    try {
      AppelEnTransaction(*Xi, [&] { saisie.Executer(p); });
    } catch (const EErreurCritiqueSaisieHttp& e) {
      message = e.Message();
    }
    EXPECT_EQ(message, c.Message);
  }
}

}  // namespace
}  // namespace korvo::tests
