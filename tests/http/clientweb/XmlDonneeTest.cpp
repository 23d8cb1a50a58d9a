// The article references of the web client on a generated planning: for every genre of the converter set, an article
// as a JSON and as an XML reference, without ciphering, in the common and the per-table ciphering, comes back as the
// same number and genre with its label; a deleted article, a room named as a class and an unknown genre are refused;
// provisional numbers are replaced through a subtree; children are listed by state. Every converted table, its
// article as a JSON and as an XML reference in the three ciphering modes, with its label from the display texts, its
// sort order's position, and the references of any genre and of requesters.
#include "http/clientweb/SupXmlDonnee.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "BaseServicesEssai.h"
#include "RessourcesEssai.h"
#include "http/clientweb/XmlUtilitaireXiRessourceInternet.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesVisuEleve.h"
#include "planning/requetes/RequetesVisuFamille.h"
#include "planning/requetes/RequetesVisuSites.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

// The display queries registered before the base is built, so that it has them.
struct TDonneeEssai : TRequetesAvantBase, TBaseServicesEssai {
  TDonneeEssai() { GenererPlanning(*Xi, TProfilPlanning::Echelle(40)); }
  // The first article of the table of the genre (of the genre's kind for resources), 0 when none.
  uint32_t Article(TypeHttpRessourceInternet genre) {
    TXiClientServeur_* table = Donnee.Convertisseur(genre)->Table();
    for (uint32_t n = 1; n <= table->Xi().Nombre() + 1000; ++n) {
      if (!table->Xi().ArticleExiste(n)) continue;
      if (table == static_cast<TXiClientServeur_*>(Xi->XiRessource) &&
          Xi->XiRessource->GetGenre(n) != THttpRessourceInternet::GenreRessourceInternetToGenreRessource(genre))
        continue;
      return n;
    }
    return 0;
  }
  TXmlDonnee Donnee{Xi.get()};
};

const TypeHttpRessourceInternet kGenres[] = {RessourceInternetEnseignants,
                                             RessourceInternetDiplomes,
                                             RessourceInternetEtudiants,
                                             RessourceInternetSalles,
                                             RessourceInternetTD,
                                             RessourceInternetOption,
                                             RessourceInternetAdministratifs,
                                             RessourceInternetMatiere,
                                             RessourceInternetPersonnel,
                                             RessourceInternetPeriodeNotation,
                                             RessourceInternetServiceNotation,
                                             RessourceInternetPartition,
                                             RessourceInternetGroupe};

TEST(XmlDonnee, AllerRetourParGenreEtChiffrement) {
  TDonneeEssai e;
  TCryptageXml commun(5, false, true), parTable(6, true, true);
  int32_t verifies = 0;
  for (TCryptageXml* cryptage : {static_cast<TCryptageXml*>(nullptr), &commun, &parTable}) {
    e.Donnee.SetCryptage(cryptage);
    for (TypeHttpRessourceInternet genre : kGenres) {
      SCOPED_TRACE(std::to_string(genre) + (cryptage ? " chiffré" : " clair"));
      const uint32_t n = e.Article(genre);
      if (n == 0) continue;  // the generator leaves the table empty
      ++verifies;
      TXmlUtilitaireXi* xi = e.Donnee.Convertisseur(genre);
      TJSONPtr json = e.Donnee.ArticleToJSON(n, genre, true);
      ASSERT_TRUE(json);
      uint32_t numero = 0;
      TypeHttpRessourceInternet lu = RessourceInternetAucune;
      EXPECT_TRUE(e.Donnee.GetNumeroEtGenreJSON(json.get(), numero, lu));
      EXPECT_EQ(numero, n);
      EXPECT_EQ(lu, genre);
      EXPECT_EQ(json->value("L", std::string()), xi->StrLibelle(n));
      if (cryptage)
        EXPECT_NE((*json)["N"].get<std::string>(), std::to_string(xi->Table()->IdentDeNumero(n)));
      else
        EXPECT_EQ((*json)["N"].get<std::string>(), std::to_string(xi->Table()->IdentDeNumero(n)));
      TXmlUtilitaireDonnee doc;
      TNoeudXml racine = doc.CreerRacine("R");
      xi->CreerNoeud(racine, "Ref", true, n, {}, true, genre);
      EXPECT_TRUE(e.Donnee.GetNumeroEtGenre("Ref", racine, numero, lu));
      EXPECT_EQ(numero, n);
      EXPECT_EQ(lu, genre);
    }
  }
  EXPECT_GE(verifies, 24);
  // Labels of the plain names.
  const uint32_t prof = e.Article(RessourceInternetEnseignants);
  EXPECT_EQ(e.Donnee.Convertisseur(RessourceInternetEnseignants)->StrLibelle(prof),
            e.Xi->XiRessource->Contenu(prof)->Nom);
  EXPECT_FALSE(e.Donnee.Convertisseur(RessourceInternetEnseignants)->StrLibelle(prof).empty());
  e.Donnee.SetCryptage(nullptr);
}

