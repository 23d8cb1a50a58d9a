// A curriculum entry with an uploaded document and a roll call with two absences, sent by clientessai as the web
// front end to the data-server program: after the server has stopped, the stored base holds the absences and the
// document, whose file holds the bytes sent.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ProgrammeServeurEssai.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesElevesCours.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

// A request file: the header of the kind from the teachers' space by the teacher, then the data elements.
fs::path Requete(const TProgrammeServeur& p, const std::string& nom, int saisie, uint32_t prof,
                 const std::string& donnees) {
  const std::string entete = R"({"_Signature_":{},"InfosSaisie":{"Saisie":)" + std::to_string(saisie) +
                             R"(,"Espace":0,"Utilisateur":{"G":0,"N":")" + std::to_string(prof) + R"("}}})";
  std::string echappe;
  for (char c : entete) echappe += c == '"' ? std::string("&quot;") : std::string(1, c);
  const fs::path chemin = p.Dossier.Chemin() / (nom + ".xml");
  std::ofstream(chemin) << "<Saisies><D T=\"22\">" << echappe << "</D>" << donnees << "</Saisies>";
  return chemin;
}

std::string LigneSaisie(const std::string& sortie) {
  const size_t i = sortie.find("SAISIE ");
  return i == std::string::npos ? "absent" : sortie.substr(i, sortie.find('\n', i) - i);
}

TEST(SaisiesBoutEnBout, ProgrammeAvecDocumentEtAppel) {
  InitialiserRequetesPlanning();
  TProgrammeServeur p("Lycée", 200);
  // A teacher, one of his courses and a week he takes it with at least two students, an absence reason.
  uint32_t prof = 0, cours = 0, semaine = 0, motif = 0, profNumero = 0;
  std::vector<uint32_t> eleves, elevesNumeros;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    motif = xi.XiMotifAbsence->IdentDeNumero(xi.XiMotifAbsence->NumeroParDefaut());
    for (uint32_t r : xi.XiRelationCours->Numeros().Items()) {
      const uint32_t ressource = xi.XiRelationCours->Contenu(r)->NumeroRessource;
      const uint32_t c = xi.XiRelationCours->Contenu(r)->NumeroCours;
      if (!xi.XiRessource->ArticleExiste(ressource) || xi.XiRessource->Contenu(ressource)->Genre != Professeur)
        continue;
      const TypeDomaine domaine = xi.XiRelationCours->DomaineRelations(ressource, c);
      for (int32_t s = 1; s <= 52 && cours == 0; ++s) {
        if (!domaine.Contient(s)) continue;
        const std::vector<uint32_t> e = RequetesZK(xi)->ElevesCours->ElevesDeCours(c, TypeDomaine::Semaine(s));
        if (e.size() < 2) continue;
        profNumero = ressource;
        prof = xi.XiRessource->IdentDeNumero(ressource);
        cours = xi.XiCours->IdentDeNumero(c);
        semaine = static_cast<uint32_t>(s);
        elevesNumeros = {e[0], e[1]};
        eleves = {xi.XiEleve->IdentDeNumero(e[0]), xi.XiEleve->IdentDeNumero(e[1])};
      }
      if (cours) break;
    }
  }));
  ASSERT_NE(cours, 0u);
  ASSERT_NE(motif, 0u);
  // The document: 1 MiB of random bytes.
  std::vector<char> octets(size_t{1} << 20);
  std::mt19937 alea(139);
  for (char& o : octets) o = static_cast<char>(alea());
  const fs::path document = p.Dossier.Chemin() / "support.bin";
  std::ofstream(document, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));

  std::string appel =
      "<Semaine T=\"1\">" + std::to_string(semaine) + "</Semaine><Cours N=\"" + std::to_string(cours) + "\" L=\"1\"/>";
  for (size_t i = 0; i < eleves.size(); ++i)
    appel += "<Eleve N=\"" + std::to_string(eleves[i]) + "\"><Absence E=\"1\"><PlaceDebut T=\"1\">" +
             std::to_string(i) + "</PlaceDebut><PlaceFin T=\"1\">" + std::to_string(i + 1) +
             "</PlaceFin><Reglee T=\"2\">0</Reglee><Motif N=\"" + std::to_string(motif) + "\"/></Absence></Eleve>";
  const std::string programme =
      R"(<Fichier E="1" N="-1" L="support.bin"><IDFichier T="3">f1</IDFichier></Fichier>)"
      R"(<Programme E="1" N="-2" L="Programme web"><Contenu E="1" N="-3" L="Chapitre"><DocumentJoint E="1" N="-1"/>)"
      R"(</Contenu></Programme>)";

  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  {
    TClientEssai client(p, "programme", "modif",
                        {"--genre-process", "http", "--saisie", Requete(p, "programme", 3, prof, programme).string(),
                         "--flux", "f1=" + document.string()});
    EXPECT_EQ(client.Attendre(), 0) << client.Sortie() << client.Erreurs();
    EXPECT_EQ(LigneSaisie(client.Sortie()), R"(SAISIE ok {"Reponse":{"listeEchecsPJ":[]}})") << client.Sortie();
  }
  {
    TClientEssai client(p, "appel", "modif",
                        {"--genre-process", "http", "--saisie", Requete(p, "appel", 5, prof, appel).string()});
    EXPECT_EQ(client.Attendre(), 0) << client.Sortie() << client.Erreurs();
    EXPECT_EQ(LigneSaisie(client.Sortie()), R"(SAISIE ok {"Reponse":{}})") << client.Sortie();
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();

  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    const uint32_t c = xi.XiCours->NumeroDIdent(cours);
    EXPECT_NE(xi.XiAppel->TrouverAppel(c, semaine), 0u);
    for (size_t i = 0; i < elevesNumeros.size(); ++i) {
      bool trouvee = false;
      for (uint32_t n : xi.XiAbsenceEleve->Numeros().Items()) {
        const TypeAbsenceEleve& a = *xi.XiAbsenceEleve->Contenu(n);
        trouvee |= a.NumeroEleve == elevesNumeros[i] && a.SemaineDebut == semaine &&
                   a.PlaceDebut == static_cast<int32_t>(i) && a.PlaceFin == static_cast<int32_t>(i + 1);
      }
      EXPECT_TRUE(trouvee) << i;
    }
    uint32_t doc = 0;
    for (uint32_t n : xi.XiDocumentJoint->Numeros().Items())
      if (xi.XiDocumentJoint->Contenu(n)->NumeroRessource == profNumero) doc = n;
    ASSERT_NE(doc, 0u);
    EXPECT_EQ(xi.XiRelationDocumentJoint->Numeros().Items().size() > 0, true);
    xi.XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(&xi).release());
    xi.XiFichierExterne->SetNomBase(p.Base().string());
    const fs::path stocke =
        fs::path(xi.XiFichierExterne->GetRepertoireRacine(GFE_DocumentJoint)) / std::to_string(prof) / "support.bin";
    std::ifstream lu(stocke, std::ios::binary);
    const std::vector<char> relus((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(relus == octets) << stocke << " " << relus.size();
  }));
}

}  // namespace
}  // namespace korvo::tests
