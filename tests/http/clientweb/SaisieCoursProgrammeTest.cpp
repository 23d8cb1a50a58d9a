// A course entry through the data-server program, sent by clientessai as the web front end: a teacher's course
// created and placed is in the base file once the server stopped and is read again by the next start, where a
// placement refused (its teacher busy) leaves the planning of the file as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "ProgrammeServeurEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationCours.h"

namespace korvo::tests {
namespace {

struct TPlanningEssai {
  uint32_t Prof = 0, IdentProf = 0, IdentMatiere = 0;
  int32_t PlaceLibre = -1, PlaceOccupee = -1;
};

// The teachers' space may create and place over warnings; the first teacher, a subject, a place of week 1 where
// the teacher has nothing and one where he teaches.
TPlanningEssai Preparer(const fs::path& base) {
  TPlanningEssai r;
  EXPECT_TRUE(LireBaseDuFichier(base, true, [&](TBaseXiZK& xi) {
    TRef<ITransactionBase> t = xi.CreerTransaction(false);
    TXiPublicationSurInternet& pub = *xi.XiPublicationSurInternet;
    const uint32_t espace = pub.GetIdentEspace(HttpEspace_Enseignants);
    auto vrai = [&](uint32_t parent, const char* nom) {
      const uint32_t n = pub.Chercher(parent, nom, 0);
      ASSERT_NE(n, 0u) << nom;
      TypePublicationSurInternet v = *pub.Contenu(n);
      v.Valeur = "true";
      v.Modifie = true;
      pub.ModifierArticle(n, v);
    };
    vrai(espace, "AutoriserCreationCours");
    vrai(pub.GetIdent(espace, "ReservationDeSalle", 0), "AutoriserSaisieInvalide");
    t->Commit();
    const std::vector<uint32_t> profs = xi.XiRessource->ChercherParGenre(Professeur);
    ASSERT_FALSE(profs.empty());
    // The teacher with the most places taken in week 1.
    std::set<int32_t> meilleur;
    for (uint32_t prof : profs) {
      std::set<int32_t> occupees;
      for (uint32_t rel : xi.XiRelationCours->ChercherParNumeroRessource(prof)) {
        const TypeCours* c = xi.XiCours->Contenu(xi.XiRelationCours->Contenu(rel)->NumeroCours);
        if (!c || c->Place >= xi.ParametresTemps->GetPlacesParSemaine() || !c->DomaineCours.Contient(1)) continue;
        for (int32_t p = c->Place; p < c->Place + c->Duree; ++p) occupees.insert(p);
      }
      if (occupees.size() > meilleur.size()) {
        meilleur = occupees;
        r.Prof = prof;
      }
    }
    ASSERT_FALSE(meilleur.empty());
    r.IdentProf = xi.XiRessource->IdentDeNumero(r.Prof);
    r.PlaceOccupee = *meilleur.begin();
    for (int32_t p = 0; p < xi.ParametresTemps->GetPlacesParJour(); ++p)
      if (!meilleur.count(p)) {
        r.PlaceLibre = p;
        break;
      }
    for (uint32_t n = 1; n <= xi.XiMatiere->Nombre() + 100 && r.IdentMatiere == 0; ++n)
      if (xi.XiMatiere->ArticleExiste(n)) r.IdentMatiere = xi.XiMatiere->IdentDeNumero(n);
  }));
  return r;
}

// A creation of one course of one place in week 1 by the teacher, as a request file.
fs::path Requete(const TProgrammeServeur& p, const std::string& nom, const TPlanningEssai& e, int32_t place) {
  const std::string entete = R"({"_Signature_":{},"InfosSaisie":{"Saisie":6,"Espace":0,"Utilisateur":{"G":0,"N":")" +
                             std::to_string(e.IdentProf) + R"("}}})";
  std::string echappe;
  for (char c : entete) echappe += c == '"' ? std::string("&quot;") : std::string(1, c);
  const fs::path chemin = p.Dossier.Chemin() / (nom + ".xml");
  std::ofstream(chemin) << "<Saisies><D T=\"22\">" << echappe << "</D>"
                        << "<Cours E=\"1\"><DomainePlacement T=\"" << int(TypeHttpDomaine) << "\">"
                        << THttpChaine::TypeDomaineToString(TypeDomaine::Semaine(1)) << "</DomainePlacement>"
                        << "<Place T=\"" << int(TypeHttpInteger) << "\">" << place << "</Place>"
                        << "<Duree T=\"" << int(TypeHttpInteger) << "\">1</Duree>"
                        << "<Matiere N=\"" << e.IdentMatiere << "\"/></Cours></Saisies>";
  return chemin;
}

std::string LigneSaisie(const std::string& sortie) {
  const size_t i = sortie.find("SAISIE ");
  return i == std::string::npos ? "absent" : sortie.substr(i, sortie.find('\n', i) - i);
}

// The digest of the planning the file holds.
uint64_t Empreinte(const fs::path& chemin) {
  uint64_t empreinte = 0;
  EXPECT_TRUE(LireBaseDuFichier(chemin, false, [&](TBaseXiZK& xi) { empreinte = EmpreintePlanning(xi); }));
  return empreinte;
}

TEST(SaisieCoursProgramme, CoursCreePuisPlacementRefuse) {
  TProgrammeServeur p("Lycée", 200);
  const TPlanningEssai e = Preparer(p.Base());
  ASSERT_GE(e.PlaceLibre, 0);
  ASSERT_NE(e.IdentMatiere, 0u);
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  {
    TClientEssai client(p, "creation", "modif",
                        {"--genre-process", "http", "--saisie", Requete(p, "creation", e, e.PlaceLibre).string()});
    EXPECT_EQ(client.Attendre(), 0) << client.Sortie() << client.Erreurs();
    const std::string ligne = LigneSaisie(client.Sortie());
    EXPECT_EQ(ligne.rfind(R"(SAISIE ok {"Reponse":{"Cours":{"N":")", 0), 0u) << client.Sortie() << p.Journal();
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  size_t trouves = 0;
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    for (uint32_t rel : xi.XiRelationCours->ChercherParNumeroRessource(e.Prof)) {
      const TypeCours* c = xi.XiCours->Contenu(xi.XiRelationCours->Contenu(rel)->NumeroCours);
      if (c && c->Place == e.PlaceLibre && c->Duree == 1 && c->DomaineCours == TypeDomaine::Semaine(1) &&
          c->Protection == AccesProtege && xi.XiMatiere->IdentDeNumero(c->NumeroMatiere) == e.IdentMatiere)
        ++trouves;
    }
  }));
  EXPECT_EQ(trouves, 1u);

  // Read again by the next start; a placement where the teacher teaches is refused and the file's planning stays
  // as it was.
  const uint64_t avant = Empreinte(p.Base());
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  {
    TClientEssai client(p, "refus", "modif",
                        {"--genre-process", "http", "--saisie", Requete(p, "refus", e, e.PlaceOccupee).string()});
    EXPECT_EQ(client.Attendre(), 0) << client.Sortie() << client.Erreurs();
    EXPECT_EQ(LigneSaisie(client.Sortie()),
              R"(SAISIE ok {"Reponse":{},"Messages_Erreur":[{"G":4}],"Erreur_Saisie":true})")
        << client.Sortie();
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(Empreinte(p.Base()), avant);
}

}  // namespace
}  // namespace korvo::tests