TEST(XmlDonnee, ReferencesRefusees) {
  TDonneeEssai e;
  const uint32_t salle = e.Article(RessourceInternetSalles);
  const uint32_t matiere = e.Article(RessourceInternetMatiere);
  ASSERT_NE(salle, 0u);
  ASSERT_NE(matiere, 0u);
  uint32_t numero = 7;
  TypeHttpRessourceInternet genre = RessourceInternetMatiere;
  // A room named as a class.
  TJSONPtr classe = e.Donnee.ArticleToJSON(salle, RessourceInternetDiplomes);
  EXPECT_FALSE(e.Donnee.GetNumeroEtGenreJSON(classe.get(), numero, genre));
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(genre, RessourceInternetAucune);
  // A genre without converter, or none.
  TJSON sansConvertisseur = {{"G", 10}, {"N", "1"}};
  EXPECT_FALSE(e.Donnee.GetNumeroEtGenreJSON(&sansConvertisseur, numero, genre));
  TJSON sansGenre = {{"N", "1"}};
  EXPECT_FALSE(e.Donnee.GetNumeroEtGenreJSON(&sansGenre, numero, genre));
  EXPECT_FALSE(e.Donnee.ArticleToJSON(1, RessourceInternetAucune));
  // A deleted article.
  TypeMatiere m;
  m.Libelle = "Éphémère";
  uint32_t ephemere = 0;
  AppelEnTransaction(*e.Xi, [&] { ephemere = e.Xi->XiMatiere->CreerArticle(m); });
  TJSONPtr reference = e.Donnee.ArticleToJSON(ephemere, RessourceInternetMatiere, true);
  EXPECT_EQ((*reference)["L"], "Éphémère");
  EXPECT_TRUE(e.Donnee.GetNumeroEtGenreJSON(reference.get(), numero, genre));
  AppelEnTransaction(*e.Xi, [&] { EXPECT_TRUE(e.Xi->XiMatiere->Supprimer(ephemere)); });
  EXPECT_FALSE(e.Donnee.GetNumeroEtGenreJSON(reference.get(), numero, genre));
  // Not a number.
  TJSON texte = {{"G", 7}, {"N", "abc"}};
  EXPECT_FALSE(e.Donnee.GetNumeroEtGenreJSON(&texte, numero, genre));
}

