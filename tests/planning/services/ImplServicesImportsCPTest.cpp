// The import report, import source and users' file services on a stored planning base in a temporary folder:
// where a report's document goes, what deleting a report or old sources leaves, the label and missing-report
// refusals, and when a user's settings file is deleted.
#include "planning/services/ImplServicesImportsCP.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BaseServicesEssai.h"
#include "ClientOctetsEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "SourceUtilisateursEssai.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/ResultatDebug.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

struct TImportsEssai {
  TImportsEssai() {
    InitialiserResultatBase();
    InitialiserResultatDebug();
    EXPECT_FALSE(Net.Creer((Dossier / "Lycee.zek").string()));
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((Dossier / "Lycee.zek").string());
    Fichiers = TRef<IServiceFichierExterne>(
        CreerRef<TServiceFichierExterneServeur>(Creer<TRegistreFichiersExternesXi>(Xi->XiFichierExterne).release()));
    Rapports = TServiceInvocable::CreerService<TServiceRapportDImport>(&Liste, Xi.get(), Fichiers);
    Sources = TServiceInvocable::CreerService<TServiceSourceImportAuto>(&Liste, Xi.get());
  }
  // The work in one call transaction, committed.
  template <class F>
  void Appel(F f) {
    AppelEnTransaction(*Xi, std::move(f));
  }
  static std::vector<uint8_t> Document(std::string_view texte) { return {texte.begin(), texte.end()}; }
  uint32_t Source(const char* type, double date, bool sansErreur) {
    uint32_t n = 0;
    Appel([&] {
      std::ignore =
          Sources->Creer(type, TDateTime(date), sansErreur, 3, "", "/imports", "f.csv", TDateTime(date), 1, n);
    });
    return n;
  }

  DossierTemporaire Dossier;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  TListeProxiesServicesInvocables Liste;
  TRef<IServiceFichierExterne> Fichiers;
  TRef<TServiceRapportDImport> Rapports;
  TRef<TServiceSourceImportAuto> Sources;
};

TEST(ServiceRapportDImport, DocumentDuRapportEtSuppression) {
  TImportsEssai e;
  uint32_t r1 = 0;
  auto document = TImportsEssai::Document("<rapport/>");
  e.Appel([&] { EXPECT_FALSE(e.Rapports->Creer("R1", TDateTime(46000.0), 5, document, 2, r1)); });
  const TypeRapportDImport* rapport = e.Xi->XiRapportDImport->Contenu(r1);
  ASSERT_TRUE(rapport);
  const TypeFichierExterne* fichier = e.Xi->XiFichierExterne->Contenu(rapport->NumeroFichierExterne);
  ASSERT_TRUE(fichier);
  EXPECT_EQ(fichier->CheminRelatif, "R1.xml");
  EXPECT_EQ(fichier->Genre, GFE_RapportDImport);

  // Read back into the caller's stream, through the bytes as a client does.
  TRef<IServiceRapportDImport> client = ClientOctets<IServiceRapportDImport>(&e.Liste);
  std::vector<uint8_t> lu;
  client->RecupererStreamFichier(r1, lu);
  EXPECT_EQ(std::string(lu.begin(), lu.end()), "<rapport/>");
  const fs::path disque = e.Dossier / "Lycee" / "R1.xml";
  EXPECT_TRUE(fs::exists(disque));

  // The report and its document go together.
  const uint32_t numeroFichier = rapport->NumeroFichierExterne;
  e.Appel([&] { EXPECT_FALSE(e.Rapports->Supprimer(r1)); });
  EXPECT_FALSE(e.Xi->XiRapportDImport->ArticleExiste(r1));
  EXPECT_FALSE(e.Xi->XiFichierExterne->ArticleExiste(numeroFichier));
  EXPECT_FALSE(fs::exists(disque));
  EXPECT_THROW(std::ignore = e.Rapports->Supprimer(r1), EExceptionArticleInexistant);
}

