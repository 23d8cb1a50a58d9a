// The tests service and a grading entry through the data-server program. A base file where one teacher's two placed
// simple courses are put on the same place of common weeks; clientessai, with a copy of the base, calls
// IServiceTests.VerifierBase over TLS: a consultation user is refused; the supervisor's repair answers the course it
// unplaced as the copy's article and true, and the next start reads the repaired course from the file. A teacher of
// the generated grading service changes a student's grade through the web front end's connection; the grade is in
// the file after a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ProgrammeServeurEssai.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo::tests {
namespace {

// The identifiers of the two courses put on one place.
std::vector<uint32_t> Superposer(const fs::path& base) {
  std::vector<uint32_t> idents;
  EXPECT_TRUE(LireBaseDuFichier(base, true, [&](TBaseXiZK& xi) {
    const int32_t nonPlace = xi.ParametresTemps->GetPlacesParSemaine();
    for (uint32_t prof : xi.XiRessource->ChercherParGenre(Professeur)) {
      std::vector<uint32_t> places;
      for (uint32_t rel : xi.XiRelationCours->ChercherParNumeroRessource(prof)) {
        const uint32_t n = xi.XiRelationCours->Contenu(rel)->NumeroCours;
        const TypeCours* c = xi.XiCours->Contenu(n);
        if (c && c->ParenteCours == CoursSimple && c->Place < nonPlace && !c->DomaineCours.EstVide())
          places.push_back(n);
      }
      for (size_t i = 0; i < places.size() && idents.empty(); ++i)
        for (size_t j = i + 1; j < places.size() && idents.empty(); ++j) {
          const TypeCours& a = *xi.XiCours->Contenu(places[i]);
          TypeCours b = *xi.XiCours->Contenu(places[j]);
          if ((a.DomaineCours * b.DomaineCours).EstVide() || a.Place + b.Duree > nonPlace) continue;
          TRef<ITransactionBase> t = xi.CreerTransaction(false);
          b.Place = a.Place;
          xi.XiCours->ModifierArticle(places[j], b);
          t->Commit();
          idents = {a.Ident, b.Ident};
        }
      if (!idents.empty()) break;
    }
  }));
  return idents;
}

TEST(ServiceTestsProgramme, ReparationParLeClientEssai) {
  TProgrammeServeur p("Lycée", 200);
  const std::vector<uint32_t> cours = Superposer(p.Base());
  ASSERT_EQ(cours.size(), 2u);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  {
    std::unique_ptr<TClientCommandes> consult = ClientAvecCopie(p, "consult", "consult");
    ASSERT_TRUE(consult->Pret()) << consult->Sortie() << p.Journal();
    const std::string refus = AppelCommande(*consult, "IServiceTests.VerifierBase(AvecArret)");
    EXPECT_NE(refus.find("refus classe=TResultatBaseDroitsInsuffisants"), std::string::npos) << refus;
    const std::string modif = AppelCommande(*consult, "IServiceTests.VerifierBase(AvecReparation)");
    EXPECT_NE(modif.find("refus classe=TResultatBaseDroitsInsuffisants"), std::string::npos) << modif;
  }
  std::string reponse;
  {
    std::unique_ptr<TClientCommandes> spr = ClientAvecCopie(p, "spr", "SPR");
    ASSERT_TRUE(spr->Pret()) << spr->Sortie() << p.Journal();
    reponse = AppelCommande(*spr, "IServiceTests.VerifierBase(AvecReparation)");
  }
  EXPECT_EQ(reponse.substr(0, 2), "ok") << reponse;
  EXPECT_NE(reponse.find("AResult=1"), std::string::npos) << reponse;
  const bool premier = reponse.find("#" + std::to_string(cours[0])) != std::string::npos;
  const bool second = reponse.find("#" + std::to_string(cours[1])) != std::string::npos;
  EXPECT_TRUE(premier || second) << reponse;
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  // The next start reads the repair from the file: one of the two is off the grid.
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    const int32_t nonPlace = xi.ParametresTemps->GetPlacesParSemaine();
    int deplaces = 0;
    for (uint32_t ident : cours)
      if (xi.XiCours->Contenu(xi.XiCours->NumeroDIdent(ident))->Place >= nonPlace) ++deplaces;
    EXPECT_GE(deplaces, 1);
  }));
}