TEST(XmlDonnee, NumerosVirtuelsEtListeParEtats) {
  TDonneeEssai e;
  TXmlUtilitaireXi* matieres = e.Donnee.Convertisseur(RessourceInternetMatiere);
  const uint32_t matiere = e.Article(RessourceInternetMatiere);
  TXmlUtilitaireDonnee doc("<R><A N=\"-3\"><B N=\"-3\" E=\"1\"/><B N=\"-4\" E=\"2\"/></A><C N=\"-3\"/></R>");
  TNoeudXml racine;
  doc.GetRacine(racine);
  TNoeudXml a = racine.PremierEnfant();
  EXPECT_EQ(matieres->RemplacerNumerosVirtuelsDeNumeroDeNoeud(a, -3, matiere), 2);
  const std::string n = matieres->GetIdent(matiere);
  EXPECT_EQ(a.Attribut("N"), n);
  EXPECT_EQ(a.PremierEnfant().Attribut("N"), n);
  EXPECT_EQ(a.PremierEnfant().Suivant().Attribut("N"), "-4");
  EXPECT_EQ(racine.DernierEnfant().Attribut("N"), "-3");  // outside the subtree
  // Children by state; the unresolved one is dropped.
  EXPECT_EQ(matieres->GetListeNumeroNoeud(a, "B"), std::vector<uint32_t>{matiere});
  EXPECT_EQ(matieres->GetListeNumeroNoeud(a, "B", EtatsNoeud({XmlEtatNoeud_Modification})), std::vector<uint32_t>{});
  EXPECT_EQ(matieres->GetListeNumeroNoeud(a, {}, EtatsNoeud({XmlEtatNoeud_Creation})), std::vector<uint32_t>{matiere});
  // Without duplicates, the same reference is answered again.
  TNoeudXml premier = matieres->CreerNoeud(racine, "M", false, matiere);
  EXPECT_EQ(matieres->CreerNoeud(racine, "M", false, matiere), premier);
  EXPECT_NE(matieres->CreerNoeud(racine, "M", true, matiere), premier);
  TypeHttpEspace espace{};
  premier.SetAttribut("G", "12");
  EXPECT_TRUE(TXmlUtilitaireZk::GetGenreEspace(premier, {}, espace));
  EXPECT_EQ(espace, HttpMobile_Accueil);
  premier.SetAttribut("G", "13");
  EXPECT_FALSE(TXmlUtilitaireZk::GetGenreEspace(premier, {}, espace));
}

// The first existing article of a table that the test accepts (any by default), 0 when none.
uint32_t Premier(TXiClientServeur_* table, const std::function<bool(uint32_t)>& accepte = {}) {
  for (uint32_t n = 1; n <= table->Xi().Nombre() + 1000; ++n)
    if (table->Xi().ArticleExiste(n) && (!accepte || accepte(n))) return n;
  return 0;
}

// The generated planning with one article in each labelled table the generator leaves empty.
struct TTablesEssai : TDonneeEssai {
  TTablesEssai() {
    TBaseXiZK& b = *Xi;
    const uint32_t classe = [&] {
      for (uint32_t n = 1;; ++n)
        if (b.XiRessource->Xi().ArticleExiste(n) && b.XiRessource->GetGenre(n) == Classe) return n;
    }();
    AppelEnTransaction(b, [&] {
      if (!Premier(b.XiCalendrier)) b.XiCalendrier->CreerArticle(TypeCalendrier{0, "", true, 0});
      if (!Premier(b.XiPersonnel)) {
        TypePersonnel p;
        p.Nom = "MARTIN";
        b.XiPersonnel->CreerArticle(p);
      }
      if (!Premier(b.XiPeriodeNotation)) {
        TypePeriodeNotation p;
        p.Libelle = "Trimestre 1";
        b.XiPeriodeNotation->CreerArticle(p);
      }
      if (!Premier(b.XiAppreciation)) {
        TypeRelationPeriodeNotationServiceNotation r;
        r.NumeroServiceNotation = Premier(b.XiServiceNotation);
        TypeAppreciation a;
        a.NumeroRelationPeriodeNotationServiceNotation = b.XiRelationPeriodeNotationServiceNotation->CreerArticle(r);
        a.NumeroEleve = Premier(b.XiEleve);
        a.Intitule = "Bon trimestre";
        b.XiAppreciation->CreerArticle(a);
      }
      if (!Premier(b.XiCalendrierNotation))
        b.XiCalendrierNotation->CreerArticle(TypeCalendrierNotation{0, "Trimestres"});
      if (!Premier(b.XiDocumentJoint)) {
        const uint32_t fichier = b.XiFichierExterne->CreerArticle(TypeFichierExterne{0, 1, "12\\cours.pdf", 10, ""});
        TypeDocumentJoint d;
        d.NumeroRessource = classe;
        d.NumeroFichierExterne = fichier;
        b.XiDocumentJoint->CreerArticle(d);
      }
      uint32_t famille = Premier(b.XiFamille);
      if (!famille) {
        TypeFamille f;
        f.Nom = "Équipements";
        famille = b.XiFamille->CreerArticle(f);
      }
      if (!Premier(b.XiSousFamille)) b.XiSousFamille->CreerArticle(TypeSousFamille{0, famille, "Projecteur"});
      if (!Premier(b.XiModule)) {
        TypeModule m;
        m.Libelle = "Module A";
        b.XiModule->CreerArticle(m);
      }
      if (!Premier(b.XiModuleNotation)) {
        TypeModuleNotation m;
        m.Libelle = "Écrit";
        m.NumeroRessource = classe;
        b.XiModuleNotation->CreerArticle(m);
      }
      if (!Premier(b.XiMotifAbsence)) {
        TypeMotifAbsence m;
        m.Libelle = "Maladie";
        b.XiMotifAbsence->CreerArticle(m);
      }
      // Two curricula of one class, created against their names' order.
      Programmes[0] = b.XiProgramme->CreerArticle(TypeProgramme{0, "Zoologie", classe});
      Programmes[1] = b.XiProgramme->CreerArticle(TypeProgramme{0, "Algèbre", classe});
      if (!Premier(b.XiProgrammeContenu))
        b.XiProgrammeContenu->CreerArticle(TypeProgrammeContenu{0, Programmes[1], "Chapitre 1", "", 2, 1});
    });
  }
  uint32_t Programmes[2] = {0, 0};
};