// A report whose document's article is already gone (its reference cleared first, as the table demands) is deleted
// alone, without touching the external files left.
TEST(ServiceRapportDImport, SuppressionSansArticleDuDocument) {
  TImportsEssai e;
  uint32_t r1 = 0, r2 = 0;
  auto document = TImportsEssai::Document("<rapport/>");
  e.Appel([&] {
    std::ignore = e.Rapports->Creer("R1", TDateTime(46000.0), 5, document, 2, r1);
    std::ignore = e.Rapports->Creer("R2", TDateTime(46000.0), 5, document, 2, r2);
  });
  const uint32_t fichier2 = e.Xi->XiRapportDImport->Contenu(r2)->NumeroFichierExterne;
  e.Appel([&] {
    TypeRapportDImport r = *e.Xi->XiRapportDImport->Contenu(r2);
    r.NumeroFichierExterne = 0;
    e.Xi->XiRapportDImport->Modifier(r2, r);
    e.Xi->XiFichierExterne->Supprimer(fichier2);
  });
  ASSERT_FALSE(e.Xi->XiFichierExterne->ArticleExiste(fichier2));
  const uint32_t fichiers = e.Xi->XiFichierExterne->Nombre();
  e.Appel([&] { EXPECT_FALSE(e.Rapports->Supprimer(r2)); });
  EXPECT_FALSE(e.Xi->XiRapportDImport->ArticleExiste(r2));
  EXPECT_TRUE(e.Xi->XiRapportDImport->ArticleExiste(r1));
  EXPECT_EQ(e.Xi->XiFichierExterne->Nombre(), fichiers);
  EXPECT_TRUE(e.Xi->XiFichierExterne->ArticleExiste(e.Xi->XiRapportDImport->Contenu(r1)->NumeroFichierExterne));
}

TEST(ServiceRapportDImport, RefusAvantToutEcriture) {
  TImportsEssai e;
  auto document = TImportsEssai::Document("x");
  const std::string long201(201, 'a');
  for (const std::string& libelle : {std::string(), std::string("a/b"), std::string("a\\b"), std::string("../x"),
                                     std::string("x..y"), std::string("R\x01"), long201}) {
    uint32_t n = 0;
    try {
      std::ignore = e.Rapports->Creer(libelle, TDateTime(), 0, document, 0, n);
      ADD_FAILURE() << "accepté : " << libelle;
    } catch (const EResultat& ex) {
      EXPECT_EQ(ex.Message(), "Contexte d'appel incorrect");
    }
  }
  uint32_t n = 0;
  EXPECT_NO_THROW(
      e.Appel([&] { std::ignore = e.Rapports->Creer(std::string(200, 'b'), TDateTime(), 0, document, 0, n); }));
  // Modifying a missing report: refused before the external file is touched.
  EXPECT_THROW(std::ignore = e.Rapports->Modifier(9999, TDateTime(), 0, document), EExceptionArticleInexistant);
  EXPECT_EQ(e.Xi->XiRapportDImport->Nombre(), 1u);
  EXPECT_EQ(e.Xi->XiFichierExterne->Nombre(), 1u);
}

TEST(ServiceSourceImportAuto, SupprimerAnciennes) {
  TImportsEssai e;
  const uint32_t ancienne = e.Source("ELEVES", 46000.0, true);
  const uint32_t echouee = e.Source("ELEVES", 46001.0, false);
  const uint32_t limite = e.Source("ELEVES", 46010.0, true);
  const uint32_t recente = e.Source("ELEVES", 46020.0, true);
  const uint32_t autre = e.Source("PROFS", 45000.0, true);
  TRef<IResultat> r;
  e.Appel([&] { r = e.Sources->SupprimerAnciennes("ELEVES", TDateTime(46010.0)); });
  EXPECT_FALSE(r);  // every deletion succeeded
  for (uint32_t n : {ancienne, echouee}) EXPECT_FALSE(e.Xi->XiSourceImportAuto->ArticleExiste(n));
  for (uint32_t n : {limite, recente, autre}) EXPECT_TRUE(e.Xi->XiSourceImportAuto->ArticleExiste(n));
}

