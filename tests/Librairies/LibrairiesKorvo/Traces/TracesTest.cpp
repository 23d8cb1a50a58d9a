#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Traces/ConversionsTrace.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"
#include "Librairies/LibrairiesKorvo/Traces/Traceur.h"

namespace korvo {
namespace {

std::string Lire(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(CustomTraceur, NumberedDatedLinesAfterAByteOrderMark) {
  tests::DossierTemporaire d;
  std::string dernier;
  {
    TCustomTraceur traceur((d / "trace.txt").string());
    traceur.AvecNumerosDeLigne = true;
    traceur.AvecDateEtHeure = true;
    traceur.OnTraceChangeEvent = [&](TCustomTraceur*, const std::string& texte) { dernier = texte; };
    traceur.TracerChaine("un");
    EXPECT_EQ(traceur.TracerChaine(""), "");
    traceur.TracerChaine("%s-%d", {"deux", 2});
    EXPECT_EQ(traceur.TracerChaine("trois"), dernier);
  }
  ASSERT_TRUE(dernier.starts_with("[     3 ] "));
  EXPECT_EQ(dernier.substr(10 + 17, 3), " | ");  // "dd/mm/yy hh:nn:ss"
  EXPECT_TRUE(dernier.ends_with(" | trois\r\n"));
  const std::string texte = Lire(d / "trace.txt");
  EXPECT_TRUE(texte.starts_with("\xEF\xBB\xBF[     1 ] "));
  EXPECT_NE(texte.find("deux-2\r\n"), std::string::npos);
  // Reopened at its end: no second byte-order mark.
  TCustomTraceur suite((d / "trace.txt").string());
  suite.TracerChaine("quatre");
  suite.Effacer();
  EXPECT_EQ(suite.Stream()->GetSize(), 0);
}

TEST(CustomTraceur, IndentationAndParagraphs) {
  TCustomTraceur traceur;
  traceur.SetIndentation(2);
  traceur.SetTailleIndent(4);
  EXPECT_EQ(traceur.TracerChaine("a\r\nb"), "        a\r\n        b\r\n");
  traceur.SetTailleIndent(12);
  EXPECT_EQ(traceur.TailleIndent(), 8);
  EXPECT_EQ(traceur.Indentation(), 2);
  traceur.SetIndentation(-3);
  EXPECT_EQ(traceur.Indentation(), 0);
  EXPECT_EQ(traceur.TracerAttribut("nom", "valeur"), "nom = valeur\r\n");
  EXPECT_EQ(traceur.TracerDebutParagraphe("type", "para"), "para\r\n");
  EXPECT_EQ(traceur.TracerFinParagraphe("type"), "");
  traceur.Actif = false;
  EXPECT_EQ(traceur.TracerChaine("x"), "");
}

TEST(TraceSimple, LevelsControlMessagesAndNames) {
  tests::DossierTemporaire d;
  const auto fichier = d / "sous" / "Reseau.txt";
  {
    TTraceSimple trace("Reseau", fichier.string(), false, 3, true);
    TTraceSimple::Tracer("Reseau", "avant", 1);
    TTraceSimple::Tracer("Inconnue", "x", 1);
    trace.Activer(3);
    trace.Activer(3);
    TTraceSimple::Activer("Reseau", 1);
    TTraceSimple::Tracer("Reseau", "niveau 2", 2);
    TTraceSimple::Indenter("Reseau");
    TTraceSimple::Tracer("Reseau", "niveau 1", 1);
    TTraceSimple::TracerSi("Reseau", "faux", false, 1);
    TTraceSimple::FormatterEtTracer("Reseau", "%d/%s", {4, "x"}, 1);
    EXPECT_EQ(TTraceSimple::ChercherTrace("Reseau"), &trace);
  }
  EXPECT_EQ(TTraceSimple::ChercherTrace("Reseau"), nullptr);
  EXPECT_EQ(Lire(fichier),
            "Trace activée (3).\r\nTrace activée (1).\r\n  niveau 1\r\n  4/x\r\n  Trace désactivée.\r\n");
}

TEST(TraceSimple, DatedLinesAndEffacer) {
  tests::DossierTemporaire d;
  TTraceSimple trace("Datee", (d / "t.txt").string(), true, 1, false);
  trace.Activer(1);
  trace.Tracer("ligne");
  const std::string texte = Lire(d / "t.txt");
  ASSERT_EQ(texte.size(), std::string("dd/mm/yyyy hh:nn:ss:zzz : ligne\r\n").size());
  EXPECT_EQ(texte.substr(23), " : ligne\r\n");
  TTraceSimple::Effacer("Datee");
  EXPECT_FALSE(std::filesystem::exists(d / "t.txt"));
}

TEST(TraceSimple, LevelReadFromTheRegistry) {
  tests::DossierTemporaire d;
  std::string ancien;
  if (const char* v = std::getenv("KORVO_DOSSIER_CONFIGURATION")) ancien = v;
  setenv("KORVO_DOSSIER_CONFIGURATION", d.Chemin().c_str(), 1);
  TTraceSimple trace("EtatsServeur", (d / "e.txt").string(), false, 3, false);
  trace.ActiverSelonRegistre();
  EXPECT_EQ(trace.NiveauActivation(), 0);
  EcrireNiveauTraceRegistre("EtatsServeur", 2);
  trace.ActiverSelonRegistre();
  EXPECT_EQ(trace.NiveauActivation(), 2);
  EXPECT_EQ(LireNiveauTraceRegistre("Absente"), 0);
  if (ancien.empty())
    unsetenv("KORVO_DOSSIER_CONFIGURATION");
  else
    setenv("KORVO_DOSSIER_CONFIGURATION", ancien.c_str(), 1);
}

TEST(ConversionsTrace, FileNamesAndTraceTexts) {
  EXPECT_EQ(ConvertirEnNomFichier("Mon fichier: a/b\\c"), "Mon_fichier_abc");
  EXPECT_EQ(ConvertirEnNomFichier("Élève*?|<>\",~"), "Eleve");
  EXPECT_FALSE(ContientNonAscii(ConvertirEnNomFichier("日本")));
  EXPECT_TRUE(ContientNonAscii("é"));
  EXPECT_FALSE(ContientNonAscii("e"));
  EXPECT_EQ(ConvertirTexteTrace("ÉtÉ", 1), "été");
  EXPECT_EQ(ConvertirTexteTrace("ÉtÉ", 3), "ete");
  EXPECT_EQ(ConvertirTexteTrace("ÉtÉ", 2), "ÉtÉ");
}

}  // namespace
}  // namespace korvo