// A converted table, the display text of its articles (empty: none), whether it has a sort order.
struct TCasTable {
  const char* Nom;
  TXiClientServeur_* (*Table)(TBaseXiZK&);
  std::string (*Libelle)(TBaseXiZK&, uint32_t);
  bool AvecTri;
};

std::string SansLibelle(TBaseXiZK&, uint32_t) { return {}; }

const TCasTable kTables[] = {
    {"calendriers", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiCalendrier; },
     [](TBaseXiZK& b, uint32_t n) {
       const std::string nom = b.XiCalendrier->Contenu(n)->Libelle;
       return nom.empty() ? std::string("Défaut") : nom;
     },
     false},
    {"appréciations", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiAppreciation; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiAppreciation->Contenu(n)->Intitule; }, false},
    {"calendriers de notation", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiCalendrierNotation; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiCalendrierNotation->Contenu(n)->Libelle; }, false},
    {"documents joints", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiDocumentJoint; },
     [](TBaseXiZK& b, uint32_t n) {
       return b.XiFichierExterne->GetNomFichier(b.XiDocumentJoint->Contenu(n)->NumeroFichierExterne);
     },
     false},
    {"élèves", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiEleve; },
     [](TBaseXiZK& b, uint32_t n) {
       std::string t;
       RequetesZK(b)->VisuEleve->StrEleve(n, {PAI_Nom, PAI_Prenom}, t);
       return t;
     },
     false},
    {"familles", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiFamille; },
     [](TBaseXiZK& b, uint32_t n) { return RequetesZK(b)->VisuFamille->NomFamille(n); }, false},
    {"sous-familles", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiSousFamille; },
     [](TBaseXiZK& b, uint32_t n) { return RequetesZK(b)->VisuFamille->NomSousFamille(n); }, false},
    {"matières", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiMatiere; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiMatiere->Contenu(n)->Libelle; }, false},
    {"modules", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiModule; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiModule->Contenu(n)->Libelle; }, false},
    {"modules de notation", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiModuleNotation; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiModuleNotation->GetLibelle(n); }, false},
    {"motifs d'absence", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiMotifAbsence; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiMotifAbsence->Contenu(n)->Libelle; }, false},
    {"partitions", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiPartition; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiPartition->Contenu(n)->Nom; }, false},
    {"périodes de notation", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiPeriodeNotation; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiPeriodeNotation->Contenu(n)->Libelle; }, true},
    {"personnels", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiPersonnel; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiPersonnel->Contenu(n)->Nom; }, false},
    {"programmes", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiProgramme; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiProgramme->Contenu(n)->Nom; }, true},
    {"contenus de programme", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiProgrammeContenu; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiProgrammeContenu->Contenu(n)->Nom; }, false},
    {"ressources", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiRessource; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiRessource->Contenu(n)->Nom; }, false},
    {"sites", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiSite; },
     [](TBaseXiZK& b, uint32_t n) {
       const uint32_t sites[] = {n};
       return RequetesZK(b)->VisuSites->NomsDeSites(sites);
     },
     false},
    {"copies d'utilisateurs", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiCopieUtilisateur; },
     [](TBaseXiZK& b, uint32_t n) { return b.XiCopieUtilisateur->Contenu(n)->Nom; }, false},
    {"absences", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiAbsenceEleve; }, SansLibelle, false},
    {"annulations de cours", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiAnnulationCours; }, SansLibelle,
     false},
    {"cours", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiCours; }, SansLibelle, false},
    {"demandes de réservation", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiDemandeReservation; }, SansLibelle,
     false},
    {"devoirs", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiDevoir; }, SansLibelle, false},
    {"périodes", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiPeriode; }, SansLibelle, false},
    {"services de notation", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiServiceNotation; }, SansLibelle, true},
    {"typologies de cours", [](TBaseXiZK& b) -> TXiClientServeur_* { return b.XiTypologieCours; }, SansLibelle, false},
};