struct TUtilisateursEssai : TImportsEssai {
  TUtilisateursEssai() {
    Source = TSourceUtilisateursEssai::Standard();
    Fichier = TServiceInvocable::CreerService<TServiceFichierParametreUtilisateur>(
        &Liste, &Net, Xi.get(), TRef<ISourceUtilisateurs>(Source),
        TRef<TGardeAppelsDistants>(CreerRef<TGardeAppelsDistants>(TRef<ISourceUtilisateurs>(Source))));
    Utilisateur =
        TRef<TGestionUtilisateurConnecte>(CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(Source)));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       static_cast<IGestionUtilisateurConnecte*>(Utilisateur.get()));
  }
  ~TUtilisateursEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); }
  void Connecter(uint32_t ident) {
    TypeContexteUtilisateurConnecte c;
    c.IdentConnexion = 3;
    c.Statut = AutoriseModif;
    c.IdentUtilisateur = ident;
    Utilisateur->SetContexte(c);
  }
  std::string Ecrire(uint32_t numero, bool impression) {
    const std::string chemin = Net.CheminFichierUtilisateur(numero, 4, impression);
    fs::create_directories(fs::path(chemin).parent_path());
    std::ofstream(chemin) << "reglages";
    return chemin;
  }
  TRef<TSourceUtilisateursEssai> Source;
  TRef<TServiceFichierParametreUtilisateur> Fichier;
  TRef<TGestionUtilisateurConnecte> Utilisateur;
};

TEST(ServiceFichierParametreUtilisateur, SupprimeSiLUtilisateurNEstPasConnecte) {
  TUtilisateursEssai e;
  const uint32_t modif = e.Source->NumeroDIdent(104);
  const std::string reglages = e.Ecrire(modif, false);
  const std::string impression = e.Ecrire(modif, true);
  bool connecte = false, inexistant = false;
  // The user of the current order is the one named: connected, nothing deleted.
  e.Connecter(104);
  std::ignore = e.Fichier->SupprimerFichierParametreUtilisateur(modif, 4, connecte, inexistant);
  EXPECT_TRUE(connecte);
  EXPECT_FALSE(inexistant);
  EXPECT_TRUE(fs::exists(reglages));
  // Another user runs the order: the print settings file goes, the other stays.
  e.Connecter(101);
  std::ignore = e.Fichier->SupprimerFichierParametreImpression(modif, 4, connecte, inexistant);
  EXPECT_FALSE(connecte);
  EXPECT_FALSE(inexistant);
  EXPECT_FALSE(fs::exists(impression));
  EXPECT_TRUE(fs::exists(reglages));
  // No file: nothing else happens.
  std::ignore = e.Fichier->SupprimerFichierParametreImpression(modif, 4, connecte, inexistant);
  EXPECT_FALSE(connecte);
  EXPECT_TRUE(inexistant);
  // A file of the older name left beside the new one goes with it: it would be read in its place.
  const fs::path ancien = fs::path(reglages).parent_path() / Format("00_%.8x.util", {modif});
  std::ofstream(ancien) << "anciens";
  std::ignore = e.Fichier->SupprimerFichierParametreUtilisateur(modif, 4, connecte, inexistant);
  EXPECT_FALSE(inexistant);
  EXPECT_FALSE(fs::exists(reglages));
  EXPECT_FALSE(fs::exists(ancien));
}

// From the network: an administrator may name anyone, another user only himself.
TEST(ServiceFichierParametreUtilisateur, GardeDesAppelsEnOctets) {
  TUtilisateursEssai e;
  TRef<IServiceFichierParametreUtilisateur> distant = ClientOctets<IServiceFichierParametreUtilisateur>(&e.Liste);
  const uint32_t modif = e.Source->NumeroDIdent(104);
  const uint32_t consult = e.Source->NumeroDIdent(102);
  const std::string reglages = e.Ecrire(consult, false);
  bool connecte = false, inexistant = false;
  e.Connecter(104);
  EXPECT_THROW(std::ignore = distant->SupprimerFichierParametreUtilisateur(consult, 4, connecte, inexistant),
               EResultatAnnulation);
  EXPECT_TRUE(fs::exists(reglages));
  std::ignore = distant->SupprimerFichierParametreUtilisateur(modif, 4, connecte, inexistant);
  EXPECT_TRUE(connecte);
  e.Connecter(101);
  std::ignore = distant->SupprimerFichierParametreUtilisateur(consult, 4, connecte, inexistant);
  EXPECT_FALSE(connecte);
  EXPECT_FALSE(fs::exists(reglages));
  const TInfoMethodeServiceInvocable* m =
      InfoServiceInvocable<IServiceFichierParametreUtilisateur>()->GetInfoMethodeDeNom(
          "SupprimerFichierParametreImpression");
  EXPECT_EQ(m->FAutorisationsSpeciales, 12);
  EXPECT_EQ(InfoServiceInvocable<IServiceRapportDImport>()
                ->GetInfoMethodeDeNom("RecupererStreamFichier")
                ->FAutorisationsSpeciales,
            4);
}

}  // namespace
}  // namespace korvo::tests