// The generated grading service given the first teacher; the identifiers of the teacher, of the service's homework
// and of a graded student, with the student's grade.
struct TNoteEssai {
  uint32_t Prof = 0, Devoir = 0, Eleve = 0;
  uint16_t Note = 0;
};
TNoteEssai PreparerNote(const fs::path& base) {
  TNoteEssai r;
  EXPECT_TRUE(LireBaseDuFichier(base, true, [&](TBaseXiZK& xi) {
    const std::vector<uint32_t> profs = xi.XiRessource->ChercherParGenre(Professeur);
    ASSERT_FALSE(profs.empty());
    for (uint32_t n : xi.XiNoteDEleve->Numeros()) {
      const TypeNoteDEleve& note = *xi.XiNoteDEleve->Contenu(n);
      r = {xi.XiRessource->IdentDeNumero(profs.front()), xi.XiDevoir->IdentDeNumero(note.NumeroDevoir),
           xi.XiEleve->IdentDeNumero(note.NumeroEleve), note.Note};
      TRef<ITransactionBase> t = xi.CreerTransaction(false);
      TypeRelationRessourceServiceNotation rel;
      xi.XiRelationRessourceServiceNotation->InitialiserArticle(rel);
      rel.NumeroServiceNotation = xi.XiDevoir->GetServiceNotation(note.NumeroDevoir);
      rel.NumeroRessource = profs.front();
      xi.XiRelationRessourceServiceNotation->CreerArticle(rel);
      t->Commit();
      break;
    }
  }));
  return r;
}

fs::path RequeteNote(const TProgrammeServeur& p, const TNoteEssai& e, const std::string& note) {
  const std::string entete =
      R"({"_Signature_":{},"InfosSaisie":{"Saisie":11,"Espace":0,"Utilisateur":{"G":0,"N":")" + std::to_string(e.Prof) +
      R"("}},"donnees":{"service":{"N":"SERVICE"},"listeDevoirs":[{"E":4,"N":")" + std::to_string(e.Devoir) +
      R"(","listeEleves":[{"N":")" + std::to_string(e.Eleve) + R"(","note":{"_T":10,"V":")" + note + R"("}}]}]}})";
  std::string echappe;
  for (char c : entete) echappe += c == '"' ? std::string("&quot;") : std::string(1, c);
  const fs::path chemin = p.Dossier.Chemin() / "note.xml";
  std::ofstream(chemin) << "<Saisies><D T=\"22\">" << echappe << "</D></Saisies>";
  return chemin;
}

TEST(ServiceTestsProgramme, NoteParLeFrontalWeb) {
  TProgrammeServeur p("Lycée", 200);
  const TNoteEssai e = PreparerNote(p.Base());
  ASSERT_NE(e.Devoir, 0u);
  uint32_t service = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    service = xi.XiServiceNotation->IdentDeNumero(xi.XiDevoir->GetServiceNotation(xi.XiDevoir->NumeroDIdent(e.Devoir)));
  }));
  // A grade other than the student's.
  const std::string note = e.Note == (12u << 8) ? "13" : "12";
  fs::path requete = RequeteNote(p, e, note);
  {
    std::ifstream f(requete);
    std::string texte((std::istreambuf_iterator<char>(f)), {});
    texte.replace(texte.find("SERVICE"), 7, std::to_string(service));
    std::ofstream(requete) << texte;
  }
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  {
    TClientEssai client(p, "note", "modif", {"--genre-process", "http", "--saisie", requete.string()});
    EXPECT_EQ(client.Attendre(), 0) << client.Sortie() << client.Erreurs();
    EXPECT_NE(client.Sortie().find(R"(SAISIE ok {"Reponse":{}})"), std::string::npos) << client.Sortie();
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    const uint32_t n =
        xi.XiNoteDEleve->TrouverNote(xi.XiDevoir->NumeroDIdent(e.Devoir), xi.XiEleve->NumeroDIdent(e.Eleve));
    ASSERT_NE(n, 0u);
    EXPECT_NE(xi.XiNoteDEleve->Contenu(n)->Note, e.Note);
  }));
}

}  // namespace
}  // namespace korvo::tests