TEST(XmlDonnee, AllerRetourParTableEtChiffrement) {
  TTablesEssai e;
  TCryptageXml commun(5, false, true), parTable(6, true, true);
  int32_t verifies = 0;
  for (TCryptageXml* cryptage : {static_cast<TCryptageXml*>(nullptr), &commun, &parTable}) {
    e.Donnee.SetCryptage(cryptage);
    for (size_t i = 0; i < std::size(kTables); ++i) {
      const TCasTable& cas = kTables[i];
      SCOPED_TRACE(std::string(cas.Nom) + (cryptage ? " chiffré" : " clair"));
      TXiClientServeur_* table = cas.Table(*e.Xi);
      TXmlUtilitaireXi* xi = e.Donnee.ConvertisseurDeTable(table);
      ASSERT_NE(xi, nullptr);
      EXPECT_EQ(xi->AvecTri(), cas.AvecTri);
      // Every labelled table has an article with a label (a class's partition of options has none); of the others,
      // those the generator fills.
      const uint32_t n = cas.Libelle != SansLibelle
                             ? Premier(table, [&](uint32_t k) { return !cas.Libelle(*e.Xi, k).empty(); })
                             : Premier(table);
      if (cas.Libelle != SansLibelle) ASSERT_NE(n, 0u);
      if (n == 0) continue;
      ++verifies;
      const std::string libelle = cas.Libelle(*e.Xi, n);
      if (cas.Libelle != SansLibelle) EXPECT_FALSE(libelle.empty());
      EXPECT_EQ(xi->StrLibelle(n), libelle);
      const auto genre = static_cast<int32_t>(i);
      TJSONPtr json = xi->ArticleToJSON(n, {}, true, TXmlUtilitaireXi::C_PositionTri, genre);
      uint32_t numero = 0;
      EXPECT_TRUE(xi->GetNumeroJSON(json.get(), numero));
      EXPECT_EQ(numero, n);
      EXPECT_EQ(json->value("G", -1), genre);
      EXPECT_EQ(json->value("L", std::string()), libelle);
      EXPECT_EQ(json->contains("P"), cas.AvecTri);
      EXPECT_EQ((*json)["N"].get<std::string>() == std::to_string(table->IdentDeNumero(n)), cryptage == nullptr);
      // As an XML element, written out and read again.
      TXmlUtilitaireDonnee doc;
      xi->CreerNoeud(doc.CreerRacine("R"), "Ref", true, n, {}, true, genre, true);
      TXmlUtilitaireDonnee relu(doc.Str());
      TNoeudXml racine;
      relu.GetRacine(racine);
      ASSERT_TRUE(racine);
      EXPECT_TRUE(xi->GetNumeroNoeud(racine, "Ref", numero));
      EXPECT_EQ(numero, n);
      int32_t g = -1, position = -1;
      std::string l;
      EXPECT_TRUE(TXmlUtilitaireProduit::GetGenre(racine, "Ref", g));
      EXPECT_EQ(g, genre);
      EXPECT_EQ(TXmlUtilitaireProduit::GetLibelle(racine, "Ref", l), !libelle.empty());
      EXPECT_EQ(l, libelle);
      EXPECT_EQ(TXmlUtilitaireXi::GetPosition(racine, "Ref", position), cas.AvecTri);
      if (cas.AvecTri) EXPECT_EQ(position, xi->GetPositionTri(n));
    }
  }
  EXPECT_GE(verifies, 3 * 24);
  e.Donnee.SetCryptage(nullptr);
  // The ciphering reaches every converter, and leaves none behind.
  for (const auto& xi : e.Donnee.Convertisseurs()) EXPECT_EQ(xi->Cryptage(), nullptr);
}

TEST(XmlDonnee, PositionDansLOrdreDeTri) {
  TTablesEssai e;
  TXmlUtilitaireXi* programmes = e.Donnee.ConvertisseurDeTable(e.Xi->XiProgramme);
  // Curricula by resource then name: "Algèbre" comes before "Zoologie" of the same class.
  const int32_t zoologie = programmes->GetPositionTri(e.Programmes[0]);
  const int32_t algebre = programmes->GetPositionTri(e.Programmes[1]);
  EXPECT_GE(algebre, 0);
  EXPECT_EQ(zoologie, algebre + 1);
  TJSONPtr json = programmes->ArticleToJSON(e.Programmes[0], {}, false, TXmlUtilitaireXi::C_PositionTri);
  EXPECT_EQ(json->value("P", -1), zoologie);
  // A position given is written as it is; -1 writes none.
  EXPECT_EQ(programmes->ArticleToJSON(e.Programmes[0], {}, false, 9)->value("P", -1), 9);
  EXPECT_FALSE(programmes->ArticleToJSON(e.Programmes[0], {}, false, -1)->contains("P"));
  // Without sort order, -2 writes no "P".
  TXmlUtilitaireXi* matieres = e.Donnee.Convertisseur(RessourceInternetMatiere);
  const uint32_t matiere = e.Article(RessourceInternetMatiere);
  EXPECT_FALSE(matieres->AvecTri());
  EXPECT_EQ(matieres->GetPositionTri(matiere), -1);
  EXPECT_FALSE(matieres->ArticleToJSON(matiere, {}, false, TXmlUtilitaireXi::C_PositionTri)->contains("P"));
  TXmlUtilitaireDonnee doc;
  TNoeudXml racine = doc.CreerRacine("R");
  EXPECT_FALSE(matieres->CreerNoeud(racine, "M", true, matiere, {}, false, -1, true).Attribut("P"));
  // The grading periods and services are in theirs.
  for (TypeHttpRessourceInternet genre : {RessourceInternetPeriodeNotation, RessourceInternetServiceNotation}) {
    const uint32_t n = e.Article(genre);
    if (n == 0) continue;
    EXPECT_GE(e.Donnee.Convertisseur(genre)->GetPositionTri(n), 0);
    EXPECT_TRUE(e.Donnee.ArticleToJSON(n, genre, false, TXmlUtilitaireXi::C_PositionTri)->contains("P"));
  }
  // A deleted article has no position.
  AppelEnTransaction(*e.Xi, [&] { EXPECT_TRUE(e.Xi->XiProgramme->Supprimer(e.Programmes[0])); });
  EXPECT_EQ(programmes->GetPositionTri(e.Programmes[0]), -1);
}

TEST(XmlDonnee, AttributsPositionIndiceEtActif) {
  TXmlUtilitaireDonnee doc(R"(<R><A P="3" I="-7" A="1"/><B P="x" A="0"/><C/></R>)");
  TNoeudXml racine;
  doc.GetRacine(racine);
  ASSERT_TRUE(racine);
  int32_t v = 0;
  EXPECT_TRUE(TXmlUtilitaireXi::GetPosition(racine, "A", v));
  EXPECT_EQ(v, 3);
  EXPECT_TRUE(TXmlUtilitaireXi::GetIndice(racine, "A", v));
  EXPECT_EQ(v, -7);
  EXPECT_FALSE(TXmlUtilitaireXi::GetActif(racine, "A"));
  EXPECT_FALSE(TXmlUtilitaireXi::GetPosition(racine, "B", v));
  EXPECT_TRUE(TXmlUtilitaireXi::GetActif(racine, "B"));
  EXPECT_FALSE(TXmlUtilitaireXi::GetIndice(racine, "C", v));
  EXPECT_TRUE(TXmlUtilitaireXi::GetActif(racine, "C"));
  TNoeudXml c = racine.DernierEnfant();
  TXmlUtilitaireXi::SetPosition(c, 12);
  TXmlUtilitaireXi::SetIndice(c, 4);
  EXPECT_TRUE(TXmlUtilitaireXi::GetPosition(c, {}, v));
  EXPECT_EQ(v, 12);
  EXPECT_TRUE(TXmlUtilitaireXi::GetIndice(c, {}, v));
  EXPECT_EQ(v, 4);
}

// Any genre: a missing reference and a genre outside the nine are no article and true; a requester is a resource or
// a user copy.
TEST(XmlDonnee, RessourceInternetEtDemandeur) {
  TDonneeEssai e;
  TXmlUtilitaireXiRessourceInternet& ressource = e.Donnee.RessourceInternet();
  TXmlUtilitaireXiDemandeur& demandeur = e.Donnee.Demandeur();
  TXmlUtilitaireDonnee doc;
  TNoeudXml racine = doc.CreerRacine("R");
  uint32_t numero = 7;
  TypeHttpRessourceInternet genre = RessourceInternetMatiere;
  EXPECT_TRUE(ressource.GetNumeroEtGenre("Absent", racine, numero, genre));
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(genre, RessourceInternetAucune);
  EXPECT_TRUE(demandeur.GetNumeroEtGenre("Absent", racine, numero, genre));
  struct TCas {
    TypeHttpRessourceInternet Genre;
    bool ParRessource, ParDemandeur;
  };
  const TCas cas[] = {{RessourceInternetEnseignants, true, true}, {RessourceInternetSalles, true, true},
                      {RessourceInternetEtudiants, true, false},  {RessourceInternetAdministratifs, true, true},
                      {RessourceInternetMatiere, true, false},    {RessourceInternetPersonnel, true, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Genre));
    const uint32_t n = e.Article(c.Genre);
    if (n == 0) continue;
    TNoeudXml noeud = ressource.CreerNoeud(racine, "Ref" + std::to_string(c.Genre), n, c.Genre, true);
    ASSERT_TRUE(noeud);
    EXPECT_TRUE(ressource.GetNumeroEtGenre(noeud.Nom(), racine, numero, genre));
    EXPECT_EQ(numero, n);
    EXPECT_EQ(genre, c.Genre);
    EXPECT_EQ(demandeur.GetNumeroEtGenre(noeud.Nom(), racine, numero, genre), c.ParDemandeur);
    EXPECT_EQ(numero, c.ParDemandeur ? n : 0u);
    EXPECT_EQ(static_cast<bool>(demandeur.ArticleToJSON(n, c.Genre)), c.ParDemandeur);
  }
  // A grading period: outside the nine, no article (true); no requester (false).
  const uint32_t periode = e.Article(RessourceInternetPeriodeNotation);
  if (periode != 0) {
    e.Donnee.Convertisseur(RessourceInternetPeriodeNotation)
        ->CreerNoeud(racine, "Periode", true, periode, {}, false, RessourceInternetPeriodeNotation);
    EXPECT_TRUE(ressource.GetNumeroEtGenre("Periode", racine, numero, genre));
    EXPECT_EQ(numero, 0u);
    EXPECT_EQ(genre, RessourceInternetAucune);
    EXPECT_FALSE(demandeur.GetNumeroEtGenre("Periode", racine, numero, genre));
    EXPECT_FALSE(ressource.ArticleToJSON(periode, RessourceInternetPeriodeNotation));
  }
  // A room named as a teacher is refused.
  const uint32_t salle = e.Article(RessourceInternetSalles);
  TNoeudXml faux = e.Donnee.Convertisseur(RessourceInternetSalles)
                       ->CreerNoeud(racine, "Faux", true, salle, {}, false, RessourceInternetEnseignants);
  ASSERT_TRUE(faux);
  EXPECT_FALSE(ressource.GetNumeroEtGenre("Faux", racine, numero, genre));
  EXPECT_FALSE(demandeur.GetNumeroEtGenre("Faux", racine, numero, genre));
}

}  // namespace
}  // namespace korvo::tests
